// A step that fails stops a TP_TRY sequence with its own Error; steps that
// succeed let it run on to the end.
#include "platform/result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tp {
namespace {

struct Steps {
    std::vector<std::string> ran;

    Result<void> Step(const std::string& name, bool fails) {
        ran.push_back(name);
        if (fails) return Error{name + " failed"};
        return {};
    }

    Result<int> Run(bool firstFails, bool secondFails) {
        TP_TRY(Step("first", firstFails));
        TP_TRY(Step("second", secondFails));
        return 3;
    }
};

TEST(ResultTest, TryReturnsTheFirstFailureAndRunsNothingAfterIt) {
    struct Case {
        bool firstFails, secondFails;
        std::vector<std::string> ran;
        std::string failure;  // empty: the sequence ends with its value
    };
    for (const Case& c :
         {Case{false, false, {"first", "second"}, ""}, Case{true, false, {"first"}, "first failed"},
          Case{true, true, {"first"}, "first failed"},
          Case{false, true, {"first", "second"}, "second failed"}}) {
        Steps steps;
        const Result<int> result = steps.Run(c.firstFails, c.secondFails);
        EXPECT_EQ(steps.ran, c.ran);
        if (c.failure.empty()) {
            ASSERT_TRUE(result);
            EXPECT_EQ(result.Value(), 3);
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.Failure().message, c.failure);
        }
    }
}

TEST(ResultTest, NothingToGiveBackIsSuccessUntilAnErrorIsGiven) {
    const Result<void> done;
    EXPECT_TRUE(done.Ok());
    const Result<void> failed = Error{"the disk is full"};
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Failure().message, "the disk is full");
}

}  // namespace
}  // namespace tp
