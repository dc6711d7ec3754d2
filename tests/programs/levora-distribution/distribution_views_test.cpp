// SPDX-License-Identifier: GPL-3.0-or-later
// Levora Distribution's views against the engine: every number shown is the
// engine's for the inputs typed and chosen, and a rejected revenue leaves no
// number on screen.
#include "distribution_window_fixture.h"

#include "CompareTableModel.h"
#include "ElasticityTableModel.h"
#include "RangeTableModel.h"
#include "charts/ElasticityChart.h"
#include "charts/RangeChart.h"

#include "levora/comparison.h"
#include "levora/distribution.h"
#include "levora/report/comparison_rows.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>

#include <array>
#include <cmath>
#include <ostream>

namespace levora::distribution_ui {
namespace {

// Compares what the distribution window shows with what the levora engine computes for the same
// inputs. Each test types a revenue and picks combo-box positions through the
// DistributionWindowTest helpers, reads the range, elasticity, grid and compare models by role
// along with their labels, and recomputes the expected values with expected, distribution,
// byElasticity and compare. Values under ValueRole must match exactly, and shown texts within half
// their last decimal. Further tests cover a rejected revenue emptying every view, charts catching
// up when their tab is chosen, cells never cut at extreme revenues, and controls staying reachable
// on small windows.
struct Inputs {
    const char* revenue;
    const char* elasticity;
    double R; // the revenue the request rounds it to
};

void PrintTo(const Inputs& given, std::ostream* out) { *out << given.revenue << " at " << given.elasticity; }

class AcceptedRevenue : public DistributionWindowTest, public testing::WithParamInterface<Inputs> {};

// Half a unit of the last decimal a number's text shows.
double halfLastDecimal(const QString& text) {
    const qsizetype point = text.indexOf(QLocale().decimalPoint());
    const auto decimals = point < 0 ? 0 : text.size() - point - 1;
    return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
}

TEST_P(AcceptedRevenue, ShowsTheEnginesNumbersInEveryView) {
    const Inputs& given = GetParam();
    typeRevenue(QString::fromLatin1(given.revenue));
    choose("elasticityBox", given.elasticity);
    // Positions the engine is asked for: e from the chosen elasticity, p from the range box left
    // at its default.
    const int e = child<QComboBox>("elasticityBox")->currentIndex();
    const int p = child<QComboBox>("rangeBox")->currentIndex();

    ASSERT_EQ(model("rangeTable")->rowCount(), RangeCount);
    for (int range = 0; range < RangeCount; ++range) {
        // The fixture's engine estimate for this revenue, elasticity position and range position.
        const Estimation engine = expected(given.R, e, range);
        expectEngineNumber("rangeTable", range, RangeTableModel::BurdenColumn, engine.BurdenText);
        EXPECT_EQ(data("rangeTable", range, RangeTableModel::TaxRateColumn, ValueRole),
                  engine.numbers.TaxRate * 100);
        // The burden text begins with < when the engine gives only an upper bound and with > for a
        // lower bound, as in <67 and >7,782; BoundRole must name the same one.
        const char sign = engine.BurdenText.front();
        EXPECT_EQ(data("rangeTable", range, RangeTableModel::BurdenColumn, BoundRole), sign == '<'   ? "upper"
                                                                                       : sign == '>' ? "lower"
                                                                                                     : "");
        EXPECT_EQ(data("rangeTable", range, RangeTableModel::BurdenColumn, TaxExceedsIncomeRole).toBool(),
                  engine.numbers.TaxExceedsIncome);
        const QString rate = cell("rangeTable", range, RangeTableModel::TaxRateColumn);
        bool number = false;
        // The rate text is parsed in the current locale and must lie within rounding of the
        // percentage the model holds.
        EXPECT_NEAR(QLocale().toDouble(rate, &number), engine.numbers.TaxRate * 100, halfLastDecimal(rate))
            << range;
        EXPECT_TRUE(number) << rate.toStdString();
    }
    // The summaries come from the engine's whole distribution at the chosen elasticity, written in
    // the user's number format.
    const Distribution ranges = distribution(given.R, e, toolkit::userNumberFormat()).value();
    EXPECT_EQ(numberIn(label("progressivityValue")), numberIn(QString::fromUtf8(ranges.ProgressivityText)));
    EXPECT_EQ(numberIn(label("redistributionValue")), numberIn(QString::fromUtf8(ranges.RedistributionText)));
    EXPECT_NEAR(QLocale().toDouble(label("averageTaxRateValue")), ranges.AverageTaxRate * 100,
                halfLastDecimal(label("averageTaxRateValue")));
    // The label must show the revenue the request rounded to, such as 150.1234 for 150.12345.
    EXPECT_TRUE(label("revenueUsedValue").contains(QString::fromStdString(numberToText(given.R))));
    EXPECT_TRUE(label("inputMessage").isEmpty());

    ASSERT_EQ(model("elasticityTable")->rowCount(), ElasticityCount);
    ASSERT_EQ(model("gridTable")->rowCount(), RangeCount);
    ASSERT_EQ(model("gridTable")->columnCount(), ElasticityCount);
    // The elasticity table follows range p across every elasticity; the grid has ranges as rows
    // and elasticities as columns.
    for (int each = 0; each < ElasticityCount; ++each) {
        const Estimation engine = expected(given.R, each, p);
        expectEngineNumber("elasticityTable", each, ElasticityTableModel::BurdenColumn, engine.BurdenText);
        expectEngineNumber("elasticityTable", each, ElasticityTableModel::ProgressivityColumn,
                           engine.ProgressivityText);
        expectEngineNumber("elasticityTable", each, ElasticityTableModel::RedistributionColumn,
                           engine.RedistributionText);
        for (int range = 0; range < RangeCount; ++range) {
            const Estimation burden = expected(given.R, each, range);
            expectEngineNumber("gridTable", range, each, burden.BurdenText);
            EXPECT_EQ(data("gridTable", range, each, TaxExceedsIncomeRole).toBool(),
                      burden.numbers.TaxExceedsIncome);
        }
    }
}

// Revenues are rounded to four decimals: 150.12345 is used as 150.1234, and 0.0001 is the smallest
// revenue that stays above zero.
INSTANTIATE_TEST_SUITE_P(Revenues, AcceptedRevenue,
                         testing::Values(Inputs{"100", "0.5", 100}, Inputs{"150.12345", "-0.4", 150.1234},
                                         Inputs{"-20", "0", -20}, Inputs{"0.0001", "0.9", 0.0001},
                                         Inputs{"200", "-0.9", 200}));

// The main window's results for its best-known request, as this window shows
// them in two locales, so that the comparisons above cannot pass on a view
// that shows nothing the engine computed. (Its copy: distribution_commands_test.)
TEST_P(LocaleWindow, ShowsTheMainWindowsResultsFor100At05InTheUsersNumbers) {
    const LocaleCase& given = GetParam();
    typeRevenue(QStringLiteral("100"));
    choose("elasticityBox", given.elasticity);
    // 0.5 is position 14 in the elasticity box.
    EXPECT_EQ(child<QComboBox>("elasticityBox")->currentIndex(), 14);
    EXPECT_EQ(cell("rangeTable", 0, RangeTableModel::BurdenColumn), QString::fromUtf8(given.lowest));
    // Row 8 is the range 6000 to 6999, shown padded to a fixed width.
    EXPECT_EQ(cell("rangeTable", 8, RangeTableModel::BurdenColumn), QStringLiteral("609"));
    EXPECT_EQ(cell("rangeTable", 24, RangeTableModel::BurdenColumn), QString::fromUtf8(given.highest));
    EXPECT_EQ(cell("rangeTable", 1, RangeTableModel::IncomeColumn), QString::fromUtf8(given.income));
    EXPECT_EQ(cell("rangeTable", 8, RangeTableModel::TaxRateColumn), QString::fromUtf8(given.rate));
    EXPECT_EQ(cell("rangeTable", 8, RangeTableModel::RangeColumn), QStringLiteral(" 6000 to  6999"));
    EXPECT_EQ(label("progressivityValue"), QString::fromUtf8(given.progressivity));
    EXPECT_EQ(label("redistributionValue"), QStringLiteral("172"));
    EXPECT_EQ(cell("elasticityTable", 14, ElasticityTableModel::ElasticityColumn),
              QString::fromUtf8(given.elasticity));
    EXPECT_EQ(cell("elasticityTable", 14, ElasticityTableModel::ProgressivityColumn),
              QString::fromUtf8(given.progressivity));
    EXPECT_EQ(cell("elasticityTable", 14, ElasticityTableModel::BurdenColumn), QStringLiteral("609"));
    EXPECT_EQ(model("gridTable")->headerData(14, Qt::Horizontal), QString::fromUtf8(given.elasticity));
}

// The summaries are written again when the locale changes while the window is open.
TEST_P(LocaleWindow, WritesItsSummariesAgainInANewLocale) {
    const LocaleCase& given = GetParam();
    typeRevenue(QStringLiteral("100"));
    choose("elasticityBox", given.elasticity);
    const bool english = QLatin1String(given.locale) == QLatin1String("en_US");
    // Changing the default locale does not redraw the window by itself, so the LocaleChange event
    // is sent to it directly.
    const DefaultLocale other(QLocale(english ? QStringLiteral("de_DE") : QStringLiteral("en_US")));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&window, &change);
    // After the switch an en_US run expects German separators, and a de_DE run English ones.
    EXPECT_EQ(label("progressivityValue"), english ? QStringLiteral("1.124") : QStringLiteral("1,124"));
    EXPECT_EQ(label("averageTaxRateValue"), english ? QStringLiteral("13,30") : QStringLiteral("13.30"));
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleWindow,
                         testing::Values(LocaleCase{"en_US", "<67", ">7,782", "1,500", "9.38", "1,124", "0.5"},
                                         LocaleCase{"de_DE", "<67", ">7.782", "1.500", "9,38", "1.124", "0,5"}));

// The ranges the message under the inputs names, and whether it shows.
TEST_F(DistributionWindowTest, SaysWhereTheTaxExceedsTheIncomeAndOnlyThen) {
    // Checks that the message names each range whose tax exceeds its income and no other, that the
    // label shows only when it names one, and returns how many it names.
    const auto expectMessageFor = [this](double R, int e) {
        const QString message = label("taxExceedsIncomeMessage");
        int named = 0;
        for (int range = 0; range < RangeCount; ++range) {
            const bool exceeds = expected(R, e, range).numbers.TaxExceedsIncome;
            named += exceeds ? 1 : 0;
            EXPECT_EQ(message.contains(QString::fromUtf8(RangeName(range + 1)).simplified()), exceeds)
                << range << ": " << message.toStdString();
        }
        EXPECT_EQ(child<QLabel>("taxExceedsIncomeMessage")->isVisible(), named > 0) << R << " " << e;
        return named;
    };
    typeRevenue(QStringLiteral("200"));
    choose("elasticityBox", "-0.9");
    // At 200 and -0.9, position 0, at least two ranges pay more tax than they earn.
    EXPECT_GE(expectMessageFor(200, 0), 2);
    choose("elasticityBox", "0");
    EXPECT_EQ(expectMessageFor(200, 9), 0);
    // Back to an elasticity that names ranges, so that the rejected revenue below must be what
    // clears and hides the message.
    choose("elasticityBox", "-0.9");
    typeRevenue(QStringLiteral("abc"));
    EXPECT_FALSE(child<QLabel>("taxExceedsIncomeMessage")->isVisible());
    EXPECT_TRUE(label("taxExceedsIncomeMessage").isEmpty());
}

TEST_F(DistributionWindowTest, ChoosingARangeUpdatesTheElasticityTableOnly) {
    // The defaults are elasticity 0.3 and range position 8.
    EXPECT_EQ(child<QComboBox>("elasticityBox")->currentText(), QStringLiteral("0.3"));
    EXPECT_EQ(child<QComboBox>("rangeBox")->currentIndex(), 8);
    const QString before = cell("rangeTable", 3, RangeTableModel::BurdenColumn);
    // Range 25 is position 24, which the elasticity table must now follow.
    choose("rangeBox", RangeName(25));
    for (int e = 0; e < ElasticityCount; ++e) {
        expectEngineNumber("elasticityTable", e, ElasticityTableModel::BurdenColumn,
                           expected(100, e, 24).BurdenText);
    }
    // The range table stays at revenue 100 and position 12, untouched by the range box.
    EXPECT_EQ(cell("rangeTable", 3, RangeTableModel::BurdenColumn), before);
    expectEngineNumber("rangeTable", 3, RangeTableModel::BurdenColumn, expected(100, 12, 3).BurdenText);
}

struct Rejection {
    const char* revenue;
    const char* reason; // a part of the message that names the reason
};

void PrintTo(const Rejection& given, std::ostream* out) { *out << '"' << given.revenue << '"'; }

class RejectedRevenue : public DistributionWindowTest, public testing::WithParamInterface<Rejection> {
protected:
    // Filled views have a full row count, non-empty summaries, enabled copy and export actions and
    // no input message; emptied ones the opposite.
    void expectViewsFilled(bool filled) {
        EXPECT_EQ(model("rangeTable")->rowCount(), filled ? RangeCount : 0);
        EXPECT_EQ(model("elasticityTable")->rowCount(), filled ? ElasticityCount : 0);
        EXPECT_EQ(model("gridTable")->rowCount(), filled ? RangeCount : 0);
        EXPECT_EQ(model("compareTable")->rowCount(), filled ? RangeCount : 0);
        for (const char* name :
             {"averageTaxRateValue", "progressivityValue", "redistributionValue", "revenueUsedValue"}) {
            EXPECT_EQ(label(name).isEmpty(), !filled) << name;
        }
        for (const char* name : {"copyAction", "exportTableAction", "exportChartAction"}) {
            EXPECT_EQ(action(name)->isEnabled(), filled) << name;
        }
        EXPECT_EQ(label("inputMessage").isEmpty(), filled);
    }
};

TEST_P(RejectedRevenue, EmptiesEveryViewAndSaysWhyUntilAGoodRevenue) {
    const Rejection& given = GetParam();
    typeRevenue(QString::fromLatin1(given.revenue));
    expectViewsFilled(false);
    EXPECT_TRUE(label("inputMessage").contains(QString::fromLatin1(given.reason)))
        << label("inputMessage").toStdString();
    // A good revenue must refill every view without touching any other input.
    typeRevenue(QStringLiteral("100"));
    expectViewsFilled(true);
    expectEngineNumber("rangeTable", 8, RangeTableModel::BurdenColumn, expected(100, 12, 8).BurdenText);
}

// 0.00004 rounds to zero at four decimals; 202.9414 is refused with a message naming 202.9413 as
// the limit; 1e400 does not fit a double and reads as no number.
INSTANTIATE_TEST_SUITE_P(Revenues, RejectedRevenue,
                         testing::Values(Rejection{"abc", "not a number"}, Rejection{"", "empty"},
                                         Rejection{"0", "zero"}, Rejection{"0.00004", "zero"},
                                         Rejection{"202.9414", "202.9413"}, Rejection{"1e400", "not a number"}));

struct Extremes {
    const char* revenue;
    const char* elasticity;
    int range; // 1..25, for the elasticity table
};

void PrintTo(const Extremes& given, std::ostream* out) {
    *out << given.revenue << " at " << given.elasticity << ", range " << given.range;
}

class ExtremeRevenue : public DistributionWindowTest, public testing::WithParamInterface<Extremes> {};

// The tables keep their sizes through every edit, so they must fit the
// widest texts any accepted revenue gives from the start.
TEST_P(ExtremeRevenue, NoCellOrHeaderIsCut) {
    const Extremes& given = GetParam();
    typeRevenue(QString::fromLatin1(given.revenue));
    choose("elasticityBox", given.elasticity);
    choose("rangeBox", RangeName(given.range));
    // The reform side gets the same magnitude without its sign and the opposite extreme
    // elasticity, so the compare table meets large differences.
    typeRevenue(QString::fromLatin1(given.revenue).remove(QLatin1Char('-')), "reformRevenueEdit");
    choose("reformElasticityBox", given.elasticity[0] == '-' ? "0.9" : "-0.9");
    for (const char* name : {"rangeTable", "elasticityTable", "gridTable", "compareTable"}) {
        auto* table = child<QTableView>(name);
        // QTableView hides the size hints that its base class offers.
        const QAbstractItemView* view = table;
        ASSERT_GT(table->model()->rowCount(), 0) << name;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            // Neither a cell's nor a header's preferred width may exceed the column width the
            // table keeps.
            EXPECT_LE(view->sizeHintForColumn(column), table->columnWidth(column)) << name << " " << column;
            EXPECT_LE(table->horizontalHeader()->sectionSizeHint(column), table->columnWidth(column))
                << name << " " << column;
        }
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            EXPECT_LE(view->sizeHintForRow(row), table->rowHeight(row)) << name << " " << row;
        }
    }
}

