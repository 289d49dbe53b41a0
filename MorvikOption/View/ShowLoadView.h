// The loading overlay's content: transparent itself; while its animation is
// on it holds an image view running "Loading.gif" over its whole area.
#pragma once

#include <QPointer>
#include <QWidget>

#include "KRImageView.h"

class ShowLoadView : public QWidget {
    Q_OBJECT
public:
    explicit ShowLoadView(QWidget* parent = nullptr);

    // On: adds `showView` with the animation running. Off: removes it.
    void setAnt(bool on);
    KRImageView* showView() const { return m_showView; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<KRImageView> m_showView;
};
