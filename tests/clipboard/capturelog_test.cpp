// The capture path's log: silent by default, one line with the reason once turned on.
#include "platform/clipboard/capturelog.h"
#include "platform/clipboard/pictureexamination.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Lines kept by the installed handler; only the capture category's messages land here.
QStringList capturedLines;

// Keeps messages from the "clipstash.capture" category and drops all others while it is installed,
// since it never passes them on.
void captureLines(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArray(context.category) == "clipstash.capture")
        capturedLines << message;
}
} // namespace

// 13 is the length of "not a picture", and 16385 is one pixel past the 16384 cap, so the second
// examination is refused for size before any decoding.
TEST(CaptureLog, SilentUnlessTurnedOnThenOneLineWithTheReason) {
    FetchedPicture garbage;
    garbage.content = 4;
    garbage.type = "image/png";
    garbage.bytes = "not a picture";
    capturedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLines);

    examinePicture({garbage, std::nullopt});
    EXPECT_TRUE(capturedLines.isEmpty()) << "logged without being asked";

    // Turning on info for the category is what lets the next two examinations log; the first call
    // above must stay silent.
    QLoggingCategory::setFilterRules(QStringLiteral("clipstash.capture.info=true"));
    examinePicture({garbage, std::nullopt});
    FetchedPicture wide;
    wide.content = 5;
    QBuffer png(&wide.bytes);
    png.open(QIODevice::WriteOnly);
    QImage(16385, 1, QImage::Format_Mono).save(&png, "PNG");
    examinePicture({wide, std::nullopt});
    // The rules and the previous handler are restored before any ASSERT can return early, so a
    // failure here does not leave the handler installed for later tests.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    ASSERT_EQ(capturedLines.size(), 2);
    EXPECT_EQ(capturedLines[0],
              "content 4: 13 bytes of image/png could not be decoded: not a picture we read");
    EXPECT_EQ(capturedLines[1], "content 5: 16385 x 1 pixels, past the image library's caps of "
                                "16384 pixels a side and 512 MB of pixels");
}
