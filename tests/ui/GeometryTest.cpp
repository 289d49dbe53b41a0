/*
 * Checks the loader and the arithmetic behind the pop-up dialogs' buttons. The loader hands back a
 * list on success; on failure it hands back nothing and fills the optional error text. The shipped
 * file is read from the source tree, while the broken ones are written to a temporary folder and
 * loaded by the same call.
 */
#include "PopDialogGeometry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The geometry files are the one source of the dialogs' buttons: the
// shipped file must load, and broken files must be refused, not half-read.
TEST(PopDialogGeometry, TheShippedFileListsEveryDialog)
{
    QString error;
    const auto dialogs = MorvikArt::loadPopDialogs(QStringLiteral(MORVIK_GEOMETRY_SOURCE "/PopDialogs.json"), &error);
    ASSERT_TRUE(dialogs) << error.toStdString();
    QStringList names;
    for (const auto& d : *dialogs) {
        names << d.name;
        EXPECT_FALSE(d.title.isEmpty()) << d.name.toStdString();
        EXPECT_FALSE(d.message.isEmpty()) << d.name.toStdString();
    }
    // The order counts as well as the names, so moving an entry in the JSON file fails here.
    EXPECT_EQ(names, (QStringList{"WarningReset", "WarningNeedSave", "WarningBattle", "WarningPlusIn", "WarningNeedLeft", "AboutMorvik"}));
}

TEST(PopDialogGeometry, ButtonFramesAreMeasuredFromTheTop)
{
    // The origin's y counts from the bottom edge and a button is 92 by 26, so the top is 164 - 117
    // - 26 = 21; the next line gives 174 - 124 - 26 = 24.
    EXPECT_EQ(MorvikArt::popButtonFrame(164, {448, 117}), QRectF(448, 21, 92, 26));
    EXPECT_EQ(MorvikArt::popButtonFrame(174, {387, 124}), QRectF(387, 24, 92, 26));
    EXPECT_TRUE(MorvikArt::hasCancel({387, 124}));
    // A zero in either coordinate means there is no Cancel button, so a real one cannot touch the
    // left or bottom edge.
    for (QPointF none : {QPointF(0, 0), QPointF(387, 0), QPointF(0, 124)})
        EXPECT_FALSE(MorvikArt::hasCancel(none)) << none.x() << "," << none.y();
}

TEST(PopDialogGeometry, RefusesBrokenFiles)
{
    // The outside cases follow from the fixed button size: an OK at x 150 would end at 150 + 92 =
    // 242 in a dialog 200 wide, and a Cancel at y 90 would reach 90 + 26 = 116 in one 100 high.
    const struct {
        const char* what;
        const char* json;
    } cases[] = {
        {"not JSON", "{"},
        {"no dialogs", R"({"dialogs": []})"},
        {"no name", R"({"dialogs": [{"size": [10, 10], "okOrigin": [0, 0]}]})"},
        {"duplicate", R"({"dialogs": [{"name": "A", "size": [200, 100], "okOrigin": [1, 1]},
                                      {"name": "A", "size": [200, 100], "okOrigin": [1, 1]}]})"},
        {"zero size", R"({"dialogs": [{"name": "A", "size": [0, 100], "okOrigin": [1, 1]}]})"},
        {"no OK", R"({"dialogs": [{"name": "A", "size": [200, 100]}]})"},
        {"OK outside", R"({"dialogs": [{"name": "A", "size": [200, 100], "okOrigin": [150, 1]}]})"},
        {"Cancel outside", R"({"dialogs": [{"name": "A", "size": [200, 100], "okOrigin": [1, 1], "cancelOrigin": [5, 90]}]})"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("PopDialogs.json"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.json);
        // Closing flushes the text to disk; the loader opens the path on its own and could
        // otherwise read an empty file.
        f.close();
        QString error;
        EXPECT_FALSE(MorvikArt::loadPopDialogs(path, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    EXPECT_FALSE(MorvikArt::loadPopDialogs(dir.filePath(QStringLiteral("missing.json"))));
}

} // namespace
