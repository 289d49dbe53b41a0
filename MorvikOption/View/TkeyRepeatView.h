// The repeat-count dialog of the T Key dialog: how many times a macro plays
// in the play mode "a number of times". The mouse keeps the count in one
// byte, so only 1 to 255 are accepted; anything else (0, an empty field,
// 256 and up) is refused with a message and the dialog stays open.
#pragma once

#include "LumoImageView.h"

#include <cstdint>

class KRButton;
class KRTextField;

class TkeyRepeatView : public LumoImageView {
    Q_OBJECT
public:
    enum Tag { kOkTag = 5270, kCancelTag = 5271 };
    static constexpr int32_t kMinCount = 1;
    static constexpr int32_t kMaxCount = 255;
    static constexpr QSize kSize{281, 96};
    static constexpr int kDragHeight = 50;

    int32_t repeatCount() const { return m_repeatCount; }
    void setRepeatCount(int32_t count) { m_repeatCount = count; }
    // Shows the count in the field, selected, ready to be typed over.
    void makeTxtFirstRes();
    void buttonAction(KRButton* sender);
    void onNumTextChange(KRNumberTextField* field) override;

    KRNumberTextField* countTxt() const { return m_countTxt; }
    KRButton* okBtn() const { return m_okBtn; }
    KRButton* cancelBtn() const { return m_cancelBtn; }
    KRTextField* errorLab() const { return m_errorLab; }

protected:
    TkeyRepeatView() = default;
    void initData() override;
    void initControls() override;

private:
    friend class LumoImageView;

    KRNumberTextField* m_countTxt = nullptr;
    KRButton* m_okBtn = nullptr;
    KRButton* m_cancelBtn = nullptr;
    KRTextField* m_errorLab = nullptr;
    int32_t m_repeatCount = kMinCount;
};
