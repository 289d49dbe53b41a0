#include "ShowLoadView.h"

#include "KRImageView.h"
#include "PanelKit/Pictures.h"

#include <QPainter>

ShowLoadView::ShowLoadView(QWidget* parent) : QWidget(parent) {}

void ShowLoadView::setAnt(bool on)
{
    if (on) {
        if (m_showView)
            return;  // already running: one animation at a time
        auto* view = new KRImageView(this);
        view->setGeometry(rect());
        // A missing animation leaves the overlay empty, as any missing picture.
        const auto [path, drawnAt] =
            MorvikAction::picturePathForScale(QStringLiteral("Loading.gif"), MorvikAction::screenScale());
        view->setAnimatedImage(path, drawnAt);
        view->setAnimates(true);
        view->show();
        m_showView = view;
        return;
    }
    delete m_showView;
}

void ShowLoadView::paintEvent(QPaintEvent*)
{
    // Inside a window's content it leaves what lies below as it is.
    if (parentWidget() && !parentWidget()->isWindow())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
}
