# Notifications between the programs, device synchronisation and the
# system pointer preferences.
target_sources(MorvikCore PRIVATE
  Action/MorvikAction/DeviceSync.cpp
  Action/MorvikAction/DeviceWorker.cpp
  Action/MorvikAction/NotifyDaemon.cpp
  Action/MorvikAction/SysPreferences.cpp
  Action/MorvikAction/SyncResult.cpp
  Action/MorvikAction/TransferRun.cpp
  Action/MorvikAction/DeviceLimits.cpp
)
target_link_libraries(MorvikCore PUBLIC KRNotify KRMouseAction)
