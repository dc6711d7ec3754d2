// SPDX-License-Identifier: GPL-3.0-or-later
// The two charts of Levora Distribution against the engine: every bar and
// point is the engine's number, the accessible description names the true
// extremes, hovering tells a value, and clearing leaves no number behind.

#include "ChartLook.h"
#include "CompareChart.h"
#include "ElasticityChart.h"
#include "RangeChart.h"

#include "levora/comparison.h"
#include "levora/distribution.h"
#include "levora/model_tables.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHelpEvent>
#include <QLineSeries>
#include <QPalette>
#include <QStackedBarSeries>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace levora::distribution_ui {
namespace {

// Drives RangeChart, ElasticityChart and CompareChart and checks each against the engine's
// distribution, byElasticity and compare results. A test shows a chart, feeds it engine numbers,
// then reads back its series, accessible description, scene texts and tool tip through sceneTexts,
// onlySeries, lineNamed and expectToolTipStays. The texts a chart shows before it has any data are
// kept as the baseline that clear() must restore. RangeChart and ElasticityChart also serve as
// ReadableChart, whose keys move a reading position that drives the tool tip and the description.
struct Inputs {
    double revenue;
    int elasticity; ///< position 0..18
    int range;      ///< position 0..24
};

// A progressive, a proportional and a regressive tax; a tiny, a large and a
// negative revenue, whose rates are all below zero.
const std::array<Inputs, 5> inputs = {{
    {100, 14, 8},
    {100, 9, 0},
    {0.0001, 0, 24},
    {1e9, 18, 3},
    {-50, 14, 12},
}};

// Labels each SCOPED_TRACE with its inputs. The range is shown one-based, so position 8 reads as
// range 9.
std::string name(const Inputs& in) {
    return "revenue " + std::to_string(in.revenue) + ", elasticity " + std::string(ElasticityName(in.elasticity)) +
           ", range " + std::to_string(in.range + 1);
}

/// The texts the chart's scene shows once its layout has settled, sorted and
/// joined by "|"; blank labels show nothing and are left out.
std::string sceneTexts(QChartView& view) {
    // Pending events are handled first, so the scene's layout and its text items reflect the last
    // change before they are read.
    QApplication::processEvents();
    QStringList texts;
    for (const QGraphicsItem* item : view.scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            text != nullptr && text->isVisible() && !text->toPlainText().trimmed().isEmpty()) {
            texts.append(text->toPlainText());
        }
    }
    texts.sort();
    return texts.join(QLatin1Char('|')).toStdString();
}

// Returns the first series of type Series in the chart. The throw fails the calling test when the
// chart holds no such series.
template <class Series>
Series& onlySeries(QChartView& view) {
    for (QAbstractSeries* series : view.chart()->series()) {
        if (auto* found = qobject_cast<Series*>(series)) {
            return *found;
        }
    }
    throw std::logic_error("no such series");
}

// Matches on the series' current display name. A series whose name changes, such as the burden
// line that carries its range, must be looked up under the name it has now.
QLineSeries& lineNamed(QChartView& view, const QString& seriesName) {
    for (QAbstractSeries* series : view.chart()->series()) {
        if (series->name() == seriesName) {
            return *qobject_cast<QLineSeries*>(series);
        }
    }
    throw std::logic_error("no such series");
}

// Counts the GraphicsSceneHelp events that reach the watched scene. It returns false, so every
// event still goes on to its normal handling.
struct HelpCounter : QObject {
    int count = 0;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::GraphicsSceneHelp ? 1 : 0;
        return false;
    }
};

