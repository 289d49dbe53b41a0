// The dialog of the profiles per application: the focus rules of the
// preferences file, one line each (application, profile), a line to add
// one, and the profile for every other application. Each change is made to
// the file as it is at that moment and saved at once; the daemon reads the
// file again when it changes. When the session does not tell which
// application has the focus, the dialog says so.
//
// The windows open now are listed too (the daemon knows them from the X
// server, the compositor or the desktop's shell; the dialog asks it over
// the session bus): picking one fills the rule's application, so nobody
// needs to look its class up. The daemon's word on whether the focus is
// followed (GNOME without the extension, for one) replaces the dialog's own
// guess when it answers.
#pragma once

#include "MorvikPrefs/FocusRules.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QDBusMessage;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class FocusRulesDialog : public QDialog {
    Q_OBJECT
public:
    // `whyNotFollowing`: none when the session lets the daemon follow the
    // focus, else why not (shown to the user).
    explicit FocusRulesDialog(std::optional<std::string> whyNotFollowing, QWidget* parent = nullptr);

    // Adds the rule in the fields; false (the reason shown) when refused.
    bool addFromFields();
    // Removes the rule of the selected line.
    bool removeSelected();
    void chooseDefault(int comboIndex);
    // Asks the daemon again for the open windows and whether it follows
    // the focus; windowsListed() follows its answer (or its absence).
    void refreshWindows();
    // The open window of line `row` names the rule's application.
    bool pickWindow(int row);

    // For tests: what the dialog is built from.
    QLineEdit* nameField() const { return m_name; }
    QComboBox* slotChoice() const { return m_slot; }
    QComboBox* defaultChoice() const { return m_default; }
    QTableWidget* table() const { return m_table; }
    QLabel* errorLine() const { return m_error; }
    QLabel* sessionNote() const { return m_session; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QTableWidget* windowList() const { return m_windows; }
    QPushButton* refreshButton() const { return m_refresh; }
    QLabel* windowsNote() const { return m_windowsNote; }

signals:
    // The daemon's answer to a refresh came (or it did not answer).
    void windowsListed();

private:
    void build(const std::optional<std::string>& whyNotFollowing);
    // Why the rules cannot be changed: the preferences file exists but
    // cannot be read; none when they can.
    static std::optional<QString> unreadableFile();
    // One change: why it is refused, none when it was made.
    using Edit = std::function<std::optional<std::string>(MorvikAction::FocusRules&)>;
    // Loads the file, applies `edit`, saves, and shows the stored rules
    // (and the reason when nothing was saved).
    bool change(const Edit& edit);
    void showStored();
    void showRules();
    void showWindows(const QDBusMessage& reply);
    void showFocusState(const QDBusMessage& reply);
    void setSessionNote(const std::optional<std::string>& whyNotFollowing);

    MorvikAction::FocusRules m_rules;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_slot = nullptr;
    QComboBox* m_default = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_session = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QTableWidget* m_windows = nullptr;
    QLabel* m_windowsNote = nullptr;
    QLabel* m_gnomeHint = nullptr;  // under GNOME only
    QPushButton* m_refresh = nullptr;
    // The local guess at whether the focus is followed, kept for when the
    // daemon does not answer.
    std::optional<std::string> m_localWhy;
    int m_pendingAnswers = 0;
};
