/*
 * Builds the Chinese messages shown when a download yields nothing to enter, or when the helper
 * program fails. Each message ends with the page address, or names the helper program. `sizeText`
 * formats the limits that `tooLong` and `overDecompressionLimit` report.
 */
#include "exchange/PageText.h"

namespace {

// Formats a limit for display. A limit of 1 MiB or more shows as whole MB, with the remainder
// dropped, so 1572864 gives "1 MB". A smaller limit shows as its exact count, in bytes or in
// characters depending on `bytes`; 5000 with `bytes` false gives "5000 字".
QString sizeText(qsizetype limit, bool bytes)
{
    return limit >= (qsizetype(1) << 20) ? QStringLiteral("%1 MB").arg(limit >> 20)
                                         : QStringLiteral("%1 %2").arg(limit).arg(bytes ? "字节" : "字");
}

} // namespace

namespace PageText {

QString noDraws(const QString& address)
{
    return QStringLiteral("页面中没有找到开奖数据：") + address;
}

QString notLoaded(const QString& address)
{
    return QStringLiteral("网页无法打开，请检查网络连接和下载地址：") + address;
}

QString crashed(const QString& address)
{
    return QStringLiteral("网页进程意外结束，已放弃下载：") + address;
}

QString timedOut(const QString& address, int seconds)
{
    // The address is substituted last, so any "%" it contains is never taken as a placeholder.
    return QStringLiteral("网页在%1秒内没有加载完成，已放弃下载：%2").arg(seconds).arg(address);
}

QString tooLong(const QString& address, qsizetype limit, bool bytes)
{
    const QString size = sizeText(limit, bytes);
    // The two-argument `arg` fills %1 and %2 in a single pass, so a "%1" inside the address stays
    // as written.
    return QStringLiteral("页面文字超过%1，不是开奖结果页面，没有读取：%2").arg(size, address);
}

QString cut(const QString& address, const QString& how)
{
    return QStringLiteral("下载的内容不完整（%1），没有导入任何数据：%2").arg(how, address);
}

QString overDecompressionLimit(const QString& address, qsizetype limit)
{
    // The decompression limit is always a byte count.
    return QStringLiteral("压缩的回答解压后超过%1的解压上限，不是开奖数据，已放弃下载：%2")
        .arg(sizeText(limit, true), address);
}

QString badCompression(const QString& address, const QString& how)
{
    return QStringLiteral("下载的压缩数据有误（%1），没有导入任何数据：%2").arg(how, address);
}

QString badRedirect(const QString& address)
{
    return QStringLiteral("网页转向了 http 或 https 以外的地址，已放弃下载：") + address;
}

QString tooManyRedirects(const QString& address)
{
    return QStringLiteral("网页转向超过10次，已放弃下载：") + address;
}

QString helperMissing(const QString& program)
{
    return QStringLiteral("无法启动网页下载程序 %1，请重新安装本软件。").arg(program);
}

QString helperEnded(const QString& address, const QString& how)
{
    return QStringLiteral("网页下载程序意外结束（%1），已放弃下载：%2").arg(how, address);
}

QString helperMalformed(const QString& address, const QString& problem)
{
    return QStringLiteral("网页下载程序的回答无法识别（%1），已放弃下载：%2").arg(problem, address);
}

QString tooMuchMemory(const QString& address, qint64 limitBytes)
{
    // The limit is shown in whole MB, rounded down by the shift.
    return QStringLiteral("网页占用内存超过%1 MB，已放弃下载：%2").arg(limitBytes >> 20).arg(address);
}

} // namespace PageText
