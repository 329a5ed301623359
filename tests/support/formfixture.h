// The real main window over a private storage folder.
#pragma once

#include "app/Unit1.h"
#include "capture/grabmonitor.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/ttimer.h"
#include "tests/support/settingsfile.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class FormFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(storage.isValid());
        removeSettingsFile(); // each test starts as a first run
        form = std::make_unique<TForm1>();
        form->DirBox->setDirectory(storage.path());
    }

    QString storagePath(const QString& name) const { return storage.filePath(name); }

    // One tick of the monitor, as its timer runs it, and every grab it starts brought to its end.
    void tick() {
        emit form->Timer1->OnTimer();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->monitor().grabInFlight(); }, 30000))
            << "a grab never finished";
    }

    QTemporaryDir storage;
    std::unique_ptr<TForm1> form;
};
