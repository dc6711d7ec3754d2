// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_support.h"

#include <QByteArray>
#include <QLatin1String>

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <utility>

namespace levora::soak {
namespace {

// How much of a text a failure message quotes.
constexpr qsizetype LongestQuote = 40;
// How many of the last actions a failure report lists.
constexpr std::size_t LoggedActions = 20;

} // namespace

// An unset or empty variable gives nothing without complaint. A text that QByteArray::toULongLong
// cannot read, such as "12a", adds a non-fatal test failure and also gives nothing, so the caller
// goes on as if the variable were unset.
std::optional<std::uint64_t> numberFromEnvironment(const char* variable) {
    const QByteArray text = qgetenv(variable);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const qulonglong number = text.toULongLong(&ok);
    if (!ok) {
        ADD_FAILURE() << variable << " is no whole number: " << text.constData();
        return std::nullopt;
    }
    return number;
}

std::string quoted(const QString& text) {
    std::string quote = "\"";
    for (const QChar c : text.left(LongestQuote)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\')) {
            quote += static_cast<char>(c.unicode());
        } else {
            std::ostringstream escape;
            escape << "\\u" << std::hex << std::setw(4) << std::setfill('0') << static_cast<unsigned>(c.unicode());
            quote += escape.str();
        }
    }
    quote += '"';
    if (text.size() > LongestQuote) {
        quote += "... (" + std::to_string(text.size()) + " characters)";
    }
    return quote;
}

RunLog::RunLog(std::uint64_t seed, std::string variables) : seed_(seed), variables_(std::move(variables)) {}

// Only the last 20 actions are kept: a 21st drops the oldest. The counts by action cover the whole
// run. Their keys are views of `action`, so the text it points to must outlive the log, as the
// action table's literals do.
void RunLog::start(long number, std::string_view action) {
    log_.emplace_back(number, std::string(action));
    if (log_.size() > LoggedActions) {
        log_.pop_front();
    }
    ++actionCounts_[action];
}

// The search runs from the newest line, and a number that has already left the log is ignored. The
// first detail is joined with ": " and later ones with "; ", so "copy the table" becomes "copy the
// table: by Edit > Copy; ...".
void RunLog::note(long number, const std::string& detail) {
    // An action taken inside a dialog's wait is logged after the one that
    // brought the dialog up.
    const auto entry =
        std::find_if(log_.rbegin(), log_.rend(), [number](const auto& line) { return line.first == number; });
    if (entry != log_.rend()) {
        entry->second += (entry->second.find(": ") == std::string::npos ? ": " : "; ") + detail;
    }
}

// Only the first problem sets the failing action; number 0 stands for taken_, the last action
// counted by next(). Later problems are only appended.
void RunLog::fail(long number, const std::string& problem) {
    if (problems_.empty()) {
        failedAt_ = number != 0 ? number : taken_;
    }
    problems_.push_back(problem);
}

// With variables "X", seed 42 and a failure at action 17, the last line reads "replay: X_SEED=42
// X_ACTIONS=17".
std::string RunLog::report() const {
    std::ostringstream out;
    out << "soak failure at action " << failedAt_ << " of seed " << seed_ << ":\n";
    for (const std::string& text : problems_) {
        out << "  - " << text << '\n';
    }
    out << "the last " << log_.size() << " actions:\n";
    for (const auto& [number, line] : log_) {
        out << "  #" << number << ' ' << line << '\n';
    }
    out << "replay: " << variables_ << "_SEED=" << seed_ << ' ' << variables_ << "_ACTIONS=" << failedAt_ << '\n';
    return out.str();
}

// 300 actions in 12.0 s print as "(25 a second)"; with no time added the pace prints as 0 instead
// of dividing by zero. Outcomes follow the action counts, marked by "=".
std::string RunLog::summary() const {
    const double seconds = std::chrono::duration<double>(elapsed_).count();
    std::ostringstream out;
    out << "soak seed " << seed_ << ": " << taken_ << " actions in " << std::fixed << std::setprecision(1)
        << seconds << " s (" << std::setprecision(0) << (seconds > 0 ? static_cast<double>(taken_) / seconds : 0.0)
        << " a second)\n";
    for (const auto& [action, times] : actionCounts_) {
        out << "  " << std::setw(7) << times << "  " << action << '\n';
    }
    for (const auto& [outcome, times] : outcomes_) {
        out << "  " << std::setw(7) << times << "  = " << outcome << '\n';
    }
    return out.str();
}

// The handler that was installed before is kept in a function-local static, so that the destructor
// can put it back and handle can pass messages on to it.
QuietPlatform::QuietPlatform() { previous() = qInstallMessageHandler(&QuietPlatform::handle); }

QuietPlatform::~QuietPlatform() { qInstallMessageHandler(previous()); }

QtMessageHandler& QuietPlatform::previous() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Only these three exact texts are dropped; every other message, of any type, goes to the handler
// that was installed before.
void QuietPlatform::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()") &&
        message != QLatin1String("This plugin does not support grabbing the keyboard") &&
        message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        previous()(type, context, message);
    }
}

} // namespace levora::soak
