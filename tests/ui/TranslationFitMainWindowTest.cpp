// Every language's words fit their controls: the application started in
// each language of the tooltip file (chosen from LANGUAGE, as a user's
// session sets it), its main window and each window it opens measured text
// by text against the control that shows it. Nothing may be cut off or
// elided. Texts that show only in answer to the user (a refusal) are
// brought up the way the user brings them up. One language per process (one main window each); the gallery gets
// the main window and the rules dialog in German, Japanese and Chinese.
#include "AppTranslation.h"
#include "CreateMacroView.h"
#include "FocusRulesDialog.h"
#include "KRButton.h"
#include "KRNoTitleWindow.h"
#include "KRSetpPanelObj.h"
#include "KRTextField.h"
#include "MainView.h"
#include "MainWindowHarness.h"
#include "PanelHost.h"
#include "SubWindows.h"
#include "TkeyRepeatView.h"
#include "TkeyView.h"
#include "WindowControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace MorvikUiTest;

namespace {

QString galleryFile(const QString& name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    return QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(name);
}

// The languages whose windows the gallery keeps: a Latin script with long
// words, and two scripts of the CJK font.
bool inGallery(const QString& code)
{
    return code == QLatin1String("de") || code == QLatin1String("ja") || code == QLatin1String("zh_CN");
}

// The script of a language that needs a CJK font.
std::optional<QFontDatabase::WritingSystem> cjkScript(const QString& code)
{
    if (code == QLatin1String("ja"))
        return QFontDatabase::Japanese;
    if (code == QLatin1String("ko"))
        return QFontDatabase::Korean;
    if (code == QLatin1String("zh_CN"))
        return QFontDatabase::SimplifiedChinese;
    if (code == QLatin1String("zh_TW"))
        return QFontDatabase::TraditionalChinese;
    return std::nullopt;
}

// A text wider (or, wrapped, taller) than the room its control gives it.
struct Misfit {
    std::string where;
    std::string text;
    int need;
    int room;
};

std::ostream& operator<<(std::ostream& out, const Misfit& m)
{
    return out << m.where << ": \"" << m.text << "\" needs " << m.need << " px, has " << m.room;
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// The width a read-only field lays its text out in: the style's contents
// rectangle less the text margins and the two pixels QLineEdit keeps free
// on each side.
int lineEditRoom(const QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// Every text of `root`'s controls, shown or waiting hidden in its place.
std::vector<Misfit> misfits(const QWidget* root, const std::string& window)
{
    std::vector<Misfit> found;
    const auto name = [&](const QWidget* w) {
        return window + "/" + (w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString());
    };
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (const auto* b = qobject_cast<const KRButton*>(w)) {
            if (!b->text().isEmpty() && b->displayedTitle() != b->text())
                found.push_back({name(w), b->text().toStdString(), b->fontMetrics().horizontalAdvance(b->text()), b->width()});
        } else if (const auto* f = qobject_cast<const QLineEdit*>(w)) {
            // A field's own text where the user cannot scroll it, and the
            // hint an empty field shows.
            const QString shown = f->text().isEmpty() ? f->placeholderText() : f->isReadOnly() ? f->text() : QString();
            if (const int need = f->fontMetrics().horizontalAdvance(shown); !shown.isEmpty() && need > lineEditRoom(f))
                found.push_back({name(w), shown.toStdString(), need, lineEditRoom(f)});
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty() || !l->isVisibleTo(root))
                continue;
            if (l->wordWrap()) {
                const int need = l->heightForWidth(l->width());
                if (need > l->height())
                    found.push_back({name(w) + " (height)", l->text().toStdString(), need, l->height()});
            } else if (const int need = widestLine(l->fontMetrics(), l->text()); need > l->contentsRect().width()) {
                found.push_back({name(w), l->text().toStdString(), need, l->contentsRect().width()});
            }
        } else if (const auto* p = qobject_cast<const QPushButton*>(w)) {
            if (!p->text().isEmpty() && p->isVisibleTo(root) && p->sizeHint().width() > p->width())
                found.push_back({name(w), p->text().toStdString(), p->sizeHint().width(), p->width()});
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) {
                QStyleOptionComboBox option;
                option.initFrom(c);
                const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
                if (const int need = c->fontMetrics().horizontalAdvance(c->itemText(i)); need > field.width())
                    found.push_back({name(w), c->itemText(i).toStdString(), need, field.width()});
            }
        }
    }
    return found;
}

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

