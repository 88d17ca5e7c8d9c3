#pragma once

// The body of a downloaded answer, decoded as its bytes arrive: as sent, or
// inflated from gzip or deflate. What it may hold is bounded as it grows, and
// it says whether the body arrived whole: a compressed stream without its end
// or with a wrong check is not a shorter answer but a cut or damaged one.

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

class AnswerBody
{
public:
    enum class State
    {
        Reading,
        TooLong,       // the decoded body passed the limit
        Damaged,       // compressed data or its check is wrong
        Cut,           // the compressed stream ended before its end (at finish)
        UnknownCoding, // a content coding other than gzip and deflate
        Whole
    };

    // `contentEncoding` as the answer's header gives it; `limit` bounds the
    // decoded body.
    AnswerBody(const QByteArray& contentEncoding, qsizetype limit);
    ~AnswerBody();
    AnswerBody(const AnswerBody&) = delete;
    AnswerBody& operator=(const AnswerBody&) = delete;

    // Adds bytes as they arrive; false once the body is refused (state()).
    bool add(QByteArrayView bytes);
    // The bytes have all arrived: Whole, or why not.
    State finish();
    State state() const { return m_state; }
    bool compressed() const { return m_inflater != nullptr; }
    // The decoded body; only Whole bodies are worth taking.
    QByteArray take();

    // The Accept-Encoding to ask with: the codings read here, and no other.
    static QByteArray accepted() { return "gzip, deflate"; }

private:
    struct Inflater;
    bool inflate(QByteArrayView bytes);

    std::unique_ptr<Inflater> m_inflater;
    QByteArray m_body;
    qsizetype m_limit;
    State m_state = State::Reading;
};
