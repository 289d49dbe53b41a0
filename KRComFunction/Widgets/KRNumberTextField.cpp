#include "KRNumberTextField.h"

#include <QCoreApplication>
#include <QValidator>

#include <algorithm>

namespace {
// What may be typed: digits, after a leading minus sign when negatives are
// allowed. Checked by hand, not by a regular expression: a regular
// expression validator compiles its pattern (with the JIT, into fresh
// executable memory) for every field it is made for, and the macro editor
// makes two such fields at every open. Every prefix of a valid text is
// valid, so nothing is ever Intermediate.
class DigitsValidator : public QValidator {
public:
    DigitsValidator(bool allowSign, QObject* parent) : QValidator(parent), m_allowSign(allowSign) {}

    void setAllowSign(bool on)
    {
        if (on == m_allowSign)
            return;
        m_allowSign = on;
        emit changed();
    }

    State validate(QString& text, int&) const override
    {
        const qsizetype start = m_allowSign && text.startsWith(u'-') ? 1 : 0;
        for (qsizetype i = start; i < text.size(); ++i)
            if (text[i] < u'0' || text[i] > u'9')
                return Invalid;
        return Acceptable;
    }

private:
    bool m_allowSign;
};
} // namespace

KRNumberTextField::KRNumberTextField(QWidget* parent) : KRTextField(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &KRNumberTextField::finishEditing);
    resetFormat();
}

void KRNumberTextField::resetFormat()
{
    if (m_minNum > m_maxNum)
        std::swap(m_minNum, m_maxNum);
    // One validator per field, told the new rule (the panels set a field
    // up, then reset its format once more).
    if (auto* digits = dynamic_cast<DigitsValidator*>(const_cast<QValidator*>(validator())))
        digits->setAllowSign(m_hasNegative);
    else
        setValidator(new DigitsValidator(m_hasNegative, this));
    setMaxLength(std::max(1, m_maxLenth));
    // A screen reader reads the value as the field's text; the limits it
    // cannot see go into the description.
    setAccessibleDescription(
        QCoreApplication::translate("KRNumberTextField", "A whole number from %1 to %2").arg(m_minNum).arg(m_maxNum));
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
