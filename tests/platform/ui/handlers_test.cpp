// Running a click: bindings in order with their arguments, then code callbacks;
// a missing handler is reported and skipped, never fatal.
#include "platform/ui/handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/element.h"

namespace tp {
namespace {

// The first field is a display text with "(...)" appended, the second the name to look up. The
// tests expect the second one, without the suffix, in the list of missing handlers.
Binding Bind(std::string handler, std::vector<BindingArgument> args = {}) {
    return Binding{handler + "(...)", handler, std::move(args)};
}

TEST(HandlersTest, RunClickRunsBindingsInOrderThenCallbacks) {
    HandlerRegistry registry;
    std::vector<std::string> log;
    registry.Register("Home.OnPlay",
                      [&](Element& sender, const std::vector<BindingArgument>& args) {
                          log.push_back("play:" + sender.name + ":" + std::to_string(args.size()));
                      });
    registry.Register("Home.OnHand", [&](Element&, const std::vector<BindingArgument>& args) {
        // ASSERT_EQ returns from this lambda only, not from the test. It keeps args[0] and args[1]
        // below from reading past the end if the arguments did not arrive.
        ASSERT_EQ(args.size(), 2u);
        log.push_back(std::string("hand:") + (args[0].boolean ? "true" : "false") + ":" +
                      args[1].string);
    });

    Element button("Play");
    button.button.emplace();
    BindingArgument yes{BindingArgument::Kind::Bool, true, 0, {}};
    BindingArgument word{BindingArgument::Kind::String, false, 0, "left"};
    // Home.OnHand was registered second but is bound first, so the log can tell binding order from
    // registration order. The unknown name sits in the middle to show that the bindings after it
    // still run.
    button.button->bindings = {Bind("Home.OnHand", {yes, word}), Bind("Nobody.Here"),
                               Bind("Home.OnPlay")};
    button.button->onClick.push_back([&](Element&) { log.push_back("code"); });

    std::vector<std::string> missing;
    // One missing handler makes the result false even though the other two bindings and the
    // callback ran.
    EXPECT_FALSE(RunClick(button, registry, &missing));
    EXPECT_EQ(log, (std::vector<std::string>{"hand:true:left", "play:Play:0", "code"}));
    EXPECT_EQ(missing, std::vector<std::string>{"Nobody.Here"});

    // Index 1 is Nobody.Here. With it gone each binding resolves, so the result is true, and a
    // null list is accepted for the missing names.
    button.button->bindings.erase(button.button->bindings.begin() + 1);
    EXPECT_TRUE(RunClick(button, registry, nullptr));

    // An element without a button has nothing to run, which also counts as false.
    Element plain("plain");
    EXPECT_FALSE(RunClick(plain, registry, &missing));
}

TEST(HandlersTest, AHandlerMayRebindItsButtonWhileItRuns) {
    HandlerRegistry registry;
    int runs = 0;
    // The handler pulls away both things the running click works on: the list of bindings and its
    // own registration. Nothing captured is read after the second Register call, which may replace
    // the very function that is executing.
    registry.Register("A.Reset", [&](Element& sender, const std::vector<BindingArgument>&) {
        ++runs;
        sender.button->bindings.clear();
        registry.Register("A.Reset", {});  // replaced while it runs
    });
    Element button("b");
    button.button.emplace();
    button.button->bindings = {Bind("A.Reset"), Bind("A.Reset")};
    std::vector<std::string> missing;
    RunClick(button, registry, &missing);
    // The second binding is still reached after the list was cleared, and its name is looked up
    // only at its turn. It therefore finds the empty replacement: one run, one missing name.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(missing, std::vector<std::string>{"A.Reset"});  // an empty handler is none
}

TEST(HandlersTest, RegistryFindsByNameAndListsNamesSorted) {
    HandlerRegistry registry;
    registry.Register("Z.Last", [](Element&, const std::vector<BindingArgument>&) {});
    registry.Register("A.First", [](Element&, const std::vector<BindingArgument>&) {});
    EXPECT_NE(registry.Find("A.First"), nullptr);
    // Names match as a whole; a prefix of a registered name finds nothing.
    EXPECT_EQ(registry.Find("A.Firs"), nullptr);
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"A.First", "Z.Last"}));
}

}  // namespace
}  // namespace tp
