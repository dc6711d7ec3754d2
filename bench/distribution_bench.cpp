// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of an edit in Levora Distribution's window, on the offscreen
// platform: the revenue typed or the elasticity chosen, every view updated,
// the posted layouts, chart updates and paints of what changed run, and then
// the whole window painted once more, as the next frame on screen would show
// it at the most. Each tab is measured as the current one in turn, since only
// the current tab's table and chart are painted. The paint of the window
// alone, with no edit, is measured beside them, and the edits whose views
// change on screen also with the window's own paint of what changed only, as
// a frame on screen costs.

#include "DistributionWindow.h"
#include "paint_counter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using levora::bench::PaintCounter;
using levora::distribution_ui::DistributionWindow;

constexpr QSize windowSize(1100, 800);
constexpr int rangeTab = 0;
constexpr int elasticityTab = 1;
constexpr int gridTab = 2;
constexpr int compareTab = 3;

template <class T>
T& child(const QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(found != nullptr);
    return *found;
}

/// The window shown at a usual size with one tab current, and counters on the
/// surfaces that tab paints its numbers on: its table's and its chart's viewports.
class Bench {
public:
    explicit Bench(int tab) {
        window.resize(windowSize);
        window.show();
        child<QTabWidget>(window, "viewTabs").setCurrentIndex(tab);
        const char* table = tab == rangeTab        ? "rangeTable"
                            : tab == elasticityTab ? "elasticityTable"
                            : tab == compareTab    ? "compareTable"
                                                   : "gridTable";
        counters.push_back(std::make_unique<PaintCounter>(*child<QAbstractItemView>(window, table).viewport()));
        if (tab != gridTab) {
            const char* chart = tab == rangeTab     ? "rangeChart"
                                : tab == compareTab ? "compareChart"
                                                    : "elasticityChart";
            counters.push_back(std::make_unique<PaintCounter>(*child<QGraphicsView>(window, chart).viewport()));
        }
        frame();
        for (auto& counter : counters) {
            counter->paints = 0;
        }
    }

    QLineEdit& revenue() { return child<QLineEdit>(window, "revenueEdit"); }
    QComboBox& elasticity() { return child<QComboBox>(window, "elasticityBox"); }
    QLineEdit& reformRevenue() { return child<QLineEdit>(window, "reformRevenueEdit"); }
    QComboBox& reformElasticity() { return child<QComboBox>(window, "reformElasticityBox"); }

    /// What the next frame does: the posted layout requests, chart updates
    /// and paints of what changed run, then, unless `changedOnly`, the whole
    /// window is painted. Rendering paints it at once; a repaint of a window
    /// on the offscreen platform would not paint the tables' and charts'
    /// viewports.
    void frame(bool changedOnly = false) {
        QCoreApplication::processEvents();
        if (!changedOnly) {
            window.render(&image);
        }
    }

    /// Fails the benchmark unless the tab's table and chart were painted after every edit.
    void checkPainted(benchmark::State& state, int editsPerIteration = 1) const {
        for (const auto& counter : counters) {
            if (counter->paints < editsPerIteration * static_cast<int>(state.iterations())) {
                state.SkipWithError("the current tab's table or chart was not painted after every edit");
                return;
            }
        }
    }

    /// Fails the benchmark unless the table shows other numbers for another revenue.
    void checkUpdated(benchmark::State& state) {
        const QAbstractItemModel& grid = *child<QAbstractItemView>(window, "gridTable").model();
        revenue().setText(QStringLiteral("100"));
        const QString before = grid.index(0, 0).data().toString();
        revenue().setText(QStringLiteral("150.5"));
        const QString after = grid.index(0, 0).data().toString();
        if (before.isEmpty() || before == after) {
            state.SkipWithError("the views did not follow the revenue");
        }
    }

    DistributionWindow window;
    QImage image{windowSize, QImage::Format_ARGB32_Premultiplied};
    std::vector<std::unique_ptr<PaintCounter>> counters;
};

void BM_WindowPaint(benchmark::State& state, int tab) {
    Bench bench(tab);
    for (auto _ : state) {
        bench.frame();
    }
    bench.checkPainted(state);
}
BENCHMARK_CAPTURE(BM_WindowPaint, byRange, rangeTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowPaint, byElasticity, elasticityTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowPaint, grid, gridTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowPaint, compare, compareTab)->Unit(benchmark::kMillisecond)->UseRealTime();

void revenueEdits(benchmark::State& state, int tab, bool changedOnly) {
    Bench bench(tab);
    QLineEdit& revenue = bench.revenue();
    bool larger = false;
    for (auto _ : state) {
        larger = !larger;
        revenue.setText(larger ? QStringLiteral("150.5") : QStringLiteral("100"));
        bench.frame(changedOnly);
    }
    bench.checkPainted(state);
    bench.checkUpdated(state);
}

