/*
 * Shows and edits the rules that tie an application's name to a mouse profile, next to a list of
 * the open windows. The constructor builds the widgets, fills them from the preferences file and
 * then asks the daemon, whose answers arrive later through the event loop and update the session
 * note and the window list. Adding, removing and choosing the default all go through change(),
 * which loads the file again, applies one edit, saves it and shows what is stored. m_rules
 * therefore serves display only and is never what gets saved.
 */
#include "FocusRulesDialog.h"

#include "MorvikPalette.h"
#include "ShellFocusFollower.h"

#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

namespace P = MorvikPalette;

// Gives "#rrggbb" without the alpha channel, a form style sheets read.
QString hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

// The panels' look for the widgets Qt draws: panel body, 13-px body text,
// control-grey fields and buttons with a 1-px outline, the accent on the
// one primary button and on the selected line.
QString rulesStyleSheet()
{
    // The first arg() call fills %1 to %13 in one pass. That leaves %14 as the lowest marker,
    // which the second call fills. A new colour needs the next free number and a place in the
    // matching position of the arguments.
    return QStringLiteral(
               "FocusRulesDialog { background: %1; border: 1px solid %2; }"
               "QLabel { color: %3; font-family: Arial; font-size: 13px; }"
               "QLabel#title { color: %4; font-size: 14px; font-weight: bold; }"
               "QLabel#error { color: %5; }"
               "QLineEdit, QComboBox { background: %6; color: %4; border: 1px solid %7; border-radius: 3px;"
               " font-family: Arial; font-size: 12px; min-height: 24px; padding: 0 6px; }"
               "QComboBox QAbstractItemView { background: %6; color: %4; selection-background-color: %8; }"
               "QPushButton { min-width: 92px; min-height: 26px; max-height: 26px; padding: 0 10px;"
               " border: 1px solid %7; border-radius: 3px; background: %6; color: %4;"
               " font-family: Arial; font-size: 12px; font-weight: bold; }"
               "QPushButton:hover { background: %9; }"
               "QPushButton:pressed { background: %10; }"
               "QPushButton:disabled { background: %11; color: %12; }"
               "QPushButton#primary { background: %8; border-color: %5; }"
               "QPushButton#primary:hover { background: %13; }"
               "QTableWidget { background: %6; color: %4; border: 1px solid %7; gridline-color: %2;"
               " font-family: Arial; font-size: 12px; selection-background-color: %8; selection-color: %4; }"
               "QHeaderView::section { background: %14; color: %3; border: none; padding: 3px 6px;"
               " font-family: Arial; font-size: 11px; }"
               "QScrollBar:vertical { background: %14; width: 10px; margin: 0; }"
               "QScrollBar::handle:vertical { background: %7; min-height: 20px; border-radius: 3px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }")
        .arg(hex(P::panelBg()), hex(P::border()), hex(P::textSecondary()), hex(P::text()), hex(P::accentBright()),
             hex(P::controlBg()), hex(P::borderStrong()), hex(P::accent()), hex(P::controlOver()),
             hex(P::controlDown()), hex(P::controlDisable()), hex(P::textDisabled()), hex(P::accentOver()))
        .arg(hex(P::headerBg()));
}

QString profileName(int slot)
{
    // A free function has no tr() of its own, so the context is written out; it has to be the
    // dialog's class name for the text to be found among the dialog's translations.
    return QCoreApplication::translate("FocusRulesDialog", "Profile %1").arg(slot);
}

// The daemon answers at once; a dialog waits no longer for its list.
constexpr int kDaemonTimeoutMs = 3000;

// Only builds the message; refreshWindows() sends it without blocking.
QDBusMessage daemonCall(const char* method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("com.vexo.MorvikDaemon"),
                                          QStringLiteral("/com/vexo/MorvikDaemon"),
                                          QStringLiteral("com.vexo.MorvikDaemon.Focus"), QString::fromLatin1(method));
}

} // namespace

// The order counts: build() creates the widgets that the later steps fill. The text about an
// unreadable file stays on m_error while the daemon answers, because those answers write to other
// labels; only change() replaces or clears it.
FocusRulesDialog::FocusRulesDialog(std::optional<std::string> whyNotFollowing, QWidget* parent)
    : QDialog(parent), m_rules(MorvikAction::FocusRules::load())
{
    setWindowTitle(tr("Profiles per application"));
    setStyleSheet(rulesStyleSheet());
    setAttribute(Qt::WA_StyledBackground);
    m_localWhy = whyNotFollowing;
    build(whyNotFollowing);
    showRules();
    if (const auto unreadable = unreadableFile())
        m_error->setText(*unreadable);
    refreshWindows();
}

