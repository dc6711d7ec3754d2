// SPDX-License-Identifier: GPL-3.0-or-later
// Levora Distribution's commands as a user gives them: the current table
// copied with its title, the current table exported through the save dialog's
// stand-in, and the program's translation built in.
#include "distribution_window_fixture.h"

#include "RangeTableModel.h"
#include "Translations.h"

#include "levora/report/comparison_rows.h"
#include "levora/report/result_row.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <ostream>
#include <set>
#include <vector>

namespace levora::distribution_ui {
namespace {

// Drives the Levora Distribution window as a user would, through its actions, tabs, boxes and
// keys, using the fixture helpers choose, typeRevenue, action, child and data. Copies are read
// back from the clipboard as nonempty lines and parsed in the current locale against each table's
// ValueRole data. Exports go through a save dialog the test replaces with setSaveDialog, and each
// table file is compared byte for byte with what levora-estimate writes for the same request. The
// remaining tests check the model dialog's text, the Tab order of each view and that the Chinese
// translation loads.
QStringList clipboardLines() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data == nullptr ? QStringList() : data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A spreadsheet in the user's locale reads every copied number back as the
// cell's number, and a burden's bound is a column of its own.
TEST_P(LocaleWindow, CopiesNumbersTheUsersSpreadsheetReadsUnderTheTitle) {
    // The clipboard is cleared first, so lines left from an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    const QString elasticity = QString::fromLatin1(GetParam().elasticity);
    choose("elasticityBox", GetParam().elasticity);
    action("copyAction")->trigger();
    QStringList lines = clipboardLines();
    // The copy holds one title line, one header line and one line per range; clipboardLines drops
    // empty lines.
    ASSERT_EQ(lines.size(), 2 + RangeCount);
    EXPECT_TRUE(
        lines.front().contains(QStringLiteral("By income range · revenue 100 · elasticity ") + elasticity));
    EXPECT_EQ(lines[1], QStringLiteral("Range\tIncome (won)\tTax burden (won)\tbound\tTax rate (%)"));
    const QStringList bounds{QStringLiteral("upper"), QString(), QStringLiteral("lower")};
    for (int range = 0; range < RangeCount; ++range) {
        const QStringList fields = lines[range + 2].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 5) << range;
        for (const int column : {1, 2, 4}) {
            bool number = false;
            // Each copied number must parse in the current locale to exactly the cell's ValueRole
            // value. Copied column 4 is model column 3, because the bound column sits between the
            // burden and the rate.
            EXPECT_EQ(QLocale().toDouble(fields[column], &number),
                      data("rangeTable", range, column == 4 ? 3 : column, ValueRole).toDouble())
                << fields[column].toStdString();
            EXPECT_TRUE(number) << fields[column].toStdString();
        }
        // The first range's burden is marked upper and the last one's lower; every other range's
        // bound field is empty.
        EXPECT_EQ(fields[3], bounds[range == 0 ? 0 : range == RangeCount - 1 ? 2 : 1]) << range;
    }
    // The HTML form of the copy carries the bound column as well.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->html().contains(QStringLiteral("<th>bound</th>")));

    auto* table = child<QTableView>("rangeTable");
    // With a single burden cell selected, only that column and its bound are copied under the
    // title, so row 8 gives 609 with an empty bound.
    table->selectionModel()->select(table->model()->index(8, RangeTableModel::BurdenColumn),
                                    QItemSelectionModel::ClearAndSelect);
    action("copyAction")->trigger();
    EXPECT_EQ(clipboardLines().mid(1),
              QStringList({QStringLiteral("Tax burden (won)\tbound"), QStringLiteral("609\t")}));

