// A real clipboard manager from Debian (diodon) beside Clipstash: it reads every picture the
// moment it is copied, and with pictures kept it puts the last one back whenever the clipboard's
// owner quits, also Clipstash itself.
#include "tests/support/folderentries.h"
#include "tests/support/x11/clipboardmanager.h"
#include "tests/support/x11/xclipowner.h"
#include "tests/x11/programsession.h"
#include "tests/x11/x11formfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QTest>

namespace {
const QString kManager = QStringLiteral("diodon");
const QString kKeepPictures = QStringLiteral("[net/launchpad/diodon/clipboard]\nadd-images=true\n");

// A screenshot tool that copies its picture and quits a second later.
bool copyAndQuit(const QString& picture) {
    XclipOwner tool(picture, "image/png");
    if (!tool.waitUntilOwner())
        return false;
    QTest::qWait(1000);
    return true;
}
} // namespace

// The owner, busy serving the manager, leaves Clipstash's request unanswered for a moment; the
// request is asked again while the picture stands, so none is lost.
TEST_F(X11ClipboardTest, AManagerReadingEveryPictureAtOnceCostsNone) {
    if (!ClipboardManager::installed(kManager))
        GTEST_SKIP() << qPrintable(kManager) << " is not installed";
    ClipboardManager manager(kManager, kKeepPictures); // it reads every picture whole
    ASSERT_TRUE(manager.waitUntilWatching(30000)) << "the manager never kept a copied text";
    form->CheckBox3->setChecked(false);
    form->startClick();
    // Large enough that the owner sends each in parts, busy with one reader at a time.
    const auto largePicture = [this](int seed) {
        QImage picture = grainyPicture(1920, 1080);
        picture.setPixel(0, 0, qRgb(seed, seed, seed));
        const QString file = QDir(pictures.path()).filePath(QStringLiteral("g%1.png").arg(seed));
        picture.save(file);
        return file;
    };
    constexpr int kPictures = 4;
    for (int seed = 1; seed <= kPictures; ++seed) {
        ASSERT_TRUE(copyAndQuit(largePicture(seed)));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return folderEntries(storage.path()).size() == seed; }, 5000))
            << "picture " << seed << " was lost";
    }
    EXPECT_EQ(folderEntries(storage.path()).size(), kPictures);
}

using ManagerAcrossRunsTest = ProgramSessionTest;

// Put back while no Clipstash runs, the last grab is no new grab at the next start; a new
// picture after it is.
TEST_F(ManagerAcrossRunsTest, ThePictureAManagerPutsBackIsNotGrabbedAgainAfterARestart) {
    if (!ClipboardManager::installed(kManager))
        GTEST_SKIP() << qPrintable(kManager) << " is not installed";
    ClipboardManager manager(kManager, kKeepPictures);
    ASSERT_TRUE(manager.waitUntilWatching(30000)) << "the manager never kept a copied text";
    QTemporaryDir store;
    writeProgramSettings(config.path(), {"Delay=100", "Jpeg=0", "Store=" + store.path()});
    {
        RunningProgram first(builtProgram(), config.path(), {}, {"--start"});
        ASSERT_TRUE(first.waitUntilShown());
        ASSERT_TRUE(copyAndQuit(picture(1)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !folderEntries(store.path()).isEmpty(); }, 5000));
        first.terminate();
        ASSERT_TRUE(first.waitForCleanExit(10000));
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return clipboardTypes().contains("image/png"); }, 5000))
        << "the manager did not put the picture back";

    RunningProgram second(builtProgram(), config.path(), {}, {"--start"});
    ASSERT_TRUE(second.waitUntilShown());
    QTest::qWait(2000);
    EXPECT_EQ(folderEntries(store.path()), QStringList{"grab_000.bmp"})
        << "the manager's copy was grabbed again";
    ASSERT_TRUE(copyAndQuit(picture(2)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return folderEntries(store.path()).size() == 2; }, 5000))
        << "a new picture after the restart was not grabbed";
}
