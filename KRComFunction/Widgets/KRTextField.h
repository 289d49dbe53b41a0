// A one-line text field with the suite's flat look: transparent background,
// optional thin border, coloured text and caret, text clipped at the edge.
#pragma once

#include <QColor>
#include <QLineEdit>

#include <functional>

class KRTextField : public QLineEdit {
    Q_OBJECT
public:
    using Action = std::function<void(KRTextField*)>;

    explicit KRTextField(QWidget* parent = nullptr);

    void setBordered(bool on);
    bool isBordered() const { return m_bordered; }
    void setEditable(bool on) { setReadOnly(!on); }
    bool isEditable() const { return !isReadOnly(); }
    void setTextColor(const QColor& color);
    QColor textColor() const { return m_textColor; }
    void setBgColor(const QColor& color);
    QColor bgColor() const { return m_bgColor; }
    // Qt draws the caret with the text pen: the caret colour is applied as
    // the text colour, so the two are always the same (as in every panel).
    void setInsertionColor(const QColor& color) { setTextColor(color); }
    void setTextAlignment(int krTextAlignment);

    // Runs after every change the user makes to the text.
    void setChangeAction(Action action) { m_changeAction = std::move(action); }

protected:
    virtual void onUserEdit();
    // Return in an editable field enters what was typed: it is the field's,
    // not the window's (a dialog's Return for OK waits for the next one
    // outside the field).
    bool event(QEvent* event) override;

private:
    // The colours go into the field's palette (the border and the margins
    // are the field style's).
    void applyLook();

    bool m_bordered = true;
    QColor m_textColor = Qt::white;
    QColor m_bgColor = Qt::transparent;
    Action m_changeAction;
};