    child<QTabWidget>("viewTabs")->setCurrentIndex(2);
    table = child<QTableView>("gridTable");
    // On the grid tab, a single cell is copied with the grid's measure in the title, a header
    // naming the bound and the elasticity, and the row's range and bound before the value.
    table->selectionModel()->select(table->model()->index(0, 14), QItemSelectionModel::ClearAndSelect);
    action("copyAction")->trigger();
    lines = clipboardLines();
    EXPECT_TRUE(lines.front().contains(QStringLiteral("tax burden of one person (won)")))
        << lines.front().toStdString();
    EXPECT_EQ(lines.mid(1), QStringList({QStringLiteral("\tbound\t") + elasticity,
                                         QStringLiteral("less than 1000\tupper\t67")}));
}

// The Compare view's copy: every number as its cell gives it, to the last
// digit, and an empty net income change empty.
TEST_P(LocaleWindow, CopiesTheComparisonWithEveryDigit) {
    QGuiApplication::clipboard()->clear();
    child<QTabWidget>("viewTabs")->setCurrentIndex(3);
    // The main inputs get revenue 200 and the first elasticity. B, set through the reform boxes,
    // keeps revenue 100 and takes the parameter's elasticity, which the title repeats.
    typeRevenue(QStringLiteral("200"));
    child<QComboBox>("elasticityBox")->setCurrentIndex(0); // -0.9
    choose("reformElasticityBox", GetParam().elasticity);
    action("copyAction")->trigger();
    const QStringList lines = clipboardLines();
    ASSERT_EQ(lines.size(), 2 + RangeCount);
    EXPECT_TRUE(lines.front().contains(QStringLiteral("Compare with B: revenue 100, elasticity ") +
                                       QString::fromLatin1(GetParam().elasticity)))
        << lines.front().toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Range\tIncome (won)\tTax A (won)\tTax B (won)")));
    int empty = 0;
    for (int range = 0; range < RangeCount; ++range) {
        const QStringList fields = lines[range + 2].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 7) << range;
        for (int column = 1; column < 7; ++column) {
            const QVariant value = data("compareTable", range, column, ValueRole);
            bool number = false;
            const double copied = QLocale().toDouble(fields[column], &number);
            EXPECT_EQ(number, value.isValid()) << fields[column].toStdString();
            EXPECT_EQ(copied, value.toDouble()) << range << " " << column;
            empty += value.isValid() ? 0 : 1;
        }
    }
    EXPECT_GT(empty, 0) << "at 200 and -0.9 the tax of the first ranges reaches their income";
}

// What levora-estimate writes for the same request.
QByteArray estimateOutput(const QStringList& arguments) {
    QProcess estimate;
    estimate.start(QStringLiteral(LEVORA_ESTIMATE), arguments);
    // Waits up to ten seconds. A failed wait or a nonzero exit fails the test, but whatever output
    // was read is still returned for comparison.
    EXPECT_TRUE(estimate.waitForFinished(10000));
    EXPECT_EQ(estimate.exitCode(), 0);
    return estimate.readAllStandardOutput();
}

struct ExportCase {
    int view;
    int filter; // 0 for CSV, 1 for JSON
    QStringList estimateArguments;
    const char* locale = "en_US";
    // The revenue is typed with five decimals, but every export case passes 150.1234 to
    // levora-estimate, so the window's file must match the estimate at four decimals.
    const char* revenue = "150.12345"; // as typed
    const char* elasticity = "-0.4";   // as the list shows it
};

// Lets gtest print a case as its levora-estimate arguments in test names and failure reports.
void PrintTo(const ExportCase& given, std::ostream* out) {
    *out << given.estimateArguments.join(QLatin1Char(' ')).toStdString();
}

// DefaultLocale is listed first, so it is built before DistributionWindowTest and the window is
// created under the case's locale.
class TableExport : public DefaultLocale,
                    public DistributionWindowTest,
                    public testing::WithParamInterface<ExportCase> {
protected:
    TableExport() : DefaultLocale(QLocale(QString::fromLatin1(GetParam().locale))) {}
};

