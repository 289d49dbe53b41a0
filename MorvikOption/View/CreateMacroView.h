// The name dialog of a macro, titled "New macro" or "Rename macro": a name
// field, OK and Cancel. OK accepts a name that is not empty, that no macro
// of the library menu has (exact comparison) and that holds no control
// character, and ends the dialog with 1; otherwise it stays open and says why
// under the field. Cancel ends it
// with 0.
#pragma once

#include "LumoImageView.h"

#include <QString>

#include <optional>

class KRButton;
class KRNoTitleWindow;
class KRTextField;

class CreateMacroView : public LumoImageView {
    Q_OBJECT
public:
    const QString& nameStr() const { return m_nameStr; }
    KRTextField* nameField() const { return m_nameTxt; }
    KRButton* okButton() const { return m_okBtn; }
    KRButton* cancelButton() const { return m_cancelBtn; }
    KRTextField* titleLabel() const { return m_titleLab; }
    // Why the name was refused; hidden while there is nothing to say.
    KRTextField* messageLabel() const { return m_messageLab; }

    static bool checkMacroName(const QString& name);

    // Runs the dialog application-modally over `parent`'s window; the
    // accepted name, or none when cancelled. With `current` (renaming) the
    // field starts with it, and it is accepted as it stands.
    static std::optional<QString> askName(QWidget* parent, const QString& current = {});

protected:
    void initData() override;
    void initControls() override;

private:
    void buttonAction(KRButton* sender);
    bool saveMacroName();
    // Empty when `name` may be taken, else the reason in words.
    QString whyRefused(const QString& name) const;

    QString m_nameStr;
    QString m_current;  // the macro's own name when renaming
    KRTextField* m_nameTxt = nullptr;
    KRTextField* m_titleLab = nullptr;
    KRTextField* m_messageLab = nullptr;
    KRButton* m_okBtn = nullptr;
    KRButton* m_cancelBtn = nullptr;
};
