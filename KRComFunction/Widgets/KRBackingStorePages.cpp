#include "KRBackingStorePages.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels answer EINVAL
#endif

namespace KRBackingStorePages {

namespace {
// Watches the window and its content for the first paint of either.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, QWidget* content) : QObject(window), m_window(window), m_content(content)
    {
        window->installEventFilter(this);
        if (content)
            content->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The backing store has its size now, and nothing is drawn in it yet.
        fill(m_window);
        m_window->removeEventFilter(this);
        if (m_content)
            m_content->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    QWidget* m_window;
    QPointer<QWidget> m_content;
};
} // namespace

void fillBeforeFirstFrame(QWidget* window, QWidget* content)
{
    if (window)
        new FirstPaint(window, content);
}

bool fill(QWidget* window)
{
    QBackingStore* store = window ? window->backingStore() : nullptr;
    // Raster backing stores paint into an image in this process's memory
    // (shared with the X server, or its own).
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!image || image->isNull())
        return false;
    const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(image->constBits());
    const uintptr_t begin = first & ~(page - 1);
    const uintptr_t end = (first + uintptr_t(image->sizeInBytes()) + page - 1) & ~(page - 1);
    return ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
}

} // namespace KRBackingStorePages
