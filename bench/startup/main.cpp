// SPDX-License-Identifier: GPL-3.0-or-later
// Levora's start-up benchmark: starts Levora and a bare Qt Widgets program in
// turn on the X display in $DISPLAY (under a window manager) and prints how
// long each took to show its windows and how much memory it held at its peak,
// with Levora's figures as multiples of the bare program's.
//
//   levora-startup-bench [--rounds N] [--no-tour] [--trace] [--memory-maps DIR] --bare PROGRAM
//                        [--levora PROGRAM] [--distribution PROGRAM]
//
// Without --levora or --distribution it measures the bare program alone. With
// --distribution it measures Levora Distribution as well, against the bare
// program started with the client size that the distribution window took in
// the first round. With --memory-maps it keeps each program's /proc/PID/smaps
// of the last round in DIR, after start-up (NAME-startup.smaps) and after the
// tour (Levora-tour.smaps), for bench/startup/compare-memory-maps to set side
// by side.

#include "benchmark.h"
#include "display.h"
#include "report.h"
#include "window_titles.h"

#include <charconv>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace {

using namespace levora::bench;

// Ratio goals handed to the start-up and Levora memory sections: 1.5 times the bare program's time
// and 1.3 times its memory. The distribution's memory section is given no goal.
constexpr double startupGoal = 1.5;
constexpr double memoryGoal = 1.3;
// Peak memory arrives in KiB and is divided by this for the report, so 51200 KiB becomes 50.0 MiB.
constexpr double kibPerMib = 1024;
// Used twice in turn, once to see a window manager at all and once for it to frame a window, so
// setup can wait up to 20 seconds.
constexpr auto windowManagerTimeout = std::chrono::seconds(10);

// Defaults apply when a flag is absent. Only the bare program is required, and parse checks that
// after reading every argument.
struct Options {
    int rounds = 15;
    bool tour = true;
    bool tracing = false;
    std::string bare;
    std::optional<std::string> levora;
    std::optional<std::string> distribution;
    std::optional<std::filesystem::path> memoryMaps;
};

// Each add pushes onto all three vectors, so they stay the same length and in round order, one
// entry per run.
struct TimeSamples {
    std::vector<double> mapped;
    std::vector<double> drawn;
    std::vector<double> painted;

    void add(const WindowTimes& times) {
        mapped.push_back(times.mapped);
        drawn.push_back(times.drawn);
        painted.push_back(times.painted);
    }
};

// Splash times are added only for runs that report a splash, and tour memory only when a tour was
// measured. Those vectors can therefore be shorter than main's, or empty.
struct Samples {
    TimeSamples splash;
    TimeSamples main;
    std::vector<double> startupMib;
    std::vector<double> tourMib;

    void add(const RunFigures& figures) {
        if (figures.splash) {
            splash.add(*figures.splash);
        }
        main.add(figures.main);
        startupMib.push_back(static_cast<double>(figures.startupKiB) / kibPerMib);
        if (figures.tourKiB) {
            tourMib.push_back(static_cast<double>(*figures.tourKiB) / kibPerMib);
        }
    }
};

// Takes the arguments after the program name. A repeated flag overwrites the earlier value, so
// "--rounds 3 --rounds 5" gives 5. The value lambda consumes the next argument by advancing index,
// and it throws when the flag is the last argument.
Options parse(const std::vector<std::string_view>& arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const auto argument = arguments[index];
        const auto value = [&]() -> std::string_view {
            if (index + 1 == arguments.size()) {
                throw std::invalid_argument(std::string(argument) + " needs a value");
            }
            return arguments[++index];
        };
        if (argument == "--rounds") {
            const auto text = value();
            // The whole text must be digits: for "15x" the end pointer stops at 'x' and the value
            // is rejected. "0" and "-3" fail the positive check, and a number too big for int
            // reports result_out_of_range.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.rounds);
            if (error != std::errc{} || end != text.data() + text.size() || options.rounds < 1) {
                throw std::invalid_argument("--rounds needs a positive number");
            }
        } else if (argument == "--no-tour") {
            options.tour = false;
        } else if (argument == "--trace") {
            options.tracing = true;
        } else if (argument == "--bare") {
            options.bare = value();
        } else if (argument == "--memory-maps") {
            options.memoryMaps = std::filesystem::path(value());
        } else if (argument == "--levora") {
            options.levora = std::string(value());
        } else if (argument == "--distribution") {
            options.distribution = std::string(value());
        } else {
            throw std::invalid_argument("unknown argument " + std::string(argument));
        }
    }
    if (options.bare.empty()) {
        throw std::invalid_argument("--bare PROGRAM is needed");
    }
    return options;
}

