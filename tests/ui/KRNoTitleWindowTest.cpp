/*
 * Checks a frameless window in four ways: its content follows its size, its first frame finds its
 * backing store already in memory, only its top band can be dragged, and its modal run returns an
 * answer. The memory test relies on a helper that asks the kernel about the pages behind the
 * window's image, called from inside the content's first paint. The tests that need kernel or
 * window system support skip themselves where it is lacking. Handlers that end a modal run are
 * connected before the run, because the call returns only once it has ended.
 */
#include "KRBackingStorePages.h"
#include "KRNoTitleWindow.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cstdint>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

TEST(KRNoTitleWindow, ContentFillsTheBorderlessWindow)
{
    KRNoTitleWindow window(QSize(300, 120));
    auto* content = new QWidget;
    window.setContentView(content);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(content->parentWidget(), &window);
    EXPECT_EQ(content->geometry(), QRect(0, 0, 300, 120));
    window.show();
    window.setFixedSize(320, 140);
    // No event loop turn lies between the resize and this check, so the content has to follow
    // within the call itself.
    EXPECT_EQ(content->geometry(), QRect(0, 0, 320, 140));
}

// How many of the pages of the backing store of `window` are in memory, and
// how many it has.
std::pair<size_t, size_t> residentPages(QWidget* window)
{
    // The cast succeeds only where Qt paints into a QImage; with another paint device the answer
    // is 0 of 0 pages.
    const auto* image = dynamic_cast<const QImage*>(window->backingStore()->paintDevice());
    if (!image || image->isNull())
        return {0, 0};
    const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(image->constBits());
    // mincore needs a page-aligned start, so the range is widened to whole pages. With 4096-byte
    // pages, 100 bytes at 0x1010 give begin 0x1000 and end 0x2000, one page.
    const uintptr_t begin = first & ~(page - 1);
    const uintptr_t end = (first + uintptr_t(image->sizeInBytes()) + page - 1) & ~(page - 1);
    std::vector<unsigned char> in((end - begin) / page);
    if (::mincore(reinterpret_cast<void*>(begin), end - begin, in.data()) != 0)
        return {0, in.size()};
    size_t resident = 0;
    // Only the lowest bit of each byte tells residency; the others are reserved and must be masked
    // off.
    for (unsigned char p : in)
        resident += p & 1;
    return {resident, in.size()};
}

TEST(KRNoTitleWindow, ItsFirstFrameIsPaintedIntoABackingStoreAlreadyInMemory)
{
    {
        // The kernel must be able to fill pages on request (Linux 5.14).
        void* probe = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(probe, MAP_FAILED);
        const bool canFill = ::madvise(probe, 4096, 23 /* MADV_POPULATE_WRITE */) == 0;
        ::munmap(probe, 4096);
        if (!canFill)
            GTEST_SKIP() << "the kernel cannot fill pages on request";
    }
    // An opaque content view covering the window, as every panel is: it is
    // the first thing painted. What it finds at its first paint, before it
    // draws anything.
    class Content : public QWidget {
    public:
        Content() { setAttribute(Qt::WA_OpaquePaintEvent); }
        std::vector<std::pair<size_t, size_t>> seen;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            // Measured ahead of fillRect, because drawing would itself bring the pages into memory
            // and hide what the first paint found.
            seen.push_back(residentPages(window()));
            QPainter(this).fillRect(rect(), Qt::darkGray);
        }
    };
    KRNoTitleWindow window(QSize(680, 580));
    auto* content = new Content;
    window.setContentView(content);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !content->seen.empty(); }));
    const auto [resident, pages] = content->seen.front();
    // 680 * 580 * 4 is 1577600 bytes, 385 whole pages, halved to 192. The bound also stops a 0 of
    // 0 answer from passing the comparison below.
    ASSERT_GT(pages, 680u * 580 * 4 / 4096 / 2) << "a backing store of the window's size";
    EXPECT_EQ(resident, pages);
}

TEST(KRNoTitleWindow, DraggedOnlyByItsTopBand)
{
    KRNoTitleWindow window(QSize(300, 120));
    window.setIsCanDrag(true);
    window.setDragHeight(50);
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 80));
    EXPECT_FALSE(window.isFollowingPointer()) << "below the band";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(10, 80));

    const QPoint before = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 10));
    if (!window.isFollowingPointer())
        GTEST_SKIP() << "the window system moves the window itself";
    QTest::mouseMove(&window, QPoint(60, 30));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(60, 30));
    // The pointer went from (10, 10) to (60, 30) within the window, so the window must have moved
    // by (50, 20).
    EXPECT_EQ(window.pos(), before + QPoint(50, 20));
    EXPECT_FALSE(window.isFollowingPointer());

    window.setIsCanDrag(false);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(window.isFollowingPointer());
}

TEST(KRNoTitleWindow, ClosingAModalWindowAnswersZero)
{
    KRNoTitleWindow window(QSize(200, 100));
    // Queued, so the close runs from the modal loop after the signal has been delivered, not in
    // the middle of showing.
    QObject::connect(&window, &KRNoTitleWindow::shown, &window, [&] { QMetaObject::invokeMethod(&window, "close", Qt::QueuedConnection); });
    EXPECT_EQ(window.runModal(), 0);
    EXPECT_FALSE(window.isRunningModal());
    EXPECT_FALSE(window.isVisible());

    // Left connected, the first handler would queue its close ahead of stopModal(7) and the second
    // run would end with 0.
    QObject::disconnect(&window, &KRNoTitleWindow::shown, nullptr, nullptr);
    QObject::connect(&window, &KRNoTitleWindow::shown, &window, [&] {
        QMetaObject::invokeMethod(&window, [&] { window.stopModal(7); }, Qt::QueuedConnection);
    });
    EXPECT_EQ(window.runModal(), 7);
}

} // namespace
