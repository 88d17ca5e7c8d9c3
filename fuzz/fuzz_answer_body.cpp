// Any bytes as a downloaded answer's body, as sent or in either compression,
// fed in pieces of any size: the decoded body never passes its limit, and
// only a whole body gives anything.
#include "exchange/AnswerBody.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const QByteArray codings[] = {"", "gzip", "deflate", "br"};
    const QByteArray& coding = codings[data[0] % 4];
    const qsizetype piece = 1 + data[1] % 64;
    constexpr qsizetype kLimit = 1 << 16;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 2, qsizetype(size) - 2);
    AnswerBody body(coding, kLimit);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        if (!body.add(bytes.sliced(at, std::min(piece, bytes.size() - at))))
            break;
    const AnswerBody::State state = body.finish();
    const QByteArray decoded = body.take();
    if (decoded.size() > kLimit || (state != AnswerBody::State::Whole && !decoded.isEmpty()))
        __builtin_trap();
    if (coding.isEmpty() && state == AnswerBody::State::Whole && decoded != bytes)
        __builtin_trap();
    return 0;
}
