/*
 * Checks the store's range statistics against reference queries. writeHistory puts a history
 * straight into the fucai table, filling only issue, number, digit sum and span. Each statistic
 * computed in one statement, and the single pass rangeStatistics makes over issueNumbers, must
 * equal the answer of reference code that runs one statement per candidate value. Ranges are a
 * first and a last issue, and the random test covers full, partial, open-ended, single-issue and
 * inverted ranges.
 */
#include "core/DrawRecord.h"
#include "core/Myfunction.h"
#include "core/RangeStatistics.h"
#include "store/Database.h"
#include "store/DrawStore.h"
#include "tests/reference/PerCandidateQueries.h"
#include "tests/reference/RangeQueries.h"
#include "tests/reference/ReferenceStatistics.h"
#include "tests/support/TestDir.h"

#include <QSet>
#include <memory>
#include <random>

namespace {

struct Draw
{
    QString qs, number;
};

// The analysis columns of a history, written in one transaction: a few
// hundred draws in a blink.
void writeHistory(const QString& path, const std::vector<Draw>& draws)
{
    // Opens the file with the store's key and inserts every draw in one transaction; only these
    // four columns are written.
    Database db(path, DrawStore::kKey);
    Transaction transaction(db);
    Statement insert(db, QStringLiteral("insert into fucai (qs, AllNumber, Asum, kuadu) values (?, ?, ?, ?)"));
    for (const Draw& d : draws) {
        int sum = 0;
        for (QChar c : d.number)
            sum += DigitValue(c);
        insert.bind(1, d.qs).bind(2, d.number).bind(3, sum).bind(4, SpanOf(d.number).toInt());
        insert.step();
        // Resetting lets the same prepared statement take the next draw's values.
        insert.reset();
    }
    transaction.commit();
}

class DrawStoreAnalysisTest : public ::testing::Test
{
protected:
    void open(const std::vector<Draw>& draws)
    {
        // createEmpty first, so the file has both tables and their indexes, then the rows go in
        // before DrawStore opens the file.
        ASSERT_TRUE(DrawStore::createEmpty(path));
        writeHistory(path, draws);
        store = std::make_unique<DrawStore>(path);
    }

