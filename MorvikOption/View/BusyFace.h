// The window's busy count as its collaborators see it: each transfer or
// session raises it while it runs, and nothing new starts while it is up.
#pragma once

class BusyFace {
public:
    virtual ~BusyFace() = default;
    virtual void raiseBusy() = 0;
    virtual void lowerBusy() = 0;
    virtual bool busy() const = 0;
};
