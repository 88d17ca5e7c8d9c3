// A downloaded answer's body as it arrives: inflated where it was sent
// compressed, bounded, and whole only with its stream's end and check.
#include "exchange/AnswerBody.h"

#include "tests/support/Compressed.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// There are 300 lines of "issue number". For i = 1 the line is "2026001 007", since 7 % 1000 is
// padded to three digits. The text is repetitive, so it compresses well.
const QByteArray kDraws = [] {
    QByteArray text;
    for (int i = 1; i <= 300; ++i)
        text += QByteArray::number(2026000 + i) + ' ' + QByteArray::number(i * 7 % 1000).rightJustified(3, '0') + '\n';
    return text;
}();

// The body fed in pieces of `piece` bytes; the state after finish and what it holds.
std::pair<AnswerBody::State, QByteArray> decode(const QByteArray& coding, const QByteArray& bytes, qsizetype limit,
                                                qsizetype piece)
{
    // Feeding stops once add refuses a piece, but finish is still called so the final state is
    // reported. The last slice is cut to the bytes that remain.
    AnswerBody body(coding, limit);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        if (!body.add(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at))))
            break;
    const AnswerBody::State state = body.finish();
    return {state, body.take()};
}

TEST(AnswerBody, InflatesWholeAnswersAndRefusesTheRest)
{
    const QByteArray gzip = compressed(kDraws);
    QByteArray badCheck = gzip;
    badCheck[badCheck.size() - 6] = char(badCheck[badCheck.size() - 6] ^ 1); // the CRC-32 after the data
    QByteArray badData = gzip;
    badData[20] = char(badData[20] ^ 0x55);
    using State = AnswerBody::State;
    struct Case
    {
        const char* name;
        QByteArray coding;
        QByteArray bytes;
        qsizetype limit;
        State state;
    };
    // Limits apply to the inflated size, not the bytes received. kDraws.size() is accepted as
    // exactly the limit, and one byte less makes both the plain and the gzip answer TooLong.
    const Case cases[] = {
        {"as sent", "", kDraws, 1 << 20, State::Whole},
        {"identity", "identity", kDraws, 1 << 20, State::Whole},
        {"as sent, exactly the limit", "", kDraws, kDraws.size(), State::Whole},
        {"as sent, one byte over the limit", "", kDraws, kDraws.size() - 1, State::TooLong},
        {"gzip", "gzip", gzip, 1 << 20, State::Whole},
        {"gzip named in capitals", " GZIP ", gzip, 1 << 20, State::Whole},
        {"deflate, zlib-wrapped", "deflate", compressed(kDraws, Compression::Zlib), 1 << 20, State::Whole},
        {"deflate, raw", "deflate", compressed(kDraws, Compression::RawDeflate), 1 << 20, State::Whole},
        {"gzip inflating to exactly the limit", "gzip", gzip, kDraws.size(), State::Whole},
        {"gzip inflating past the limit", "gzip", gzip, kDraws.size() - 1, State::TooLong},
        {"a gzip bomb", "gzip", compressed(QByteArray(64 << 20, '\0')), 1 << 20, State::TooLong},
        {"gzip with a wrong check", "gzip", badCheck, 1 << 20, State::Damaged},
        {"gzip with damaged data", "gzip", badData, 1 << 20, State::Damaged},
        {"gzip with bytes after its end", "gzip", gzip + "2026301 123\n", 1 << 20, State::Damaged},
        {"bytes that are no gzip", "gzip", kDraws, 1 << 20, State::Damaged},
        {"a coding not asked for", "br", gzip, 1 << 20, State::UnknownCoding},
        {"an empty gzip body", "gzip", "", 1 << 20, State::Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pieces are 1, 7 and 4096 bytes, plus one piece longer than the body that delivers it
        // in a single call, so both headers and trailers are split at many points.
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(4096), c.bytes.size() + 1}) {
            // Byte-at-a-time feeding is skipped for inputs over 100000 bytes to keep the run
            // short.
            if (piece == 1 && c.bytes.size() > 100'000)
                continue;
            const auto [state, body] = decode(c.coding, c.bytes, c.limit, piece);
            EXPECT_EQ(state, c.state) << "pieces of " << piece;
            // Only a Whole answer with bytes yields kDraws. Every other state, and the empty gzip
            // body, leaves take() empty.
            EXPECT_EQ(body, state == State::Whole && !c.bytes.isEmpty() ? kDraws : QByteArray());
        }
    }
}

// However a compressed answer is cut, short of its end and check it is
// never whole: every prefix, fed in random pieces (the seed is printed).
TEST(AnswerBody, EveryCutOfACompressedAnswerIsCut)
{
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    for (const auto& [coding, format] :
         {std::pair{"gzip", Compression::Gzip}, {"deflate", Compression::Zlib}, {"deflate", Compression::RawDeflate}}) {
        const QByteArray bytes = compressed(kDraws, format);
        // Every cut from 1 to size-1 is tried, so the answer is cut in its header, in its data and
        // in its trailing check.
        for (qsizetype cut = 1; cut < bytes.size(); ++cut) {
            // Piece sizes are random, from 1 to 64 bytes, since bounded(64) gives 0..63.
            const auto [state, body] = decode(coding, bytes.left(cut), 1 << 20, 1 + random.bounded(64));
            // Either state is accepted; what matters is that no prefix ever reaches Whole.
            ASSERT_TRUE(state == AnswerBody::State::Cut || state == AnswerBody::State::Damaged)
                << coding << " cut at " << cut << " of " << bytes.size() << ": " << int(state);
            ASSERT_TRUE(body.isEmpty());
        }
    }
}

} // namespace
