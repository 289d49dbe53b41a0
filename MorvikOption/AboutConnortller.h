// The About window: what this program is, which version, under which
// licence; run application-modally until the user closes it.
#pragma once

#include <QString>

class AboutConnortller {
public:
    static AboutConnortller& shareAboutController();
    void showAboutPro();
    // "Version <build's version>" and the licence line, as the window shows them.
    static QString details();

private:
    AboutConnortller() = default;
};
