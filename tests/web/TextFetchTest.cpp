// Text answers fetched with Qt Network against the local test server: what
// is taken as text, redirects, the byte limit while reading, a slow drip,
// compressed answers and answers that did not arrive whole.
#include "web/TextFetch.h"

#include "exchange/PageText.h"
#include "tests/support/Compressed.h"
#include "tests/ui/exchange/PageServer.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Outcome
{
    // None means no signal has arrived yet. The other three kinds each match one of TextFetch's
    // three signals.
    enum Kind
    {
        Text,
        Page,
        Failed,
        None
    } kind = None;
    // Holds the text that was read or the failure message. It stays empty for Page.
    QString value;
};

// Runs one fetch to its end and returns what it reported. Each call builds its own
// QNetworkAccessManager and TextFetch, so nothing carries over between fetches. The lambdas
// capture `outcome` by reference, and a later signal overwrites an earlier one. The wait allows
// 5000 ms beyond the fetch's own deadline, so a timeout the fetch reports itself is seen first. If
// no signal comes at all, the kind stays None. The default limit 1 << 20 is 1,048,576 bytes.
Outcome fetch(const QString& url, bool probe, qsizetype limit = 1 << 20, int withinMs = 5000)
{
    QNetworkAccessManager network;
    TextFetch fetch(network);
    Outcome outcome;
    QObject::connect(&fetch, &TextFetch::textRead, [&](const QString& text) { outcome = {Outcome::Text, text}; });
    QObject::connect(&fetch, &TextFetch::isPage, [&] { outcome = {Outcome::Page, {}}; });
    QObject::connect(&fetch, &TextFetch::failed, [&](const QString& message) { outcome = {Outcome::Failed, message}; });
    fetch.start(QUrl(url), probe, limit, withinMs);
    QTest::qWaitFor([&] { return outcome.kind != Outcome::None; }, withinMs + 5000);
    return outcome;
}

TEST(TextFetch, TakesTextAnswersAndLeavesPagesToTheEngine)
{
    // One content type with its body, the outcome kind it should give and the text expected (empty
    // when the answer is left as a page).
    struct Case
    {
        const char* type;
        QByteArray body;
        Outcome::Kind kind;
        const char* text;
    };
    const Case cases[] = {
        {"text/plain; charset=utf-8", "2026001 073\n", Outcome::Text, "2026001 073\n"},
        {"text/plain; charset=gbk", "\xc6\xda 1", Outcome::Text, "期 1"},
        {"text/plain", "\xc6\xda 1", Outcome::Text, "期 1"}, // no charset: read as a history file is
        {"text/csv", "期号,号码\n2026001,073\n", Outcome::Text, "期号,号码\n2026001,073\n"},
        {"application/json;charset=UTF-8", R"({"result":[]})", Outcome::Text, R"({"result":[]})"},
        {"application/vnd.draws+json", "[]", Outcome::Text, "[]"},
        {"TEXT/PLAIN", "x", Outcome::Text, "x"},
        {"text/html; charset=gbk", "<html></html>", Outcome::Page, ""},
        {"application/xhtml+xml", "<html></html>", Outcome::Page, ""},
        {"application/octet-stream", "x", Outcome::Page, ""},
    };
    PageServer server;
    ASSERT_TRUE(server.listening());
    // Each case replaces the page at /answer and fetches it with probe set. The trace names the
    // content type, so a failing case can be told apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        server.page("/answer", {.body = c.body, .type = c.type});
        const Outcome outcome = fetch(server.url("/answer"), true);
        EXPECT_EQ(outcome.kind, c.kind) << outcome.value.toStdString();
        EXPECT_EQ(outcome.value, QString::fromUtf8(c.text));
    }
    // An address named as a text file is read as text whatever its type says.
    server.page("/draws.txt", {.body = "2026001 073\n", .type = "text/html"});
    // Here probe is false. The type says html, but the path ends in .txt.
    EXPECT_EQ(fetch(server.url("/draws.txt"), false).value, "2026001 073\n");
    // The extension matches regardless of case, and the query after the path is ignored.
    EXPECT_TRUE(TextFetch::namesTextFile(QUrl("http://a.example/3D_ASC.TXT")));
    EXPECT_TRUE(TextFetch::namesTextFile(QUrl("http://a.example/q.json?x=1")));
    // A last path segment that is just "txt", with no dot, does not name a text file.
    EXPECT_FALSE(TextFetch::namesTextFile(QUrl("http://a.example/txt")));
}

