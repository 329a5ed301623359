// The capture path's log: silent by default, one line with the reason once turned on.
#include "platform/clipboard/capturelog.h"
#include "platform/clipboard/pictureexamination.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
QStringList capturedLines;

void captureLines(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArray(context.category) == "clipstash.capture")
        capturedLines << message;
}
} // namespace

TEST(CaptureLog, SilentUnlessTurnedOnThenOneLineWithTheReason) {
    FetchedPicture garbage;
    garbage.content = 4;
    garbage.type = "image/png";
    garbage.bytes = "not a picture";
    capturedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLines);

    examinePicture({garbage, std::nullopt});
    EXPECT_TRUE(capturedLines.isEmpty()) << "logged without being asked";

    QLoggingCategory::setFilterRules(QStringLiteral("clipstash.capture.info=true"));
    examinePicture({garbage, std::nullopt});
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    ASSERT_EQ(capturedLines.size(), 1);
    EXPECT_EQ(capturedLines[0], "content 4: 13 bytes of image/png could not be decoded");
}
