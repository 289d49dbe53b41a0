// What the shared HID library shows its users. It is built with hidden
// visibility: only what is marked here is part of its interface, and the
// backends, the wire code and their helpers stay inside.
#pragma once

#define KRHID_API __attribute__((visibility("default")))
