#pragma once

// The active game's draw history as every window follows it. Whatever
// changes the stored draws — an entry, a deletion, 修改号码, an import, a
// download, a restore, 统一期号, a switch of game, or another program
// writing the same file — is announced once by `changed`, saying what
// changed. A command of this program calls `look()` after it writes, so its
// windows follow at once; a timer looks for other programs' writes.

#include "core/Game.h"
#include "core/IssueList.h"

#include <QObject>
#include <QString>
#include <memory>

class DrawStore;
class QTimer;

class DrawHistory : public QObject
{
    Q_OBJECT
public:
    enum class Change
    {
        Appended, // draws added after the newest: what was shown before is still right
        Edited,   // a draw removed or changed, or draws added in between
        Replaced, // another game, or a history that is not the one before
    };
    Q_ENUM(Change)

    // How often another program's write is looked for: one cheap read of the
    // file's change counter, so a second costs nothing noticeable.
    static constexpr int kWatchIntervalMs = 1000;

    explicit DrawHistory(DrawStore& store, QObject* parent = nullptr);
    ~DrawHistory() override;

    DrawStore& store() const { return m_store; }
    Game game() const;
    // Switches the game every window shows; announces Replaced when it differs.
    void setGame(Game game);

    // Announces a change of the stored draws since the last look, once;
    // false when nothing changed. Never throws: a store that cannot be read
    // is reported by the command that reads it.
    bool look();
    // Starts or stops looking for other programs' writes on a timer.
    void watchOtherPrograms(bool on);

    // The issues of the active game in order, read once per change and
    // shared by every window's range lists.
    std::shared_ptr<const IssueList> issues() const;
    // The newest stored issue and its number; empty for an empty history.
    QString newestIssue() const;
    QString newestNumber() const;
    int drawCount() const;

signals:
    void changed(DrawHistory::Change change);

private:
    struct Snapshot
    {
        quint64 revision = 0;
        Game game = Game::Fucai;
        int count = 0;
        int weighted = 0; // DrawStore::Digest of every draw
        QString newestIssue;
        QString newestNumber;
    };
    Snapshot take() const;
    Change classify(const Snapshot& before, const Snapshot& after) const;

    DrawStore& m_store;
    Snapshot m_seen;
    mutable std::shared_ptr<const IssueList> m_issues; // of m_seen, read when first asked
    QTimer* m_watch;
};

// The history of `store`, made when first asked and kept as long as the store.
DrawHistory& historyOf(DrawStore& store);