TEST_P(TableExport, WritesWhatLevoraEstimateWritesThroughTheSaveDialog) {
    const ExportCase& given = GetParam();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList offered;
    // The save dialog is replaced: the offered filters are recorded, and the choice is "table" in
    // the folder with no extension. The extension of the file checked below must therefore come
    // from the chosen filter.
    window.setSaveDialog([&](QWidget*, const QString&, const QString&, const QStringList& filters) {
        offered = filters;
        return DistributionWindow::SaveChoice{folder.filePath(QStringLiteral("table")),
                                              filters.value(given.filter)};
    });
    typeRevenue(QString::fromLatin1(given.revenue));
    choose("elasticityBox", given.elasticity);
    choose("rangeBox", RangeName(9));
    child<QTabWidget>("viewTabs")->setCurrentIndex(given.view);
    // Only the grid view, tab 2, has no chart to export.
    EXPECT_EQ(action("exportChartAction")->isEnabled(), given.view != 2);
    action("exportTableAction")->trigger();

    EXPECT_EQ(offered, QStringList({QStringLiteral("CSV (*.csv)"), QStringLiteral("JSON (*.json)")}));
    QFile file(folder.filePath(given.filter == 0 ? QStringLiteral("table.csv") : QStringLiteral("table.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The file must equal levora-estimate's standard output byte for byte.
    EXPECT_EQ(written, estimateOutput(given.estimateArguments));
    if (given.filter == 0) {
        QStringList columns;
        const auto addColumns = [&columns](const auto& names) {
            // The CSV header must list the names from index 1 on; the first name is not expected
            // among its columns.
            for (std::size_t i = 1; i < names.size(); ++i) {
                columns << QString::fromLatin1(names.at(i));
            }
        };
        if (given.view == 3) {
            addColumns(report::ComparisonColumnNames);
        } else {
            addColumns(report::ColumnNames);
        }
        // The header is the file's first line, trimmed of its line end and split at commas.
        EXPECT_EQ(QString::fromUtf8(written.left(written.indexOf('\n'))).trimmed().split(QLatin1Char(',')),
                  columns);
    }
}

// Each case names a view, a filter and the levora-estimate arguments for the same request. The
// elasticity view passes the range chosen above as 9, and the grid passes only the revenue.
INSTANTIATE_TEST_SUITE_P(
    Views, TableExport,
    testing::Values(ExportCase{0,
                               0,
                               {QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--table"),
                                QStringLiteral("150.1234"), QStringLiteral("-0.4")}},
                    ExportCase{1,
                               1,
                               {QStringLiteral("--format"), QStringLiteral("json"),
                                QStringLiteral("--by-elasticity"), QStringLiteral("150.1234"),
                                QStringLiteral("9")}},
                    ExportCase{2,
                               0,
                               {QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--grid"),
                                QStringLiteral("150.1234")}},
                    // A revenue typed in German goes into the file in Levora's notation.
                    ExportCase{0,
                               1,
                               {QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--table"),
                                QStringLiteral("150.1234"), QStringLiteral("-0.4")},
                               "de_DE",
                               "150,12345",
                               "-0,4"},
                    // The comparison against B, which keeps the revenue it started with.
                    ExportCase{3,
                               0,
                               {QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--compare"),
                                QStringLiteral("150.1234"), QStringLiteral("-0.4"), QStringLiteral("100"),
                                QStringLiteral("-0.4")}},
                    ExportCase{3,
                               1,
                               {QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--compare"),
                                QStringLiteral("150.1234"), QStringLiteral("0.3"), QStringLiteral("100"),
                                QStringLiteral("-0.4")},
                               "de_DE",
                               "150,12345",
                               "0,3"}));

struct ChartExport {
    int view;
    int filter; // 0 PNG, 1 SVG
    int width;  // typed into the PNG's width dialog
};

class ChartFile : public DistributionWindowTest, public testing::WithParamInterface<ChartExport> {};

// The chart is written in the chosen filter's format; a PNG as wide as the
// user asks, its height following the chart's shape.
TEST_P(ChartFile, IsWrittenInTheChosenFormatAndWidth) {
    const ChartExport& given = GetParam();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Both chart formats must be offered. The file is "chart" in the folder, with its extension
    // taken from the chosen filter.
    window.setSaveDialog([&](QWidget*, const QString&, const QString&, const QStringList& filters) {
        EXPECT_EQ(filters,
                  QStringList({QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG image (*.svg)")}));
        return DistributionWindow::SaveChoice{folder.filePath(QStringLiteral("chart")),
                                              filters.value(given.filter)};
    });
    child<QTabWidget>("viewTabs")->setCurrentIndex(given.view);
    const QWidget* chart = child<QWidget>(given.view == 0   ? "rangeChart"
                                          : given.view == 3 ? "compareChart"
                                                            : "elasticityChart");
    QString suggested;
    // The width dialog is modal: it is answered from the event loop it runs.
    if (given.filter == 0) {
        // This runs once the modal dialog's own event loop turns: it records the suggested width,
        // sets the case's width and accepts.
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            suggested = QString::number(dialog->intValue());
            dialog->setIntValue(given.width);
            dialog->accept();
        });
    }
    action("exportChartAction")->trigger();
    if (given.filter == 1) {
        QFile file(folder.filePath(QStringLiteral("chart.svg")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("<svg"));
        return;
    }
    // The width the dialog suggests must be at least 1600 pixels.
    EXPECT_GE(suggested.toInt(), 1600);
    const QImage image(folder.filePath(QStringLiteral("chart.png")), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), given.width);
    // The height must keep the on-screen chart's ratio within a pixel; for example, a 900 by 500
    // chart exported 2400 wide gives 1333.3.
    EXPECT_NEAR(image.height(), static_cast<double>(given.width) * chart->height() / chart->width(), 1);
}

// The SVG cases carry width 0, which no dialog reads, since the width dialog is answered only for
// PNG.
INSTANTIATE_TEST_SUITE_P(Formats, ChartFile,
                         testing::Values(ChartExport{1, 1, 0}, ChartExport{0, 0, 2400}, ChartExport{1, 0, 640},
                                         ChartExport{3, 0, 1000}, ChartExport{3, 1, 0}));

TEST_F(DistributionWindowTest, AboutTheModelSaysWhatTheNumbersRestOnAndClosesWithEsc) {
    action("aboutModelAction")->trigger();
    auto* dialog = window.findChild<QDialog*>(QStringLiteral("aboutModelDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const QString text = dialog->findChild<QTextBrowser*>()->toPlainText();
    // Each phrase must appear in the dialog's plain text.
    for (const char* part : {"simulated", "2002", "real (economic)", "income elasticity of the tax rate", "hppm",
                             "less than 1000", "39000 and more", "at most", "at least", "subsidy",
                             "Net income change", "left empty", "Kakwani", "Reynolds-Smolensky", "unweighted"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part;
    }
    // The open ranges and those whose names end below their start, and no other, as the engine writes them.
    const std::set<int> named{1, 4, 7, 10, 13, 16, RangeCount};
    for (int i = 1; i <= RangeCount; ++i) {
        // A range's name must appear exactly when its number is in the set.
        EXPECT_EQ(text.contains(QString::fromUtf8(RangeName(i))), named.contains(i)) << RangeName(i);
    }
    // Escape must hide the dialog.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

struct TabOrder {
    int view;
    std::vector<const char*> controls; // from the revenue box on, until it comes round again
};

// Names each parameter by its view in gtest's output.
void PrintTo(const TabOrder& given, std::ostream* out) { *out << "view " << given.view; }

class KeyboardOrder : public DistributionWindowTest, public testing::WithParamInterface<TabOrder> {};

TEST_P(KeyboardOrder, TabVisitsTheInputsTheTabsAndTheCurrentView) {
    const TabOrder& given = GetParam();
    // The window must be active for focus to move when Tab is pressed.
    QApplication::setActiveWindow(&window);
    child<QTabWidget>("viewTabs")->setCurrentIndex(given.view);
    child<QLineEdit>("revenueEdit")->setFocus();
    for (const char* name : given.controls) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(name));
        // Tab goes to whichever widget has focus. The revenueEdit that ends each list shows that
        // the order wraps around to the start.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, KeyboardOrder,
    testing::Values(
        TabOrder{
            0, {"revenueEdit", "elasticityBox", "qt_tabwidget_tabbar", "rangeTable", "rangeChart", "revenueEdit"}},
        TabOrder{1,
                 {"revenueEdit", "elasticityBox", "qt_tabwidget_tabbar", "rangeBox", "elasticityTable",
                  "elasticityChart", "revenueEdit"}},
        TabOrder{2, {"revenueEdit", "elasticityBox", "qt_tabwidget_tabbar", "gridTable", "revenueEdit"}},
        TabOrder{3,
                 {"revenueEdit", "elasticityBox", "qt_tabwidget_tabbar", "reformRevenueEdit",
                  "reformElasticityBox", "compareTable", "compareChart", "revenueEdit"}}));

// QTranslator::load forms the file name from "levora-distribution", the "_" prefix and the
// locale's names, and looks for it in TranslationFolder.
TEST(DistributionTranslations, TheSimplifiedChineseTranslationIsBuiltIn) {
    QTranslator translator;
    EXPECT_TRUE(translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("levora-distribution"),
                                QStringLiteral("_"), QLatin1String(TranslationFolder)));
}

} // namespace
} // namespace levora::distribution_ui
