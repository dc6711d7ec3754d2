// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/toolkit/runtime.h"

#include <cstdio>
#include <string>

namespace levora::toolkit {

std::string_view failureName(Failure failure) {
    switch (failure) {
    case Failure::Overflow:
        return "overflow";
    case Failure::DivisionByZero:
        return "division by zero";
    case Failure::TypeMismatch:
        return "type mismatch";
    case Failure::InvalidPropertyValue:
        return "invalid property value";
    case Failure::InvalidProcedureCall:
        return "invalid procedure call";
    }
    // This is reached only for a value outside the listed enumerators, such as an integer cast to
    // Failure.
    return "run-time failure";
}

namespace {

// For example, Overflow with detail "x" gives "overflow: x". An empty detail gives the bare name.
std::string describe(Failure failure, const std::string& detail) {
    std::string text(failureName(failure));
    if (!detail.empty()) {
        text += ": ";
        text += detail;
    }
    return text;
}

} // namespace

// what() carries the composed text, and failure_ keeps the kind for callers that test it.
RunTimeError::RunTimeError(Failure failure, const std::string& detail)
    : std::runtime_error(describe(failure, detail)), failure_(failure) {}

// The report is one line, for example "Levora: run-time error in Click: overflow; the handler was
// abandoned". It is flushed at once so it reaches stderr even if the program ends soon after.
void reportUntrapped(std::string_view eventName, std::string_view what) {
    std::string line = "Levora: run-time error in ";
    line += eventName;
    line += ": ";
    line += what;
    line += "; the handler was abandoned\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

} // namespace levora::toolkit