class TranslationFit : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(TranslationFit, EveryTextFitsItsControlInTheMainWindowAndItsWindows)
{
    const QString code = QString::fromLatin1(GetParam());
    // Measured in a fallback font without the script, the words would be
    // boxes of some other width.
    if (const auto script = cjkScript(code); script && QFontDatabase::families(*script).isEmpty())
        GTEST_SKIP() << "no font for " << GetParam() << " is installed (Debian: fonts-noto-cjk)";
    // The session's language, as the programs read it at their start.
    ::setenv("LANGUAGE", GetParam(), 1);
    ASSERT_EQ(MorvikTranslation::systemLocaleCode(), code);
    ASSERT_TRUE(MorvikTranslation::useSystemLanguage());
    if (code != QLatin1String("en")) {
        ASSERT_NE(QCoreApplication::translate("MainView", "Quit"), QStringLiteral("Quit")) << "no translation loaded";
    }

    MainWindowHarness h(0);
    ASSERT_TRUE(h.startApp());
    MainView* v = h.view();
    // The window speaks the language: the display names the first button
    // in it.
    control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(1);
    const QString leftButton = control<KRTextField>(v, "buttonNameTxt")->text();
    EXPECT_EQ(leftButton, QCoreApplication::translate("MainViewButtons", "Left button"));
    if (code != QLatin1String("en")) {
        EXPECT_NE(leftButton, QStringLiteral("Left button"));
    }
    // ... in one voice with its tooltips, which chose their language from
    // the same table.
    EXPECT_EQ(control<KRButton>(v, "closeBtn")->toolTip(), QCoreApplication::translate("FocusRulesDialog", "Close"));
    const auto* setp = control<KRSetpPanelObj>(v, "selBtnSetp");
    // Each of the eight buttons in the assignment display.
    for (int item = 1; item <= 8; ++item) {
        const_cast<KRSetpPanelObj*>(setp)->selectindex(item);
        for (const Misfit& m : misfits(v, "MainView button " + std::to_string(item)))
            ADD_FAILURE() << m;
    }
    if (inGallery(code)) {
        EXPECT_TRUE(v->window()->grab().save(galleryFile(QStringLiteral("MainView_%1.png").arg(code))));
    }
    // The line under the mouse that says what was done, with each of its
    // texts (a backup's path as long as a usual home folder's).
    const auto* status = control<KRTextField>(v, "statusTxt");
    const struct {
        const char* context;
        const char* source;
        const char* value;
    } said[] = {
        {"MainTransfers", "Profile %1 written to the mouse", "3"},
        {"MainTransfers", "Profile %1 reset to its factory settings and written to the mouse", "3"},
        {"MainMaintenance", "Backup saved to %1", "/home/user/mouse.backup"},
        {"MainMaintenance", "The mouse was restored from %1", "mouse.backup"},
        {"MainView", "The kept changes to profile %1 are back; Apply writes them to the mouse.", "3"},
    };
    for (const auto& line : said) {
        const QString text = QCoreApplication::translate(line.context, line.source).arg(QString::fromLatin1(line.value));
        if (const int need = status->fontMetrics().horizontalAdvance(text); need > lineEditRoom(status))
            ADD_FAILURE() << Misfit{"MainView/statusTxt", text.toStdString(), need, lineEditRoom(status)};
    }