void BM_RevenueEdit(benchmark::State& state, int tab) { revenueEdits(state, tab, false); }
BENCHMARK_CAPTURE(BM_RevenueEdit, byRange, rangeTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RevenueEdit, byElasticity, elasticityTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RevenueEdit, grid, gridTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RevenueEdit, compare, compareTab)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RevenueEditChangedPainted(benchmark::State& state, int tab) { revenueEdits(state, tab, true); }
BENCHMARK_CAPTURE(BM_RevenueEditChangedPainted, byRange, rangeTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RevenueEditChangedPainted, byElasticity, elasticityTab)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RevenueEditChangedPainted, grid, gridTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RevenueEditChangedPainted, compare, compareTab)->Unit(benchmark::kMillisecond)->UseRealTime();

void elasticityChoices(benchmark::State& state, int tab, bool changedOnly) {
    Bench bench(tab);
    QComboBox& elasticity = bench.elasticity();
    const int first = elasticity.currentIndex();
    // Between "0.3" and "0.5", the chart's value axis keeps or changes its range as it would.
    const int other = first + 2;
    for (auto _ : state) {
        elasticity.setCurrentIndex(elasticity.currentIndex() == first ? other : first);
        bench.frame(changedOnly);
    }
    bench.checkPainted(state);
}

void BM_ElasticityChoice(benchmark::State& state, int tab) { elasticityChoices(state, tab, false); }
BENCHMARK_CAPTURE(BM_ElasticityChoice, byRange, rangeTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ElasticityChoice, byElasticity, elasticityTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ElasticityChoice, grid, gridTab)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ElasticityChoice, compare, compareTab)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reform's revenue typed or its elasticity chosen on the Compare tab,
// which alone follows them: the whole window painted after each, or what
// changed only.
void reformEdits(benchmark::State& state, bool revenue, bool changedOnly) {
    Bench bench(compareTab);
    QLineEdit& reformRevenue = bench.reformRevenue();
    QComboBox& reformElasticity = bench.reformElasticity();
    const int first = reformElasticity.currentIndex();
    bool other = false;
    for (auto _ : state) {
        other = !other;
        if (revenue) {
            reformRevenue.setText(other ? QStringLiteral("150.5") : QStringLiteral("100"));
        } else {
            reformElasticity.setCurrentIndex(other ? first + 2 : first);
        }
        bench.frame(changedOnly);
    }
    bench.checkPainted(state);
}

void BM_ReformRevenueEdit(benchmark::State& state, bool changedOnly) { reformEdits(state, true, changedOnly); }
BENCHMARK_CAPTURE(BM_ReformRevenueEdit, window, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReformRevenueEdit, changedPainted, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReformElasticityChoice(benchmark::State& state, bool changedOnly) {
    reformEdits(state, false, changedOnly);
}
BENCHMARK_CAPTURE(BM_ReformElasticityChoice, window, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReformElasticityChoice, changedPainted, true)->Unit(benchmark::kMillisecond)->UseRealTime();

// The range and Compare views follow the elasticity; on the other tabs nothing on screen changes.
void BM_ElasticityChoiceChangedPainted(benchmark::State& state, int tab) { elasticityChoices(state, tab, true); }
BENCHMARK_CAPTURE(BM_ElasticityChoiceChangedPainted, byRange, rangeTab)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ElasticityChoiceChangedPainted, compare, compareTab)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A rejected revenue ("abc") empties the views; typing a good one again fills
// them anew. Each is timed on its own, the other edit of the pair untimed.
void rejectedAndBack(benchmark::State& state, bool timeRejection) {
    Bench bench(rangeTab);
    QLineEdit& revenue = bench.revenue();
    const auto edit = [&](const QString& text, bool timed) {
        if (!timed) {
            state.PauseTiming();
        }
        revenue.setText(text);
        bench.frame();
        if (!timed) {
            state.ResumeTiming();
        }
    };
    for (auto _ : state) {
        edit(QStringLiteral("abc"), timeRejection);
        edit(QStringLiteral("100"), !timeRejection);
    }
    bench.checkPainted(state, 2);
    bench.checkUpdated(state);
}

void BM_RevenueRejected(benchmark::State& state) { rejectedAndBack(state, true); }
BENCHMARK(BM_RevenueRejected)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RevenueAcceptedAgain(benchmark::State& state) { rejectedAndBack(state, false); }
BENCHMARK(BM_RevenueAcceptedAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
