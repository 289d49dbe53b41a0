// The lighting panel: on/off and colour of the mouse's four light zones on
// a picture of the mouse (five light buttons: the two side lights are one
// zone). It edits the light fields of the working copy; Apply and OK write
// them to the mouse, OK also stores them in the profile, and Cancel puts
// back what the panel found: in the working copy, and in the mouse when an
// Apply had changed it. An application-modal panel (see PanelHost.h).
#pragma once

#include "KRSetpPanelObj.h"
#include "LumoImageView.h"

#include <array>
#include <vector>

class KRButton;
class KRImageView;

class LightOptionView : public LumoImageView, public KRSetpDelegate {
    Q_OBJECT
public:
    enum Tag { kFirstLightTag = 150, kFirstColorTag = 155, kLightOnTag = 162, kLightOffTag = 163,
               kOkTag = 164, kCancelTag = 165, kApplyTag = 166 };
    static constexpr int kLightBtnCount = 5;

    void buttonAction(KRButton* sender);
    void onSelectIndex(int newIndex, int oldIndex, KRSetpPanelObj* sender) override;

    // The light button `index` (1 to 5) and the colour button of colour
    // index `k` (0 to 6).
    KRButton* lightBtn(int index) const { return m_lightBtns.at(size_t(index - 1)); }
    KRButton* colorBtn(int k) const { return m_colorBtns.at(size_t(k)); }
    KRButton* lightOnBtn() const { return m_lightOnBtn; }
    KRButton* lightOffBtn() const { return m_lightOffBtn; }
    KRButton* okBtn() const { return m_okBtn; }
    KRButton* cancelBtn() const { return m_cancelBtn; }
    KRButton* applyBtn() const { return m_applyBtn; }
    KRSetpPanelObj* colorSetp() const { return m_colorSetp; }
    KRImageView* lightSelectedImg() const { return m_lightSelectedImg; }
    KRImageView* lightSelectedImg2() const { return m_lightSelectedImg2; }
    KRImageView* lightLineImageView() const { return m_lightLineImageView; }
    KRImageView* lightOverImg() const { return m_lightOverImg; }
    int currSelectedBtn() const { return m_currSelectedBtn; }
    bool hasSaved() const { return m_hasSaved; }

    // The colour picture of colour index k on light button b (1 to 5), and
    // the joining line of colour index k for zone z; null outside the tables.
    QImage lightColorPicture(int k, int b) const;
    QImage lineColorPicture(int k, int z) const;

protected:
    LightOptionView() = default;
    void initData() override;
    void initControls() override;
    void refreshData() override;
    void fillSettingData() override;

private:
    friend class LumoImageView;

    int selectedZone() const;
    void setBtnColorIndex(uint32_t k);
    void setBtnOnOff(bool on);
    void fillBtnOnOff();
    void displayColorBtn();
    void setLightColor();
    void setLineColor();
    void setLightSelNormalImage();
    void setLightSelImage(KRButton* sender, bool show);
    void showMark(KRImageView* mark, const QRectF& rect);
    void showLightPicture(int b, const QImage& picture);
    void writeLights();
    void restoreStoredLights();

    std::array<KRButton*, 5> m_lightBtns{};
    std::array<KRButton*, 7> m_colorBtns{};  // by colour index
    std::array<QImage, 5> m_lightCutOuts;    // a light button's own (unlit) picture
    KRButton* m_lightOnBtn = nullptr;
    KRButton* m_lightOffBtn = nullptr;
    KRButton* m_okBtn = nullptr;
    KRButton* m_cancelBtn = nullptr;
    KRButton* m_applyBtn = nullptr;
    KRSetpPanelObj* m_lightSetp = nullptr;
    KRSetpPanelObj* m_colorSetp = nullptr;
    KRSetpPanelObj* m_onOffSetp = nullptr;
    KRImageView* m_lightOverImg = nullptr;
    KRImageView* m_lightSelectedImg = nullptr;
    KRImageView* m_lightSelectedImg2 = nullptr;
    KRImageView* m_lightLineImageView = nullptr;
    std::array<QRectF, 5> m_overRects;     // bottom-up, by light button
    std::array<QRectF, 4> m_lineRects;     // bottom-up, by zone
    int m_currSelectedBtn = 0;
    bool m_isFillData = false;
    // Changed since the last write to the mouse.
    bool m_hasSaved = false;
    // The mouse holds lights that the stored profile does not (after Apply).
    bool m_mouseDiffers = false;
};
