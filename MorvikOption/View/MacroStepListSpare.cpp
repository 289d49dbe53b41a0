/*
 * Keeps at most one step list ready for the next macro editor. A pointer entering the opener
 * queues makeWaitingList, and takeStepList hands that list over or builds one on the spot, so the
 * caller gets the same kind of list either way.
 */
#include "MacroStepListSpare.h"

#include "MacroStepModel.h"
#include "PanelKit/EndCleanup.h"
#include "PanelKit/Geometry.h"
#include "RigthMouseTBView.h"

#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QPointer>
#include <QTimer>

namespace MorvikAction {

namespace {

QPointer<RigthMouseTBView>& waiting()
{
    // The QPointer turns null by itself if the list is destroyed, so testing waiting() never meets
    // a dangling pointer.
    static QPointer<RigthMouseTBView> list;
    return list;
}

RigthMouseTBView* makeStepList()
{
    const auto& g = panelGeometry(QStringLiteral("MacroView"));
    const QJsonArray cols = g.root.value(QStringLiteral("columns")).toArray();
    auto* list = new RigthMouseTBView({cols.at(0).toInt(19), cols.at(1).toInt(180), cols.at(2).toInt(19)},
                                      g.root.value(QStringLiteral("rowHeight")).toInt(20));
    list->setModel(new MacroStepModel(list));
    return list;
}

void makeWaitingList()
{
    // Tested again here because the pointer can enter several times before the first queued call
    // runs; the later calls then find a list and stop.
    if (waiting() || !qApp || isAppEnding())
        return;
    waiting() = makeStepList();
    // A parentless widget must go before the application does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, waiting(), &QObject::deleteLater);
}

class PrepareOnEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Off the entering event's path too: the hover look is drawn first.
        if (event->type() == QEvent::Enter && !waiting())
            QTimer::singleShot(0, qApp, &makeWaitingList);
        return false;
    }
};

} // namespace

void prepareStepListWhenPointedAt(QWidget* opener)
{
    // The filter is a child of the opener and goes away with it.
    if (opener)
        opener->installEventFilter(new PrepareOnEnter(opener));
}

RigthMouseTBView* takeStepList()
{
    if (RigthMouseTBView* list = waiting()) {
        waiting() = nullptr;
        // From here the caller owns the list, so the deletion at quit must no longer apply to it.
        QObject::disconnect(qApp, &QCoreApplication::aboutToQuit, list, nullptr);
        return list;
    }
    return makeStepList();
}

} // namespace MorvikAction
