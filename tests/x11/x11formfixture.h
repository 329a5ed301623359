// The real main window in this process on the test's X display, over a private storage folder.
#pragma once

#include "components/NumEdit.h"
#include "tests/support/formfixture.h"
#include "tests/support/testpictures.h"
#include "tests/support/x11/xclipowner.h"

#include <QDir>
#include <QTest>

class X11ClipboardTest : public FormFixture {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"))
            << "the X11 tests need a display: run them through `make test`, which starts Xvfb";
        // The last test's window, which held the emptied clipboard, may still be going away.
        ASSERT_TRUE(QTest::qWaitFor([] { return clipboardOwnerWindow() == 0; }, 2000))
            << "another client still owns the clipboard";
        FormFixture::SetUp();
        form->NumEdit1->setNumber(100);
    }

    QString pictureFile(int seed, int width = 64, int height = 48) {
        const QString file = QDir(pictures.path()).filePath(QStringLiteral("p%1.png").arg(seed));
        patternPicture(width, height, seed).save(file);
        return file;
    }

    QTemporaryDir pictures;
};
