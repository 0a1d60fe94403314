// The SDK's table of the shell's entries: filled by the shell at load, answered for a shell that left it empty.
#include <gtest/gtest.h>

#include <string>

#include "HostSettings.h"
#include "ShellHooks.h"

namespace {

// Nothing here fills the table, so the entries must have been set before the tests began.
TEST(ShellHooks, TheShellFillsEveryEntryAtLoad) {
    const ns_common::ShellHooks& hooks = ns_common::shellHooks();
    EXPECT_NE(hooks.useShareMode, nullptr);
    EXPECT_NE(hooks.shareContent, nullptr);
    EXPECT_NE(hooks.shareUrl, nullptr);
    EXPECT_NE(hooks.shareApp, nullptr);
    EXPECT_NE(hooks.syncReputationConfig, nullptr);
    EXPECT_NE(hooks.reputationConfig, nullptr);
    EXPECT_NE(hooks.showMoreApp, nullptr);
}

TEST(ShellHooks, EmptyEntriesAnswerAsAShellWithNoConfiguration) {
    // A copy, not a reference: the table is shared by the whole process and has to be put back at
    // the end, or later tests would run without a shell.
    const ns_common::ShellHooks filled = ns_common::shellHooks();
    ns_common::shellHooks() = {};
    host::HostSettings::instance().set("host.share_mode", "1");
    // An empty share mode entry falls back on the host's setting from the line above. The others
    // answer with an empty text, 0 or false.
    EXPECT_EQ(ns_common::shell::useShareMode(), 1) << "the host's share mode";
    EXPECT_EQ(ns_common::shell::shareContent(1), "");
    EXPECT_EQ(ns_common::shell::shareUrl(1), "");
    EXPECT_EQ(ns_common::shell::reputationConfig(), 0);
    EXPECT_FALSE(ns_common::shell::showMoreApp());
    // These two return nothing; with empty entries they only have to come back.
    ns_common::shell::shareApp("hi");
    ns_common::shell::syncReputationConfig();
    ns_common::shellHooks() = filled;
}

TEST(ShellHooks, TheSdkCallsTheShellsEntries) {
    const ns_common::ShellHooks filled = ns_common::shellHooks();
    // Static, so the lambda below can write to it without a capture.
    static std::string shared;
    auto& hooks = ns_common::shellHooks();
    // The values differ from the answers given for empty entries, so a result of 7 or 2 can only
    // come from these lambdas.
    hooks.useShareMode = [] { return 7; };
    hooks.shareContent = [](int index) { return "text " + std::to_string(index); };
    hooks.shareApp = [](const char* text) { shared = text; };
    hooks.reputationConfig = [] { return 2; };
    EXPECT_EQ(ns_common::shell::useShareMode(), 7);
    EXPECT_EQ(ns_common::shell::shareContent(3), "text 3");
    ns_common::shell::shareApp("hi");
    EXPECT_EQ(shared, "hi");
    EXPECT_EQ(ns_common::shell::reputationConfig(), 2);
    ns_common::shellHooks() = filled;
}

}  // namespace
