// The messages on the session socket: frames read from pieces cut anywhere, lengths checked
// before a body is kept, and requests and answers that survive the trip or are refused.
#include "platform/process/sessionmessages.h"
#include "tests/support/casename.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using State = FrameReader::State;

struct FrameCase {
    const char* name;
    QByteArray arriving;
    State state;
    qsizetype taken; // bytes the reader takes: never one past its frame
    QByteArray body;
};

const QByteArray kRequest = encodeRequest({{"--store", "shots"}, "/home/u"});
const QByteArray kLargest(kMaxFrameBody, 'x');

const FrameCase kFrameCases[] = {
    {"a request", frame(kRequest), State::Complete, 4 + kRequest.size(), kRequest},
    {"an empty body", frame({}), State::Complete, 4, {}},
    {"more after the frame", frame("ab") + "cd", State::Complete, 6, "ab"},
    {"a header cut short", frameHeader(2).left(3), State::Incomplete, 3, {}},
    {"a body cut short", frame("abcdef").left(7), State::Incomplete, 7, {}},
    {"the largest body", frame(kLargest), State::Complete, 4 + kMaxFrameBody, kLargest},
    {"one byte too large", frameHeader(kMaxFrameBody + 1) + "xyz", State::TooLarge, 4, {}},
    {"text read as a length", "GET / HTTP/1.1\r\n\r\n", State::TooLarge, 4, {}},
    {"the largest length there is", frameHeader(0xffffffff) + "abc", State::TooLarge, 4, {}},
};

// Feeds what has arrived by each cut (then all of it), as a socket would hold it: what the
// reader did not take is offered again. Returns how many bytes it took.
qsizetype feed(FrameReader& reader, const QByteArray& arriving, QList<qsizetype> cuts) {
    qsizetype taken = 0;
    cuts.append(arriving.size());
    for (qsizetype arrived : cuts)
        taken += reader.take(QByteArrayView(arriving).sliced(taken, arrived - taken));
    return taken;
}

class FrameReading : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameReading, IsTheSameWhereverTheBytesAreCut) {
    const FrameCase& c = GetParam();
    QList<QList<qsizetype>> cuttings;
    for (qsizetype cut = 0; cut <= std::min<qsizetype>(c.arriving.size(), 24); ++cut)
        cuttings.append(QList<qsizetype>{cut});
    QList<qsizetype> everyByte;
    for (qsizetype cut = 1; cut < c.arriving.size(); ++cut)
        everyByte.append(cut);
    cuttings.append(everyByte);
    for (const QList<qsizetype>& cuts : cuttings) {
        SCOPED_TRACE(testing::Message() << "cut at " << (cuts.size() == 1 ? cuts[0] : -1));
        FrameReader reader;
        EXPECT_EQ(feed(reader, c.arriving, cuts), c.taken);
        EXPECT_EQ(reader.state(), c.state);
        EXPECT_EQ(reader.body().toByteArray(), c.body);
        EXPECT_EQ(reader.missing() == 0, c.state != State::Incomplete);
    }
}

INSTANTIATE_TEST_SUITE_P(SessionMessages, FrameReading, testing::ValuesIn(kFrameCases),
                         caseName<FrameCase>);

TEST(SessionMessages, RequestsArriveAsSent) {
    const LaterStart requests[] = {
        {{}, "/"},
        {{"--start", "--minimized"}, "/home/u"},
        {{"--store", ""}, "/home/u"},
        {{"--store=Bilder/Größe 🙂", "two words", "line\nbreak"}, "/home/ü ß"},
    };
    for (const LaterStart& sent : requests) {
        const std::optional<LaterStart> received = decodeRequest(encodeRequest(sent));
        ASSERT_TRUE(received.has_value()) << sent.workingFolder.toStdString();
        EXPECT_EQ(received->arguments, sent.arguments);
        EXPECT_EQ(received->workingFolder, sent.workingFolder);
    }
}

TEST(SessionMessages, BodiesThatAreNoRequestAreRefused) {
    const QByteArray bodies[] = {
        {},                                    // empty
        QByteArray("home/u\0--start", 14),     // a relative working folder
        "/home/\xff\xfeu",                     // not UTF-8
        "/home/\xc3",                          // a character cut short
        QByteArray("/home/u\0--st\xe0rt", 15), // an argument that is not UTF-8
    };
    for (const QByteArray& body : bodies)
        EXPECT_FALSE(decodeRequest(body).has_value()) << body.toHex().toStdString();
}

TEST(SessionMessages, AnswersArriveAsSentAndNoneLooksBusy) {
    const InstanceAnswer answers[] = {
        {0, ""},
        {1, "clipstash: no Clipstash is running in this session\n"},
        {2, "clipstash: unknown option '--strät'\n"},
        {-1, "x"},
    };
    for (const InstanceAnswer& sent : answers) {
        const QByteArray body = encodeAnswer(sent);
        EXPECT_FALSE(isBusyAnswer(body)) << sent.exitStatus;
        const std::optional<InstanceAnswer> received = decodeAnswer(body);
        ASSERT_TRUE(received.has_value()) << sent.exitStatus;
        EXPECT_EQ(received->exitStatus, sent.exitStatus);
        EXPECT_EQ(received->text, sent.text);
    }
}

TEST(SessionMessages, BodiesThatAreNoAnswerAreRefused) {
    const QByteArray bodies[] = {
        {},                                  // busy, which is no answer
        QByteArray("\0\0\0", 3),             // a status cut short
        QByteArray("\0\0\0\1\xff oops", 10), // text that is not UTF-8
    };
    for (const QByteArray& body : bodies)
        EXPECT_FALSE(decodeAnswer(body).has_value()) << body.toHex().toStdString();
}

} // namespace
