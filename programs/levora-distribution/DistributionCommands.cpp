// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands: its menus, copying the current table, exporting the
// current table or chart to a file, and the About box.
#include "DistributionWindow.h"

#include "AboutModelDialog.h"
#include "TableCells.h"
#include "charts/CompareChart.h"
#include "charts/ElasticityChart.h"
#include "charts/RangeChart.h"
#include "export/FileExport.h"
#include "export/TableClipboard.h"

#include "levora/model_tables.h"
#include "levora/report/comparison_rows.h"
#include "levora/report/requests.h"
#include "levora/report/writer.h"
#include "levora/toolkit/number_format.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>

#include <cmath>
#include <string>
#include <vector>

namespace levora::distribution_ui {

namespace {

// A file carries numbers as levora-estimate writes them, whatever the user's locale.
constexpr NumberFormat FileNumberFormat{".", ""};

// The extension a filter such as "CSV (*.csv)" offers.
QString extensionOf(const QString& filter) {
    // Compiled once and reused. It captures the word after the first "*.", so "CSV (*.csv)" gives
    // "csv", and a filter without "*." gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

// The default for saveDialog_. It returns the chosen path and the name filter as the dialog shows
// it. On cancel it returns an empty SaveChoice, whose empty path chooseFile reads as "nothing
// chosen".
DistributionWindow::SaveChoice askWithFileDialog(QWidget* parent, const QString& caption, const QString& path,
                                                 const QStringList& filters) {
    QFileDialog dialog(parent, caption, path);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // The dialog adds the chosen format's extension to a name typed without
    // one before it asks whether to replace an existing file, so that the
    // question is asked of the file that will be written.
    dialog.setDefaultSuffix(extensionOf(filters.value(0)));
    // The default suffix follows the filter the user picks, so switching to "JSON (*.json)" makes
    // "json" the suffix. The dialog is the connection's context, so the connection ends with it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(extensionOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // The filter is returned as its display text; chooseFile turns it back into an index by
    // looking it up in its own list.
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

// The rows and document inputs of a view: those of the same levora-estimate
// request. The revenue is the rounded one, in Levora's fixed notation in the
// inputs as in the rows' revenue input: the text the user typed is in the
// user's locale ("100,5"), which levora-estimate would not read back.
struct TableFile {
    std::vector<report::ResultRow> rows;
    report::DocumentInfo info;
};

// The view picks the request. Tab 0 asks for a Table with the revenue and the elasticity's name;
// tab 1 asks ByElasticity with the range's number. Any other view gets a Grid with the revenue
// alone. Only the first row's status decides whether the table counts as computed.
std::optional<TableFile> tableFile(int view, double R, int e, int p) {
    const std::string revenue = numberToText(R, FileNumberFormat);
    report::Request request{report::RequestKind::Grid, {revenue}};
    if (view == 0) {
        request = {report::RequestKind::Table, {revenue, std::string(ElasticityName(e))}};
    } else if (view == 1) {
        // p is a 0-based position, while the request takes the range's number: position 2 becomes
        // "3".
        request = {report::RequestKind::ByElasticity, {revenue, std::to_string(p + 1)}};
    }
    TableFile file{report::requestRows(request), report::requestInfo(request)};
    if (file.rows.empty() || file.rows.front().status != report::Status::Ok) {
        return std::nullopt;
    }
    return file;
}

// The name is the base name only; chooseFile adds the extension. The cases follow the tab indices
// that currentView returns, and any index not listed, such as 2, names the all-ranges grid.
QString viewFileName(int view) {
    switch (view) {
    case 0:
        return QStringLiteral("levora-by-income-range");
    case 1:
        return QStringLiteral("levora-by-elasticity");
    case 3:
        return QStringLiteral("levora-compare");
    default:
        return QStringLiteral("levora-all-ranges");
    }
}

} // namespace

void DistributionWindow::buildMenus() {
    // The export commands ask with Qt's file dialog until setSaveDialog gives another way.
    saveDialog_ = askWithFileDialog;
    // Each action is parented to the window. UnknownKey means "no shortcut", so an action created
    // with it keeps an empty shortcut.
    const auto newAction = [this](const QString& text, const QString& name, QKeySequence::StandardKey key) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        if (key != QKeySequence::UnknownKey) {
            action->setShortcut(key);
        }
        return action;
    };
    exportTableAction = newAction(tr("Export &table…"), QStringLiteral("exportTableAction"), QKeySequence::SaveAs);
    // Desktops without a key scheme of their own bind no key to "Save As".
    if (exportTableAction->shortcut().isEmpty()) {
        exportTableAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    }
    exportChartAction =
        newAction(tr("Export c&hart…"), QStringLiteral("exportChartAction"), QKeySequence::UnknownKey);
    quitAction = newAction(tr("&Quit"), QStringLiteral("quitAction"), QKeySequence::Quit);
    copyAction = newAction(tr("&Copy"), QStringLiteral("copyAction"), QKeySequence::Copy);
    swapAction = newAction(tr("&Swap A and B"), QStringLiteral("swapAction"), QKeySequence::UnknownKey);
    resetReformAction =
        newAction(tr("&Reset B to A"), QStringLiteral("resetReformAction"), QKeySequence::UnknownKey);
    aboutAction =
        newAction(tr("&About Levora Distribution"), QStringLiteral("aboutAction"), QKeySequence::UnknownKey);
    aboutModelAction =
        newAction(tr("About the &model"), QStringLiteral("aboutModelAction"), QKeySequence::UnknownKey);
    connect(exportTableAction, &QAction::triggered, this, &DistributionWindow::exportTable);
    connect(exportChartAction, &QAction::triggered, this, &DistributionWindow::exportChart);
    // Quit closes this window through QWidget::close, not the application directly.
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    connect(copyAction, &QAction::triggered, this, &DistributionWindow::copyTable);
    connect(swapAction, &QAction::triggered, this, &DistributionWindow::swapScenarios);
    connect(resetReformAction, &QAction::triggered, this, &DistributionWindow::resetReform);
    connect(aboutAction, &QAction::triggered, this, &DistributionWindow::showAbout);
    connect(aboutModelAction, &QAction::triggered, this, &DistributionWindow::showAboutModel);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(exportTableAction);
    file->addAction(exportChartAction);
    file->addSeparator();
    file->addAction(quitAction);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(copyAction);
    edit->addSeparator();
    edit->addAction(swapAction);
    edit->addAction(resetReformAction);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(aboutModelAction);
    help->addAction(aboutAction);
    // Runs only after Copy and Quit are in their menus, because buildScenarioCommands places its
    // actions relative to those two.
    buildScenarioCommands(file, edit);
    // Called last, once every action exists, including the ones buildScenarioCommands adds.
    updateCommands();
}

DistributionWindow::View DistributionWindow::currentView() const {
    // The tab index is cast straight to View, so View's values must follow the order of the tabs.
    return static_cast<View>(viewTabs->currentIndex());
}

QTableView* DistributionWindow::currentTable() const {
    switch (currentView()) {
    case RangeView:
        return rangeTable;
    case ElasticityView:
        return elasticityTable;
    case CompareView:
        return compareTable;
    default:
        // The all-ranges grid, which is the only view without a named case. Every view has a
        // table, so this never returns null.
        return gridTable;
    }
}

QWidget* DistributionWindow::currentChart() const {
    switch (currentView()) {
    case RangeView:
        return rangeChart;
    case ElasticityView:
        return elasticityChart;
    case CompareView:
        return compareChart;
    default:
        // The grid has no chart. exportChart stops on null.
        return nullptr;
    }
}

QString DistributionWindow::currentTitle() const {
    const QString revenue =
        QString::fromUtf8(numberToText(state_.revenue().value_or(0), toolkit::userNumberFormat()));
    switch (currentView()) {
    case RangeView:
        return tableTitle(tr("By income range"), revenue, elasticityText(state_.elasticityPosition()));
    case ElasticityView:
        return tableTitle(tr("By elasticity"), revenue, {},
                          QString::fromUtf8(RangeName(state_.rangePosition() + 1)));
    case CompareView:
        return compareTitle();
    default:
        return tableTitle(tr("All ranges and elasticities: tax burden of one person (won) by income range (rows) "
                             "and elasticity (columns)"),
                          revenue, {});
    }
}

void DistributionWindow::copyTable() {
    // Checked here as well, so a direct call while Copy is disabled does nothing.
    if (!copyAction->isEnabled()) {
        return;
    }
    const QTableView* table = currentTable();
    const QModelIndexList selection = table->selectionModel()->selectedIndexes();
    // Only the selected cells go out, with the current view's title attached.
    QGuiApplication::clipboard()->setMimeData(tableMimeData(*table->model(), selection, currentTitle()));
}

QString DistributionWindow::chooseFile(const QString& caption, const QString& name, const QStringList& filters,
                                       const QStringList& extensions, int& chosen) {
    // The documents folder that Qt names may not exist yet on a fresh account.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A dialog opened on a missing folder would open where the program was started.
    if (!QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    // The suggestion uses the first extension, matching the first filter, which is the one the
    // dialog starts on.
    const QString suggested = QDir(folder).filePath(name + QLatin1Char('.') + extensions.value(0));
    const SaveChoice choice = saveDialog_(this, caption, suggested, filters);
    if (choice.path.isEmpty()) {
        return {};
    }
    // indexOf gives -1 when the returned filter text is not in the list, for instance from a
    // dialog set through setSaveDialog. The clamp then falls back to the first format.
    chosen = std::max(0, static_cast<int>(filters.indexOf(choice.filter)));
    // Lower-cased so that "TABLE.JSON" matches the offered "json".
    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    if (suffix.isEmpty()) {
        // "report" saved under the JSON filter becomes "report.json".
        return choice.path + QLatin1Char('.') + extensions.value(chosen);
    }
    // A name that ends in one of the offered extensions says the format, whatever the filter.
    const auto named = extensions.indexOf(suffix);
    // "out.json" saved under the CSV filter is written as JSON. An unoffered suffix such as
    // "out.txt" keeps both the name and the filter's format.
    if (named >= 0) {
        chosen = static_cast<int>(named);
    }
    return choice.path;
}

void DistributionWindow::exportTable() {
    const std::optional<double> revenue = state_.revenue();
    // Without a revenue that parses there is no request to make, so the command does nothing.
    if (!revenue) {
        return;
    }
    const View view = currentView();
    int chosen = 0;
    const QString path =
        chooseFile(tr("Export table"), viewFileName(view), {tr("CSV (*.csv)"), tr("JSON (*.json)")},
                   {QStringLiteral("csv"), QStringLiteral("json")}, chosen);
    if (path.isEmpty()) {
        return;
    }
    // A comparison is not a single levora-estimate request, so it has a writer of its own.
    if (view == CompareView) {
        // Index 1 is the second filter, JSON; every other index means CSV.
        exportComparison(path, chosen == 1 ? report::Format::Json : report::Format::Csv);
        return;
    }
    const std::optional<TableFile> file =
        tableFile(view, *revenue, state_.elasticityPosition(), state_.rangePosition());
    // writeTableFile reports failure as text, and an empty string means the file was written.
    const QString failure = file ? writeTableFile(path, chosen == 1 ? TableFileFormat::Json : TableFileFormat::Csv,
                                                  file->rows, file->info)
                                 : tr("The table could not be computed.");
    if (!failure.isEmpty()) {
        QMessageBox::warning(this, tr("Export table"), failure);
    }
}

void DistributionWindow::exportComparison(const QString& path, report::Format format) {
    const Comparison* shown = state_.comparison();
    if (shown == nullptr) {
        // No shown comparison: nothing is written, and no message appears.
        return;
    }
    // Computed again in Levora's notation, as levora-estimate --compare computes it.
    const Scenario& A = shown->Baseline;
    const Scenario& B = shown->Reform;
    const auto comparison = compare(A, B, FileNumberFormat);
    // Written in file notation with elasticity names, so the document's inputs are the ones
    // levora-estimate would be given.
    const report::ComparisonInputs given{
        numberToText(A.Revenue, FileNumberFormat), std::string(ElasticityName(A.ElasticityPosition)),
        numberToText(B.Revenue, FileNumberFormat), std::string(ElasticityName(B.ElasticityPosition))};
    const QString failure = comparison
                                ? writeDocumentFile(path, report::comparisonDocument(format, given, *comparison))
                                : tr("The table could not be computed.");
    if (!failure.isEmpty()) {
        QMessageBox::warning(this, tr("Export table"), failure);
    }
}

void DistributionWindow::exportChart() {
    QWidget* chart = currentChart();
    if (chart == nullptr || !exportChartAction->isEnabled()) {
        return;
    }
    int chosen = 0;
    const View view = currentView();
    // Only the range, elasticity and compare views have charts, so the last name belongs to the
    // elasticity view.
    const QString name = view == RangeView     ? QStringLiteral("levora-tax-rates")
                         : view == CompareView ? QStringLiteral("levora-net-income-change")
                                               : QStringLiteral("levora-progressivity");
    const QString path = chooseFile(tr("Export chart"), name, {tr("PNG image (*.png)"), tr("SVG image (*.svg)")},
                                    {QStringLiteral("png"), QStringLiteral("svg")}, chosen);
    if (path.isEmpty()) {
        return;
    }
    // For SVG the width stays 0, because the picture is written without a pixel size.
    const bool svg = chosen == 1;
    int width = 0;
    if (!svg) {
        // A picture for print or a slide: at least as sharp as on screen, and
        // as wide as the user asks; its height follows the chart's shape.
        constexpr int suggestedWidth = 1600;
        constexpr int smallestWidth = 200;
        constexpr int largestWidth = 10000;
        bool accepted = false;
        width = QInputDialog::getInt(
            this, tr("Export chart"), tr("Width of the picture in pixels (its height follows the chart's shape):"),
            std::max(suggestedWidth, static_cast<int>(std::lround(chart->width() * chart->devicePixelRatioF()))),
            smallestWidth, largestWidth, 1, &accepted);
        // Cancelling the width question cancels the export, even though a file name has already
        // been chosen.
        if (!accepted) {
            return;
        }
    }
    const QString failure = writeChartFile(*chart, path, svg ? ChartFileFormat::Svg : ChartFileFormat::Png, width);
    if (!failure.isEmpty()) {
        QMessageBox::warning(this, tr("Export chart"), failure);
    }
}

void DistributionWindow::showAboutModel() {
    // One dialog, kept beside the window while the user reads the numbers.
    if (aboutModelDialog_ == nullptr) {
        // Created once, parented to the window, and reused on every later call.
        aboutModelDialog_ = newAboutModelDialog(this);
    }
    // raise and activateWindow bring an already open dialog to the front instead of opening a
    // second one.
    aboutModelDialog_->show();
    aboutModelDialog_->raise();
    aboutModelDialog_->activateWindow();
}

void DistributionWindow::showAbout() {
    // The version shown is the one the report library gives for its model.
    const QString version = QString::fromUtf8(report::modelVersion());
    QMessageBox::about(this, tr("About Levora Distribution"),
                       tr("<p><b>Levora Distribution</b>, version %1</p>"
                          "<p>The tax burden, the tax rate, the progressivity and the redistribution effect of "
                          "Levora's tax model for every income range and every elasticity at once.</p>"
                          "<p>Levora is free software under the GNU General Public License, version 3 or "
                          "later.</p>")
                           .arg(version));
}

} // namespace levora::distribution_ui
