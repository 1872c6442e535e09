// The rewards text: the codes and their kinds, reading the stored examples and
// malformed texts, and appending entries without losing what is stored.
#include "records/reward_data.h"

#include <gtest/gtest.h>

#include <climits>

namespace tp {
namespace {

TEST(RewardCode, KindIsTestedFaceThenBackgroundThenBack) {
    struct Case {
        int code;
        std::optional<RewardKind> kind;
        int index;
    };
    const Case cases[] = {
        {0, RewardKind::CardFace, 0},      {998, RewardKind::CardFace, 1},
        {1998, RewardKind::BackGround, 2}, {999, RewardKind::BackGround, 1},
        {3000, RewardKind::CardBack, 3},   {1000, RewardKind::CardBack, 1},
        {1001, std::nullopt, 0},           {-998, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto item = RewardItemOfCode(c.code);
        ASSERT_EQ(item.has_value(), c.kind.has_value()) << c.code;
        if (!item) continue;
        EXPECT_EQ(item->kind, *c.kind) << c.code;
        EXPECT_EQ(item->index, c.index) << c.code;
    }
}

TEST(RewardCode, EveryItemTheRewardsCanReachReadsBackAsItself) {
    for (const RewardKind kind :
         {RewardKind::CardFace, RewardKind::BackGround, RewardKind::CardBack})
        for (int index = 1; index <= 40; ++index) {
            const auto code = RewardCodeOf({kind, index});
            ASSERT_TRUE(code);
            const auto item = RewardItemOfCode(*code);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->kind, kind);
            EXPECT_EQ(item->index, index);
        }
    EXPECT_FALSE(RewardCodeOf({RewardKind::CardFace, INT_MAX}));
    EXPECT_FALSE(RewardCodeOf({RewardKind::CardBack, -1}));
}

TEST(RewardData, ReadsTheStoredExamples) {
    const RewardRecords records = ParseRewardData("5-1998;10-3000;20-998-999-1000;");
    EXPECT_EQ(records, (RewardRecords{{5, {1998}}, {10, {3000}}, {20, {998, 999, 1000}}}));
    EXPECT_EQ(ParseRewardData("15-999-1000;"), (RewardRecords{{15, {999, 1000}}}));
    EXPECT_EQ(ParseRewardData("10-2000;"), (RewardRecords{{10, {2000}}}));
    EXPECT_TRUE(ParseRewardData("").empty());
    EXPECT_EQ(ParseRewardData("25;;30--999-;"), (RewardRecords{{25, {}}, {30, {999}}}));
}

TEST(RewardData, MalformedTextsAreReadAsFarAsTheyAreSound) {
    // A level that is no number loses only its entry; a code that is none loses
    // only itself; of a level given twice the first entry stands.
    EXPECT_EQ(ParseRewardData("x-999;10-2000;"), (RewardRecords{{10, {2000}}}));
    EXPECT_EQ(ParseRewardData("5-1x-999-+3-99999999999;"), (RewardRecords{{5, {999}}}));
    EXPECT_EQ(ParseRewardData("5-999;5-1000;"), (RewardRecords{{5, {999}}}));
    EXPECT_EQ(ParseRewardData(" 5-999;-;;;\xff"), (RewardRecords{}));
}

TEST(RewardData, AppendingKeepsEveryEntryAlreadyStored) {
    EXPECT_EQ(AppendRewardEntry("", 5, {1998}), "5-1998;");
    EXPECT_EQ(AppendRewardEntry("5-1998;", 20, {998, 999, 1000}), "5-1998;20-998-999-1000;");
    // A text without its final separator keeps its last entry whole.
    const std::string text = AppendRewardEntry("5-1998", 10, {3000});
    EXPECT_EQ(text, "5-1998;10-3000;");
    EXPECT_EQ(ParseRewardData(text), (RewardRecords{{5, {1998}}, {10, {3000}}}));
}

}  // namespace
}  // namespace tp
