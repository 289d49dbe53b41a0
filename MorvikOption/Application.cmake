# morvik-option: the configuration application. Everything but main() is a
# library, so that tests start the application in their own process.
find_package(Qt6 REQUIRED COMPONENTS Widgets DBus)
set(MORVIK_WEBSITE_URL "https://www.zenvar.com/" CACHE STRING "The maker's web site (https) behind the main window's web button")

set(MORVIK_LICENCE "All rights reserved." CACHE STRING "The licence line of the About window")

target_sources(MorvikPanels PRIVATE ${CMAKE_CURRENT_LIST_DIR}/AboutConnortller.cpp)
# The About window names the version this build is (project(VERSION)).
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/AboutConnortller.cpp TARGET_DIRECTORY MorvikPanels PROPERTIES
  COMPILE_DEFINITIONS "MORVIK_VERSION=\"${PROJECT_VERSION}\";MORVIK_LICENCE=\"${MORVIK_LICENCE}\"")
target_include_directories(MorvikPanels PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(MorvikPanels PRIVATE MORVIK_WEBSITE_URL="${MORVIK_WEBSITE_URL}")

add_library(MorvikOptionApp STATIC ${CMAKE_CURRENT_LIST_DIR}/AppDelegate.cpp)
target_include_directories(MorvikOptionApp PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(MorvikOptionApp PUBLIC MorvikPanels Qt6::Widgets Qt6::DBus)

add_executable(morvik-option ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(morvik-option PRIVATE MorvikOptionApp)
install(TARGETS morvik-option RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
