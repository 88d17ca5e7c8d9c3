/*
 * Fetches one URL as text and reports exactly one of textRead, isPage or failed. It follows
 * redirects itself and keeps the body within a byte limit. start resets state and arms a deadline,
 * and request issues a GET whose metaDataChanged, readyRead and finished signals drive
 * headersArrived, bytesArrived and replyFinished. In probe mode the first real headers decide: a
 * content type that is not text drops the reply and emits isPage, so the caller can render the
 * page instead. Bodies pass through AnswerBody, which inflates and checks them. drop detaches and
 * aborts the current reply on every ending path.
 */
#include "web/TextFetch.h"

#include "exchange/AnswerBody.h"
#include "exchange/DownloadList.h"
#include "exchange/ImportFile.h"
#include "exchange/PageText.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

namespace {

// Some result sites answer only what looks like a desktop browser.
const QByteArray kUserAgent =
    "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/108.0.0.0 Safari/537.36";

} // namespace

TextFetch::TextFetch(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent), m_network(network), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    // Milliseconds are rounded up to whole seconds for the message: 1500 gives 2, and 2000 gives
    // 2.
    connect(m_deadline, &QTimer::timeout, this,
            [this] { fail(PageText::timedOut(address(), (m_withinMs + 999) / 1000)); });
}

TextFetch::~TextFetch()
{
    drop();
}

bool TextFetch::isTextType(const QByteArray& contentType)
{
    // Only the media type before the first ';' counts, lower-cased and trimmed: "Text/Plain;
    // charset=utf-8" becomes "text/plain".
    const QByteArray type = contentType.split(';').value(0).trimmed().toLower();
    return type == "text/plain" || type == "text/csv" || type == "application/csv" || type == "application/json" ||
           type == "text/json" || type == "text/x-json" || (type.startsWith("application/") && type.endsWith("+json"));
}

bool TextFetch::namesTextFile(const QUrl& url)
{
    // Only the lower-cased path is judged, so a query string after ".TXT" does not stop a match.
    const QString path = url.path().toLower();
    return path.endsWith(QLatin1String(".txt")) || path.endsWith(QLatin1String(".csv")) ||
           path.endsWith(QLatin1String(".json"));
}

QString TextFetch::decode(const QByteArray& bytes, const QByteArray& contentType)
{
    const qsizetype at = contentType.toLower().indexOf("charset=");
    if (at >= 0) {
        // The value runs from after "charset=" up to the next ';', with quotes removed:
        // `charset="utf-8"` gives utf-8. An unknown name or a missing charset falls through to
        // decodeText on the raw bytes.
        const QByteArray charset = contentType.mid(at + 8).split(';').value(0).trimmed().replace('"', "");
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return decodeText(bytes);
}

void TextFetch::start(const QUrl& url, bool probe, qsizetype byteLimit, int withinMs)
{
    drop();
    m_url = url;
    m_probe = probe;
    // A fetch that is not a probe counts as already decided, so its headers never lead to isPage.
    m_decided = !probe;
    m_limit = byteLimit;
    m_withinMs = withinMs;
    m_redirects = 0;
    request(url);
    // The deadline covers the whole fetch, redirects included, because request does not restart
    // it.
    m_deadline->start(withinMs);
}

// Redirects are followed here, not by Qt: each target is looked at before it is asked for.
void TextFetch::request(const QUrl& url)
{
    // Each request, a redirect target included, starts with no body and no content type.
    m_body.reset();
    m_type.clear();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
    // Asked for by name, a compressed answer comes as it was sent and is
    // inflated here: its end and check tell a cut answer from a whole one,
    // which Qt's own inflating does not.
    request.setRawHeader("Accept-Encoding", AnswerBody::accepted());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &TextFetch::headersArrived);
    connect(m_reply, &QNetworkReply::readyRead, this, &TextFetch::bytesArrived);
    connect(m_reply, &QNetworkReply::finished, this, &TextFetch::replyFinished);
}

bool TextFetch::redirecting() const
{
    // Only a 3xx status that also carries a target counts as a redirect.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 300 && status < 400 && m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
}

