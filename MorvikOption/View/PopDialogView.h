// The confirmation dialog's panel: its pictures carry the message; it has an
// OK button (tag 6000) and, for two-button dialogs, a Cancel button (tag
// 6001), both cut out of its pictures. A button stops the window's modal loop
// with 1 (OK) or 0 (Cancel).
#pragma once

#include "LumoImageView.h"

#include <QPointer>

#include "KRButton.h"

class PopDialogView : public LumoImageView {
    Q_OBJECT
public:
    static constexpr int kOkTag = 6000;
    static constexpr int kCancelTag = 6001;

    // `text` is kept for callers that pass one; the message is in the picture.
    static PopDialogView* create(const QRect& frame, const QString& imageName, const QString& text, bool isChoose);

    const QString& imageNameStr() const { return m_imageNameStr; }
    bool isChoose() const { return m_isChoose; }
    KRButton* okBtn() const { return m_okBtn; }
    KRButton* cancelBtn() const { return m_cancelBtn; }

    // `frame` is bottom-up in the dialog.
    KRButton* addOkBtnByRect(const QRectF& frame);
    KRButton* addCancelBtnByRect(const QRectF& frame);
    void buttonAction(KRButton* sender);

protected:
    PopDialogView(QString imageName, QString text, bool isChoose);

    // Second-stage steps, after the base creation steps.
    void initData2();
    void initControls2() {}
    void refreshData2() {}

private:
    friend class LumoImageView;

    QString m_imageNameStr;
    QString m_text;
    bool m_isChoose = false;
    QPointer<KRButton> m_okBtn;
    QPointer<KRButton> m_cancelBtn;
};
