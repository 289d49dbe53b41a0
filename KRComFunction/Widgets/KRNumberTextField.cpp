#include "KRNumberTextField.h"

#include <QRegularExpressionValidator>

#include <algorithm>

KRNumberTextField::KRNumberTextField(QWidget* parent) : KRTextField(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &KRNumberTextField::finishEditing);
    resetFormat();
}

void KRNumberTextField::resetFormat()
{
    if (m_minNum > m_maxNum)
        std::swap(m_minNum, m_maxNum);
    const QRegularExpression pattern(m_hasNegative ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*"));
    // One validator per field, told the new pattern (the panels set a
    // field up, then reset its format once more).
    if (auto* digits = qobject_cast<QRegularExpressionValidator*>(const_cast<QValidator*>(validator())))
        digits->setRegularExpression(pattern);
    else
        setValidator(new QRegularExpressionValidator(pattern, this));
    setMaxLength(std::max(1, m_maxLenth));
    if (!text().isEmpty())
        setIntValue(intValue());
}

int32_t KRNumberTextField::clamp(long long value) const
{
    return int32_t(std::clamp<long long>(value, m_minNum, m_maxNum));
}

int32_t KRNumberTextField::intValue() const
{
    bool ok = false;
    const long long value = text().toLongLong(&ok);
    return ok ? clamp(value) : m_minNum;
}

void KRNumberTextField::setIntValue(int32_t value)
{
    setText(QString::number(clamp(value)));
}

void KRNumberTextField::onUserEdit()
{
    bool ok = false;
    const long long value = text().toLongLong(&ok);
    if (ok && value > m_maxNum)
        setText(QString::number(m_maxNum));
    KRTextField::onUserEdit();
    if (m_numAction)
        m_numAction(this);
}

void KRNumberTextField::finishEditing()
{
    bool ok = false;
    const long long value = text().toLongLong(&ok);
    if (ok && value >= m_minNum && value <= m_maxNum)
        return;
    setIntValue(ok ? clamp(value) : m_minNum);
    if (m_numAction)
        m_numAction(this);
}
