/*
 * Builds and parses the messages a later start and the running Clipstash exchange. frame puts a
 * big-endian length before a body, and FrameReader rebuilds one frame from pieces: it reads the
 * header first and refuses any announced length above kMaxFrameBody before keeping a body byte. A
 * request is the working folder and the arguments joined by NUL bytes. An answer is a big-endian
 * 32-bit status followed by UTF-8 text. The decoders return nothing for malformed input.
 */
#include "platform/process/sessionmessages.h"

#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>

namespace {

// Width of the exit status at the front of every answer body; decodeAnswer refuses any shorter
// body.
constexpr qsizetype kStatusBytes = 4;

// Nothing where `bytes` are not UTF-8: a peer that sends anything else is not a Clipstash.
std::optional<QString> utf8Text(QByteArrayView bytes) {
    // Stateless, so no partial character is carried over between calls; a body cut inside a
    // character counts as an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QByteArray frameHeader(quint32 bodyLength) {
    QByteArray bytes(kFrameHeaderBytes, '\0');
    // A body of 300 bytes gets the header 00 00 01 2C.
    qToBigEndian(bodyLength, bytes.data());
    return bytes;
}

QByteArray frame(QByteArrayView body) {
    return frameHeader(static_cast<quint32>(body.size())).append(body);
}

qsizetype FrameReader::take(QByteArrayView bytes) {
    qsizetype taken = 0;
    // Twice at most: the header, then the body it announces.
    while (missing() > 0 && taken < bytes.size()) {
        // Takes no more than the frame still needs, so bytes of any following message stay with
        // the caller.
        const qsizetype piece = std::min(bytes.size() - taken, missing());
        m_bytes.append(bytes.sliced(taken, piece));
        taken += piece;
        // The header is decoded only when its fourth byte arrives; until then m_bodyLength stays
        // -1 and missing() counts header bytes only.
        if (m_bodyLength < 0 && m_bytes.size() == kFrameHeaderBytes) {
            const quint32 announced = qFromBigEndian<quint32>(m_bytes.constData());
            // TooLarge makes missing() return 0, so the loop ends before any body byte is kept.
            if (announced > static_cast<quint64>(kMaxFrameBody))
                m_state = State::TooLarge;
            m_bodyLength = announced;
        }
        // An empty body completes on the same pass as its header, since 4 + 0 equals the kept
        // size.
        if (m_state == State::Incomplete && m_bodyLength >= 0 &&
            m_bytes.size() == kFrameHeaderBytes + m_bodyLength)
            m_state = State::Complete;
    }
    return taken;
}

qsizetype FrameReader::missing() const {
    if (m_state != State::Incomplete)
        return 0;
    if (m_bodyLength < 0)
        return kFrameHeaderBytes - m_bytes.size();
    return kFrameHeaderBytes + m_bodyLength - m_bytes.size();
}

QByteArrayView FrameReader::body() const {
    // An unfinished or too large frame gives an empty view, which decodeRequest and decodeAnswer
    // both refuse.
    return m_state == State::Complete ? QByteArrayView(m_bytes).sliced(kFrameHeaderBytes)
                                      : QByteArrayView();
}

QByteArray encodeRequest(const LaterStart& request) {
    // A folder /a with the arguments x and y becomes /a NUL x NUL y.
    QByteArray body = request.workingFolder.toUtf8();
    for (const QString& argument : request.arguments)
        body.append('\0').append(argument.toUtf8());
    return body;
}

std::optional<LaterStart> decodeRequest(QByteArrayView body) {
    const std::optional<QString> text = utf8Text(body);
    if (!text || !text->startsWith(u'/'))
        return std::nullopt;
    // The text is not empty, so split gives at least one field for takeFirst; empty arguments
    // survive because split keeps empty parts.
    QStringList fields = text->split(QChar(u'\0'));
    const QString workingFolder = fields.takeFirst();
    return LaterStart{fields, workingFolder};
}

QByteArray encodeAnswer(const InstanceAnswer& answer) {
    QByteArray body(kStatusBytes, '\0');
    // Stored as a signed 32-bit value, so -1 travels as FF FF FF FF and decodes back to -1.
    qToBigEndian(static_cast<qint32>(answer.exitStatus), body.data());
    return body.append(answer.text.toUtf8());
}

std::optional<InstanceAnswer> decodeAnswer(QByteArrayView body) {
    if (body.size() < kStatusBytes)
        return std::nullopt;
    const std::optional<QString> text = utf8Text(body.sliced(kStatusBytes));
    if (!text)
        return std::nullopt;
    return InstanceAnswer{qFromBigEndian<qint32>(body.data()), *text};
}
