/*
 * Tests DrawHistory, which watches a DrawStore and, on each look(), announces through its changed
 * signal whether the draws grew at the end (Appended), were otherwise altered (Edited), or were
 * replaced (Replaced, seen when an empty history gains draws and on a game switch). The fixture
 * creates an empty store file, opens one DrawStore on it, wraps it in a DrawHistory and records
 * every announced Change. The look() helper clears that record first, so each call sees only its
 * own announcement. Writes come from the same DrawStore or from a second DrawStore on the same
 * file, and both must be noticed.
 */
#include "store/DrawHistory.h"

#include "store/DrawStore.h"
#include "tests/support/TestDir.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <random>

namespace {

class DrawHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DrawStore::createEmpty(live));
        store = std::make_unique<DrawStore>(live);
        history = std::make_unique<DrawHistory>(*store);
        QObject::connect(history.get(), &DrawHistory::changed,
                         [this](DrawHistory::Change change) { announced.push_back(change); });
    }

    // One look: the change it announced, if any; never more than one.
    std::optional<DrawHistory::Change> look()
    {
        announced.clear();
        // The return value of look() says whether it announced, and the two must agree.
        const bool changed = history->look();
        EXPECT_EQ(changed, !announced.empty());
        EXPECT_LE(announced.size(), 1u);
        return announced.empty() ? std::nullopt : std::optional(announced.front());
    }

    QStringList stored(DrawStore& from) const
    {
        QStringList list;
        // Each draw as issue:number in the store's order, so a changed number shows as clearly as
        // an added or removed issue.
        for (const DrawRecord& r : from.allRecords())
            list << r.qs + QLatin1Char(':') + r.allNumber;
        return list;
    }

    TestDir dir;
    const QString live = dir.file(DrawStore::kFileName);
    std::unique_ptr<DrawStore> store;
    std::unique_ptr<DrawHistory> history;
    std::vector<DrawHistory::Change> announced;
};

TEST_F(DrawHistoryTest, SaysWhatChanged)
{
    using Change = DrawHistory::Change;
    EXPECT_EQ(look(), std::nullopt);
    store->appendNew("2025001", "123");
    EXPECT_EQ(look(), Change::Replaced) << "the first draws of an empty history";
    store->appendNew("2025002", "456");
    store->appendNew("2025003", "789");
    EXPECT_EQ(look(), Change::Appended);
    EXPECT_EQ(history->newestIssue(), "2025003");
    EXPECT_EQ(history->drawCount(), 3);
    EXPECT_EQ(look(), std::nullopt) << "announced once";
    store->changeNumber("2025003", "111");
    EXPECT_EQ(look(), Change::Edited);
    // Deleting a draw from the middle is Edited, though draws were removed.
    store->deleteIssue("2025002");
    EXPECT_EQ(look(), Change::Edited);
    store->appendNew("2025002", "456");
    EXPECT_EQ(look(), Change::Edited) << "a draw added before the newest";
    EXPECT_EQ(history->issues()->size(), 3);

    announced.clear();
    // Switching game announces Replaced at once, with no look, and the Ticai table starts empty.
    history->setGame(Game::Ticai);
    EXPECT_EQ(announced, std::vector{Change::Replaced});
    EXPECT_EQ(history->drawCount(), 0);
    EXPECT_EQ(look(), std::nullopt);
}

TEST_F(DrawHistoryTest, NoticesAnotherProgramsWrite)
{
    store->appendNew("2025001", "123");
    look();
    // A second connection on the same file: its writes reach the history only through the file.
    DrawStore other(live);
    other.appendNew("2025002", "456");
    EXPECT_EQ(look(), DrawHistory::Change::Appended);
    EXPECT_EQ(history->issues()->last(), "2025002");
    // Emptying the file is announced as Edited, not Replaced.
    other.deleteAll();
    EXPECT_EQ(look(), DrawHistory::Change::Edited);
    EXPECT_TRUE(history->issues()->isEmpty());
}

// Over random writes by this connection and another, some looked at after
// each write and some only after several: a look announces whenever the
// stored draws differ from those seen last, Appended exactly when what was
// seen is still there with draws after it, and the issue list it gives is the
// stored one.
TEST_F(DrawHistoryTest, AnnouncementsMatchTheStoredDrawsOverRandomWrites)
{
    // A fresh seed each run, printed with any failure so that run's sequence of writes can be
    // repeated.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    DrawStore other(live);
    QStringList seen = stored(*store);
    int next = 2025001;
    // A three-digit number with leading zeros, 000 to 999.
    auto number = [&] { return QString::asprintf("%03d", int(random() % 1000)); };
    for (int step = 0; step < 150; ++step) {
        // One write in three, on average, comes from the other connection.
        DrawStore& writer = random() % 3 == 0 ? other : *store;
        const auto draws = writer.allRecords();
        switch (random() % 5) {
        case 0:
        case 1: writer.appendNew(QString::number(next++), number()); break;
        case 2:
            if (!draws.empty())
                writer.deleteIssue(draws[random() % draws.size()].qs);
            break;
        case 3:
            if (!draws.empty())
                writer.changeNumber(draws[random() % draws.size()].qs, number());
            break;
        // Issues from 2024951 to 2025000, all below those cases 0 and 1 add, so such a write lands
        // before the newest draw.
        default: writer.appendNew(QString::number(2025000 - int(random() % 50)), number()); break;
        }
        if (random() % 3 == 0)
            continue; // several writes before the next look
        const QStringList now = stored(*store);
        const auto change = look();
        // A write that leaves the draws as they were may be announced too.
        ASSERT_TRUE(change.has_value() || now == seen) << "step " << step;
        if (change && !seen.isEmpty()) {
            // Appended exactly when the old list is a prefix of the new one and the new one is
            // longer.
            const bool appended = now.size() > seen.size() && now.mid(0, seen.size()) == seen;
            EXPECT_EQ(*change == DrawHistory::Change::Appended, appended) << "step " << step;
        }
        QStringList listed;
        const auto issues = history->issues();
        for (int i = 0; i < issues->size(); ++i)
            listed << issues->at(i);
        QStringList expected;
        for (const QString& draw : now)
            expected << draw.section(QLatin1Char(':'), 0, 0);
        EXPECT_EQ(listed, expected) << "step " << step;
        // Only states that were looked at become seen; writes on skipped steps fold into the next
        // look.
        seen = now;
    }
}

} // namespace
