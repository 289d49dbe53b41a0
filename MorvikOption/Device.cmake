# Device link: logging, timing, resources, command transport, memory map,
# macro records.
target_sources(MorvikCore PRIVATE
  Action/MorvikLog.cpp
  Action/MorvikTiming.cpp
  Action/MorvikAction/AreaCodecs.cpp
  Action/MorvikAction/DeviceLock.cpp
  Action/MorvikAction/DeviceProtocol.cpp
  Action/MorvikAction/FieldCodecs.cpp
  Action/MorvikAction/KeyCodes.cpp
  Action/MorvikAction/MacroStream.cpp
  Action/MorvikAction/Resources.cpp
  Mode/NodeData.cpp
)
set_source_files_properties(Action/MorvikAction/Resources.cpp PROPERTIES
  COMPILE_DEFINITIONS "MORVIK_BUILD_RESOURCES=\"${MORVIK_BUILD_RESOURCES}\"")
