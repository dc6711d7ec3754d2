// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both soaks need around a run: the seed and length read from the
// environment, texts quoted so that any character prints, and quiet about
// the offscreen platform's warnings on every dialog and popup.

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace levora::soak {

/// The whole number in the environment variable, or nothing where it is
/// unset; a text that is no whole number fails the test and gives nothing.
[[nodiscard]] std::optional<std::uint64_t> numberFromEnvironment(const char* variable);

/// The text in double quotes, characters outside printable ASCII as \uXXXX
/// and a long text cut short with its length said.
[[nodiscard]] std::string quoted(const QString& text);

/// How a run went: its seed, its length and pace, and how often each action
/// was taken and each outcome seen.
[[nodiscard]] std::string runSummary(std::uint64_t seed, long taken, std::chrono::steady_clock::duration elapsed,
                                     const std::map<std::string_view, long>& actionCounts,
                                     const std::map<std::string, long>& outcomes);

/// While it lives, drops the warnings the offscreen platform gives for every
/// dialog and popup, which would bury a soak's own output; every other
/// message passes.
class QuietPlatform {
public:
    QuietPlatform();
    ~QuietPlatform();
    QuietPlatform(const QuietPlatform&) = delete;
    QuietPlatform& operator=(const QuietPlatform&) = delete;
    QuietPlatform(QuietPlatform&&) = delete;
    QuietPlatform& operator=(QuietPlatform&&) = delete;

private:
    static QtMessageHandler& previous();
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
};

} // namespace levora::soak
