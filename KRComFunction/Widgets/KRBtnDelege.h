// What a button (or the macro editor's step list) hands to its delegate while
// it captures mouse events for the macro recorder.
#pragma once

class QMouseEvent;
class QObject;

// Kinds of mouse event passed to `onMouseEvent`.
enum KRMouseEventType : int {
    KRMouseLeftDown = 4,
    KRMouseLeftUp = 5,
    KRMouseRightDown = 6,
    KRMouseRightUp = 7,
    KRMouseMiddleDown = 8,
    KRMouseMiddleUp = 9,
};

class KRBtnDelege {
public:
    virtual ~KRBtnDelege() = default;
    // Called in capture mode for each press and release. Return true when
    // the event is taken; the sender then does nothing else with it.
    virtual bool onMouseEvent(QObject* sender, QMouseEvent* event, int type)
    {
        (void)sender;
        (void)event;
        (void)type;
        return false;
    }
};
