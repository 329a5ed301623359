// A desktop where nothing can watch the clipboard in the background: Start says why and
// watches nothing, instead of grabbing nothing without a word.
#include "platform/classlib/apperror.h"
#include "platform/clipboard/pictureclipboard.h"
#include "platform/clipboard/qtclipboardbackend.h"

#include <gtest/gtest.h>

TEST(WatchingRefusal, StartSaysWhyWhereNothingCanWatch) {
    PictureClipboard refused(std::make_unique<QtClipboardBackend>(
        "This desktop lets no program watch the clipboard in the background", "no data-control"));
    try {
        refused.startWatching();
        FAIL() << "starting must say why it cannot watch";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(),
                  "This desktop lets no program watch the clipboard in the background");
        EXPECT_EQ(error.reason(), "no data-control");
    }
    PictureClipboard usual(std::make_unique<QtClipboardBackend>());
    EXPECT_NO_THROW(usual.startWatching());
}