TEST(TextFetch, FollowsTenRedirectsOnTheWebOnly)
{
    PageServer server;
    ASSERT_TRUE(server.listening());
    server.page("/draws", {.body = "2026001 073\n", .type = "text/plain"});
    // A chain of n redirects ending at the draws.
    auto chain = [&](int n) {
        for (int i = 0; i < n; ++i)
            server.page(QStringLiteral("/hop%1-%2").arg(n).arg(i),
                        {.location = (i + 1 < n ? server.url(QStringLiteral("/hop%1-%2").arg(n).arg(i + 1))
                                                : server.url("/draws"))
                                         .toLatin1()});
        return server.url(QStringLiteral("/hop%1-0").arg(n));
    };
    const Outcome ten = fetch(chain(10), true);
    // The kind is streamed on failure, so a wrong outcome shows what happened instead.
    EXPECT_EQ(ten.value, "2026001 073\n") << ten.kind;
    // Eleven hops is one redirect too many. The failure names the address the fetch started from,
    // not the hop where it stopped.
    EXPECT_EQ(fetch(chain(11), true).value, PageText::tooManyRedirects(chain(11)));
    server.page("/loop", {.location = server.url("/loop").toLatin1()});
    // A page that redirects to itself never ends, so it fails the same way as too long a chain.
    EXPECT_EQ(fetch(server.url("/loop"), true).value, PageText::tooManyRedirects(server.url("/loop")));
    // Redirects to a file, ftp or data address are refused, even though the data address holds the
    // draws themselves. The failure names the starting address.
    for (const char* elsewhere : {"file:///etc/passwd", "ftp://127.0.0.1/draws", "data:text/plain,2026001%20073"}) {
        SCOPED_TRACE(elsewhere);
        server.page("/away", {.location = elsewhere});
        const Outcome outcome = fetch(server.url("/away"), true);
        EXPECT_EQ(outcome.kind, Outcome::Failed);
        EXPECT_EQ(outcome.value, PageText::badRedirect(server.url("/away")));
    }
}

// The limit holds while the text arrives, with its length announced or not:
// a text of exactly the limit is read, one byte more is refused whole.
TEST(TextFetch, RefusesTextOverTheByteLimitAsItArrives)
{
    PageServer server;
    ASSERT_TRUE(server.listening());
    constexpr qsizetype kLimit = 4096;
    // The padding is 4096 − 12 = 4084 spaces, plus the 12-byte line, so the body is exactly kLimit
    // bytes.
    const QByteArray exact = QByteArray(kLimit - 12, ' ') + "2026001 073\n";
    ASSERT_EQ(exact.size(), kLimit);
    // Each size is tried both with a declared Content-Length and without one. This covers both
    // refusing up front and counting the bytes while reading.
    for (const bool sendsLength : {true, false}) {
        SCOPED_TRACE(sendsLength ? "length announced" : "length not announced");
        server.page("/exact", {.body = exact, .type = "text/plain", .sendsLength = sendsLength});
        // The body is 4097 bytes, one over the limit.
        server.page("/over", {.body = exact + "2", .type = "text/plain", .sendsLength = sendsLength});
        EXPECT_EQ(fetch(server.url("/exact"), true, kLimit).value, QString::fromLatin1(exact));
        const Outcome over = fetch(server.url("/over"), true, kLimit);
        EXPECT_EQ(over.kind, Outcome::Failed);
        EXPECT_EQ(over.value, PageText::tooLong(server.url("/over"), kLimit, true));
    }
    // Far more than the limit, dripped over 2.6 s: refused once the limit
    // passes, well before the fetch's deadline, not read to the end.
    server.page("/flood", {.body = QByteArray(64 * kLimit, 'x'),
                           .type = "text/plain",
                           .sendsLength = false,
                           .dripBytes = 1024,
                           .dripMs = 10});
    // The body is 64 × 4096 = 262,144 bytes sent 1024 bytes every 10 ms, which is 256 drips, about
    // 2.6 s. The limit passes on the fifth drip, after about 50 ms. So the refusal comes long
    // before the 1500 ms deadline, which a fetch reading to the end would hit.
    EXPECT_EQ(fetch(server.url("/flood"), true, kLimit, 1500).value,
              PageText::tooLong(server.url("/flood"), kLimit, true));
}

