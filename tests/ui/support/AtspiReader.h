// Reads this process's accessibility tree as a screen reader does: over
// AT-SPI on the accessibility bus (found through org.a11y.Bus on the
// session bus), from the registry's list of applications down, on a
// thread of its own while the caller's thread keeps the application
// answering.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace MorvikUiTest {

struct AtspiNode {
    QString path;
    QString role;         // AT-SPI's role name: "push button", "radio button", ...
    QString name;
    QString description;
    uint64_t states = 0;  // bit n: AT-SPI state n
    QStringList interfaces;
    QStringList actions;
    double value = 0;     // for the Value interface
    double minimum = 0, maximum = 0;
    int depth = 0;

    bool has(int state) const { return (states >> state) & 1u; }
    bool offers(const char* interface) const { return interfaces.contains(QLatin1String(interface)); }
};

// AT-SPI's state numbers the tests look at.
enum AtspiState : int {
    kAtspiBusy = 3, kAtspiChecked = 4, kAtspiEnabled = 8, kAtspiFocusable = 11, kAtspiFocused = 12,
    kAtspiShowing = 25, kAtspiVisible = 30,
};

struct AtspiTree {
    QString error;  // what this machine lacks to read it (no accessibility bus); empty when read
    QString fault;  // the application stopped answering while it was read
    std::vector<AtspiNode> nodes;
    // The nodes a user can act on, showing: controls by their role (buttons,
    // choices, sliders, fields), and any node with an action other than
    // focusing, a value or editable text.
    std::vector<const AtspiNode*> actionable() const;
    const AtspiNode* named(const QString& name) const;
};

// The whole tree of this process's application. Events of the calling
// thread are processed while it is read.
AtspiTree readOwnAtspiTree();

} // namespace MorvikUiTest