// The tool tip of a hovered value says each of the words, and stays when the
// pointer rests: the scene, which answers a resting pointer with the tool tip
// of the item under it (none, hiding the shown one in 300 ms), is not asked.
void expectToolTipStays(QChartView& chart, const QStringList& words) {
    const QString shown = QToolTip::text();
    for (const QString& word : words) {
        EXPECT_TRUE(shown.contains(word)) << shown.toStdString() << " lacks " << word.toStdString();
    }
    HelpCounter sceneHelp;
    chart.scene()->installEventFilter(&sceneHelp);
    // A ToolTip event sent to the viewport at (1, 1) is how a resting pointer arrives. A count of
    // zero below shows the chart kept that event from the scene.
    QHelpEvent rest(QEvent::ToolTip, QPoint(1, 1), chart.viewport()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(chart.viewport(), &rest);
    EXPECT_EQ(sceneHelp.count, 0);
    EXPECT_EQ(QToolTip::text(), shown);
}

TEST(RangeChart, ShowsTheEnginesRatesAndAverageAndClearsToNothing) {
    RangeChart chart;
    chart.resize(900, 500);
    chart.show();
    // The texts of a chart with no data, kept to compare with the cleared chart at the end.
    const std::string freshTexts = sceneTexts(chart);
    for (const Inputs& in : inputs) {
        SCOPED_TRACE(name(in));
        const Distribution ranges = distribution(in.revenue, in.elasticity).value();
        chart.showDistribution(ranges);

        const QBarSet& bars = *onlySeries<QBarSeries>(chart).barSets().at(0);
        ASSERT_EQ(bars.count(), RangeCount);
        for (int i = 0; i < RangeCount; ++i) {
            // Bars are drawn in percent and compared exactly: a TaxRate of 0.125 must draw as
            // 12.5, computed with the same multiplication.
            EXPECT_EQ(bars.at(i), ranges.rows[static_cast<std::size_t>(i)].numbers.TaxRate * 100)
                << "range " << i + 1;
        }
        const QLineSeries& average = onlySeries<QLineSeries>(chart);
        // The average is drawn as a line of at least two points, every one at AverageTaxRate *
        // 100.
        ASSERT_GE(average.count(), 2);
        for (int i = 0; i < average.count(); ++i) {
            EXPECT_EQ(average.at(i).y(), ranges.AverageTaxRate * 100);
        }

        const auto byRate = [](const Estimation& a, const Estimation& b) {
            return a.numbers.TaxRate < b.numbers.TaxRate;
        };
        // On ties, minmax_element returns the first lowest rate and the last highest one. The
        // description must name each with its percentage and its one-based range text in
        // parentheses.
        const auto [lowest, highest] = std::minmax_element(ranges.rows.begin(), ranges.rows.end(), byRate);
        const QString description = chart.accessibleDescription();
        for (const auto& extreme : {lowest, highest}) {
            EXPECT_TRUE(
                description.contains(detail::formatNumber(extreme->numbers.TaxRate * 100) + " % (" +
                                     detail::rangeText(static_cast<int>(extreme - ranges.rows.begin()) + 1) + ")"))
                << description.toStdString();
        }
        EXPECT_TRUE(description.contains(detail::formatNumber(ranges.AverageTaxRate * 100)))
            << description.toStdString();

        // The title carries the elasticity in the user's notation.
        EXPECT_TRUE(chart.chart()->title().contains(detail::localElasticity(in.elasticity)));

        const int hovered = in.range;
        // Emitting hovered(true, index) on the bar set plays a pointer entering that bar. The tool
        // tip must then name the range, its income and the bar's value in percent.
        emit onlySeries<QBarSeries>(chart).barSets().at(0)->hovered(true, hovered);
        expectToolTipStays(chart, {detail::rangeText(hovered + 1), detail::localRangeIncome(hovered + 1),
                                   detail::formatNumber(bars.at(hovered)) + " %"});
    }

    chart.clear();
    // clear() empties the same bar series and average line instead of removing them, since
    // onlySeries must still find both.
    EXPECT_EQ(onlySeries<QBarSeries>(chart).barSets().at(0)->count(), 0);
    EXPECT_EQ(onlySeries<QLineSeries>(chart).count(), 0);
    EXPECT_TRUE(chart.accessibleDescription().isEmpty());
    EXPECT_EQ(sceneTexts(chart), freshTexts) << "a cleared chart shows what a new one shows, and no number";
}

TEST(ElasticityChart, ShowsTheEnginesProgressivityAndRedistributionAndClearsToNothing) {
    ElasticityChart chart;
    chart.resize(900, 500);
    chart.show();
    const std::string freshTexts = sceneTexts(chart);
    // Read before any data is shown, so the tool tip check below uses the series' own name.
    const QString progressivityName = lineNamed(chart, "Progressivity").name();
    for (const Inputs& in : inputs) {
        SCOPED_TRACE(name(in));
        const ElasticityProfile profile = byElasticity(in.revenue, in.range).value();
        chart.showProfile(profile);

        QLineSeries& progressivity = lineNamed(chart, "Progressivity");
        const QLineSeries& redistribution = lineNamed(chart, "Redistribution effect");
        ASSERT_EQ(progressivity.count(), ElasticityCount);
        ASSERT_EQ(redistribution.count(), ElasticityCount);
        for (int e = 0; e < ElasticityCount; ++e) {
            const EstimationNumbers& numbers = profile.rows[static_cast<std::size_t>(e)].numbers;
            // Each point's x is the text of elasticity position e read back as a number, and its y
            // is the engine's G or D, compared exactly.
            const double x = detail::elasticityText(e).toDouble();
            EXPECT_EQ(progressivity.at(e), QPointF(x, numbers.G)) << "elasticity " << e;
            EXPECT_EQ(redistribution.at(e), QPointF(x, numbers.D)) << "elasticity " << e;
        }

        const QString description = chart.accessibleDescription();
        EXPECT_TRUE(description.contains(detail::rangeText(in.range + 1))) << description.toStdString();
        // The same extremes check runs for G and then for D through a pointer to member, so
        // byMeasure compares whichever measure the loop holds.
        for (double EstimationNumbers::*measure : {&EstimationNumbers::G, &EstimationNumbers::D}) {
            const auto byMeasure = [measure](const Estimation& a, const Estimation& b) {
                return a.numbers.*measure < b.numbers.*measure;
            };
            const auto [lowest, highest] =
                std::minmax_element(profile.rows.begin(), profile.rows.end(), byMeasure);
            for (const auto& extreme : {lowest, highest}) {
                // Each extreme must appear as a whole number of hppm, with its row's zero-based
                // elasticity text in parentheses.
                EXPECT_TRUE(description.contains(
                    detail::formatWhole(extreme->numbers.*measure) + " hppm (elasticity " +
                    detail::elasticityText(static_cast<int>(extreme - profile.rows.begin())) + ")"))
                    << description.toStdString();
            }
        }
        // Progressivity and redistribution hold for every range: the range
        // names the burden's line, not the chart.
        EXPECT_FALSE(chart.chart()->title().contains(detail::spacesKept(detail::rangeText(in.range + 1))));
        // The burden line's name must read "Tax burden in " followed by the range text with its
        // spaces simplified.
        const QString range = detail::rangeText(in.range + 1).simplified();
        const QLineSeries& burden = lineNamed(chart, "Tax burden in " + range);
        ASSERT_EQ(burden.count(), ElasticityCount);
        for (int e = 0; e < ElasticityCount; ++e) {
            // The burden line's y values are the engine's TaxBurden for each elasticity, used
            // without scaling.
            EXPECT_EQ(burden.at(e).y(), profile.rows[static_cast<std::size_t>(e)].numbers.TaxBurden);
        }

        // The hovered position lies between two markers; the tool tip names the nearer one.
        const int hovered = in.elasticity;
        // The point lies 0.03 to the right of the marker at position hovered. The tool tip must
        // still name that marker's elasticity and its G.
        emit progressivity.hovered(progressivity.at(hovered) + QPointF(0.03, 0), true);
        expectToolTipStays(
            chart, {progressivityName + " at elasticity " + detail::localElasticity(hovered) + ": " +
                    detail::formatWhole(profile.rows[static_cast<std::size_t>(hovered)].numbers.G) + " hppm"});
    }

    chart.clear();
    EXPECT_EQ(lineNamed(chart, "Progressivity").count(), 0);
    EXPECT_EQ(lineNamed(chart, "Redistribution effect").count(), 0);
    // After clear() the burden line is found under the bare name "Tax burden", so clearing also
    // takes the range out of its name.
    EXPECT_EQ(lineNamed(chart, "Tax burden").count(), 0);
    EXPECT_TRUE(chart.accessibleDescription().isEmpty());
    EXPECT_EQ(sceneTexts(chart), freshTexts) << "a cleared chart shows what a new one shows, and no number";
}

// Qt Charts cuts a label, a title or a legend entry that does not fit to an
// ellipsis; from the chart's smallest size up, the charts label fewer ranges
// or elasticities instead, and every title and entry stays whole.
TEST(Charts, CutNoTextFromTheirSmallestSizeUp) {
    RangeChart ranges;
    ElasticityChart profile;
    ranges.showDistribution(distribution(1e9, 14).value());
    profile.showProfile(byElasticity(-202.9413, 15).value());
    for (QChartView* chart : {static_cast<QChartView*>(&ranges), static_cast<QChartView*>(&profile)}) {
        chart->show();
        // minimumSizeHint gives the smallest size the chart allows, which is where labels are
        // tightest.
        const QSize smallest = chart->minimumSizeHint();
        // The sizes tried are the smallest one, one pixel wider at 400 high, a short wide one and
        // a large one. At each size no text may be cut to "..." or to the ellipsis character
        // U+2026.
        for (const QSize size : {smallest, QSize(smallest.width() + 1, 400), QSize(700, 300), QSize(1400, 400)}) {
            chart->resize(size);
            const std::string texts = sceneTexts(*chart);
            EXPECT_EQ(texts.find("..."), std::string::npos)
                << size.width() << "x" << size.height() << ": " << texts;
            EXPECT_EQ(texts.find("\u2026"), std::string::npos) << size.width() << " wide: " << texts;
        }
    }
}

// A chart with the focus shows it; the arrow keys read its values one by one,
// each in a tool tip and the description, and Escape gives the summary back.
TEST(Charts, ShowTheFocusAndReadTheirValuesByKeys) {
    RangeChart ranges;
    const Distribution distributed = distribution(100, 14).value();
    ranges.showDistribution(distributed);
    ElasticityChart profile;
    const ElasticityProfile profiled = byElasticity(100, 8).value();
    profile.showProfile(profiled);
    // Each reading holds a chart, its count of readable values, a text the first value must show
    // and a text the last must show. The range chart reads every range and then the average. The
    // elasticity chart reads three lines at each elasticity, from progressivity at the first to
    // the burden at the last.
    const std::vector<std::tuple<ReadableChart*, int, QString, QString>> readings = {
        {&ranges, RangeCount + 1, detail::rangeText(1) + " (income " + detail::localRangeIncome(1),
         detail::formatNumber(distributed.AverageTaxRate * 100) + " %"},
        {&profile, 3 * ElasticityCount,
         "Progressivity at elasticity -0.9: " + detail::formatWhole(profiled.rows.front().numbers.G) + " hppm",
         "at elasticity 0.9: " + detail::formatWhole(profiled.rows.back().numbers.TaxBurden) + " won"},
    };
    for (const auto& [chart, values, first, last] : readings) {
        chart->show();
        // The chart's window must be active for focus and key events to reach the chart.
        QApplication::setActiveWindow(chart);
        chart->clearFocus();
        // Grabbed without focus, then again with focus; the two images must differ.
        const QImage unfocused = chart->grab().toImage();
        const QString summary = chart->accessibleDescription();
        chart->setFocus(Qt::TabFocusReason);
        EXPECT_NE(chart->grab().toImage(), unfocused) << "the focus does not show";
        // From no reading, position -1, Right moves to the first value. Its text must appear in
        // the description, and the tool tip must show that same description.
        QTest::keyClick(chart, Qt::Key_Right);
        EXPECT_EQ(chart->readingPosition(), 0);
        EXPECT_TRUE(chart->accessibleDescription().contains(first))
            << chart->accessibleDescription().toStdString();
        EXPECT_EQ(QToolTip::text(), chart->accessibleDescription());
        // After End, a further Right keeps the position at the last value instead of wrapping or
        // running past it.
        QTest::keyClick(chart, Qt::Key_End);
        QTest::keyClick(chart, Qt::Key_Right);
        EXPECT_EQ(chart->readingPosition(), values - 1) << "the keys stop at the last value";
        EXPECT_TRUE(chart->accessibleDescription().contains(last)) << chart->accessibleDescription().toStdString();
        // Escape returns to position -1 and to the summary taken before any key was pressed.
        QTest::keyClick(chart, Qt::Key_Escape);
        EXPECT_EQ(chart->readingPosition(), -1);
        EXPECT_EQ(chart->accessibleDescription(), summary);
        chart->hide();
    }
}

// Every number on a chart is written the user's way: the revenue and the
// elasticity in the titles, the incomes, the elasticities and the values on
// the axes.
TEST(Charts, WriteEveryNumberTheUsersWay) {
    // Each locale lists texts that must appear whole among the two charts' labels. German writes
    // 100,5 and 2.500 where US English writes 100.5 and 2,500.
    const std::vector<std::pair<QLocale, std::vector<const char*>>> locales = {
        {QLocale(QLocale::German, QLocale::Germany),
         {"Revenue 100,5, elasticity -0,3", "2.500", "68.500", "-0,6", "-8.000",
          "By elasticity at revenue 100,5"}},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {"Revenue 100.5, elasticity -0.3", "2,500", "68,500", "-0.6", "-8,000",
          "By elasticity at revenue 100.5"}},
    };
    for (const auto& [locale, texts] : locales) {
        // Set before the charts are built, so they format their numbers in this locale.
        QLocale::setDefault(locale);
        RangeChart ranges;
        ranges.showDistribution(distribution(100.5, 6).value());
        ElasticityChart profile;
        profile.showProfile(byElasticity(100.5, 1).value());
        std::string shown;
        for (QChartView* chart : {static_cast<QChartView*>(&ranges), static_cast<QChartView*>(&profile)}) {
            chart->resize(1400, 500);
            chart->show();
            // Each chart's texts are joined by "|" and wrapped in "|", so a search for "|text|"
            // matches only a whole label.
            shown += "|" + sceneTexts(*chart) + "|";
        }
        for (const char* text : texts) {
            EXPECT_NE(shown.find(std::string("|") + text + "|"), std::string::npos) << text << " not in " << shown;
        }
    }
    // Restores the C locale so that later tests run in it.
    QLocale::setDefault(QLocale::c());
}