    TestDir dir;
    const QString path = dir.file(DrawStore::kFileName);
    std::unique_ptr<DrawStore> store;
};

// One random history, every range shape: each statistic read in one
// statement equals, row for row, the answer of one statement per candidate.
TEST_F(DrawStoreAnalysisTest, OneStatementEqualsOneStatementPerCandidate)
{
    // A fixed seed, so the history is the same on every run.
    std::mt19937 random(20261210);
    std::vector<Draw> draws;
    // 800 draws, issues 2025001 to 2025800, each with a random three-digit number.
    for (int i = 0; i < 800; ++i)
        draws.push_back({QStringLiteral("2025%1").arg(i + 1, 3, 10, QLatin1Char('0')),
                         QStringLiteral("%1").arg(random() % 1000, 3, 10, QLatin1Char('0'))});
    open(draws);
    // Full range, a middle range, an empty start, an inverted range, a single issue and an empty
    // end.
    const std::pair<QString, QString> ranges[] = {
        {draws.front().qs, draws.back().qs},   {"2025100", "2025350"}, {"", "2025040"},
        {"2025500", "2025100"} /* inverted */, {"2025777", "2025777"}, {"2025100", ""}};
    // A separate connection for the reference queries, which take the table name and the range
    // directly.
    const Database reference(path, DrawStore::kKey);
    const QString table = store->table();
    for (const auto& [first, last] : ranges) {
        SCOPED_TRACE((first + ".." + last).toStdString());
        EXPECT_EQ(SumsNeverDrawn(drawnSums(reference, table, first, last)),
                  sumsNeverDrawnPerCandidate(reference, table, first, last));
        EXPECT_EQ(NumbersNeverDrawn(drawnNumbers(reference, table, first, last)),
                  numbersNeverDrawnPerCandidate(reference, table, first, last));
        EXPECT_EQ(digitDrawCounts(reference, table, first, last), digitDrawCountsPerCandidate(reference, table, first, last));
        EXPECT_EQ(RepeatedNumbers(store->issueNumbers(first, last)),
                  repeatedNumbersPerCandidate(reference, table, first, last));
        // The one pass over the range's numbers gives the same six statistics.
        const RangeStatistics once = rangeStatistics(store->issueNumbers(first, last));
        EXPECT_EQ(once.sumsNeverDrawn, SumsNeverDrawn(drawnSums(reference, table, first, last)));
        EXPECT_EQ(once.numbersNeverDrawn, NumbersNeverDrawn(drawnNumbers(reference, table, first, last)));
        EXPECT_EQ(once.digitCounts, digitDrawCounts(reference, table, first, last));
        // Frequencies are compared over every value, 0 to kLargestSum for sums and 0 to 9 for
        // spans.
        EXPECT_EQ(once.sums, EveryValue(sumFrequency(reference, table, first, last), 0, kLargestSum));
        EXPECT_EQ(once.spans, EveryValue(spanFrequency(reference, table, first, last), 0, 9));
        // The counts of the repeat rows must add up to the number of draws RepeatedNumbers lists.
        int repeated = 0;
        for (const NumberRepeat& row : once.repeats)
            repeated += row.count;
        EXPECT_EQ(size_t(repeated), RepeatedNumbers(store->issueNumbers(first, last)).size());
    }
    // The full range repeats numbers; the comparison is not between two empty lists.
    EXPECT_GT(repeatedNumbersPerCandidate(reference, table, draws.front().qs, draws.back().qs).size(), 100u);
}

TEST_F(DrawStoreAnalysisTest, RepeatedNumbersKeepToTheRange)
{
    open({{"2025001", "123"}, {"2025002", "123"}, {"2025003", "456"}, {"2025004", "123"}});
    // Only 2025001 and 2025002 hold 123 inside the range, each with a count of 2; the 123 of
    // 2025004 lies outside it and is not counted.
    const std::vector<RepeatedDraw> expected{{"2025001", "123", 2}, {"2025002", "123", 2}};
    EXPECT_EQ(RepeatedNumbers(store->issueNumbers("2025001", "2025003")), expected);
}

TEST_F(DrawStoreAnalysisTest, FrequenciesAndRowsOfARange)
{
    open({{"2025001", "112"}, {"2025002", "990"}, {"2025003", "550"}, {"2025004", "000"}});
    const Database reference(path, DrawStore::kKey);
    const QString table = store->table();
    // 112 counts 1 for digit 1 and 1 for digit 2: a digit counts once per draw, however often it
    // appears in it.
    EXPECT_EQ(digitDrawCounts(reference, table, "2025001", "2025001"), (std::array{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sumFrequency(reference, table, "2025001", "2025004"),
              (std::vector<ValueCount>{{0, 1}, {4, 1}, {10, 1}, {18, 1}}));
    EXPECT_EQ(spanFrequency(reference, table, "", "2025004"),
              (std::vector<ValueCount>{{0, 1}, {1, 1}, {5, 1}, {9, 1}}));
    EXPECT_EQ(store->issueNumbers("2025002", "2025003"),
              (std::vector<IssueNumber>{{"2025002", "990"}, {"2025003", "550"}}));
    // An end past the last issue simply stops at 2025004.
    EXPECT_EQ(store->issueSpans("2025003", "2025009"), (std::vector<IssueValue>{{"2025003", 5}, {"2025004", 0}}));
    // An inverted range selects nothing.
    EXPECT_TRUE(store->issueNumbers("2025004", "2025001").empty());
    EXPECT_EQ(digitDrawCounts(reference, table, "2025004", "2025001"), (std::array<int, 10>{}));
    // No sum is drawn in an empty range, so all 28 sums from 0 to 27 are never drawn.
    EXPECT_EQ(SumsNeverDrawn(drawnSums(reference, table, "2025004", "2025001")).size(), 28u);
}

} // namespace