void FocusRulesDialog::build(const std::optional<std::string>& whyNotFollowing)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    auto* title = new QLabel(tr("Profiles per application"), this);
    title->setObjectName(QStringLiteral("title"));
    layout->addWidget(title);
    auto* intro = new QLabel(tr("When an application gets the keyboard focus, the mouse switches to "
                                            "its profile. Name it by its window class or Wayland app id."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // GNOME tells the daemon through an extension the user turns on once.
    if (ShellFocusFollower::shellOfDesktop(std::getenv("XDG_CURRENT_DESKTOP")) == ShellFocusFollower::Shell::Gnome) {
        // Stays null on other desktops, which is why setSessionNote() tests it before use.
        m_gnomeHint = new QLabel(tr("On GNOME, the daemon learns the focused application from its GNOME "
                                                "Shell extension; turn it on with \"gnome-extensions enable %1\".")
                                     .arg(QString::fromLatin1(ShellFocusFollower::kGnomeExtensionUuid)),
                                 this);
        m_gnomeHint->setWordWrap(true);
        m_gnomeHint->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(m_gnomeHint);
    }
    m_session = new QLabel(this);
    // The object name selects the style sheet's QLabel#error rule, so this note gets the same
    // bright accent as m_error.
    m_session->setObjectName(QStringLiteral("error"));
    m_session->setWordWrap(true);
    m_session->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_session);
    // Uses m_session and, where there is one, the GNOME hint, so it has to come after both are
    // made.
    setSessionNote(whyNotFollowing);

    m_table = new QTableWidget(0, 2, this);
    m_table->setHorizontalHeaderLabels({tr("Application"), tr("Profile")});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // removeSelected() reads the rule's name back from the cell, so the text must stay as
    // showRules() wrote it.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setMinimumHeight(110);
    layout->addWidget(m_table);

    auto* windowsRow = new QHBoxLayout;
    m_windowsNote = new QLabel(tr("Open windows: pick one to name its application."), this);
    m_windowsNote->setWordWrap(true);
    m_refresh = new QPushButton(tr("Refresh"), this);
    windowsRow->addWidget(m_windowsNote, 1);
    windowsRow->addWidget(m_refresh);
    layout->addLayout(windowsRow);
    m_windows = new QTableWidget(0, 2, this);
    m_windows->setHorizontalHeaderLabels({tr("Application"), tr("Window")});
    m_windows->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_windows->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_windows->verticalHeader()->hide();
    m_windows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_windows->setSelectionMode(QAbstractItemView::SingleSelection);
    m_windows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_windows->setFixedHeight(100);
    layout->addWidget(m_windows);

    auto* addRow = new QHBoxLayout;
    m_name = new QLineEdit(this);
    m_name->setPlaceholderText(tr("Window class or app id"));
    m_name->setMaxLength(static_cast<int>(MorvikAction::kFocusMaxNameLength));
    m_slot = new QComboBox(this);
    m_default = new QComboBox(this);
    // Takes index 0, so the profiles start at index 1. showRules() and chooseDefault() use the
    // index as the slot number itself, which requires the first slot to be 1 and the others to
    // follow without a gap: index 3 then means slot 3. Another entry put before the profiles would
    // shift them all.
    m_default->addItem(tr("Keep the profile"));
    for (int slot = MorvikAction::kFocusFirstSlot; slot <= MorvikAction::kFocusLastSlot; ++slot) {
        m_slot->addItem(profileName(slot), slot);
        m_default->addItem(profileName(slot), slot);
    }
    m_add = new QPushButton(tr("Add"), this);
    m_add->setObjectName(QStringLiteral("primary"));
    m_remove = new QPushButton(tr("Remove"), this);
    addRow->addWidget(m_name, 1);
    addRow->addWidget(m_slot);
    addRow->addWidget(m_add);
    layout->addLayout(addRow);

    auto* defaultRow = new QHBoxLayout;
    defaultRow->addWidget(new QLabel(tr("Every other application:"), this));
    defaultRow->addWidget(m_default, 1);
    defaultRow->addWidget(m_remove);
    layout->addLayout(defaultRow);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("error"));
    m_error->setWordWrap(true);
    layout->addWidget(m_error);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    closeRow->addWidget(close);
    layout->addLayout(closeRow);
    // With the width fixed, wrapped notes change only the height the dialog needs.
    setFixedWidth(460);

    connect(m_add, &QPushButton::clicked, this, [this] { addFromFields(); });
    connect(m_name, &QLineEdit::returnPressed, this, [this] { addFromFields(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeSelected(); });
    // activated is emitted for the user's choice only. The setCurrentIndex() in showRules() does
    // not trigger it, so showing the stored rules never starts another save.
    connect(m_default, &QComboBox::activated, this, [this](int index) { chooseDefault(index); });
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            [this] { m_remove->setEnabled(!m_table->selectedItems().isEmpty()); });
    // Nothing is left to apply on closing, since each change has been saved when it was made.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_refresh, &QPushButton::clicked, this, [this] { refreshWindows(); });
    connect(m_windows, &QTableWidget::cellClicked, this, [this](int row, int) { pickWindow(row); });
}

