// The real program in the test's session: a private settings folder, small pictures to copy,
// and later starts that hand the running program their command lines.
#pragma once

#include "tests/support/testpictures.h"
#include "tests/support/x11/runningprogram.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProgramSessionTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")); }

    // The pattern of `seed` as a 16x12 PNG file.
    QString picture(int seed) {
        const QString file = pictures.filePath(QStringLiteral("p%1.png").arg(seed));
        patternPicture(16, 12, seed).save(file);
        return file;
    }
    FinishedRun later(const QStringList& arguments) {
        return runProgramToItsEnd(config.path(), arguments);
    }

    QTemporaryDir config;
    QTemporaryDir pictures;
};