// A compressed answer is read only with its stream's end and check, and
// inflated no further than the text limit; an answer cut short of its
// length is refused, never read as far as it came.
TEST(TextFetch, RefusesAnAnswerThatDidNotArriveWhole)
{
    // Three lines of 12 bytes each, 36 bytes in all.
    const QByteArray draws = "2026001 073\n2026002 123\n2026003 078\n";
    const QByteArray gzip = compressed(draws);
    QByteArray badCheck = gzip;
    // Flips the lowest bit of one byte of the gzip trailer's CRC-32 (the trailer is the CRC-32
    // then the stored length, eight bytes in all). The data still inflates but fails its check.
    badCheck[badCheck.size() - 6] = char(badCheck[badCheck.size() - 6] ^ 1);
    constexpr qsizetype kLimit = 1 << 20;
    struct Case
    {
        const char* name;
        PageServer::Page page;
        QString (*expected)(const QString& address); // the failure; nullptr: the draws are read
    };
    // The first two cases must read the draws. Every other case names the exact failure message
    // expected for its address.
    const Case cases[] = {
        {"gzip", {.body = gzip, .type = "text/plain", .encoding = "gzip"}, nullptr},
        {"deflate",
         {.body = compressed(draws, Compression::Zlib), .type = "text/plain", .encoding = "deflate"},
         nullptr},
        {"gzip cut short, its length the cut's",
         {.body = gzip.left(gzip.size() - 10), .type = "text/plain", .encoding = "gzip"},
         [](const QString& a) { return PageText::cut(a, "压缩数据没有结尾"); }},
        {"gzip cut short, no length",
         {.body = gzip.left(gzip.size() - 4), .type = "text/plain", .sendsLength = false, .encoding = "gzip"},
         [](const QString& a) { return PageText::cut(a, "压缩数据没有结尾"); }},
        {"gzip with a wrong check",
         {.body = badCheck, .type = "text/plain", .encoding = "gzip"},
         [](const QString& a) { return PageText::badCompression(a, "数据或校验码错误"); }},
        {"a gzip bomb",
         {.body = compressed(QByteArray(64 << 20, ' ')), .type = "text/plain", .encoding = "gzip"},
         [](const QString& a) { return PageText::overDecompressionLimit(a, kLimit); }},
        {"a compression not asked for",
         {.body = gzip, .type = "text/plain", .encoding = "br"},
         [](const QString& a) { return PageText::badCompression(a, "压缩方式“br”无法识别"); }},
        {"shorter than its length",
         {.body = draws.left(30), .type = "text/plain", .length = draws.size()},
         [](const QString& a) { return PageText::cut(a, "连接提前断开"); }},
        {"gzip shorter than its length",
         {.body = gzip.left(20), .type = "text/plain", .length = gzip.size(), .encoding = "gzip"},
         [](const QString& a) { return PageText::cut(a, "连接提前断开"); }},
    };
    PageServer server;
    ASSERT_TRUE(server.listening());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.page("/draws", c.page);
        const QString url = server.url("/draws");
        const Outcome outcome = fetch(url, true, kLimit);
        if (c.expected) {
            EXPECT_EQ(outcome.kind, Outcome::Failed);
            EXPECT_EQ(outcome.value, c.expected(url));
        } else {
            EXPECT_EQ(outcome.kind, Outcome::Text) << outcome.value.toStdString();
            EXPECT_EQ(outcome.value, QString::fromLatin1(draws));
        }
    }
}

TEST(TextFetch, GivesUpOnASlowDripAtItsDeadlineAndNamesMissingPages)
{
    PageServer server;
    ASSERT_TRUE(server.listening());
    // One byte every 50 ms would take 50 s for 1000 bytes, far past the 1000 ms deadline given to
    // the fetch.
    server.page("/drip", {.body = QByteArray(1000, ' '), .type = "text/plain", .dripBytes = 1, .dripMs = 50});
    EXPECT_EQ(fetch(server.url("/drip"), true, 1 << 20, 1000).value, PageText::timedOut(server.url("/drip"), 1));
    // A path the server has no page for is reported as not loaded.
    EXPECT_EQ(fetch(server.url("/missing"), true).value, PageText::notLoaded(server.url("/missing")));
    // A fetch where no local server answers also ends as not loaded.
    EXPECT_EQ(fetch("http://127.0.0.1:9/closed", true).value, PageText::notLoaded("http://127.0.0.1:9/closed"));
}

} // namespace