// The largest and smallest accepted magnitudes, each sign, at both extreme elasticities and the
// first or last range.
INSTANTIATE_TEST_SUITE_P(Revenues, ExtremeRevenue,
                         testing::Values(Extremes{"202.9413", "0.9", 25}, Extremes{"-202.9413", "-0.9", 1},
                                         Extremes{"-202.9413", "0.9", 25}, Extremes{"202.9413", "-0.9", 1},
                                         Extremes{"0.0001", "-0.9", 1}, Extremes{"-0.0001", "0.9", 25}));

struct ComparisonCase {
    const char* revenue;
    const char* elasticity;
    const char* reformRevenue;
    const char* reformElasticity;
    double R; // the revenues the request rounds them to
    double reformR;
    const char* sentence; // none: as levora-estimate words it
};

void PrintTo(const ComparisonCase& given, std::ostream* out) {
    *out << given.revenue << " at " << given.elasticity << " against " << given.reformRevenue << " at "
         << given.reformElasticity;
}

class Comparing : public DistributionWindowTest, public testing::WithParamInterface<ComparisonCase> {};

// Every cell of the Compare view is the engine's comparison of the inputs
// typed and chosen: under ValueRole to the last bit, on screen rounded.
TEST_P(Comparing, ShowsTheEnginesComparisonInTheTableSummaryAndSentence) {
    const ComparisonCase& given = GetParam();
    typeRevenue(QString::fromLatin1(given.revenue));
    choose("elasticityBox", given.elasticity);
    typeRevenue(QString::fromLatin1(given.reformRevenue), "reformRevenueEdit");
    choose("reformElasticityBox", given.reformElasticity);
    child<QTabWidget>("viewTabs")->setCurrentIndex(3);
    // The engine comparison uses the rounded revenues and the positions the boxes now hold.
    const Comparison engine = compare({given.R, child<QComboBox>("elasticityBox")->currentIndex()},
                                      {given.reformR, child<QComboBox>("reformElasticityBox")->currentIndex()},
                                      toolkit::userNumberFormat())
                                  .value();

    ASSERT_EQ(model("compareTable")->rowCount(), RangeCount);
    struct Column {
        int column;
        // A pointer to the RangeComparison member this column shows, so one loop checks all four
        // columns.
        double RangeComparison::*field;
        double scale; // the unit of the header: won, or percentage points
    };
    const std::array<Column, 4> columns{
        {{CompareTableModel::TaxColumn, &RangeComparison::Tax, 1},
         {CompareTableModel::TaxReformColumn, &RangeComparison::TaxReform, 1},
         {CompareTableModel::TaxChangeColumn, &RangeComparison::TaxChange, 1},
         {CompareTableModel::TaxRateChangeColumn, &RangeComparison::TaxRateChange, 100}}};
    // The cell's value must equal the engine's exactly, and its text must lie within rounding of
    // it.
    const auto expectCell = [this](int p, int column, double value) {
        EXPECT_EQ(data("compareTable", p, column, ValueRole).toDouble(), value) << p << " " << column;
        const QString shown = cell("compareTable", p, column);
        EXPECT_NEAR(numberIn(shown), value, halfLastDecimal(shown)) << shown.toStdString();
    };
    for (int p = 0; p < RangeCount; ++p) {
        const RangeComparison& row = engine.rows.at(static_cast<std::size_t>(p));
        for (const Column& column : columns) {
            expectCell(p, column.column, row.*column.field * column.scale);
        }
        const int net = CompareTableModel::NetIncomeChangeColumn;
        // The model gives a value only where the engine gives a net income change; otherwise the
        // cell is blank and a tooltip explains why.
        EXPECT_EQ(data("compareTable", p, net, ValueRole).isValid(), row.NetIncomeChange.has_value()) << p;
        if (row.NetIncomeChange) {
            expectCell(p, net, *row.NetIncomeChange * 100);
        } else {
            EXPECT_TRUE(cell("compareTable", p, net).isEmpty()) << p;
            EXPECT_FALSE(data("compareTable", p, net, Qt::ToolTipRole).toString().isEmpty()) << p;
        }
    }
    // Each summary label must show the engine's integer value for its side or change.
    const std::array<std::pair<const char*, long long>, 6> hppms{
        {{"compareProgressivityA", engine.ProgressivityHppm},
         {"compareProgressivityB", engine.ProgressivityHppmReform},
         {"compareProgressivityChange", engine.ProgressivityHppmChange},
         {"compareRedistributionA", engine.RedistributionHppm},
         {"compareRedistributionB", engine.RedistributionHppmReform},
         {"compareRedistributionChange", engine.RedistributionHppmChange}}};
    for (const auto& [name, hppm] : hppms) {
        EXPECT_EQ(numberIn(label(name)), static_cast<double>(hppm)) << name;
    }
    // The average rate change is a percentage shown to two decimals, so 0.005 is half its last
    // digit.
    EXPECT_NEAR(numberIn(label("compareAverageTaxRateChange")), engine.AverageTaxRateChange * 100, 0.005);
    const std::string sentence =
        given.sentence != nullptr ? given.sentence : report::whoPaysSentence(taxMoves(engine));
    EXPECT_EQ(label("compareSentence"), QString::fromStdString(sentence));
    EXPECT_TRUE(label("compareMessage").isEmpty());
}

