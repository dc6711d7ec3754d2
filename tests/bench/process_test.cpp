// SPDX-License-Identifier: GPL-3.0-or-later
#include "process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace levora::bench {
namespace {

using std::chrono::seconds;

struct EnvironmentRow {
    const char* name;
    std::vector<std::string> base;
    std::vector<std::string> overrides;
    std::vector<std::string> expected;
};

void PrintTo(const EnvironmentRow& row, std::ostream* out) { *out << row.name; }

class EnvironmentWith : public testing::TestWithParam<EnvironmentRow> {};

// A base entry is dropped only when its whole name before '=' equals an override's name. The
// others keep their order and the overrides follow at the end, which is why HOME moves first in
// the "replaced" row.
TEST_P(EnvironmentWith, ReplacesWholeNamesOnly) {
    EXPECT_EQ(environmentWith(GetParam().base, GetParam().overrides), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EnvironmentWith,
    testing::Values(
        EnvironmentRow{"added", {"HOME=/h"}, {"QT_QPA_PLATFORM=xcb"}, {"HOME=/h", "QT_QPA_PLATFORM=xcb"}},
        EnvironmentRow{"replaced",
                       {"QT_QPA_PLATFORM=offscreen", "HOME=/h"},
                       {"QT_QPA_PLATFORM=xcb"},
                       {"HOME=/h", "QT_QPA_PLATFORM=xcb"}},
        // A longer name that starts with the overridden one stays.
        EnvironmentRow{"longer_name_kept",
                       {"QT_QPA_PLATFORMTHEME=gtk3"},
                       {"QT_QPA_PLATFORM=xcb"},
                       {"QT_QPA_PLATFORMTHEME=gtk3", "QT_QPA_PLATFORM=xcb"}},
        EnvironmentRow{"nothing_to_override", {"A=1", "B=2"}, {}, {"A=1", "B=2"}}),
    [](const testing::TestParamInfo<EnvironmentRow>& row) { return row.param.name; });

// Programs written as shell scripts into a folder of their own.
class ProcessTest : public testing::Test {
protected:
    // The pid keeps two concurrent runs of the test binary apart. SetUp and TearDown recreate and
    // delete the folder around each test.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("levora-process-test-" + std::to_string(getpid()));

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes a /bin/sh script, replaces its permissions with owner read, write and execute only,
    // and returns the path for Process.
    std::string script(const std::string& name, const std::string& body) {
        const auto path = folder / name;
        std::ofstream(path) << "#!/bin/sh\n" << body << '\n';
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path.string();
    }
};

TEST_F(ProcessTest, ReportsTheExitStatusAndASignalAs128Plus) {
    Process exits(script("exits", "exit 3"), {});
    EXPECT_EQ(exits.waitForExit(seconds(10)), 3);
    // The shell sends SIGTERM, number 15, to itself, so a death by signal is reported as 128 + 15
    // = 143 rather than as an exit code.
    Process killed(script("killed", "kill -TERM $$"), {});
    EXPECT_EQ(killed.waitForExit(seconds(10)), 128 + 15);
}

TEST_F(ProcessTest, TakesItsStartTimeBetweenTheCallAndItsReturn) {
    const auto before = Clock::now();
    Process process(script("quick", "exit 0"), {});
    const auto after = Clock::now();
    EXPECT_GE(process.startedAt(), before);
    EXPECT_LE(process.startedAt(), after);
    EXPECT_EQ(process.waitForExit(seconds(10)), 0);
}

TEST_F(ProcessTest, RunsWithTheOverriddenEnvironment) {
    // The script succeeds only when the override is set and PATH is still present, so overrides
    // are added to the inherited environment rather than replacing it.
    Process process(script("checks", R"(test "$LEVORA_PROCESS_TEST" = yes && test -n "$PATH")"),
                    {"LEVORA_PROCESS_TEST=yes"});
    EXPECT_EQ(process.waitForExit(seconds(10)), 0);
}

TEST_F(ProcessTest, KillsAProgramThatOutlivesTheTimeout) {
    // exec makes sleep take over the shell's pid, so the pid checked below is the sleeping program
    // itself.
    Process process(script("sleeps", "exec sleep 30"), {});
    const auto pid = process.pid();
    const auto start = Clock::now();
    EXPECT_FALSE(process.waitForExit(std::chrono::milliseconds(200)));
    // The 5 s bound shows that the wait gives up soon after its 200 ms timeout instead of lasting
    // the 30 s sleep.
    EXPECT_LT(Clock::now() - start, seconds(5));
    EXPECT_TRUE(process.hasEnded());
    // kill with signal 0 only checks that the pid exists, and it still succeeds for an unreaped
    // zombie. A failure therefore means the program was both killed and reaped.
    EXPECT_NE(kill(pid, 0), 0) << "the program still runs";
}

TEST_F(ProcessTest, ThrowsForAProgramThatCannotBeStarted) {
    EXPECT_THROW(Process((folder / "missing").string(), {}), std::runtime_error);
    const auto notExecutable = folder / "plain";
    // This file has no execute permission and no shebang line; the constructor must throw
    // std::runtime_error for it, just as for a path that does not exist.
    std::ofstream(notExecutable) << "text\n";
    EXPECT_THROW(Process(notExecutable.string(), {}), std::runtime_error);
}

} // namespace
} // namespace levora::bench
