// The macro editor on the display, in a private data folder: the shipped
// menu file, an empty macro library, the editor in its borderless window.
// Helpers send key and mouse events with the timestamps a test chooses and
// answer the message boxes and the name dialog the editor opens.
#pragma once

#include "../profiles/TestHome.h"
#include "CreateMacroView.h"
#include "KRButton.h"
#include "KRNoTitleWindow.h"
#include "KRTextField.h"
#include "MacroView.h"
#include "MorvikCatalogues/MacroLibrary.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "QtTestApp.h"
#include "RigthMouseTBView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <linux/input-event-codes.h>

#include <functional>

class MacroPanel : public TestHome {
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        MorvikAction::initMenuList();
        MorvikAction::macroListArrs().clear();
        macroDelaySettings() = {};
        openEditor();
    }
    void TearDown() override
    {
        delete window;
        MorvikAction::macroListArrs().clear();
        TestHome::TearDown();
    }

    void openEditor()
    {
        delete window;
        window = new KRNoTitleWindow(QSize(603, 474));
        view = LumoImageView::create<MacroView>(QRect(0, 0, 603, 474), nullptr);
        window->setContentView(view);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    KRButton* btn(int tag) const { return view->button(tag); }
    QWidget* list() const { return view->stepList()->viewport(); }
    const std::vector<MacroKeyInfo>& steps() const { return view->currMacroInfo()->keyInfoArr; }

    // A macro of the library, chosen in the editor.
    std::shared_ptr<MacroInfo> chooseNew(const std::string& name, std::vector<MacroKeyInfo> keys = {})
    {
        auto macro = std::make_shared<MacroInfo>();
        macro->nameStr = name;
        macro->macroId = MorvikAction::getNewMacorId();
        macro->keyInfoArr = std::move(keys);
        MorvikAction::macroListArrs().push_back(macro);
        MorvikAction::refreshMenuList();
        view->setSelMacroByName(name);
        return macro;
    }

    // A key of the kernel's numbering, as X11 and Wayland deliver it.
    static void key(QWidget* target, int evdev, bool press, quint64 ms, bool repeat = false)
    {
        QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, 0, Qt::NoModifier,
                    static_cast<quint32>(evdev + 8), 0, 0, QString(), repeat);
        e.setTimestamp(ms);
        QApplication::sendEvent(target, &e);
    }
    static void mouse(QWidget* target, Qt::MouseButton button, bool press, quint64 ms)
    {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QMouseEvent e(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                      button, press ? button : Qt::NoButton, Qt::NoModifier);
        e.setTimestamp(ms);
        QApplication::sendEvent(target, &e);
    }

    // Answers every message box that opens until the returned object is
    // destroyed: records its text, presses `answer`.
    struct Answerer {
        QStringList texts;
        QTimer timer;
    };
    std::unique_ptr<Answerer> answerBoxes(QMessageBox::StandardButton answer)
    {
        auto a = std::make_unique<Answerer>();
        Answerer* raw = a.get();
        QObject::connect(&a->timer, &QTimer::timeout, [raw, answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (box->property("answered").toBool())
                    return;
                box->setProperty("answered", true);
                raw->texts << box->text();
                box->button(answer)->click();
            }
        });
        a->timer.start(10);
        return a;
    }

    // Runs `open` (which shows the name dialog) while `act` works the dialog.
    void withNameDialog(const std::function<void()>& open, const std::function<void(CreateMacroView*)>& act)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(MorvikUiTest::waitUntil([&] {
                auto* w = qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget());
                return w && qobject_cast<CreateMacroView*>(w->contentView());
            }));
            seen = true;
            act(qobject_cast<CreateMacroView*>(
                qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget())->contentView()));
        });
        open();
        EXPECT_TRUE(seen);
    }
    void createByName(const QString& name)
    {
        withNameDialog([&] { QTest::mouseClick(btn(MacroView::kNewMacro), Qt::LeftButton); },
                       [&](CreateMacroView* d) {
                           d->nameField()->setText(name);
                           QTest::mouseClick(d->okButton(), Qt::LeftButton);
                       });
    }

    QPointer<KRNoTitleWindow> window;
    MacroView* view = nullptr;
};