// 100 at 0.3 against 100 at -0.4 splits at range 15; a larger reform revenue raises every range's
// tax and a smaller one lowers it; equal inputs change nothing.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, Comparing,
    testing::Values(ComparisonCase{"100", "0.3", "100", "-0.4", 100, 100,
                                   "Ranges 1 to 15 pay more, ranges 16 to 25 pay less."},
                    ComparisonCase{"100", "0.3", "150", "0.3", 100, 150, "Every range pays more."},
                    ComparisonCase{"100", "0.3", "50.12345", "0.3", 100, 50.1234, "Every range pays less."},
                    ComparisonCase{"100", "0.3", "100", "0.3", 100, 100, "No range's tax changes."},
                    // The tax under A exceeds the income in the first ranges and the last.
                    ComparisonCase{"200", "-0.9", "100", "0.9", 200, 100, nullptr},
                    ComparisonCase{"-20", "0", "20", "0.5", -20, 20, nullptr}));

struct CompareRejection {
    const char* revenue;
    const char* reformRevenue;
    const char* message;
};

// Swap and Reset change the inputs, and a rejected revenue on either side
// empties the view and says which, the baseline's first.
TEST_F(DistributionWindowTest, SwapsResetsAndSaysWhichSideIsRejected) {
    child<QTabWidget>("viewTabs")->setCurrentIndex(3);
    const int taxA = CompareTableModel::TaxColumn;
    const int taxB = CompareTableModel::TaxReformColumn;
    // Range 0's tax under A and B before the swap, to see them trade places.
    const std::array<QVariant, 2> before{data("compareTable", 0, taxA, ValueRole),
                                         data("compareTable", 0, taxB, ValueRole)};
    ASSERT_TRUE(action("swapAction")->isEnabled());
    action("swapAction")->trigger();
    EXPECT_EQ(child<QComboBox>("elasticityBox")->currentText(), QStringLiteral("-0.4"));
    EXPECT_EQ(child<QComboBox>("reformElasticityBox")->currentText(), QStringLiteral("0.3"));
    EXPECT_EQ(data("compareTable", 0, taxA, ValueRole), before[1]);
    EXPECT_EQ(data("compareTable", 0, taxB, ValueRole), before[0]);
    // The sentence mirrors the default one, since the swap reverses every change.
    EXPECT_EQ(label("compareSentence"), QStringLiteral("Ranges 1 to 15 pay less, ranges 16 to 25 pay more."));

    typeRevenue(QStringLiteral("150"), "reformRevenueEdit");
    // Reset gives B revenue 100 at A's elasticity, so B equals A and the swap and reset actions
    // turn off.
    action("resetReformAction")->trigger();
    EXPECT_EQ(window.reformRevenueText(), QStringLiteral("100"));
    EXPECT_EQ(window.reformElasticityPosition(), child<QComboBox>("elasticityBox")->currentIndex());
    EXPECT_EQ(label("compareSentence"), QStringLiteral("No range's tax changes."));
    EXPECT_FALSE(action("swapAction")->isEnabled());
    EXPECT_FALSE(action("resetReformAction")->isEnabled());

    // The baseline is named first: with 0 and 300 both refused, the message is about Baseline A;
    // 300 is above the largest revenue accepted.
    for (const CompareRejection& given : {CompareRejection{"100", "abc", "Reform B: The revenue is not a number."},
                                          CompareRejection{"0", "300", "Baseline A: The revenue rounds to zero"},
                                          CompareRejection{"100", "300", "Reform B: The revenue is too large"}}) {
        typeRevenue(QString::fromLatin1(given.revenue));
        typeRevenue(QString::fromLatin1(given.reformRevenue), "reformRevenueEdit");
        EXPECT_EQ(model("compareTable")->rowCount(), 0) << given.message;
        EXPECT_TRUE(label("compareMessage").startsWith(QString::fromLatin1(given.message)))
            << label("compareMessage").toStdString();
        EXPECT_TRUE(label("compareSentence").isEmpty());
        EXPECT_TRUE(label("compareProgressivityB").isEmpty());
        EXPECT_TRUE(child<QWidget>("compareChart")->accessibleDescription().isEmpty());
        for (const char* name : {"copyAction", "exportTableAction", "exportChartAction"}) {
            EXPECT_FALSE(action(name)->isEnabled()) << name;
        }
    }
    // Valid reform inputs again refill the table and the chart.
    window.setReformInputs(QStringLiteral("100"), 5);
    EXPECT_EQ(model("compareTable")->rowCount(), RangeCount);
    EXPECT_FALSE(child<QWidget>("compareChart")->accessibleDescription().isEmpty());
}

