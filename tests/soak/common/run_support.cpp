// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_support.h"

#include <QByteArray>
#include <QLatin1String>

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace levora::soak {
namespace {

// How much of a text a failure message quotes.
constexpr qsizetype LongestQuote = 40;

} // namespace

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

std::string runSummary(std::uint64_t seed, long taken, std::chrono::steady_clock::duration elapsed,
                       const std::map<std::string_view, long>& actionCounts,
                       const std::map<std::string, long>& outcomes) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    std::ostringstream out;
    out << "soak seed " << seed << ": " << taken << " actions in " << std::fixed << std::setprecision(1) << seconds
        << " s (" << std::setprecision(0) << (seconds > 0 ? static_cast<double>(taken) / seconds : 0.0)
        << " a second)\n";
    for (const auto& [action, times] : actionCounts) {
        out << "  " << std::setw(7) << times << "  " << action << '\n';
    }
    for (const auto& [outcome, times] : outcomes) {
        out << "  " << std::setw(7) << times << "  = " << outcome << '\n';
    }
    return out.str();
}

QuietPlatform::QuietPlatform() { previous() = qInstallMessageHandler(&QuietPlatform::handle); }

QuietPlatform::~QuietPlatform() { qInstallMessageHandler(previous()); }

QtMessageHandler& QuietPlatform::previous() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void QuietPlatform::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()") &&
        message != QLatin1String("This plugin does not support grabbing the keyboard") &&
        message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        previous()(type, context, message);
    }
}

} // namespace levora::soak
