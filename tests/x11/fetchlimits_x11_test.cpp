// The X11 back-end's byte budget on a real X server, xclip as the owner: a picture past it is
// delivered cut to its beginning (which still tells its size), whether it comes in one reply
// or announces its size as an INCR transfer; one within it comes whole.
#include "platform/clipboard/x11clipboardbackend.h"
#include "tests/support/testpictures.h"
#include "tests/support/x11/xclipowner.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {
// A real PNG's header, padded to `size` bytes: the back-end fetches bytes, whatever follows.
QByteArray pngOfSize(qint64 size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    patternPicture(640, 480).save(&buffer, "PNG");
    bytes.resize(size, '\0');
    return bytes;
}
} // namespace

TEST(X11FetchLimits, APicturePastTheByteBudgetIsCutToItsBeginning) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));
    constexpr qint64 kKeptAtMost = 64 * 1024;
    struct Case {
        const char* what;
        qint64 pictureBytes;
        qint64 budget;
        bool cut;
    };
    const Case cases[] = {
        {"within the budget", 200 * 1024, 1 << 20, false},
        {"past the budget in the reply's data", 300 * 1024, 100 * 1024, true},
        {"past the budget by its announced INCR size", 20 << 20, 1 << 20, true},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray png = pngOfSize(c.pictureBytes);
        QFile file(folder.filePath("picture.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png);
        file.close();
        auto backend = X11ClipboardBackend::connectToDisplay({c.budget, 3000});
        ASSERT_NE(backend, nullptr);
        std::optional<FetchedPicture> fetched;
        backend->setPictureSink([&](FetchedPicture picture) { fetched = std::move(picture); });
        backend->setWatching(true);
        XclipOwner owner(file.fileName(), "image/png");
        ASSERT_TRUE(owner.waitUntilOwner());
        ASSERT_TRUE(QTest::qWaitFor([&] { return fetched.has_value(); }, 10000))
            << "nothing was delivered";
        EXPECT_EQ(fetched->overBudget, c.cut);
        if (c.cut) {
            EXPECT_LE(fetched->bytes.size(), kKeptAtMost);
            EXPECT_TRUE(png.startsWith(fetched->bytes)) << "not the picture's beginning";
        } else {
            EXPECT_EQ(fetched->bytes, png);
        }
    }
}
