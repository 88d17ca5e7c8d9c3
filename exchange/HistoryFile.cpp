#include "exchange/HistoryFile.h"

#include "exchange/DrawText.h"
#include "exchange/WorkbookReader.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a path that is no regular file names, for the message.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("是文件夹");
    if (S_ISFIFO(mode))
        return QStringLiteral("是命名管道");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("是设备");
    if (S_ISSOCK(mode))
        return QStringLiteral("是套接字");
    return QStringLiteral("类型未知");
}

QString openProblem(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("文件不存在");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有读取权限");
    case ENAMETOOLONG:
        return QStringLiteral("路径太长，系统不接受");
    case ELOOP:
        return QStringLiteral("链接层数太多");
    default:
        return QString::fromLocal8Bit(strerror(error));
    }
}

} // namespace

ImportFile readImportFile(const QString& path, Game game)
{
    // Opened without waiting (a named pipe would wait for a writer) and
    // looked at before anything is read: a pipe or a device such as
    // /dev/zero is no history, whatever it would give.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw ImportFileError(QStringLiteral("无法打开文件 %1：%2").arg(path, openProblem(error)));
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const QString kind = kindOf(info.st_mode);
        ::close(fd);
        throw ImportFileError(QStringLiteral("%1 不是普通文件（%2），没有读取。").arg(path, kind));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw ImportFileError(QStringLiteral("无法打开文件 %1：%2").arg(path, file.errorString()));
    }
    if (file.size() > ImportLimits::kTextFileBytes)
        throw ImportFileError(QStringLiteral("文件 %1 超过%2 MB，不是开奖数据文件，没有读取。")
                                  .arg(path)
                                  .arg(ImportLimits::kTextFileBytes >> 20));
    QByteArray bytes = file.read(ImportLimits::kTextFileBytes + 1);
    if (isZipArchive(bytes) || path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        try {
            return readWorkbookDraws(bytes, game);
        } catch (const ImportFileError& error) {
            throw ImportFileError(QStringLiteral("无法读取工作簿 %1：%2").arg(path, error.text()));
        }
    }
    // The bytes go once decoded: a file at the size limit is held once, as text.
    QString text = decodeText(bytes);
    bytes = QByteArray();
    ImportFile read = readDrawText(text, game);
    if (!read.refusal.isEmpty())
        throw ImportFileError(QStringLiteral("无法导入文件 %1：%2").arg(path, read.refusal));
    return read;
}
