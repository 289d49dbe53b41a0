# Profiles, preferences, function catalogue, macro library and tooltips.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)

target_sources(MorvikCore PRIVATE
  Action/MorvikAction/AppPreferences.cpp
  Action/MorvikAction/MacroLibrary.cpp
  Action/MorvikAction/MacroRules.cpp
  Action/MorvikAction/MacroValidation.cpp
  Action/MorvikAction/MenuCatalogue.cpp
  Action/MorvikAction/SysPath.cpp
  Action/ProfieController.cpp
  Action/ProfileFileSet.cpp
  Action/ProfileValue.cpp
  Action/TooltipManager.cpp
)
target_link_libraries(MorvikCore PUBLIC PkgConfig::PUGIXML PkgConfig::PLIST)
