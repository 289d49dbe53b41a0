// The dialog of the profiles per application: the focus rules of the
// preferences file, one line each (application, profile), a line to add
// one, and the profile for every other application. Each change is made to
// the file as it is at that moment and saved at once; the daemon reads the
// file again when it changes. When the session does not tell which
// application has the focus, the dialog says so.
#pragma once

#include "MorvikPrefs/FocusRules.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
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

    // For tests: what the dialog is built from.
    QLineEdit* nameField() const { return m_name; }
    QComboBox* slotChoice() const { return m_slot; }
    QComboBox* defaultChoice() const { return m_default; }
    QTableWidget* table() const { return m_table; }
    QLabel* errorLine() const { return m_error; }
    QLabel* sessionNote() const { return m_session; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }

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

    MorvikAction::FocusRules m_rules;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_slot = nullptr;
    QComboBox* m_default = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_session = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
};
