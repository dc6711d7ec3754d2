// SPDX-License-Identifier: GPL-3.0-or-later
// Levora Distribution's commands as a user gives them: the current table
// copied with its title, the current table exported through the save dialog's
// stand-in, and the program's translation built in.
#include "distribution_window_fixture.h"

#include "RangeTableModel.h"
#include "Translations.h"

#include "levora/report/result_row.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <ostream>
#include <vector>

namespace levora::distribution_ui {
namespace {

// Exercises Levora Distribution's window through the commands a user gives: copying the current
// table to the clipboard, exporting the table and the chart through a save dialog replaced with
// `setSaveDialog`, the Tab order of each view, and the built-in Simplified Chinese translation.
// The `DistributionWindowTest` fixture supplies the window and its helpers (`choose`, `action`,
// `child`, `typeRevenue`). Each export lambda picks a file in a temporary folder and a filter by
// its index in the list the window offers. Table exports are compared byte for byte with what the
// levora-estimate program prints for matching arguments. Clipboard text is read as lines with
// empty ones dropped, so a trailing newline adds no line.
QStringList clipboardLines() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data == nullptr ? QStringList() : data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(DistributionWindowTest, CopiesTheWholeTableOrTheSelectionUnderItsTitle) {
    QGuiApplication::clipboard()->clear();
    choose("elasticityBox", "0.5");
    action("copyAction")->trigger();
    QStringList lines = clipboardLines();
    // With nothing selected the copy is one title line, one header line and one line per range, so
    // 2 + RangeCount lines in all.
    ASSERT_EQ(lines.size(), 2 + RangeCount);
    for (const char* part : {"Levora", "By income range", "100", "0.5"}) {
        EXPECT_TRUE(lines.front().contains(QString::fromLatin1(part))) << lines.front().toStdString();
    }
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Tax burden (won)")));
    // lines[2] is the first data row, after the title and the header.
    EXPECT_TRUE(lines[2].contains(QStringLiteral("<67.")));
    // Besides the plain text, the copy carries HTML holding a table, for pasting into programs
    // that take rich text.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->html().contains(QStringLiteral("<table")));

    auto* table = child<QTableView>("rangeTable");
    // Selecting a single cell (row 8 of the burden column) limits the copy to the selection, still
    // under the title: "609." must be in it and the first row's "<67." must not.
    table->selectionModel()->select(table->model()->index(8, RangeTableModel::BurdenColumn),
                                    QItemSelectionModel::ClearAndSelect);
    action("copyAction")->trigger();
    lines = clipboardLines();
    EXPECT_TRUE(lines.front().contains(QStringLiteral("By income range")));
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("609.")));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("<67.")));
}

// What levora-estimate writes for the same request.
QByteArray estimateOutput(const QStringList& arguments) {
    QProcess estimate;
    estimate.start(QStringLiteral(LEVORA_ESTIMATE), arguments);
    // On a timeout or a nonzero exit the test fails, but whatever output was read is still
    // returned, so the comparison that follows still reports.
    EXPECT_TRUE(estimate.waitForFinished(10000));
    EXPECT_EQ(estimate.exitCode(), 0);
    return estimate.readAllStandardOutput();
}

struct ExportCase {
    int view;
    // An index into the filters the window offers, handed back as the chosen filter.
    int filter; // 0 for CSV, 1 for JSON
    QStringList estimateArguments;
};

void PrintTo(const ExportCase& given, std::ostream* out) {
    *out << given.estimateArguments.join(QLatin1Char(' ')).toStdString();
}

class TableExport : public DistributionWindowTest, public testing::WithParamInterface<ExportCase> {};

