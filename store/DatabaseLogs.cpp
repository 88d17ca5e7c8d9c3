// A log left beside a database file (-wal, a hot -journal) is replayed into
// the file by the first connection that opens it, and the engine cannot tell
// whether the log was written for this file: one carried over from another
// copy of the history, or an older one of the same file, overwrites healthy
// pages. So the first connection replays the logs into a copy beside the file
// and proves the result there; a log that fails is renamed aside, never
// replayed into the file itself.
#include "store/Database.h"
#include "store/FileReplace.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

QMutex connectionsMutex;
QHash<QString, int>& connections()
{
    static QHash<QString, int> open;
    return open;
}

const char* const kLogSuffixes[] = {"-journal", "-wal"};

// Copies the whole file; returns 0 or the system's error number.
int copyFile(const QString& from, const QString& to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        for (ssize_t done = 0; done < got && error == 0;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno != EINTR)
                error = errno;
            else if (put > 0)
                done += put;
        }
        if (error)
            break;
    }
    ::close(in);
    if (::close(out) != 0 && error == 0)
        error = errno;
    return error;
}

// The copy the logs are tried on, named as a leftover of ours so a killed
// check leaves nothing the next start does not clear away.
class Trial
{
public:
    explicit Trial(const QString& path) : m_path(siblingTempPath(path, "tmp")) {}
    ~Trial() { removeWithSideFiles(m_path); }
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;
    const QString& path() const { return m_path; }

    // Copies `from` to the trial's name + `suffix`; throws when it cannot.
    void copy(const QString& from, const char* suffix = "") const
    {
        const QString to = m_path + QLatin1String(suffix);
        const int error = copyFile(from, to);
        if (error == 0)
            return;
        QFile::remove(to);
        throw DatabaseError(
            QStringLiteral("无法检查数据文件旁的日志：%1").arg(storageErrorText(SQLITE_IOERR, error, from, {})),
            error == ENOSPC || error == EDQUOT);
    }

private:
    QString m_path;
};

struct Identity
{
    int application = 0;
    int writes = 0;
};

Identity identityOf(const Database& db)
{
    Identity identity;
    Statement application(db, QStringLiteral("pragma application_id"));
    identity.application = application.step() ? application.integer(0) : 0;
    Statement writes(db, QStringLiteral("pragma user_version"));
    identity.writes = writes.step() ? writes.integer(0) : 0;
    return identity;
}

// An unused name that says why the log is no longer beside the file.
QString asideName(const QString& log)
{
    const QString base = log + QStringLiteral(".不属于本文件-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

bool passesQuickCheck(const Database& db)
{
    Statement check(db, QStringLiteral("pragma quick_check"));
    return check.step() && check.text(0) == QLatin1String("ok");
}

} // namespace

void Database::countConnection(const QString& canonicalPath, int delta)
{
    const QMutexLocker lock(&connectionsMutex);
    int& count = connections()[canonicalPath];
    count += delta;
    if (count <= 0)
        connections().remove(canonicalPath);
}

bool Database::connectedHere(const QString& canonicalPath)
{
    const QMutexLocker lock(&connectionsMutex);
    return connections().value(canonicalPath) > 0;
}

QString Database::setAsideStrayLogs(const QString& path, const QString& key, const Proof& prove)
{
    const QFileInfo file(path);
    std::vector<const char*> logs;
    for (const char* suffix : kLogSuffixes) {
        const QFileInfo log(path + QLatin1String(suffix));
        if (log.isFile() && log.size() > 0)
            logs.push_back(suffix);
    }
    // Nothing to replay; a file nobody can write is read as it stands; a log
    // another connection has open is that connection's own.
    if (logs.empty() || !file.isFile() || file.size() == 0 || !file.isWritable())
        return {};
    if (connectedHere(file.canonicalFilePath()) || lockedByAnyone(path))
        return {};

    // The file as it stands, read before any log is: its identity, and
    // whether it is whole on its own (a checkpoint cut short leaves it not).
    Trial plain(path);
    plain.copy(path);
    std::unique_ptr<Database> before;
    std::optional<Identity> own;
    try {
        before.reset(new Database(plain.path(), key, Mode::OpenExisting, Unguarded{true}));
        own = identityOf(*before);
        if (!passesQuickCheck(*before))
            before.reset();
        else if (prove)
            prove(*before, nullptr);
    } catch (const DatabaseError&) {
        before.reset();
    }
    if (own && own->application != 0 && own->application != kApplicationId)
        throw DatabaseError(QStringLiteral("数据文件不是本程序的数据文件：%1").arg(path));

    // True when the file replayed with `tried` is whole and keeps the file's identity, its count
    // of writes and what `prove` asks.
    const auto proven = [&](const std::vector<const char*>& tried) {
        Trial trial(path);
        trial.copy(path);
        for (const char* suffix : tried)
            trial.copy(path + QLatin1String(suffix), suffix);
        try {
            const Database replayed(trial.path(), key, Mode::OpenExisting, Unguarded{});
            const Identity after = identityOf(replayed);
            const bool sameFile =
                after.application == kApplicationId || (after.application == 0 && (!own || own->application == 0));
            if (!passesQuickCheck(replayed) || !sameFile || (own && after.writes < own->writes))
                return false;
            if (prove)
                prove(replayed, before.get());
            return true;
        } catch (const DatabaseError& error) {
            if (error.diskFull())
                throw;
            return false;
        }
    };
    // All the logs, else the one that proves on its own (a file's own -wal
    // beside another's -journal); the rest go aside.
    std::vector<const char*> kept;
    if (proven(logs))
        return {};
    for (const char* suffix : logs)
        if (logs.size() > 1 && kept.empty() && proven({suffix}))
            kept.push_back(suffix);
    // A file that is not whole without its logs either is not the logs'
    // doing: it opens as before, and says what is wrong with it.
    if (kept.empty() && !before)
        return {};

    QStringList aside;
    for (const char* suffix : logs) {
        if (!kept.empty() && kept.front() == suffix)
            continue;
        const QString log = path + QLatin1String(suffix);
        const QString name = asideName(log);
        if (std::rename(QFile::encodeName(log).constData(), QFile::encodeName(name).constData()) == 0)
            aside << name;
        else if (QFileInfo::exists(log)) // not one another program opening the file at once moved first
            throw DatabaseError(QStringLiteral("数据文件旁的日志与它不符，但无法移开：%1").arg(log));
    }
    if (aside.isEmpty())
        return {};
    // The log's index, rebuilt by the next connection.
    if (kept.empty())
        QFile::remove(path + QLatin1String("-shm"));
    syncFolder(path);
    return QStringLiteral("数据文件 %1 旁的日志与它不符（重放它会损坏历史数据，或去掉其中已有的开奖数据），"
                          "所以没有使用：日志已改名为 %2")
        .arg(path, aside.join(QStringLiteral("、")));
}
