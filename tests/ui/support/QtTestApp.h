// The QApplication of the user-interface tests, created once before the
// first test (on an X server of the process's own where the program asks),
// and a helper that waits for an event instead of sleeping.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace MorvikUiTest {

// Each process of the program runs on an X server of its own instead of
// the display it was given. For programs whose tests move the X pointer
// (QTest::mouseMove without a button held warps it): the tests that run
// side by side on one server share its pointer, and a window mapping under
// it is hovered without its test asking. Called during static
// initialisation by OwnXServer.cpp, which such a program links.
void runOnOwnXServer();

// Processes events until `done` answers true; false if that never happens
// within `limitMs` (a generous bound for a stuck run, not a timing).
inline bool waitUntil(const std::function<bool()>& done, int limitMs = 10000)
{
    QDeadlineTimer deadline(limitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

} // namespace MorvikUiTest

#include <QString>
#include <QStringList>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *out << '}';
}