// build() passes the local guess first, then showFocusState() passes the daemon's word or that
// guess again. No value hides the note. A reason shows it, and the GNOME hint is hidden only when
// that reason contains the extension's id, so the user does not read the same instruction twice.
void FocusRulesDialog::setSessionNote(const std::optional<std::string>& whyNotFollowing)
{
    m_session->setVisible(whyNotFollowing.has_value());
    // The daemon's note names the command itself.
    if (m_gnomeHint)
        m_gnomeHint->setVisible(!whyNotFollowing
                                || whyNotFollowing->find(ShellFocusFollower::kGnomeExtensionUuid) == std::string::npos);
    if (whyNotFollowing)
        m_session->setText(tr("This session does not tell which application has the focus (%1): "
                                          "the rules are kept, but the profile does not follow the focus here.")
                               .arg(QString::fromStdString(*whyNotFollowing)));
}

void FocusRulesDialog::refreshWindows()
{
    // Both questions go out at once; the list is shown when both answered.
    if (m_pendingAnswers > 0)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // One for each call below. The first answer, whichever it is, takes the count to 1; the second
    // takes it to 0, enables the button again and emits windowsListed(). A further question added
    // here must raise this number too.
    m_pendingAnswers = 2;
    m_refresh->setEnabled(false);
    const auto ask = [&](const char* method, void (FocusRulesDialog::*show)(const QDBusMessage&)) {
        // The dialog owns the watcher, so destroying the dialog drops a call still under way. When
        // the daemon stays silent, the timeout ends the call with an error reply, which counts as
        // an answer too.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(daemonCall(method), kDaemonTimeoutMs), this);
        // Runs after refreshWindows() has returned, so it holds copies of the watcher and the
        // member pointer, not references to locals.
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, show] {
            // The watcher is still emitting its signal and its reply is read next, so it must not
            // be deleted on the spot.
            watcher->deleteLater();
            (this->*show)(watcher->reply());
            if (--m_pendingAnswers == 0) {
                m_refresh->setEnabled(true);
                // A note that came or went changes the height the texts need.
                adjustSize();
                emit windowsListed();
            }
        });
    };
    ask("FocusState", &FocusRulesDialog::showFocusState);
    ask("OpenWindows", &FocusRulesDialog::showWindows);
}

void FocusRulesDialog::showFocusState(const QDBusMessage& reply)
{
    // No daemon: the dialog's own look at the session stands.
    if (reply.type() != QDBusMessage::ReplyMessage)
        return setSessionNote(m_localWhy);
    // An empty reason means that the focus is followed. A reply without arguments reads the same
    // way, because value(0) then gives an invalid variant and so an empty string.
    const QString why = reply.arguments().value(0).toString();
    setSessionNote(why.isEmpty() ? std::nullopt : std::optional<std::string>(why.toStdString()));
}

void FocusRulesDialog::showWindows(const QDBusMessage& reply)
{
    // Cleared before the reply is checked, so that a failed call leaves no windows from an earlier
    // answer to pick.
    m_windows->setRowCount(0);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        m_windowsNote->setText(tr("The open windows cannot be listed: the daemon does not run. "
                                              "Name the application below."));
        return;
    }
    // The reply holds two parallel lists: entry i of the first is the application of the window
    // whose title is entry i of the second.
    const QStringList applications = qdbus_cast<QStringList>(reply.arguments().value(0));
    const QStringList titles = qdbus_cast<QStringList>(reply.arguments().value(1));
    for (qsizetype i = 0; i < applications.size(); ++i) {
        const int row = m_windows->rowCount();
        m_windows->insertRow(row);
        m_windows->setItem(row, 0, new QTableWidgetItem(applications[i]));
        // value() gives an empty title when the second list is shorter, where an index would run
        // past its end.
        m_windows->setItem(row, 1, new QTableWidgetItem(titles.value(i)));
    }
    m_windowsNote->setText(applications.isEmpty()
                               ? tr("The daemon knows of no open window here. Name the application below.")
                               : tr("Open windows: pick one to name its application."));
}