// Dark Window, WindowText and Base colours must switch the chart to the dark theme, with its title
// painted in WindowText. A palette built from a light colour must switch it back to the light
// theme.
template <class Chart>
void expectThemeFollowsPalette() {
    Chart chart;
    QPalette dark = chart.palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    chart.setPalette(dark);
    EXPECT_EQ(chart.chart()->theme(), QChart::ChartThemeDark);
    EXPECT_EQ(chart.chart()->titleBrush().color(), dark.color(QPalette::WindowText));
    chart.setPalette(QPalette(QColor(0xf0, 0xf0, 0xf0)));
    EXPECT_EQ(chart.chart()->theme(), QChart::ChartThemeLight);
}

TEST(Charts, FollowTheLightOrDarkPalette) {
    expectThemeFollowsPalette<RangeChart>();
    expectThemeFollowsPalette<ElasticityChart>();
    expectThemeFollowsPalette<CompareChart>();
}

// Each range's net income change stands in the gains or in the losses, and
// the two read apart by pattern and shade in either theme, and without colour.
TEST(CompareChart, ShowsEachNetIncomeChangeAsAGainOrALossApartInEitherTheme) {
    CompareChart chart;
    chart.resize(900, 500);
    chart.show();
    // The two bar sets are fetched once, before any data is shown. showComparison and clear must
    // therefore fill and empty these same sets.
    const QList<QBarSet*> sets = onlySeries<QStackedBarSeries>(chart).barSets();
    ASSERT_EQ(sets.size(), 2);
    // In both a dark and a light palette, the sets must differ in brush style, and their grey
    // levels must differ by more than 64 of 255, so they stay apart without colour.
    for (const QColor window : {QColor(0x20, 0x20, 0x20), QColor(0xf0, 0xf0, 0xf0)}) {
        chart.setPalette(QPalette(window));
        EXPECT_NE(sets[0]->brush().style(), sets[1]->brush().style());
        EXPECT_GT(std::abs(qGray(sets[0]->brush().color().rgb()) - qGray(sets[1]->brush().color().rgb())), 64);
    }
    const std::string freshTexts = sceneTexts(chart);
    const Comparison comparison = compare({200, 0}, {100, 18}).value();
    chart.showComparison(comparison);
    ASSERT_EQ(sets[0]->count(), RangeCount);
    for (int i = 0; i < RangeCount; ++i) {
        const std::optional<double>& change = comparison.rows.at(static_cast<std::size_t>(i)).NetIncomeChange;
        // An empty change counts as 0. A positive percent goes only to the gains set and a
        // negative one only to the losses set, with the other set getting 0: -3.2 puts 0 in set 0
        // and -3.2 in set 1.
        const double percent = change.value_or(0) * 100;
        EXPECT_EQ(sets[0]->at(i), percent > 0 ? percent : 0) << "range " << i + 1;
        EXPECT_EQ(sets[1]->at(i), percent < 0 ? percent : 0) << "range " << i + 1;
    }
    chart.clear();
    // Clearing empties the values of the gains set.
    EXPECT_EQ(sets[0]->count(), 0);
    EXPECT_TRUE(chart.accessibleDescription().isEmpty());
    EXPECT_EQ(sceneTexts(chart), freshTexts) << "a cleared chart shows what a new one shows, and no number";
}

} // namespace
} // namespace levora::distribution_ui
