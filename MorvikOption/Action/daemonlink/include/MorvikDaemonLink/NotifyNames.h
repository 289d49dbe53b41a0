// Names, message codes and status types of the notifications between the
// configuration application and the daemon, and inside the application.
#pragma once

#include <cstdint>

namespace Morvik::Notify {

// Between the processes (session bus).
inline constexpr const char* kMorvikSettingChange = "MorvikSettingChange";  // application -> daemon
inline constexpr const char* kMorvikDevStatus = "MorvikDevStatus";          // daemon -> application

// The daemon's name on the session bus, owned while it runs: device status
// counts only when its owner sends it.
inline constexpr const char* kDaemonBusName = "com.vexo.MorvikDaemon";

// Inside the configuration application.
inline constexpr const char* kNotify_HideLoad_Event = "Notify_HideLoad_Event";
inline constexpr const char* kNotify_DPIChange = "Notify_DPIChange";
inline constexpr const char* kNotify_FWRateChange = "Notify_FWRateChange";
inline constexpr const char* kKRNotifyShowTipNameStr = "KRNotifyShowTipNameStr";
inline constexpr const char* kKRNotifyHideTipNameStr = "KRNotifyHideTipNameStr";
inline constexpr const char* kNotify_EndLoadApp = "Notify_EndLoadApp";

// Message codes: the object of "MorvikSettingChange", as decimal text.
enum MessageCode : int32_t {
    kMsgSettingsChanged = 101,  // the profiles on disk changed
    kMsgOsdSwitch = 110,        // value1: display on (true) or off (false)
    kMsgShowChange = 111,       // value1: kind, value2..value4 by kind
    kMsgRelaunch = 121,         // start the configuration application again
    // value1: 1 while the application's main window holds changes not yet
    // applied to the mouse, 0 when it holds none. Heard only from the
    // application's bus name; the daemon does not switch profiles for the
    // focused application in between.
    kMsgUnappliedChanges = 130,
};

// Kinds of message 111 (value1).
enum ShowKind : int32_t {
    kShowProfile = 1,    // value2: slot
    kShowLightMode = 2,  // value2: 0 normal, other battle
    kShowDpi = 3,        // value2: level, value3: X, value4: Y (hundreds of DPI)
    kShowRate = 4,       // value2: rate index
};

// Status types: "type" of "MorvikDevStatus".
enum StatusType : int32_t {
    kStatusProfile = 1,   // value: slot
    kStatusDpi = 2,       // value1: level, value2: X, value3: Y
    kStatusRate = 3,      // value1: rate index
    kStatusRemoved = 100, // value: 100
    kStatusPresent = 101, // value: 101
};

// The end-of-transfer numbers of "Notify_HideLoad_Event".
inline constexpr int32_t kHideLoadWrite = 0;
inline constexpr int32_t kHideLoadReadAll = 1;

} // namespace Morvik::Notify