void TextFetch::headersArrived()
{
    if (!m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Before any headers the status attribute is invalid and reads as 0.
    if (status < 200 || redirecting())
        return; // no answer yet, or a redirect's own headers
    m_type = m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // An error status fails at once, before any body is read.
    if (status >= 400) {
        fail(PageText::notLoaded(address()));
        return;
    }
    if (!m_decided) {
        m_decided = true;
        if (!isTextType(m_type)) {
            drop();
            emit isPage();
            return;
        }
    }
    // A length announced over the limit is refused before any of it comes.
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    // A missing Content-Length reads as 0, so only a length that is actually announced is checked
    // here.
    if (announced > m_limit) {
        fail(PageText::tooLong(address(), m_limit, true));
        return;
    }
    // The body is created once per reply, from that reply's Content-Encoding, even if
    // metaDataChanged fires again.
    if (!m_body)
        m_body = std::make_unique<AnswerBody>(m_reply->rawHeader("Content-Encoding"), m_limit);
    if (m_body->state() == AnswerBody::State::UnknownCoding)
        fail(PageText::badCompression(address(),
                                      QStringLiteral("压缩方式“%1”无法识别")
                                          .arg(QString::fromLatin1(m_reply->rawHeader("Content-Encoding").left(40)))));
}

// Why a body was refused, as the message says it.
QString TextFetch::refusal(int state) const
{
    switch (AnswerBody::State(state)) {
    case AnswerBody::State::TooLong:
        // For a compressed body the limit applies to the inflated size, and the message names the
        // decompression limit.
        return m_body->compressed() ? PageText::overDecompressionLimit(address(), m_limit)
                                    : PageText::tooLong(address(), m_limit, true);
    case AnswerBody::State::Damaged:
        return PageText::badCompression(address(), QStringLiteral("数据或校验码错误"));
    case AnswerBody::State::Cut:
        return PageText::cut(address(), QStringLiteral("压缩数据没有结尾"));
    default:
        return PageText::notLoaded(address());
    }
}

void TextFetch::bytesArrived()
{
    if (!m_reply)
        return;
    // A redirect's body is read and discarded so it is not kept in the reply's buffer.
    if (redirecting()) {
        m_reply->readAll(); // a redirect's own body
        return;
    }
    // Bytes can be handled before the headers were looked at, so headersArrived runs first for the
    // probe decision and the body. It may drop or fail the reply, hence the checks of m_reply.
    if (!m_decided)
        headersArrived();
    if (!m_reply)
        return;
    if (!m_body) {
        headersArrived();
        if (!m_reply || !m_body)
            return;
    }
    // In pieces: what is held at once stays near the limit.
    while (m_reply && m_reply->bytesAvailable() > 0) {
        // Reading in 64 KiB pieces lets AnswerBody refuse an over-long body before all of it is
        // held.
        if (!m_body->add(m_reply->read(64 * 1024))) {
            fail(refusal(int(m_body->state())));
            return;
        }
    }
}

void TextFetch::replyFinished()
{
    if (!m_reply)
        return;
    if (redirecting()) {
        // A relative target is resolved against the reply's own URL.
        const QUrl target =
            m_reply->url().resolved(m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        if (!isWebScheme(target)) {
            fail(PageText::badRedirect(address()));
            return;
        }
        // Every hop is counted, and one more than kMostRedirects fails.
        if (++m_redirects > kMostRedirects) {
            fail(PageText::tooManyRedirects(address()));
            return;
        }
        // The finished reply is detached before request replaces m_reply, and it is deleted later
        // because this runs inside its own finished signal.
        QNetworkReply* done = m_reply;
        m_reply = nullptr;
        m_body.reset();
        done->disconnect(this);
        done->deleteLater();
        request(target);
        return;
    }
    // OperationCanceledError, as an abort reports, gives notLoaded even after the body began.
    const QNetworkReply::NetworkError error = m_reply->error();
    if (error != QNetworkReply::NoError) {
        // Once the answer has begun, an error is a cut answer (shorter than its length, the connection gone).
        fail(m_body && error != QNetworkReply::OperationCanceledError
                 ? PageText::cut(address(), QStringLiteral("连接提前断开"))
                 : PageText::notLoaded(address()));
        return;
    }
    // Bytes still buffered are read first; if the headers never produced a body, the answer was
    // never usable.
    bytesArrived();
    if (!m_reply)
        return;
    if (!m_body)
        headersArrived();
    if (!m_reply)
        return;
    if (!m_body) {
        fail(PageText::notLoaded(address()));
        return;
    }
    // finish lets AnswerBody check that a compressed stream ended and its check matched; any state
    // but Whole is refused with its reason.
    if (const AnswerBody::State state = m_body->finish(); state != AnswerBody::State::Whole) {
        fail(refusal(int(state)));
        return;
    }
    // The bytes are taken before the body is reset, since the reset destroys them.
    const QByteArray bytes = m_body->take();
    drop();
    m_body.reset();
    emit textRead(decode(bytes, m_type));
}

void TextFetch::fail(const QString& message)
{
    drop();
    m_body.reset();
    emit failed(message);
}

void TextFetch::abort()
{
    drop();
    m_body.reset();
}

void TextFetch::drop()
{
    m_deadline->stop();
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // Disconnecting before abort keeps the reply's final signals away from replyFinished.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}
