// With a quorpix module that lacks entry points: only what needs them is skipped.
#include "capture/grabjob.h"
#include "components/gfxdlg.h"
#include "components/thumb.h"
#include "imagelib/quorpixlibrary.h"
#include "tests/thumbnail/testfolder.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Loads the library and looks up the exported partialConversions counter. It returns -1 when that
// entry point is absent, so a module without the counter fails the equality check in the test
// rather than being called through a null pointer.
int conversionsAsked() {
    QuorpixLibrary library;
    library.load();
    const auto count = library.entry<int (*)()>("partialConversions");
    return count != nullptr ? count() : -1;
}
} // namespace

// expectGrabNotShown checks that nothing is shown and that no temporary file is left. The counter
// then proves the module was never asked to convert, so the picture was turned away before any
// decoding.
TEST(QuorpixPartial, ThumbnailWithoutValidityCheckConvertsNothing) {
    TThumbnail thumb;
    expectGrabNotShown(thumb);
    EXPECT_EQ(conversionsAsked(), 0);
}

TEST(QuorpixPartial, ListingWithNoFormatsAndNoSaveList) {
    TGfxDialog dialog;
    // The module's count is zero, yet the expected open filter still carries the description and
    // pattern it answers for index zero, followed by the all-files entry. The save filter stays
    // empty because the save-format entry point is missing.
    EXPECT_EQ(dialog.OpenDialog->Filter, "Entry zero|*.zero|All Files|*.*");
    EXPECT_TRUE(dialog.SaveDialog->Filter.isEmpty());
}

TEST(QuorpixPartial, AGrabIsAFailedWriteThatSaysWhatTheModuleLacks) {
    PictureInLine offered;
    QBuffer png(&offered.fetched.bytes);
    png.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&png, "PNG");
    const QTemporaryDir store;
    const GrabResult result =
        runGrabJob({offered, {{store.path(), "grab_"}, 4, GrabFormat::Jpeg, 90}});
    EXPECT_EQ(result.examined.verdict, ExaminedPicture::Verdict::NoLibrary);
    EXPECT_EQ(result.outcome.error,
              QStringLiteral("Cannot create file %1/grab_004.jpg").arg(store.path()));
    EXPECT_TRUE(result.outcome.reason.contains("lacks its entry point _pixelstoanys"))
        << result.outcome.reason.toStdString();
}
