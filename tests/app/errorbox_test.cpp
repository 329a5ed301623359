// An error escaping a handler is shown in the error box and the program carries on.
#include "platform/classlib/apperror.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Returns the first visible message box among the top-level windows, or null while none is open.
QMessageBox* openMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            return box;
    return nullptr;
}
} // namespace

TEST(ErrorBox, HandlerErrorIsShownAndTheLoopGoesOn) {
    QString shownText;
    QString shownReason;
    bool loopWentOn = false;
    QEventLoop loop;
    // A zero-delay timer throws from inside the running event loop, as an error escaping a handler
    // would.
    QTimer::singleShot(0,
                       [] { throw AppError("Cannot create file /x/grab_000.bmp", "Disk full"); });
    QTimer closer;
    // Polls every 20 ms, since the box may open at any point; it copies both texts and accepts the
    // box so the loop can carry on.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QMessageBox* box = openMessageBox()) {
            shownText = box->text();
            shownReason = box->informativeText();
            box->accept();
        }
    });
    closer.start(20);
    // Runs only if the loop still dispatches events after the throw, and then ends the loop.
    QTimer::singleShot(300, [&] {
        loopWentOn = true;
        loop.quit();
    });
    loop.exec();
    EXPECT_EQ(shownText, "Cannot create file /x/grab_000.bmp");
    EXPECT_EQ(shownReason, "Disk full");
    EXPECT_TRUE(loopWentOn);
}
