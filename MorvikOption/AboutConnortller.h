// The About window: what this program is, run application-modally until
// the user closes it.
#pragma once

class AboutConnortller {
public:
    static AboutConnortller& shareAboutController();
    void showAboutPro();

private:
    AboutConnortller() = default;
};
