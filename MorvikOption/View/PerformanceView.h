// The performance panel: the DPI stages with the active stage, the report
// rate, and the system's pointer, scrolling and double-click speeds. The
// active stage goes to the mouse as soon as it moves (and the daemon shows
// it); DPI and rate go with OK or Apply; the system settings change at once
// as their sliders move. Cancel puts back what the panel found, in the
// mouse and in the system, also after Apply or Reset to default. An
// application-modal panel (see PanelHost.h).
#pragma once

#include "KRNotificationCenter.h"
#include "KRSetpPanelObj.h"
#include "LumoImageView.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

class KRButton;
class KRProgressBar;
class KRTextField;

class PerformanceView : public LumoImageView, public KRSetpDelegate {
    Q_OBJECT
public:
    enum Tag {
        kDpiLevelTag = 5051,
        kDoubleSpeedTag = 5052,
        kMouseSpeedTag = 5053,
        kScrSpeedTag = 5054,
        kFirstRateTag = 5055,
        kOneScreenTag = 5059,
        kOkTag = 5060,
        kCancelTag = 5061,
        kApplyTag = 5062,
        kReDefTag = 5063,
        kDpiTag = 5064,
    };
    // DPI in hundreds, as the mouse's code table has them.
    static constexpr uint32_t kMinDpi = 1;
    static constexpr uint32_t kMaxDpi = 57;

    void buttonAction(KRButton* sender);
    void progessBarAction(KRProgressBar* bar);
    void onNumTextChange(KRNumberTextField* field) override;
    void onSelectIndex(int newIndex, int oldIndex, KRSetpPanelObj* sender) override;
    // Sets the active stage's DPI (-1 leaves one direction as it is).
    void setDPIData(int32_t x, int32_t y);

    KRProgressBar* dpiLevelPro() const { return m_dpiLevelPro; }
    KRProgressBar* dpiPro() const { return m_dpiPro; }
    KRProgressBar* speedPro(int tag) const;
    // The box beside a pointer slider that shows its value.
    KRTextField* speedValueLab(int tag) const;
    KRNumberTextField* dpiTxt() const { return m_dpiTxt; }
    KRSetpPanelObj* rateSetp() const { return m_rateSetp; }
    KRButton* rateBtn(int index) const { return m_rateBtns.at(size_t(index)); }
    KRButton* oneScreenBtn() const { return m_oneScreenBtn; }
    KRButton* okBtn() const { return m_okBtn; }
    KRButton* cancelBtn() const { return m_cancelBtn; }
    KRButton* applyBtn() const { return m_applyBtn; }
    KRButton* reDefBtn() const { return m_reDefBtn; }
    bool hasSaved() const { return m_hasSaved; }

protected:
    PerformanceView() = default;
    void initData() override;
    void initControls() override;
    void refreshData() override;
    void fillSettingData() override;
    void initNotify() override;
    void deallocNotify() override;
    void deallocData() override;

private:
    friend class LumoImageView;

    uint32_t activeStage() const;
    void fillDPIData();
    void showSpeedValue(const KRProgressBar* bar);
    void applyDpiField();
    void reDefPro();
    void writeSettings();
    void writeStage();
    void restoreOpenPointer();
    void dpiChangePro(const KRNotification& n);
    void rateChangePro(const KRNotification& n);

    KRProgressBar* m_dpiLevelPro = nullptr;
    KRProgressBar* m_doubleSpeedPro = nullptr;
    KRProgressBar* m_mouseSpeedPro = nullptr;
    KRProgressBar* m_scrSpeedPro = nullptr;
    KRProgressBar* m_dpiPro = nullptr;
    KRNumberTextField* m_dpiTxt = nullptr;
    std::map<const KRProgressBar*, KRTextField*> m_speedVals;
    std::array<KRButton*, 4> m_rateBtns{};
    KRSetpPanelObj* m_rateSetp = nullptr;
    KRButton* m_oneScreenBtn = nullptr;
    KRButton* m_okBtn = nullptr;
    KRButton* m_cancelBtn = nullptr;
    KRButton* m_applyBtn = nullptr;
    KRButton* m_reDefBtn = nullptr;
    std::array<KRNotificationCenter::Token, 2> m_observers{};
    bool m_observing = false;
    bool m_hasSaved = false;
    bool m_isFillData = false;
    // Something reached the mouse or the system since the panel opened.
    bool m_touched = false;
    // The report rate the mouse runs at (the stored one until a write).
    uint32_t m_mouseRate = 0;
    // The system's pointer, scrolling and double-click values at opening.
    std::optional<std::array<uint32_t, 3>> m_openPointer;
};