TEST_P(TableExport, WritesWhatLevoraEstimateWritesThroughTheSaveDialog) {
    const ExportCase& given = GetParam();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList offered;
    // The lambda ignores the parent, caption and folder it is given. It returns a path without an
    // extension, so the window must add it from the chosen filter: the file opened below is
    // table.csv or table.json.
    window.setSaveDialog([&](QWidget*, const QString&, const QString&, const QStringList& filters) {
        offered = filters;
        return DistributionWindow::SaveChoice{folder.filePath(QStringLiteral("table")),
                                              filters.value(given.filter)};
    });
    typeRevenue(QStringLiteral("150.12345"));
    choose("elasticityBox", "-0.4");
    choose("rangeBox", RangeName(9));
    child<QTabWidget>("viewTabs")->setCurrentIndex(given.view);
    // Chart export is enabled on views 0 and 1 only; in the cases below, view 2 is the one
    // exported with --grid.
    EXPECT_EQ(action("exportChartAction")->isEnabled(), given.view != 2);
    action("exportTableAction")->trigger();

    EXPECT_EQ(offered, QStringList({QStringLiteral("CSV (*.csv)"), QStringLiteral("JSON (*.json)")}));
    QFile file(folder.filePath(given.filter == 0 ? QStringLiteral("table.csv") : QStringLiteral("table.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Both outputs come from the same inputs: revenue 150.12345, elasticity -0.4 and range 9, each
    // case passing levora-estimate only the inputs its view uses.
    EXPECT_EQ(written, estimateOutput(given.estimateArguments));
    if (given.filter == 0) {
        QStringList columns;
        // The loop starts at 1, so the CSV header must hold every name in ColumnNames except the
        // first, in order.
        for (std::size_t i = 1; i < report::ColumnCount; ++i) {
            const std::string_view name = report::ColumnNames.at(i);
            columns << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        }
        EXPECT_EQ(QString::fromUtf8(written.left(written.indexOf('\n'))).trimmed().split(QLatin1Char(',')),
                  columns);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, TableExport,
                         testing::Values(ExportCase{0,
                                                    0,
                                                    {QStringLiteral("--format"), QStringLiteral("csv"),
                                                     QStringLiteral("--table"), QStringLiteral("150.12345"),
                                                     QStringLiteral("-0.4")}},
                                         ExportCase{1,
                                                    1,
                                                    {QStringLiteral("--format"), QStringLiteral("json"),
                                                     QStringLiteral("--by-elasticity"),
                                                     QStringLiteral("150.12345"), QStringLiteral("9")}},
                                         ExportCase{2,
                                                    0,
                                                    {QStringLiteral("--format"), QStringLiteral("csv"),
                                                     QStringLiteral("--grid"), QStringLiteral("150.12345")}}));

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
    window.setSaveDialog([&](QWidget*, const QString&, const QString&, const QStringList& filters) {
        EXPECT_EQ(filters,
                  QStringList({QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG image (*.svg)")}));
        return DistributionWindow::SaveChoice{folder.filePath(QStringLiteral("chart")),
                                              filters.value(given.filter)};
    });
    child<QTabWidget>("viewTabs")->setCurrentIndex(given.view);
    const QWidget* chart = child<QWidget>(given.view == 0 ? "rangeChart" : "elasticityChart");
    QString suggested;
    // The width dialog is modal: it is answered from the event loop it runs.
    if (given.filter == 0) {
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            suggested = QString::number(dialog->intValue());
            dialog->setIntValue(given.width);
            dialog->accept();
        });
    }
    action("exportChartAction")->trigger();
    // The SVG path asks for no width, so the test only checks that the file holds an svg element.
    if (given.filter == 1) {
        QFile file(folder.filePath(QStringLiteral("chart.svg")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("<svg"));
        return;
    }
    EXPECT_GE(suggested.toInt(), 1600);
    const QImage image(folder.filePath(QStringLiteral("chart.png")), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), given.width);
    // The height keeps the chart's shape to within one pixel. For width 640 and a chart of 800 ×
    // 400, the expected height is 640 × 400 / 800 = 320.
    EXPECT_NEAR(image.height(), static_cast<double>(given.width) * chart->height() / chart->width(), 1);
}

// Cases: an SVG of the elasticity chart (width unused), a PNG of the range chart 2400 wide, and a
// PNG of the elasticity chart 640 wide.
INSTANTIATE_TEST_SUITE_P(Formats, ChartFile,
                         testing::Values(ChartExport{1, 1, 0}, ChartExport{0, 0, 2400}, ChartExport{1, 0, 640}));

struct TabOrder {
    int view;
    // The list begins and ends with revenueEdit, so a pass also proves that the Tab cycle closes.
    std::vector<const char*> controls; // from the revenue box on, until it comes round again
};

void PrintTo(const TabOrder& given, std::ostream* out) { *out << "view " << given.view; }

class KeyboardOrder : public DistributionWindowTest, public testing::WithParamInterface<TabOrder> {};

TEST_P(KeyboardOrder, TabVisitsTheInputsTheTabsAndTheCurrentView) {
    const TabOrder& given = GetParam();
    // Focus moves and is reported only inside the active window, so the window is activated before
    // the focus is placed.
    QApplication::setActiveWindow(&window);
    child<QTabWidget>("viewTabs")->setCurrentIndex(given.view);
    child<QLineEdit>("revenueEdit")->setFocus();
    for (const char* name : given.controls) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(name));
        // Each name is checked before Tab is pressed, so the last entry is checked too; the Tab
        // pressed after it is not followed up.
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
        TabOrder{2, {"revenueEdit", "elasticityBox", "qt_tabwidget_tabbar", "gridTable", "revenueEdit"}}));

TEST(DistributionTranslations, TheSimplifiedChineseTranslationIsBuiltIn) {
    QTranslator translator;
    // load() builds the file name from the base name, the "_" prefix and the locale's UI language
    // names, and succeeds only if such a .qm file exists in TranslationFolder.
    EXPECT_TRUE(translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("levora-distribution"),
                                QStringLiteral("_"), QLatin1String(TranslationFolder)));
}

} // namespace
} // namespace levora::distribution_ui
