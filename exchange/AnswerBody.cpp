#include "exchange/AnswerBody.h"

#include <utility>
#include <zlib.h>

struct AnswerBody::Inflater
{
    z_stream stream = {};
    bool started = false;
    bool deflate = false; // a "deflate" body: zlib-wrapped or, as some servers send it, raw
    bool ended = false;   // the stream's end and check were read
    QByteArray head;      // a deflate body's first byte, until the second tells its kind
};

AnswerBody::AnswerBody(const QByteArray& contentEncoding, qsizetype limit) : m_limit(limit)
{
    const QByteArray coding = contentEncoding.trimmed().toLower();
    if (coding.isEmpty() || coding == "identity")
        return;
    m_inflater = std::make_unique<Inflater>();
    if (coding == "gzip" || coding == "x-gzip")
        return;
    if (coding == "deflate")
        m_inflater->deflate = true;
    else
        m_state = State::UnknownCoding;
}

AnswerBody::~AnswerBody()
{
    if (m_inflater && m_inflater->started)
        inflateEnd(&m_inflater->stream);
}

bool AnswerBody::add(QByteArrayView bytes)
{
    if (m_state != State::Reading)
        return false;
    if (!m_inflater) {
        if (m_body.size() + bytes.size() > m_limit) {
            m_body = {};
            m_state = State::TooLong;
            return false;
        }
        m_body += bytes;
        return true;
    }
    return inflate(bytes);
}

bool AnswerBody::inflate(QByteArrayView bytes)
{
    Inflater& in = *m_inflater;
    if (bytes.isEmpty())
        return true;
    if (in.ended) {
        m_state = State::Damaged; // bytes after the stream's end
        m_body = {};
        return false;
    }
    if (!in.started && in.deflate && in.head.size() + bytes.size() < 2) {
        in.head += bytes;
        return true;
    }
    if (!in.started && !in.head.isEmpty()) {
        const QByteArray joined = std::exchange(in.head, {}).append(bytes);
        return inflate(joined);
    }
    if (!in.started) {
        // gzip has its own header; deflate is zlib-wrapped when its first two
        // bytes make a zlib header, else raw.
        int bits = 15 + 16;
        if (in.deflate) {
            const bool zlibWrapped = bytes.size() >= 2 && (uchar(bytes[0]) & 0x0F) == 8 &&
                                     ((uchar(bytes[0]) << 8) | uchar(bytes[1])) % 31 == 0;
            bits = zlibWrapped ? 15 : -15;
        }
        if (inflateInit2(&in.stream, bits) != Z_OK) {
            m_state = State::Damaged;
            return false;
        }
        in.started = true;
    }
    in.stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    in.stream.avail_in = uInt(bytes.size());
    char out[16384];
    do {
        in.stream.next_out = reinterpret_cast<Bytef*>(out);
        in.stream.avail_out = sizeof out;
        const int result = ::inflate(&in.stream, Z_NO_FLUSH);
        const qsizetype made = qsizetype(sizeof out) - in.stream.avail_out;
        if (m_body.size() + made > m_limit) {
            m_body = {};
            m_state = State::TooLong;
            return false;
        }
        m_body.append(out, made);
        if (result == Z_STREAM_END) {
            in.ended = true;
            if (in.stream.avail_in == 0)
                return true;
            m_state = State::Damaged; // bytes after the stream's end
            m_body = {};
            return false;
        }
        if (result == Z_BUF_ERROR)
            return true; // everything given is taken; more is needed
        if (result != Z_OK) {
            m_state = State::Damaged;
            m_body = {};
            return false;
        }
    } while (in.stream.avail_in > 0 || in.stream.avail_out == 0);
    return true;
}

AnswerBody::State AnswerBody::finish()
{
    if (m_state != State::Reading)
        return m_state;
    // A compressed stream begun and never ended was cut; an empty body is only empty.
    if (m_inflater && (m_inflater->started || !m_inflater->head.isEmpty()) && !m_inflater->ended) {
        m_body = {};
        m_state = State::Cut;
        return m_state;
    }
    m_state = State::Whole;
    return m_state;
}

QByteArray AnswerBody::take()
{
    return std::exchange(m_body, {});
}
