#include "KRTextField.h"

#include "KRFont.h"
#include "KRTextAlignment.h"

#include <QEvent>

namespace {
QString cssColor(const QColor& c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
} // namespace

KRTextField::KRTextField(QWidget* parent) : QLineEdit(parent)
{
    setFont(KRFont::systemFont(12));
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, &QLineEdit::textEdited, this, [this] { onUserEdit(); });
    restyle();
}

void KRTextField::setBordered(bool on) { m_bordered = on; restyle(); }
void KRTextField::setTextColor(const QColor& color) { m_textColor = color; restyle(); }
void KRTextField::setBgColor(const QColor& color) { m_bgColor = color; restyle(); }

void KRTextField::setTextAlignment(int krTextAlignment)
{
    setAlignment(krHorizontalAlignment(krTextAlignment) | Qt::AlignVCenter);
}

void KRTextField::onUserEdit()
{
    if (m_changeAction)
        m_changeAction(this);
}

bool KRTextField::event(QEvent* event)
{
    // Sent before the field is first drawn: the sheet is set once, with the
    // look the setters have made by then.
    if (event->type() == QEvent::Show && m_styleDirty)
        applyStyle();
    return QLineEdit::event(event);
}

void KRTextField::restyle()
{
    m_styleDirty = true;
    if (isVisible())
        applyStyle();
}

void KRTextField::applyStyle()
{
    m_styleDirty = false;
    // The border colour is the mid grey of the palette (docs/style.md); a
    // read-only field keeps its padding so labels and fields line up.
    const QString border = m_bordered ? QStringLiteral("1px solid #5a5a5e") : QStringLiteral("1px solid transparent");
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: %3; border-radius: 2px;"
                                 " padding: 0px 2px; selection-background-color: #7d0508;"
                                 " selection-color: white; }")
                      .arg(cssColor(m_bgColor), cssColor(m_textColor), border));
}
