/*
 * Checks that resolveRange turns each kind of RangeChoice (the newest N, all, or between two
 * issues) into RangeBounds of stored issues, and that movedRangeText gives text exactly when the
 * bounds moved. A fixed table covers each kind, including ends that fall on removed issues. A
 * randomized sweep over 300 generated histories checks the same rules as invariants, and it prints
 * its seed so a failing run can be repeated.
 */
#include "core/IssueList.h"
#include "core/RangeChoice.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Issues are appended in the order given, and the tests pass them ascending, as the range lookups
// expect.
IssueList listOf(std::initializer_list<const char*> issues)
{
    IssueList list;
    for (const char* issue : issues)
        list.append(QString::fromLatin1(issue));
    return list;
}

struct Case
{
    const char* name;
    RangeChoice choice;
    const char* first;
    const char* last;
    bool moved;
};

TEST(RangeChoiceTest, ResolvesEachKindOfChoice)
{
    // 2025212 is missing from this history, so choices that name it show an end moving to the
    // neighbouring stored issue.
    const IssueList issues = listOf({"2025210", "2025211", "2025213", "2025214", "2025215"});
    // In "nothing left between", no issue lies inside 2025212..2025212, so both ends fall back to
    // the stored issue before it, 2025211, and the range counts as moved.
    const Case cases[] = {
        {"newest two", RangeChoice::newest(2), "2025214", "2025215", false},
        {"newest past the history", RangeChoice::newest(40), "2025210", "2025215", false},
        {"newest zero is the newest draw", RangeChoice::newest(0), "2025215", "2025215", false},
        {"all", RangeChoice::all(), "2025210", "2025215", false},
        {"two stored issues", RangeChoice::between("2025211", "2025214"), "2025211", "2025214", false},
        {"a removed start moves forward", RangeChoice::between("2025212", "2025214"), "2025213", "2025214", true},
        {"a removed end moves back", RangeChoice::between("2025210", "2025212"), "2025210", "2025211", true},
        {"an end past the newest moves back", RangeChoice::between("2025213", "2025220"), "2025213", "2025215", true},
        {"nothing left between", RangeChoice::between("2025212", "2025212"), "2025211", "2025211", true},
        {"open start", RangeChoice::between("", "2025213"), "2025210", "2025213", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RangeBounds bounds = resolveRange(issues, c.choice);
        EXPECT_EQ(bounds.first, QString::fromLatin1(c.first));
        EXPECT_EQ(bounds.last, QString::fromLatin1(c.last));
        EXPECT_EQ(bounds.moved, c.moved);
        // The text is empty exactly when the bounds did not move.
        EXPECT_EQ(movedRangeText(c.choice, bounds).isEmpty(), !c.moved);
    }
    // An empty history gives empty bounds, even for a count larger than zero.
    EXPECT_TRUE(resolveRange(IssueList{}, RangeChoice::newest(30)).last.isEmpty());
}

// Over random histories and choices: the bounds are stored issues in order;
// the newest N are exactly min(N, size) draws ending at the newest; a range
// between two issues never reaches outside what was chosen unless nothing is
// left inside, and says it moved exactly when an end differs.
TEST(RangeChoiceTest, BoundsHoldOverRandomHistories)
{
    // A fresh seed each run widens coverage, and the trace prints it with any failure.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    for (int round = 0; round < 300; ++round) {
        IssueList issues;
        int issue = 2025001;
        // Sizes run from 0 to 39, so empty histories are included.
        const int size = int(random() % 40);
        for (int i = 0; i < size; ++i) {
            // Steps of 1 to 3 leave gaps. Every issue stays seven digits, at most 2025001 + 39·3 =
            // 2025118, so string order matches numeric order.
            issue += 1 + int(random() % 3);
            issues.append(QString::number(issue));
        }
        // Picks fall in 2025000..2025000+2·size+9, which can land before, inside, after or between
        // the stored issues. The modulus is at least 10, never zero.
        auto any = [&] { return QString::number(2025000 + int(random() % (size * 2 + 10))); };
        RangeChoice choice;
        switch (random() % 3) {
        // Counts run from -2 to 47, covering negative, zero and past-the-history counts.
        case 0: choice = RangeChoice::newest(int(random() % 50) - 2); break;
        case 1: choice = RangeChoice::all(); break;
        default: {
            QString a = any(), b = any();
            // Swapping keeps the start no later than the end. This is lexicographic, but it is
            // valid here because every issue has seven digits.
            if (b < a)
                std::swap(a, b);
            choice = RangeChoice::between(a, b);
        }
        }
        const RangeBounds bounds = resolveRange(issues, choice);
        if (size == 0) {
            EXPECT_TRUE(bounds.first.isEmpty() && bounds.last.isEmpty());
            continue;
        }
        // indexOf returns -1 for an issue that is not stored. The two asserts prove both ends are
        // stored and in order.
        const int first = issues.indexOf(bounds.first), last = issues.indexOf(bounds.last);
        ASSERT_GE(first, 0);
        ASSERT_LE(first, last);
        if (choice.kind == RangeChoice::Kind::Newest) {
            EXPECT_EQ(last, size - 1);
            // For example, a count of -2 over 5 issues clamps to 1, the newest draw alone, and a
            // count of 40 clamps to 5.
            EXPECT_EQ(last - first + 1, std::clamp(choice.count, 1, size));
        } else if (choice.kind == RangeChoice::Kind::Between) {
            // lowerBound finds the first stored issue not before the chosen start. The choice has
            // something inside only if that issue exists and is no later than the chosen end.
            const bool inside = issues.lowerBound(choice.first) < size &&
                                issues.at(issues.lowerBound(choice.first)) <= choice.last;
            if (inside) {
                EXPECT_GE(bounds.first, choice.first);
                EXPECT_LE(bounds.last, choice.last);
            }
            // Moved must be set exactly when either end differs from the chosen one.
            EXPECT_EQ(bounds.moved, bounds.first != choice.first || bounds.last != choice.last);
        }
    }
}

} // namespace
