// The QApplication of the user-interface tests, created once before the
// first test, and a helper that waits for an event instead of sleeping.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace MorvikUiTest {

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
