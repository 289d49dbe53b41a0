// Pictures of the macro editor with steps and of its name dialog, written
// into <build>/gallery for people to look at.
#include "MacroPanelFixture.h"

#include <QDir>

namespace {

// Makes the directory on each call, since saving an image creates none; where it exists already,
// mkpath changes nothing.
QString galleryFile(const QString& name)
{
    QDir().mkpath(QStringLiteral(MORVIK_GALLERY_DIR));
    return QDir(QStringLiteral(MORVIK_GALLERY_DIR)).filePath(name);
}

TEST_F(MacroPanel, GalleryEditorWithStepsAndNameDialog)
{
    // The id comes from the first entry of the insert menu, so the command step with kind 2 below
    // names one the menu really offers.
    const int32_t copy = MorvikAction::menuInfoOf(MorvikAction::macroInsertMenuNode()->children().front())->functionID();
    chooseNew("Reload and fire", {{56, 0, 50}, {15, 0, 100}, {15, 1, 25}, {56, 1, 200}, {120, 3, 75}, {120, 4, 0},
                                 {copy, 2, 0}, {121, 3, 50}, {121, 4, 0}});
    view->selectComByIndex(2);
    // The picture is taken only once the third row is selected and pending events are handled.
    ASSERT_TRUE(MorvikUiTest::waitUntil([&] { return view->selectedRow() == 2; }));
    QApplication::processEvents();
    const QImage editor = window->grab().toImage();
    // A grab is measured in device pixels: at a ratio of 2 the editor gives 1206 by 948.
    EXPECT_EQ(editor.size(), QSize(603, 474) * window->devicePixelRatio());
    ASSERT_TRUE(editor.save(galleryFile(QStringLiteral("MacroView.png"))));

    withNameDialog([&] { QTest::mouseClick(btn(MacroView::kNewMacro), Qt::LeftButton); },
                   [&](CreateMacroView* d) {
                       d->nameField()->setText(QStringLiteral("Double jump"));
                       const QImage dialog = d->window()->grab().toImage();
                       EXPECT_EQ(dialog.size(), QSize(344, 165) * d->devicePixelRatio());
                       EXPECT_TRUE(dialog.save(galleryFile(QStringLiteral("CreateMacro.png"))));
                       // Leaves by Cancel, as the name was typed only for the picture.
                       QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
                   });
}

} // namespace
