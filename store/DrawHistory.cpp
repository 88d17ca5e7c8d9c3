/*
 * Keeps a snapshot of the store (revision, game, draw count, weighted digest, newest issue and
 * number) and compares a fresh one against it to say whether draws were appended, edited or
 * replaced. look() is the path for changes within a game: it reads a new snapshot, classifies it,
 * drops the cached issue list and emits changed once; the timer calls it as well. setGame takes
 * its snapshot directly and announces Replaced only when the game differs.
 */
#include "store/DrawHistory.h"

#include "store/DrawStore.h"

#include <QTimer>

DrawHistory::DrawHistory(DrawStore& store, QObject* parent) : QObject(parent), m_store(store), m_watch(new QTimer(this))
{
    m_watch->setInterval(kWatchIntervalMs);
    connect(m_watch, &QTimer::timeout, this, [this] { look(); });
    try {
        // A store that cannot be read here leaves m_seen at its defaults, which look() then
        // compares against.
        m_seen = take();
    } catch (const std::exception&) {
    }
}

DrawHistory::~DrawHistory() = default;

Game DrawHistory::game() const
{
    return m_store.game();
}

void DrawHistory::setGame(Game game)
{
    if (game == m_store.game())
        return;
    m_store.setGame(game);
    try {
        m_seen = take();
    } catch (const std::exception&) {
        m_seen = {};
    }
    m_issues.reset();
    emit changed(Change::Replaced);
}

DrawHistory::Snapshot DrawHistory::take() const
{
    Snapshot now;
    now.revision = m_store.revision();
    now.game = m_store.game();
    const DrawStore::Digest all = m_store.digest();
    now.count = all.count;
    now.weighted = all.weighted;
    const auto newest = m_store.latestPoints(1);
    if (!newest.empty()) {
        now.newestIssue = newest.front().qs;
        now.newestNumber = newest.front().allNumber;
    }
    return now;
}

// Appended when everything seen before is still there as it was: the draws
// up to the issue that was newest add up as they did.
DrawHistory::Change DrawHistory::classify(const Snapshot& before, const Snapshot& after) const
{
    if (before.game != after.game)
        return Change::Replaced;
    if (before.count == 0)
        return after.count == 0 ? Change::Edited : Change::Replaced;
    // Example: 100 draws with newest 20050 before, 101 with newest still 20050 after means a draw
    // went in between, so Edited; only growth past the old newest issue is checked further.
    if (after.count <= before.count || after.newestIssue <= before.newestIssue)
        return Change::Edited;
    // The digest up to the old newest issue must match both count and weighted sum, so the earlier
    // draws are unchanged.
    const DrawStore::Digest seen = m_store.digest(before.newestIssue);
    return seen.count == before.count && seen.weighted == before.weighted ? Change::Appended : Change::Edited;
}

bool DrawHistory::look()
{
    try {
        // An unchanged revision and game means nothing needs reading.
        if (m_store.revision() == m_seen.revision && m_store.game() == m_seen.game)
            return false;
        const Snapshot now = take();
        const Change change = classify(m_seen, now);
        m_seen = now;
        // The cached issue list belonged to the old snapshot, so issues() reads it again.
        m_issues.reset();
        emit changed(change);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DrawHistory::watchOtherPrograms(bool on)
{
    if (on)
        m_watch->start();
    else
        m_watch->stop();
}

std::shared_ptr<const IssueList> DrawHistory::issues() const
{
    if (!m_issues) {
        auto list = std::make_shared<IssueList>(m_store.packedIssueList());
        m_issues = std::move(list);
    }
    return m_issues;
}

QString DrawHistory::newestIssue() const
{
    return m_seen.newestIssue;
}

QString DrawHistory::newestNumber() const
{
    return m_seen.newestNumber;
}

int DrawHistory::drawCount() const
{
    return m_seen.count;
}

DrawHistory& historyOf(DrawStore& store)
{
    if (!store.m_history)
        store.m_history = std::make_unique<DrawHistory>(store);
    return *store.m_history;
}
