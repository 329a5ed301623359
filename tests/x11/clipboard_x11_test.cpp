// The grab writer against a real X server, with xclip owning the clipboard in its own process.
#include "components/NumEdit.h"
#include "platform/classlib/ttimer.h"
#include "tests/support/folderentries.h"
#include "tests/support/testpictures.h"
#include "tests/support/x11/selectionrequestor.h"
#include "tests/support/x11/xclipowner.h"
#include "tests/x11/x11formfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QTest>

TEST_F(X11ClipboardTest, PictureOfAnotherClientBecomesAJpegGrab) {
    XclipOwner owner(pictureFile(1, 64, 48), "image/png");
    ASSERT_TRUE(owner.waitUntilOwner());
    form->startClick();
    ASSERT_TRUE(owner.waitUntilGone(5000)) << "the clipboard was not emptied";
    EXPECT_EQ(clipboardTypes(), QStringList()) << "the clipboard still offers something";
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.jpg"});
    QImageReader reader(storagePath("grab_000.jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(64, 48));
}

TEST_F(X11ClipboardTest, EachPictureIsGrabbedExactlyOnce) {
    constexpr int kPictures = 20;
    form->CheckBox3->setChecked(false);
    form->startClick();
    for (int k = 0; k < kPictures; ++k) {
        XclipOwner owner(pictureFile(k, 16, 8), "image/png");
        ASSERT_TRUE(owner.waitUntilOwner());
        ASSERT_TRUE(owner.waitUntilGone(5000)) << "picture " << k << " was not taken";
    }
    QTest::qWait(500); // time for a duplicate to appear if one were coming
    const QStringList files = folderEntries(storage.path());
    ASSERT_EQ(files.size(), kPictures) << files.join(' ').toStdString();
    for (int k = 0; k < kPictures; ++k) {
        const QString name = QStringLiteral("grab_%1.bmp").arg(k, 3, 10, QLatin1Char('0'));
        const QImage grab(storagePath(name));
        EXPECT_EQ(grab.pixel(5, 3), patternColour(5, 3, k)) << name.toStdString();
    }
}

TEST_F(X11ClipboardTest, TextOfAnotherClientIsLeftAlone) {
    const QString text = QDir(pictures.path()).filePath("note.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just words");
    file.close();
    XclipOwner owner(text, "UTF8_STRING");
    ASSERT_TRUE(owner.waitUntilOwner());
    form->startClick();
    QTest::qWait(600);
    EXPECT_TRUE(owner.isRunning());
    EXPECT_NE(clipboardOwnerWindow(), 0u);
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
}

TEST_F(X11ClipboardTest, StoppedOwnerDoesNotFreezeTheWindow) {
    form->CheckBox3->setChecked(false);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    XclipOwner owner(pictureFile(7), "image/png");
    ASSERT_TRUE(owner.waitUntilOwner());
    owner.pause();
    form->startClick();
    QTest::qWait(300);

    // A real click on Stop, through the X server, must be handled promptly.
    const QPoint centre = form->stop->mapToGlobal(form->stop->rect().center());
    QElapsedTimer clock;
    clock.start();
    QProcess::startDetached("xdotool", {"mousemove", QString::number(centre.x()),
                                        QString::number(centre.y()), "click", "1"});
    while (form->Timer1->Enabled() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(form->Timer1->Enabled()) << "the click on Stop was not handled";
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());

    form->startClick();
    owner.resume();
    ASSERT_TRUE(owner.waitUntilGone(5000)) << "the picture was not taken after the owner resumed";
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
}

// Once emptied, the clipboard answers as the X11 selection rules ask of every owner: TARGETS
// lists nothing, TIMESTAMP gives the time it was taken, MULTIPLE answers each of its pairs, and
// a picture is refused. The picture found when Clipstash started is emptied at a real time too.
TEST_F(X11ClipboardTest, TheEmptiedClipboardAnswersAsEveryOwnerMust) {
    for (const bool foundAtStart : {true, false}) {
        SCOPED_TRACE(foundAtStart ? "found at start-up" : "copied while monitoring");
        if (!foundAtStart)
            form->startClick();
        // Another picture each time: the same one again would be taken as a manager's copy.
        XclipOwner owner(pictureFile(foundAtStart ? 1 : 2), "image/png");
        ASSERT_TRUE(owner.waitUntilOwner());
        if (foundAtStart) {
            form = std::make_unique<TForm1>();
            form->DirBox->setDirectory(storage.path());
            form->startClick();
        }
        ASSERT_TRUE(owner.waitUntilGone(5000)) << "the clipboard was not emptied";

        SelectionRequestor requestor;
        const xcb_atom_t targets = requestor.atom("TARGETS");
        const xcb_atom_t timestamp = requestor.atom("TIMESTAMP");
        const xcb_atom_t png = requestor.atom("image/png");
        const xcb_atom_t first = requestor.atom("CLIPSTASH_TEST_1");
        const xcb_atom_t second = requestor.atom("CLIPSTASH_TEST_2");
        const xcb_atom_t third = requestor.atom("CLIPSTASH_TEST_3");
        const auto listed = requestor.ask(targets, first);
        ASSERT_TRUE(listed.has_value()) << "TARGETS refused";
        EXPECT_EQ(listed->type, XCB_ATOM_ATOM);
        EXPECT_TRUE(listed->value.isEmpty());
        const auto taken = requestor.ask(timestamp, first);
        ASSERT_TRUE(taken.has_value()) << "TIMESTAMP refused";
        EXPECT_EQ(taken->type, XCB_ATOM_INTEGER);
        ASSERT_EQ(taken->value.size(), 4);
        EXPECT_NE(*reinterpret_cast<const quint32*>(taken->value.constData()), 0u)
            << "taken at CurrentTime, from whoever owned the clipboard by then";
        EXPECT_FALSE(requestor.ask(png, first).has_value()) << "a picture was offered";

        const auto multiple = requestor.ask(requestor.atom("MULTIPLE"), first,
                                            {targets, second, timestamp, third, png, second});
        ASSERT_TRUE(multiple.has_value()) << "MULTIPLE refused";
        const std::vector<xcb_atom_t> expected{targets, second, timestamp, third, png, XCB_NONE};
        EXPECT_EQ(multiple->value, QByteArray(reinterpret_cast<const char*>(expected.data()),
                                              expected.size() * sizeof(xcb_atom_t)));
        EXPECT_EQ(requestor.read(third).value, taken->value);
    }
}