// Dereferences options.levora, so it may only be called when --levora was given, as run does. With
// --no-tour the tour is an empty list.
Subject levoraSubject(const Options& options) {
    return {"Levora",
            *options.levora,
            {},
            splashTitle,
            mainTitle,
            splashInterval,
            options.tour ? levoraTour() : std::vector<TourStep>{},
            options.memoryMaps};
}

// The bare program has no splash title, no splash interval and no tour, so its one window is
// measured as the main window.
Subject bareSubject(const Options& options) {
    return {"bare", options.bare, {}, std::nullopt, bareTitle, {}, {}, options.memoryMaps};
}

Subject distributionSubject(const Options& options) {
    return {"Distribution",    *options.distribution, {}, std::nullopt, distributionTitle, {}, {},
            options.memoryMaps};
}

// The bare program with a window of the given client size.
Subject sizedBareSubject(const Options& options, WindowSize size) {
    // The size is passed as WIDTHxHEIGHT, so an 800 by 600 client area gives the arguments
    // "--size" "800x600".
    return {"bare-sized",
            options.bare,
            {"--size", std::to_string(size.width) + "x" + std::to_string(size.height)},
            std::nullopt,
            bareTitle,
            {},
            {},
            options.memoryMaps};
}

// Each row pairs a Levora sample vector with the bare program's. The splash rows also compare
// against the bare program's single window, since it has no splash.
void printReport(const Options& options, const Samples& levora, const Samples& bare) {
    const std::string over = " over " + std::to_string(options.rounds) + " rounds";
    // The heading states the splash interval in milliseconds, the amount the main window's times
    // exclude.
    Section startup{"Start-up, ms from just before exec, median (min-max)" + over +
                        "; Levora's main window less its splash's " + std::to_string(splashInterval.count()) +
                        " ms; bare: its one window",
                    1,
                    startupGoal,
                    {}};
    if (options.levora) {
        startup.rows.push_back({"splash mapped", levora.splash.mapped, bare.main.mapped});
        startup.rows.push_back({"splash first drawn", levora.splash.drawn, bare.main.drawn});
        startup.rows.push_back({"splash painted in full", levora.splash.painted, bare.main.painted});
    }
    startup.rows.push_back({"main window mapped", levora.main.mapped, bare.main.mapped});
    startup.rows.push_back({"main window first drawn", levora.main.drawn, bare.main.drawn});
    startup.rows.push_back({"main window painted in full", levora.main.painted, bare.main.painted});
    printSection(std::cout, startup);
    std::cout << '\n';

    // The bare program takes no tour, so the tour row compares Levora's memory after the tour with
    // the bare program's memory after start-up.
    Section memory{"Peak resident memory (VmHWM), MiB, median (min-max)" + over, 1, memoryGoal, {}};
    memory.rows.push_back({"after start-up", levora.startupMib, bare.startupMib});
    if (options.levora && options.tour) {
        memory.rows.push_back({"after the tour (bare: after start-up)", levora.tourMib, bare.startupMib});
    }
    printSection(std::cout, memory);
}

// The bare samples here come from the runs sized to the distribution window, not from the plain
// bare runs.
void printDistributionReport(const Options& options, WindowSize size, const Samples& distribution,
                             const Samples& bare) {
    const std::string over = " over " + std::to_string(options.rounds) + " rounds";
    Section startup{"Levora Distribution's start-up, ms from just before exec, median (min-max)" + over +
                        "; bare: its one window at the same client size, " + std::to_string(size.width) + " x " +
                        std::to_string(size.height),
                    1,
                    startupGoal,
                    {},
                    "Distribution"};
    startup.rows.push_back({"window mapped", distribution.main.mapped, bare.main.mapped});
    startup.rows.push_back({"window first drawn", distribution.main.drawn, bare.main.drawn});
    startup.rows.push_back({"window painted in full", distribution.main.painted, bare.main.painted});
    printSection(std::cout, startup);
    std::cout << '\n';

    Section memory{"Levora Distribution's peak resident memory (VmHWM), MiB, median (min-max)" + over +
                       "; bare: at the same size",
                   1,
                   std::nullopt,
                   {},
                   "Distribution"};
    memory.rows.push_back({"after start-up", distribution.startupMib, bare.startupMib});
    printSection(std::cout, memory);
}

