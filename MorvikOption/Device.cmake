# Diagnostic lines and the resource folder: plain C++, also linked by the
# virtual mouse, which must not link the core.
add_library(MorvikRuntime STATIC
  Action/MorvikLog.cpp
  Action/MorvikAction/Resources.cpp
)
target_include_directories(MorvikRuntime PUBLIC Action)
set_target_properties(MorvikRuntime PROPERTIES POSITION_INDEPENDENT_CODE ON)

# The macro and menu entry records and their archive form. They know the
# macro commands only through a lookup they are handed, so they build without
# the catalogue that is made of them.
add_library(MorvikMacroRecords STATIC Mode/NodeData.cpp)
target_include_directories(MorvikMacroRecords PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(MorvikMacroRecords PUBLIC KRComCore MorvikProtocol)
set_target_properties(MorvikMacroRecords PROPERTIES POSITION_INDEPENDENT_CODE ON)

target_link_libraries(MorvikCore PUBLIC MorvikRuntime MorvikProtocol MorvikMacroRecords)

# Device link: timing and command transport. The byte layouts are
# MorvikProtocol's.
target_sources(MorvikCore PRIVATE
  Action/MorvikTiming.cpp
  Action/MorvikAction/DeviceLock.cpp
  Action/MorvikAction/DeviceProtocol.cpp
)
set_source_files_properties(Action/MorvikAction/Resources.cpp PROPERTIES
  COMPILE_DEFINITIONS "MORVIK_BUILD_RESOURCES=\"${MORVIK_BUILD_RESOURCES}\"")