    // The windows the main window opens, each measured once it shows.
    control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(4);
    const struct {
        int tag;
        const char* window;
    } windows[] = {
        {MainView::kTagLightOption, "Lighting"}, {MainView::kTagSetting, "Performance"},
        {MainView::kTagMacro, "Macro Editor"},   {MainView::kTagTKey, "T Key"},
        {MainView::kTagSingle, "Single Key"},
    };
    int measured = 0;
    std::string current;
    const auto previous = MorvikAction::setSubWindowObserver([&](KRNoTitleWindow* window) {
        QTimer::singleShot(0, window, [&, window] {
            for (const Misfit& m : misfits(window, current))
                ADD_FAILURE() << m;
            if (current == "T Key" && inGallery(code)) {
                EXPECT_TRUE(window->grab().save(galleryFile(QStringLiteral("TkeyView_%1.png").arg(code))));
            }
            ++measured;
            window->close();
        });
    });
    for (const auto& w : windows) {
        current = w.window;
        const int before = measured;
        click(buttonWithTag(v, w.tag));
        ASSERT_TRUE(waitUntil([&] { return measured > before && v->busyCount() == 0; })) << w.window;
    }
    MorvikAction::setSubWindowObserver(previous);

    // The dialogs those windows open in turn: the repeat count of the T Key
    // window, and the name of a new macro with the refusal of an empty one.
    control<KRSetpPanelObj>(v, "selBtnSetp")->selectindex(5);
    click(control<KRButton>(v, "tkeyBtn"));
    auto* tkey = v->sessions().window(SubWindow::TKey);
    auto* tkeyPanel = tkey ? qobject_cast<TkeyView*>(tkey->contentView()) : nullptr;
    ASSERT_NE(tkeyPanel, nullptr);
    bool counted = false;
    QTimer::singleShot(0, [&] {
        TkeyRepeatView* count = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            auto* w = qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget());
            count = w ? qobject_cast<TkeyRepeatView*>(w->contentView()) : nullptr;
            return count != nullptr;
        }));
        for (const Misfit& m : misfits(count, "Repeat count"))
            ADD_FAILURE() << m;
        counted = true;
        click(count->cancelBtn());
    });
    click(tkeyPanel->modeBtn(TkeyView::kPlayTimes));
    EXPECT_TRUE(counted);
    click(tkeyPanel->cancelBtn());
    ASSERT_TRUE(waitUntil([&] { return !v->sessions().window(SubWindow::TKey) && v->busyCount() == 0; }));

    bool named = false;
    QTimer::singleShot(0, [&] {
        CreateMacroView* name = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            auto* w = qobject_cast<KRNoTitleWindow*>(QApplication::activeModalWidget());
            name = w ? qobject_cast<CreateMacroView*>(w->contentView()) : nullptr;
            return name != nullptr;
        }));
        name->nameField()->clear();
        click(name->okButton());
        EXPECT_EQ(name->messageLabel()->text(), QCoreApplication::translate("CreateMacroView", "Type a name for the macro."));
        for (const Misfit& m : misfits(name, "New macro"))
            ADD_FAILURE() << m;
        named = true;
        click(name->cancelButton());
    });
    EXPECT_FALSE(CreateMacroView::askName(v).has_value());
    EXPECT_TRUE(named);

    // The rules dialog, from the menu as a user opens it.
    click(control<KRButton>(v, "menuBtn"));
    auto* menu = control<QMenu>(v, "mainMenu");
    ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
    if (inGallery(code)) {
        EXPECT_TRUE(menu->grab().save(galleryFile(QStringLiteral("MainMenu_%1.png").arg(code))));
    }
    const QString rulesEntry = QCoreApplication::translate("MainView", "Profiles per Application…");
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == rulesEntry)
            entry = a;
    ASSERT_NE(entry, nullptr) << "no menu entry " << rulesEntry.toStdString();
    entry->trigger();
    menu->hide();
    FocusRulesDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        dialog = v->findChild<FocusRulesDialog*>();
        return dialog && dialog->isVisible();
    }));
    EXPECT_EQ(dialog->windowTitle(), QCoreApplication::translate("FocusRulesDialog", "Profiles per application"));
    for (const Misfit& m : misfits(dialog, "FocusRulesDialog"))
        ADD_FAILURE() << m;
    if (inGallery(code)) {
        EXPECT_TRUE(dialog->grab().save(galleryFile(QStringLiteral("FocusRulesDialog_%1.png").arg(code))));
    }
    dialog->accept();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslationFit,
                         ::testing::Values("en", "de", "fr", "es", "it", "pt_BR", "pl", "cs", "ru", "el", "tr", "ja",
                                           "ko", "zh_CN", "zh_TW"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