// The round is zero-based and printed plus one, e.g. "round 1/15". The Levora and distribution
// vectors always have a last element here, because both run in every round before this call. The
// bare vector is checked because plain bare runs are skipped when Levora Distribution is measured
// alone.
void progress(int round, const Options& options, const Samples& levora, const Samples& bare,
              const Samples& distribution) {
    std::cerr << std::fixed << std::setprecision(1) << "round " << round + 1 << '/' << options.rounds << ": ";
    if (!bare.main.painted.empty()) {
        std::cerr << "bare window painted after " << bare.main.painted.back() << " ms";
    }
    if (options.levora) {
        std::cerr << ", Levora splash after " << levora.splash.painted.back() << " ms, main window "
                  << splashInterval.count() << " ms + " << levora.main.painted.back() << " ms";
    }
    if (options.distribution) {
        std::cerr << (options.levora ? ", " : "") << "Levora Distribution painted after "
                  << distribution.main.painted.back() << " ms";
    }
    std::cerr << '\n';
}

int run(const Options& options) {
    Display display;
    display.setTracing(options.tracing);
    // The || short-circuits, so the window manager is asked to frame a window only after one has
    // been found. Either failure ends the run before any program starts.
    if (!display.waitUntil([&] { return display.hasWindowManager(); }, windowManagerTimeout) ||
        !display.awaitWindowManagerAnswer(windowManagerTimeout)) {
        throw std::runtime_error("no window manager answers on the display");
    }
    const Subject bare = bareSubject(options);
    std::optional<Subject> levora;
    if (options.levora) {
        levora = levoraSubject(options);
    }
    std::optional<Subject> distribution;
    std::optional<Subject> sizedBare;
    std::optional<WindowSize> distributionSize;
    if (options.distribution) {
        distribution = distributionSubject(options);
    }
    // The bare program at Levora's size is wanted unless Levora Distribution is measured alone.
    const bool plainBare = levora || !distribution;
    Samples levoraSamples;
    Samples bareSamples;
    Samples distributionSamples;
    Samples sizedBareSamples;
    // The sized bare subject is built once, from the first distribution run's client size. Later
    // rounds reuse that size even if the window comes up differently.
    const auto runPrograms = [&] {
        if (levora) {
            levoraSamples.add(runOnce(display, *levora));
        }
        if (distribution) {
            const RunFigures figures = runOnce(display, *distribution);
            distributionSamples.add(figures);
            if (!sizedBare) {
                distributionSize = figures.mainSize;
                sizedBare = sizedBareSubject(options, *distributionSize);
            }
        }
    };
    const auto runBare = [&] {
        if (plainBare) {
            bareSamples.add(runOnce(display, bare));
        }
        if (sizedBare) {
            sizedBareSamples.add(runOnce(display, *sizedBare));
        }
    };
    // Even rounds run the programs first and odd rounds run the bare program first. Round 0 is
    // even, so the distribution always runs before the first sized bare run needs its size.
    for (int round = 0; round < options.rounds; ++round) {
        // Alternating the order spreads any drift in the machine's load over both programs alike. The
        // programs come first in the first round, where the bare program learns the distribution window's size.
        if (round % 2 == 0) {
            runPrograms();
            runBare();
        } else {
            runBare();
            runPrograms();
        }
        progress(round, options, levoraSamples, bareSamples, distributionSamples);
    }
    // With Levora Distribution alone this report is skipped, since no plain bare samples exist.
    if (plainBare) {
        printReport(options, levoraSamples, bareSamples);
    }
    if (distribution) {
        if (plainBare) {
            std::cout << '\n';
        }
        // distributionSize is set by then, because at least one round runs and each round runs the
        // distribution.
        printDistributionReport(options, *distributionSize, distributionSamples, sizedBareSamples);
    }
    return 0;
}

} // namespace

// argv + 1 skips the program's own name. The string_views point into argv, which outlives run.
// Usage errors, including those from parse, exit with 2 and print the usage line. Any other
// std::exception, such as Display failing to connect, exits with 1. std::invalid_argument is
// caught by the first clause because it is listed before its base.
int main(int argc, char* argv[]) {
    try {
        return run(parse({argv + 1, argv + argc}));
    } catch (const std::invalid_argument& error) {
        std::cerr << "levora-startup-bench: " << error.what()
                  << "\nusage: levora-startup-bench [--rounds N] [--no-tour] [--trace] [--memory-maps DIR] "
                     "--bare PROGRAM [--levora PROGRAM] [--distribution PROGRAM]\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "levora-startup-bench: " << error.what() << '\n';
        return 1;
    }
}
