// A text field for a whole number: digits only (and a leading minus sign
// when negatives are allowed), at most `maxLenth` characters, kept within
// [minNum, maxNum].
//
// A value above the maximum is replaced by the maximum as it is typed; a
// value below the minimum (or an empty field) becomes the minimum when
// editing ends, since a smaller number may be the start of a valid one.
#pragma once

#include "KRTextField.h"

#include <cstdint>
#include <functional>

class KRNumberTextField : public KRTextField {
    Q_OBJECT
public:
    using NumAction = std::function<void(KRNumberTextField*)>;

    explicit KRNumberTextField(QWidget* parent = nullptr);

    void setMaxNum(int32_t value) { m_maxNum = value; }
    void setMinNum(int32_t value) { m_minNum = value; }
    void setMaxLenth(int32_t length) { m_maxLenth = length; }
    void setHasNegative(bool on) { m_hasNegative = on; }
    int32_t maxNum() const { return m_maxNum; }
    int32_t minNum() const { return m_minNum; }
    int32_t maxLenth() const { return m_maxLenth; }
    bool hasNegative() const { return m_hasNegative; }
    // Applies the limits above to what can be typed and to the current text.
    void resetFormat();

    int32_t intValue() const;
    void setIntValue(int32_t value);

    // Runs after each change the user makes, once the text is within limits.
    void setNumChangeAction(NumAction action) { m_numAction = std::move(action); }

protected:
    void onUserEdit() override;

private:
    int32_t clamp(long long value) const;
    void finishEditing();

    int32_t m_maxNum = INT32_MAX;
    int32_t m_minNum = 0;
    int32_t m_maxLenth = 10;
    bool m_hasNegative = false;
    NumAction m_numAction;
};
