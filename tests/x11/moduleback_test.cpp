// The image module missing, then put back while the program runs: the grab that failed for want
// of it is made at the next Start, without a restart.
#include "tests/support/folderentries.h"
#include "tests/support/x11/xclipowner.h"
#include "tests/x11/programsession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using ModuleBackTest = ProgramSessionTest;

TEST_F(ModuleBackTest, AModulePutBackIsUsedWithoutARestart) {
    QTemporaryDir programFolder;
    QTemporaryDir store;
    const QString program = programFolder.filePath("clipstash");
    ASSERT_TRUE(QFile::copy(builtProgram(), program));
    writeProgramSettings(config.path(), {"Delay=100", "Jpeg=0", "Store=" + store.path()});
    RunningProgram running(program, config.path(), {}, {"--start"});
    ASSERT_TRUE(running.waitUntilShown());
    XclipOwner owner(picture(4), "image/png");
    ASSERT_TRUE(owner.waitUntilOwner());
    const QString failure = running.waitForWindow("^Clipstash$");
    ASSERT_FALSE(failure.isEmpty()) << "a grab without the image module was not reported";

    const QString module = QFileInfo(builtProgram()).dir().filePath("quorpix.so");
    ASSERT_TRUE(QFile::copy(module, programFolder.filePath("quorpix.so")));
    ASSERT_TRUE(running.typeInto(failure, {}, {"Return"}));
    const FinishedRun started = later({"--start"});
    ASSERT_EQ(started.exitCode, 0) << qPrintable(started.errors);
    EXPECT_TRUE(owner.waitUntilGone(10000)) << "the picture was not grabbed with the module back";
    EXPECT_EQ(folderEntries(store.path()), QStringList{"grab_000.bmp"});
}