// Only fills the name field; no rule is made until the user adds it. A row without an item, such
// as one outside the table, changes nothing and returns false.
bool FocusRulesDialog::pickWindow(int row)
{
    const QTableWidgetItem* item = m_windows->item(row, 0);
    if (!item)
        return false;
    m_name->setText(item->text());
    m_name->setFocus();
    return true;
}

void FocusRulesDialog::showRules()
{
    m_table->setRowCount(0);
    for (const auto& rule : m_rules.rules()) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(rule.application)));
        m_table->setItem(row, 1, new QTableWidgetItem(profileName(rule.slot)));
    }
    // No default slot becomes 0, the index of "Keep the profile".
    m_default->setCurrentIndex(m_rules.defaultSlot().value_or(0));
    // Rebuilding the table drops the selection, so the button is brought into line here without
    // relying on the selection signal.
    m_remove->setEnabled(!m_table->selectedItems().isEmpty());
}

std::optional<QString> FocusRulesDialog::unreadableFile()
{
    // Made anew at each call, not kept since the dialog opened. Only the Unreadable state blocks
    // changes; every other state returns none.
    const MorvikAction::AppPreferences prefs;
    if (prefs.fileState() != MorvikAction::AppPreferences::FileState::Unreadable)
        return std::nullopt;
    return tr("The preferences file %1 cannot be read: the rules cannot be changed until it is mended.")
        .arg(QString::fromStdString(prefs.path().string()));
}

// Refused changes end here as well as successful ones. The default combo already shows the user's
// new choice when chooseDefault() runs, and after a refusal this sets it back to the stored one.
void FocusRulesDialog::showStored()
{
    m_rules = MorvikAction::FocusRules::load();
    showRules();
}

// Each change starts from the file as it is now (morvikctl may have changed
// it since the dialog opened), so that saving keeps what others added.
bool FocusRulesDialog::change(const Edit& edit)
{
    // Saving over an unreadable file would move it aside with every
    // setting in it.
    if (const auto unreadable = unreadableFile()) {
        m_error->setText(*unreadable);
        showStored();
        return false;
    }
    // The edit works on this local copy, so a refusal or a failed save leaves m_rules untouched.
    MorvikAction::FocusRules changed = MorvikAction::FocusRules::load();
    if (const auto refused = edit(changed)) {
        m_error->setText(QString::fromStdString(*refused));
        showStored();
        return false;
    }
    std::string why;
    if (!changed.save(MorvikAction::AppPreferences(), &why)) {
        // Falls back to a general sentence when save() fails without giving a reason.
        m_error->setText(why.empty() ? tr("The preferences file cannot be written.")
                                     : QString::fromStdString(why));
        showStored();
        return false;
    }
    // Reached only after a successful save; until then the last refusal stays readable.
    m_error->clear();
    showStored();
    return true;
}

bool FocusRulesDialog::addFromFields()
{
    const std::string name = m_name->text().trimmed().toStdString();
    // Reads the slot number stored with the entry, not the entry's index, so unlike m_default this
    // combo does not depend on where the slots start.
    const int slot = m_slot->currentData().toInt();
    // After a refusal the typed name stays in the field to be corrected; it is cleared only once
    // the rule is stored.
    if (!change([&](MorvikAction::FocusRules& rules) { return rules.add(name, slot); }))
        return false;
    m_name->clear();
    return true;
}

bool FocusRulesDialog::removeSelected()
{
    const auto selected = m_table->selectedItems();
    if (selected.isEmpty())
        return false;
    // Copied before change(), which rebuilds the table and deletes its items. The rule is named
    // rather than numbered because the file may have changed since the table was filled, and a row
    // could then stand for another rule. Both cells of the selected line are in the list, so the
    // first one is enough to find the row.
    const std::string name = m_table->item(selected.front()->row(), 0)->text().toStdString();
    return change([&](MorvikAction::FocusRules& rules) { return rules.remove(name); });
}

void FocusRulesDialog::chooseDefault(int comboIndex)
{
    // Index 0 clears the default, while index 2 sets slot 2. The result of change() is not needed,
    // as it shows any reason itself and puts the combo back.
    const std::optional<int> slot = comboIndex == 0 ? std::nullopt : std::optional<int>(comboIndex);
    change([&](MorvikAction::FocusRules& rules) { return rules.setDefaultSlot(slot); });
}