// A chart on a hidden tab may fall behind the inputs, but never on screen:
// choosing its tab brings it to what the inputs give before it is painted.
TEST_F(DistributionWindowTest, AChartIsUpToDateWhenItsTabIsChosen) {
    const NumberFormat& format = toolkit::userNumberFormat();
    // A chart's accessible description is what it shows; a missing child gives an empty text.
    const auto description = [this](const char* chart) {
        auto* shown = child<QWidget>(chart);
        return shown == nullptr ? QString() : shown->accessibleDescription();
    };
    // A fresh chart fed the engine's result gives the description the window's chart must reach.
    const auto rangeDescription = [&format](double R, int e) {
        RangeChart chart;
        chart.showDistribution(distribution(R, e, format).value());
        return chart.accessibleDescription();
    };
    const auto profileDescription = [&format](double R, int p) {
        ElasticityChart chart;
        chart.showProfile(byElasticity(R, p, format).value());
        return chart.accessibleDescription();
    };
    auto* tabs = child<QTabWidget>("viewTabs");
    const int p = child<QComboBox>("rangeBox")->currentIndex();

    // Typed while the Ranges tab is current, so the elasticity chart on its hidden tab may still
    // be behind when chosen.
    typeRevenue(QStringLiteral("150"));
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(child<QWidget>("elasticityChart")->isVisible());
    EXPECT_EQ(description("elasticityChart"), profileDescription(150, p));

    choose("elasticityBox", "-0.4");
    const int e = child<QComboBox>("elasticityBox")->currentIndex();
    tabs->setCurrentIndex(0);
    EXPECT_EQ(description("rangeChart"), rangeDescription(150, e));

    // On the Grid tab both charts are hidden while the revenue is rejected and later accepted
    // again.
    tabs->setCurrentIndex(2);
    typeRevenue(QStringLiteral("abc"));
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(description("rangeChart").isEmpty());
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(description("elasticityChart").isEmpty());

    tabs->setCurrentIndex(2);
    typeRevenue(QStringLiteral("20"));
    tabs->setCurrentIndex(1);
    EXPECT_EQ(description("elasticityChart"), profileDescription(20, p));
    tabs->setCurrentIndex(0);
    EXPECT_EQ(description("rangeChart"), rangeDescription(20, e));
}

