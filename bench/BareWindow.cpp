// The floor of the start-up benchmark: a bare Qt window of the main
// window's size, borderless as it is, that prints "first-frame" once it has
// painted for the first time (the same mark morvik-option prints).
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0x26, 0x26, 0x26));
        if (m_marked)
            return;
        m_marked = true;
        QTimer::singleShot(0, [] {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
        });
    }

private:
    bool m_marked = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.resize(1000, 640);
    window.show();
    return app.exec();
}
