// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchmark.h"

#include "proc_status.h"
#include "process.h"

#include <fstream>
#include <stdexcept>

namespace levora::bench {

namespace {

// How long awaitMainWindow waits for a window with the main title to be shown, or for the process
// to end, before the run fails.
constexpr auto startTimeout = std::chrono::seconds(30);
// How long closeMainWindow waits for the process to exit after it has asked the main window to
// close.
constexpr auto exitTimeout = std::chrono::seconds(10);
// The program has settled once no window of it has been mapped, unmapped or
// painted for this long.
constexpr auto quietPeriod = std::chrono::milliseconds(300);
// Upper bound on waiting for the quiet period; a program still mapping or painting windows after
// it fails the run.
constexpr auto settleTimeout = std::chrono::seconds(10);

// Fractional milliseconds, negative when `to` precedes `from`; e.g. 1.5 s after `from` gives
// 1500.0.
double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// All three moments must be in the log. Times count from `from`, which runOnce sets to the start,
// plus mainDelay for the main window; e.g. mapped 800 ms after the start with a 500 ms mainDelay
// gives 300.
WindowTimes timesOf(const WindowLog& log, std::string_view title, Clock::time_point from) {
    const auto mapped = log.firstMapped(title);
    const auto drawn = log.firstPainted(title);
    const auto painted = log.paintedInFull(title);
    if (!mapped || !drawn || !painted) {
        // Names the first moment missing: "mapped" when there was no mapping, otherwise "drawn
        // into", which covers a missing first paint as well as a missing full paint.
        throw std::runtime_error("the window \"" + std::string(title) + "\" was never " +
                                 (mapped ? "drawn into" : "mapped"));
    }
    return {millisecondsBetween(from, *mapped), millisecondsBetween(from, *drawn),
            millisecondsBetween(from, *painted)};
}

// A log with no activity at all counts as settled at once. waitUntil checks the condition again at
// least every 10 ms, so the time-based test is seen to pass without any new event.
void settle(Display& display, const std::string& name) {
    const WindowLog& log = display.log();
    const bool settled = display.waitUntil(
        [&] {
            const auto last = log.lastActivity();
            return !last || Clock::now() - *last >= quietPeriod;
        },
        settleTimeout);
    if (!settled) {
        throw std::runtime_error(name + " kept redrawing its windows and did not settle");
    }
}

// Reads from the live process, so it must run before closeMainWindow; a figure that cannot be read
// fails the run.
long peakResidentKiB(const Process& process, const std::string& name) {
    const auto kib = readPeakResidentKiB(process.pid());
    if (!kib) {
        throw std::runtime_error("cannot read the peak memory of " + name);
    }
    return *kib;
}

// Keeps the program's memory map with the Rss of each mapping as DIRECTORY/NAME-MOMENT.smaps.
void keepMemoryMap(const Process& process, const Subject& subject, std::string_view moment) {
    // No directory was given: no maps are kept.
    if (!subject.memoryMaps) {
        return;
    }
    const auto target = *subject.memoryMaps / (subject.name + "-" + std::string(moment) + ".smaps");
    // Read as a stream: /proc gives its files no size to copy by.
    std::ifstream map("/proc/" + std::to_string(process.pid()) + "/smaps");
    std::ofstream kept(target);
    // Copies the whole stream through its buffer, since the file cannot be copied by its size.
    kept << map.rdbuf();
    // A failed read or write leaves the file incomplete, so the run fails rather than keeping a
    // partial map.
    if (!map || !kept) {
        throw std::runtime_error("cannot keep the memory map of " + subject.name + " in " + target.string());
    }
}

void awaitMainWindow(Display& display, Process& process, const Subject& subject) {
    const WindowLog& log = display.log();
    // The condition also holds when the process ends, so whether the window really appeared is
    // checked again below.
    const bool shown = display.waitUntil(
        [&] { return log.shownWindow(subject.mainTitle).has_value() || process.hasEnded(); }, startTimeout);
    if (!shown || !log.shownWindow(subject.mainTitle)) {
        throw std::runtime_error(subject.name + (process.hasEnded() ? " ended" : " timed out") +
                                 " before it showed its window \"" + std::string(subject.mainTitle) + "\"");
    }
}

WindowSize mainWindowSize(Display& display, const Subject& subject) {
    // The size is taken from the X server now, after settling, not at the first mapping.
    const auto window = display.log().mappedWindow(subject.mainTitle);
    const auto size = window ? display.clientSize(*window) : std::nullopt;
    if (!size) {
        throw std::runtime_error("cannot read the size of the window \"" + std::string(subject.mainTitle) + "\"");
    }
    return *size;
}

// Closes as a user would, through the window manager's delete protocol; anything but a prompt exit
// with status 0 throws.
void closeMainWindow(Display& display, Process& process, const Subject& subject) {
    const auto window = display.log().mappedWindow(subject.mainTitle);
    if (!window) {
        throw std::runtime_error(subject.name + " no longer shows its main window to close");
    }
    display.requestClose(*window);
    const auto status = process.waitForExit(exitTimeout);
    if (!status) {
        throw std::runtime_error(subject.name + " did not end when its main window was closed");
    }
    if (*status != 0) {
        throw std::runtime_error(subject.name + " ended with status " + std::to_string(*status));
    }
}

} // namespace

RunFigures runOnce(Display& display, const Subject& subject) {
    // Clearing the log keeps windows and activity from an earlier run on the same display out of
    // this run's figures.
    display.log().clear();
    // While this is on, damage to windows in their first mapping has their pixels digested; it is
    // turned off after settling, so the tour and shutdown cost no image reads.
    display.setReadingBack(true);
    // Forces Qt onto X, so that the display sees the program's windows and their damage.
    Process process(subject.program, {"QT_QPA_PLATFORM=xcb"}, subject.arguments);
    awaitMainWindow(display, process, subject);
    settle(display, subject.name);
    display.setReadingBack(false);

    const WindowLog& log = display.log();
    RunFigures figures;
    if (subject.splashTitle) {
        // Times are taken only after settling, so each moment, including the last full paint, is
        // already in the log.
        figures.splash = timesOf(log, *subject.splashTitle, process.startedAt());
    }
    figures.main = timesOf(log, subject.mainTitle, process.startedAt() + subject.mainDelay);
    figures.mainSize = mainWindowSize(display, subject);
    figures.startupKiB = peakResidentKiB(process, subject.name);
    keepMemoryMap(process, subject, "startup");

    if (!subject.tour.empty()) {
        // The tour runs on the same log, then waits to settle again before memory is read a second
        // time.
        runTour(display, subject.tour);
        settle(display, subject.name);
        figures.tourKiB = peakResidentKiB(process, subject.name);
        keepMemoryMap(process, subject, "tour");
    }
    // Closed last, after every reading of /proc, which needs the process still alive.
    closeMainWindow(display, process, subject);
    return figures;
}

} // namespace levora::bench