class SmallScreen : public DistributionWindowTest, public testing::WithParamInterface<QSize> {};

// The window opens within the screen and keeps every control whole at the
// given size: a control lies in the window, or in a page that scrolls to it
// (a page's scroll area), and has at least the size it needs.
TEST_P(SmallScreen, EveryControlIsWholeOrItsPageScrollsToIt) {
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
    const QSize size = GetParam();
    // The row's size must be at least the window's minimum size hint, or no layout could hold
    // every control.
    EXPECT_TRUE(size.expandedTo(window.minimumSizeHint()) == size) << "too small to hold its controls";
    window.resize(size);
    auto* tabs = child<QTabWidget>("viewTabs");
    for (int view = 0; view < tabs->count(); ++view) {
        tabs->setCurrentIndex(view);
        // The layouts settle over a few rounds of events, so one round could leave controls at
        // stale sizes.
        for (int round = 0; round < 3; ++round) { // the layouts settle in a few rounds
            QApplication::processEvents();
        }
        int controls = 0;
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            // Scroll areas, combo boxes, line edits and labels count as controls; headers are left
            // out, since they belong to their tables.
            const bool isControl = control->inherits("QAbstractScrollArea") || control->inherits("QComboBox") ||
                                   control->inherits("QLineEdit") || control->inherits("QLabel");
            if (!isControl || !control->isVisible() || control->inherits("QHeaderView")) {
                continue;
            }
            ++controls;
            const QWidget* room = &window;
            // Walks from the control up to the window; each scroll area met replaces room with its
            // content widget, so the outermost one wins.
            for (const QWidget* above = control->parentWidget(); above != &window; above = above->parentWidget()) {
                room = qobject_cast<const QScrollArea*>(above) != nullptr
                           ? static_cast<const QScrollArea*>(above)->widget()
                           : room;
            }
            const std::string name = control->objectName().toStdString() + " view " + std::to_string(view);
            // The control must lie wholly within its room, so either the window shows it or a
            // scroll area can reach it.
            EXPECT_TRUE(room->rect().contains(QRect(control->mapTo(room, QPoint(0, 0)), control->size()))) << name;
            // The control must be no smaller than its minimum size hint in either direction.
            EXPECT_TRUE(control->size().expandedTo(control->minimumSizeHint()) == control->size()) << name;
        }
        // At least five visible controls per view, so a view that shows nothing cannot pass.
        EXPECT_GE(controls, 5) << "view " << view;
    }
}

// 800 × 450 is the smallest window Levora Distribution is made for; 853 × 480
// is a screen of 1280 × 720 pixels at a scale of 1.5.
INSTANTIATE_TEST_SUITE_P(Sizes, SmallScreen,
                         testing::Values(QSize(800, 450), QSize(800, 560), QSize(853, 480), QSize(1024, 700)));

} // namespace
} // namespace levora::distribution_ui
