// The main window's About button: the window opens modally with the program's description,
// and monitoring is paused meanwhile; a later start's command while it is open stands.
#include "about/aboutbox.h"
#include "app/Unit1.h"
#include "app/startup.h"
#include "capture/grabmonitor.h"
#include "platform/classlib/ttimer.h"
#include "tests/support/settingsfile.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Whether the window says it monitors, and whether that is the truth.
void expectMonitoringShownAndReal(const TForm1& form, bool monitoring) {
    EXPECT_EQ(form.monitor().isMonitoring(), monitoring);
    EXPECT_EQ(form.stop->isEnabled(), monitoring);
    EXPECT_EQ(form.start->isEnabled(), !monitoring);
    EXPECT_EQ(form.Timer1->Enabled(), monitoring);
    EXPECT_EQ(form.Timer1->isTicking(), monitoring);
}

TEST(AboutClick, PausesMonitoringAndALaterStartsCommandMeanwhileStands) {
    struct Case {
        bool monitoringBefore;
        const char* laterStart; // nullptr: none while the window is open
        bool monitoringAfter;
    };
    const Case cases[] = {
        {false, nullptr, false}, {true, nullptr, true},     {false, "--start", true},
        {true, "--stop", false}, {false, "--toggle", true}, {true, "--toggle", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "monitoring " << c.monitoringBefore << ", "
                                        << (c.laterStart ? c.laterStart : "no later start"));
        removeSettingsFile();
        TForm1 form;
        TAboutForm about(&form);
        AboutForm = &about;
        if (c.monitoringBefore)
            form.startClick();
        bool tickingWhileOpen = true;
        QString description;
        QTimer::singleShot(0, &about, [&] {
            if (c.laterStart != nullptr)
                actOnLaterStart(form, {c.laterStart}, QDir::currentPath());
            // Once the command has been carried out, still inside the About window.
            QTimer::singleShot(50, &about, [&] {
                tickingWhileOpen = form.Timer1->Enabled() || form.Timer1->isTicking();
                EXPECT_EQ(form.stop->isEnabled(), c.monitoringAfter) << "while About is open";
                description = about.Label1->text();
                about.Button2->click();
            });
        });
        form.about->click();
        EXPECT_FALSE(tickingWhileOpen);
        EXPECT_TRUE(
            description.startsWith("Program to allow multiple images to be copied to the "
                                   "clipboard using the PrintScreen key\n\nSet the folder"));
        expectMonitoringShownAndReal(form, c.monitoringAfter);
        AboutForm = nullptr;
    }
}

} // namespace
