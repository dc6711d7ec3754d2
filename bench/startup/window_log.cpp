// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_log.h"

#include <algorithm>
#include <utility>

namespace levora::bench {

namespace {

// An empty candidate never replaces the earliest; otherwise the smaller time wins.
void keepEarliest(std::optional<Clock::time_point>& earliest, const std::optional<Clock::time_point>& candidate) {
    if (candidate && (!earliest || *candidate < *earliest)) {
        earliest = candidate;
    }
}

} // namespace

// Starts a fresh record even when a destroyed window left one under the same id, since ids can
// come back.
void WindowLog::created(WindowId window) { windows_[window] = Record{}; }

// operator[] adds a record for a window whose creation was not seen.
void WindowLog::named(WindowId window, std::string title) { windows_[window].title = std::move(title); }

// Each map clears paintedSinceMapped, so shownWindow waits for a fresh paint. firstMapped keeps
// only the earliest map.
void WindowLog::mapped(WindowId window, Clock::time_point at) {
    Record& record = windows_[window];
    record.mapped = true;
    record.paintedSinceMapped = false;
    if (!record.firstMapped) {
        record.firstMapped = at;
    }
    noteActivity(record, at);
}

// unmappedOnce ends the first mapping for good, so the pixels of later paints are no longer kept,
// even after the window is mapped again.
void WindowLog::unmapped(WindowId window, Clock::time_point at) {
    Record& record = windows_[window];
    record.mapped = false;
    record.paintedSinceMapped = false;
    record.unmappedOnce = true;
    noteActivity(record, at);
}

// Paints of unknown or unmapped windows are dropped, so drawing before the map counts for nothing.
void WindowLog::painted(WindowId window, Clock::time_point at, std::optional<std::uint64_t> pixels) {
    const auto found = windows_.find(window);
    if (found == windows_.end() || !found->second.mapped) {
        return;
    }
    Record& record = found->second;
    record.paintedSinceMapped = true;
    record.lastPainted = at;
    if (!record.firstPainted) {
        record.firstPainted = at;
    }
    // Only digests from the first mapping are kept; these are what paintedInFull compares.
    if (pixels && !record.unmappedOnce) {
        record.firstMappingPixels.emplace_back(at, *pixels);
    }
    noteActivity(record, at);
}

// The record is kept, not erased, so its times still answer by title. No activity is noted.
void WindowLog::destroyed(WindowId window) {
    const auto found = windows_.find(window);
    if (found != windows_.end()) {
        found->second.mapped = false;
        found->second.paintedSinceMapped = false;
        found->second.unmappedOnce = true;
    }
}

// Also forgets the last activity, so lastActivity() gives nothing until the next event.
void WindowLog::clear() {
    windows_.clear();
    lastActivity_.reset();
}

std::string WindowLog::title(WindowId window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? std::string() : found->second.title;
}

// Looks across every window with the title, destroyed ones included.
std::optional<Clock::time_point> WindowLog::firstMapped(std::string_view title) const {
    std::optional<Clock::time_point> earliest;
    for (const auto& [window, record] : windows_) {
        if (record.title == title) {
            keepEarliest(earliest, record.firstMapped);
        }
    }
    return earliest;
}

std::optional<Clock::time_point> WindowLog::firstPainted(std::string_view title) const {
    std::optional<Clock::time_point> earliest;
    for (const auto& [window, record] : windows_) {
        if (record.title == title) {
            keepEarliest(earliest, record.firstPainted);
        }
    }
    return earliest;
}

std::optional<Clock::time_point> WindowLog::paintedInFull(std::string_view title) const {
    std::optional<Clock::time_point> earliest;
    for (const auto& [window, record] : windows_) {
        if (record.title == title) {
            keepEarliest(earliest, paintedInFull(record));
        }
    }
    return earliest;
}

// False once the window has been unmapped or destroyed, even while it is mapped again.
bool WindowLog::inFirstMapping(WindowId window) const {
    const auto found = windows_.find(window);
    return found != windows_.end() && found->second.mapped && !found->second.unmappedOnce;
}

// The settled digest is the last one read, and the result is the first paint that shows it. Paints
// at t1 with 7, t2 with 9 and t3 with 9 give t2. The search always finds one, since at least the
// last paint matches.
std::optional<Clock::time_point> WindowLog::paintedInFull(const Record& record) {
    const auto& paints = record.firstMappingPixels;
    if (paints.empty()) {
        return record.firstPainted;
    }
    const auto settled = paints.back().second;
    return std::ranges::find(paints, settled, &std::pair<Clock::time_point, std::uint64_t>::second)->first;
}

// windows_ is a std::map, so the lowest id wins when several windows share a title.
std::optional<WindowId> WindowLog::mappedWindow(std::string_view title) const {
    const auto found = std::ranges::find_if(
        windows_, [title](const auto& entry) { return entry.second.mapped && entry.second.title == title; });
    return found == windows_.end() ? std::nullopt : std::optional(found->first);
}

std::optional<WindowId> WindowLog::shownWindow(std::string_view title) const {
    const auto found = std::ranges::find_if(windows_, [title](const auto& entry) {
        return entry.second.paintedSinceMapped && entry.second.title == title;
    });
    return found == windows_.end() ? std::nullopt : std::optional(found->first);
}

std::optional<WindowId> WindowLog::onceMappedWindow(std::string_view title) const {
    const auto found = std::ranges::find_if(windows_, [title](const auto& entry) {
        return entry.second.firstMapped.has_value() && entry.second.title == title;
    });
    return found == windows_.end() ? std::nullopt : std::optional(found->first);
}

std::optional<Clock::time_point> WindowLog::lastPainted(WindowId window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? std::nullopt : found->second.lastPainted;
}

// Untitled windows do not count. The time only moves forward, even when an earlier event arrives
// late.
void WindowLog::noteActivity(const Record& record, Clock::time_point at) {
    if (!record.title.empty()) {
        lastActivity_ = std::max(lastActivity_.value_or(at), at);
    }
}

} // namespace levora::bench
