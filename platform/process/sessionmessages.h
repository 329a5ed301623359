// What a later start and the running Clipstash say to each other on the session socket. Each
// message is a frame: its body's length (4 bytes, big-endian), then the body. Any program of the
// account can connect, so a frame's length is checked before its body is kept, and no count in
// a body decides how much is allocated.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// Far above any real command line (a folder is at most 4096 bytes), far below what hurts.
inline constexpr qsizetype kMaxFrameBody = 64 * 1024;
inline constexpr qsizetype kFrameHeaderBytes = 4;

// What the running Clipstash answers a later start: the exit status that start ends with and
// the text it prints (to standard error for a non-zero status).
struct InstanceAnswer {
    int exitStatus = 0;
    QString text;
};

// A later start's command line and the folder it was started in.
struct LaterStart {
    QStringList arguments;
    QString workingFolder;
};

QByteArray frameHeader(quint32 bodyLength);
QByteArray frame(QByteArrayView body);

// Reads one frame from bytes arriving in pieces of any size. Takes no byte past the frame, and
// keeps no byte of a body longer than kMaxFrameBody: its header alone rules it out.
class FrameReader {
public:
    enum class State { Incomplete, Complete, TooLarge };

    // Takes what the frame still needs from the front of `bytes`; returns how many it took.
    qsizetype take(QByteArrayView bytes);
    // How many bytes the frame still needs (0 once complete or too large).
    qsizetype missing() const;
    State state() const { return m_state; }
    bool hasStarted() const { return !m_bytes.isEmpty(); }
    QByteArrayView body() const;

private:
    qsizetype m_bodyLength = -1; // unknown until the header is whole
    QByteArray m_bytes;
    State m_state = State::Incomplete;
};

// A request's body: the working folder, then each argument, every one UTF-8 and each led by a
// NUL byte but the first (no argument or path can hold one).
QByteArray encodeRequest(const LaterStart& request);
// Nothing for a body that is not text or names no absolute working folder.
std::optional<LaterStart> decodeRequest(QByteArrayView body);

// An answer's body: the exit status (4 bytes, big-endian), then the text in UTF-8.
QByteArray encodeAnswer(const InstanceAnswer& answer);
// Nothing for a body too short for the status or whose text is not UTF-8.
std::optional<InstanceAnswer> decodeAnswer(QByteArrayView body);

// A running Clipstash that serves as many later starts as it holds at once answers the next with
// an empty body: come again shortly. No answer is empty, since it starts with its status.
inline bool isBusyAnswer(QByteArrayView body) {
    return body.isEmpty();
}
