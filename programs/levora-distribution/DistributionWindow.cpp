// SPDX-License-Identifier: GPL-3.0-or-later
#include "DistributionWindow.h"

#include "ElasticityTableModel.h"
#include "GridTableModel.h"
#include "PageLayouts.h"
#include "RangeTableModel.h"
#include "TableCells.h"
#include "TableSizing.h"
#include "charts/ElasticityChart.h"
#include "charts/RangeChart.h"

#include "levora/model_tables.h"
#include "levora/report/requests.h"
#include "levora/toolkit/number_format.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace levora::distribution_ui {

namespace {

using report::largestRevenue;

QString userNumber(double value) { return QString::fromUtf8(numberToText(value, toolkit::userNumberFormat())); }

QString oneHppm() { return QLocale().toString(0.0001, 'f', 4); }

QTableView* newTable(QAbstractItemModel* model, const QString& objectName, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(objectName);
    table->setModel(model);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->setTabKeyNavigation(false);
    // The window opens large enough to show every row, as far as the screen allows.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    return table;
}

// A label whose text is a value. A screen reader reads a label's text as its
// name, so the label keeps no fixed name of its own, which would hide the value.
QLabel* newValueLabel(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// What the grid's cells are, above it, and for a screen reader the grid's label.
QLabel* newGridCaption(QTableView* grid, QWidget* parent) {
    auto* caption = new QLabel(
        DistributionWindow::tr("Tax burden of one person (won), by income range (rows) and elasticity (columns). "
                               "A marked cell is one where the tax exceeds the income."),
        parent);
    caption->setObjectName(QStringLiteral("gridCaption"));
    caption->setWordWrap(true);
    caption->setBuddy(grid);
    return caption;
}

// The income ranges, by their names, in whose cells the tax exceeds the income.
QStringList rangesWhereTaxExceedsIncome(const Distribution& ranges) {
    QStringList names;
    for (std::size_t p = 0; p < ranges.rows.size(); ++p) {
        if (ranges.rows[p].numbers.TaxExceedsIncome) {
            names.append(QString::fromUtf8(RangeName(static_cast<int>(p) + 1)).simplified());
        }
    }
    return names;
}

} // namespace

DistributionWindow::DistributionWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("DistributionWindow"));
    setWindowTitle(tr("Levora Distribution"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    buildInputs(central, layout);
    buildTaxExceedsIncomeMessage(central, layout);
    viewTabs = new QTabWidget(central);
    viewTabs->setObjectName(QStringLiteral("viewTabs"));
    viewTabs->setAccessibleName(tr("Views"));
    viewTabs->setAccessibleDescription(tr("The estimation by income range, by elasticity, for every range "
                                          "under every elasticity, and compared with a reform"));
    viewTabs->addTab(new ScrollingPage(buildRangeView()), tr("By &income range"));
    viewTabs->addTab(new ScrollingPage(buildElasticityView()), tr("By elasti&city"));
    viewTabs->addTab(buildGridView(), tr("&All ranges and elasticities"));
    viewTabs->addTab(new ScrollingPage(buildCompareView()), tr("C&ompare"));
    layout->addWidget(viewTabs, 1);
    setCentralWidget(central);
    buildMenus();
    fitTables();
    showRanges();
    showProfile();
    showGrid();
    showComparison();
    showInputMessage();
    connectInputs();
    built_ = true;
}

void DistributionWindow::setSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

void DistributionWindow::buildInputs(QWidget* top, QBoxLayout* layout) {
    auto* revenueLabel = new QLabel(tr("&Revenue (hundreds of millions of won)"), top);
    revenueEdit = new QLineEdit(QStringLiteral("100"), top);
    revenueEdit->setObjectName(QStringLiteral("revenueEdit"));
    revenueLabel->setBuddy(revenueEdit);
    revenueEdit->setAccessibleName(tr("Revenue (hundreds of millions of won)"));
    const QString revenueHelp =
        tr("The tax revenue to raise, in hundreds of millions of won, written with your locale's decimal "
           "separator. It is rounded to four decimals; it may be negative but not zero, and its size may be "
           "at most %1.")
            .arg(userNumber(largestRevenue()));
    revenueEdit->setAccessibleDescription(revenueHelp);
    revenueEdit->setToolTip(revenueHelp);

    auto* elasticityLabel = new QLabel(tr("E&lasticity"), top);
    elasticityBox = new QComboBox(top);
    elasticityBox->setObjectName(QStringLiteral("elasticityBox"));
    labelElasticities();
    elasticityBox->setCurrentIndex(state_.elasticityPosition());
    elasticityLabel->setBuddy(elasticityBox);
    elasticityBox->setAccessibleName(tr("Elasticity"));
    const QString elasticityHelp =
        tr("The income elasticity of the tax rate, the tax as a share of income: 0 is a proportional tax, "
           "positive values a progressive one and negative values a regressive one. A range's tax coefficient "
           "grows with its income to the power 1 + elasticity. %1 suits an income tax, %2 a sales tax.")
            .arg(QLocale().toString(0.3), QLocale().toString(-0.4));
    elasticityBox->setAccessibleDescription(elasticityHelp);
    elasticityBox->setToolTip(elasticityHelp);

    revenueUsedValue = newValueLabel(QStringLiteral("revenueUsedValue"), top);
    revenueUsedValue->setAccessibleDescription(
        tr("The revenue the estimation ran with, rounded to four decimals"));
    inputMessage = newValueLabel(QStringLiteral("inputMessage"), top);
    inputMessage->setAccessibleDescription(tr("Why the revenue cannot be estimated"));
    inputMessage->setWordWrap(true);
    QFont bold = inputMessage->font();
    bold.setBold(true);
    inputMessage->setFont(bold);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(revenueLabel);
    inputs->addWidget(revenueEdit);
    inputs->addSpacing(revenueLabel->fontMetrics().averageCharWidth() * 2);
    inputs->addWidget(elasticityLabel);
    inputs->addWidget(elasticityBox);
    inputs->addStretch(1);
    // One line stays reserved for the verdict, so that the views do not jump
    // up and down while the user types.
    auto* verdict = new QHBoxLayout;
    verdict->addWidget(revenueUsedValue);
    verdict->addWidget(inputMessage, 1);
    const int line = inputMessage->fontMetrics().lineSpacing();
    revenueUsedValue->setMinimumHeight(line);
    inputMessage->setMinimumHeight(line);
    layout->addLayout(inputs);
    layout->addLayout(verdict);
}

QWidget* DistributionWindow::buildRangeView() {
    auto* page = new QWidget;
    rangeModel_ = new RangeTableModel(this);
    rangeTable = newTable(rangeModel_, QStringLiteral("rangeTable"), page);
    rangeTable->verticalHeader()->hide();
    rangeTable->setAccessibleName(tr("Tax burden and tax rate by income range"));
    rangeTable->setAccessibleDescription(tr("One row per income range: its income, the tax burden of one person "
                                            "in it and the range's tax rate"));

    averageTaxRateValue = newValueLabel(QStringLiteral("averageTaxRateValue"), page);
    averageTaxRateValue->setAccessibleDescription(tr("The revenue as a share of the income of all ranges"));
    progressivityValue = newValueLabel(QStringLiteral("progressivityValue"), page);
    progressivityValue->setAccessibleDescription(tr("The progressivity of the tax, in hppm (%1)").arg(oneHppm()));
    redistributionValue = newValueLabel(QStringLiteral("redistributionValue"), page);
    redistributionValue->setAccessibleDescription(
        tr("The redistribution effect of the tax, in hppm (%1)").arg(oneHppm()));
    // The summary takes one line over the table and the chart, which keeps
    // their height for them in a low window.
    auto* summary = new QHBoxLayout;
    const auto addSummaryRow = [&](const QString& caption, QLabel* value) {
        auto* label = new QLabel(caption, page);
        // The caption names its value for a screen reader.
        label->setBuddy(value);
        if (summary->count() > 0) {
            summary->addSpacing(label->fontMetrics().averageCharWidth() * 3);
        }
        summary->addWidget(label);
        summary->addWidget(value);
    };
    addSummaryRow(tr("Average tax rate (%):"), averageTaxRateValue);
    addSummaryRow(tr("Progressivity (hppm):"), progressivityValue);
    addSummaryRow(tr("Redistribution effect (hppm):"), redistributionValue);

    rangeChart = new RangeChart(page, state_.ranges());
    rangeChart->setObjectName(QStringLiteral("rangeChart"));

    summary->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(summary);
    layout->addWidget(new TableAndChart(rangeTable, rangeChart, page), 1);
    return page;
}

QWidget* DistributionWindow::buildElasticityView() {
    auto* page = new QWidget;
    auto* rangeLabel = new QLabel(tr("Income ra&nge"), page);
    rangeBox = new QComboBox(page);
    rangeBox->setObjectName(QStringLiteral("rangeBox"));
    for (int i = 1; i <= RangeCount; ++i) {
        rangeBox->addItem(QString::fromUtf8(RangeName(i)));
    }
    rangeBox->setCurrentIndex(state_.rangePosition());
    rangeLabel->setBuddy(rangeBox);
    rangeBox->setAccessibleName(tr("Income range"));
    const QString rangeHelp = tr("The pre-tax income range, in won, whose tax burden the table shows under "
                                 "every elasticity");
    rangeBox->setAccessibleDescription(rangeHelp);
    rangeBox->setToolTip(rangeHelp);

    elasticityModel_ = new ElasticityTableModel(this);
    elasticityTable = newTable(elasticityModel_, QStringLiteral("elasticityTable"), page);
    elasticityTable->verticalHeader()->hide();
    elasticityTable->setAccessibleName(tr("Progressivity, redistribution and tax burden by elasticity"));
    elasticityTable->setAccessibleDescription(tr("One row per elasticity: the progressivity and the "
                                                 "redistribution effect of the tax and the tax burden of one "
                                                 "person in the chosen income range"));

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(rangeLabel);
    chooser->addWidget(rangeBox);
    chooser->addStretch(1);
    // The chart takes this stand-in's place when the tab is first shown (see
    // showProfileChart); the stand-in keeps the chart's room from the start,
    // so that the window opens at the size it keeps.
    profileChartPlace_ = new QWidget(page);
    profileChartPlace_->setMinimumSize(ChartPlaceWidth, ChartPlaceHeight);
    profileViews_ = new TableAndChart(elasticityTable, profileChartPlace_, page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(chooser);
    layout->addWidget(profileViews_, 1);
    return page;
}

QWidget* DistributionWindow::buildGridView() {
    auto* page = new QWidget;
    gridModel_ = new GridTableModel(this);
    gridTable = newTable(gridModel_, QStringLiteral("gridTable"), page);
    gridTable->setAccessibleName(tr("Tax burden by income range and elasticity"));
    gridTable->setAccessibleDescription(tr("The tax burden of one person, in won, with one row per income range "
                                           "and one column per elasticity"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(newGridCaption(gridTable, page));
    layout->addWidget(gridTable);
    return page;
}

void DistributionWindow::connectInputs() {
    connect(revenueEdit, &QLineEdit::textChanged, this, &DistributionWindow::revenueEdited);
    connect(elasticityBox, &QComboBox::currentIndexChanged, this, &DistributionWindow::elasticityChosen);
    connect(rangeBox, &QComboBox::currentIndexChanged, this, &DistributionWindow::rangeChosen);
    connect(viewTabs, &QTabWidget::currentChanged, this, &DistributionWindow::viewChosen);
    connectReformInputs();
    // The controls are made in the order they are read, top to bottom and
    // left to right, which is the tab order Qt gives them.
}

void DistributionWindow::revenueEdited(const QString& text) {
    state_.setRevenueText(text.toStdString());
    showRanges();
    showProfile();
    showGrid();
    showComparison();
    showInputMessage();
}

void DistributionWindow::elasticityChosen(int e) {
    if (e < 0) {
        return;
    }
    state_.setElasticityPosition(e);
    showRanges();
    showComparison();
}

void DistributionWindow::rangeChosen(int p) {
    if (p < 0) {
        return;
    }
    state_.setRangePosition(p);
    showProfile();
}

void DistributionWindow::viewChosen() {
    // The tab's page is shown but not yet painted: its chart catches up first.
    if (rangeChartStale_) {
        showRangeChart();
    }
    if (profileChartStale_) {
        showProfileChart();
    }
    if (compareChartStale_) {
        showCompareChart();
    }
    updateCommands();
}

void DistributionWindow::fitTables() {
    const TableTexts texts = widestTableTexts();
    // A table of a few columns is as wide as its columns, so that the chart
    // beside it gets the rest of the window and no column is cut.
    rangeTable->setMinimumWidth(fixTableSizes(*rangeTable, texts.ranges));
    elasticityTable->setMinimumWidth(fixTableSizes(*elasticityTable, texts.elasticities));
    fixTableSizes(*gridTable, texts.grid);
    compareTable->setMinimumWidth(fixTableSizes(*compareTable, texts.compare));
}

void DistributionWindow::fitScreen() {
    // The window opens as large as its views would like, as far as the
    // screen's free area leaves room for it and the window manager's frame.
    resize(sizeHint().boundedTo(screenRoom()).expandedTo(minimumSizeHint()));
}

void DistributionWindow::showEvent(QShowEvent* event) {
    // The views know the size they would like once they are shown, which
    // happens just before the window is.
    if (!event->spontaneous() && !fittedToScreen_) {
        fittedToScreen_ = true;
        fitScreen();
    }
    QMainWindow::showEvent(event);
}

void DistributionWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LocaleChange:
        // Events may arrive while the window is still being built.
        if (gridTable != nullptr) {
            labelElasticities();
            fitTables();
        }
        // The summaries are texts set once: a new locale writes them again
        // in its own numbers. The typed revenues are read as they were.
        if (event->type() == QEvent::LocaleChange && built_) {
            showRanges();
            showComparison();
            showInputMessage();
        }
        break;
    default:
        break;
    }
}

void DistributionWindow::showRanges() {
    const Distribution* ranges = state_.ranges();
    if (ranges == nullptr) {
        rangeModel_->clear();
        averageTaxRateValue->clear();
        progressivityValue->clear();
        redistributionValue->clear();
    } else {
        rangeModel_->showDistribution(*ranges);
        averageTaxRateValue->setText(rangeModel_->percentText(ranges->AverageTaxRate));
        progressivityValue->setText(hppmCellText(ranges->G));
        redistributionValue->setText(hppmCellText(ranges->D));
    }
    showTaxExceedsIncomeMessage();
    showRangeChart();
    updateCommands();
}

void DistributionWindow::showRangeChart() {
    // A chart lays itself out anew for new numbers; a hidden one waits until
    // its tab is chosen, and holds old numbers only while no one sees it.
    rangeChartStale_ = currentView() != RangeView;
    if (rangeChartStale_) {
        return;
    }
    const Distribution* ranges = state_.ranges();
    if (ranges == nullptr) {
        rangeChart->clear();
    } else {
        rangeChart->showDistribution(*ranges);
    }
}

void DistributionWindow::showProfile() {
    const ElasticityProfile* profile = state_.profile();
    if (profile == nullptr) {
        elasticityModel_->clear();
    } else {
        elasticityModel_->showProfile(*profile);
    }
    showProfileChart();
    updateCommands();
}

void DistributionWindow::showProfileChart() {
    profileChartStale_ = currentView() != ElasticityView;
    if (profileChartStale_) {
        return;
    }
    // The chart is made when its tab is first shown, so that starting the
    // program does not pay for a chart no one has asked to see.
    if (elasticityChart == nullptr) {
        elasticityChart = new ElasticityChart(profileViews_->parentWidget());
        elasticityChart->setObjectName(QStringLiteral("elasticityChart"));
        profileViews_->replaceWidget(profileViews_->indexOf(profileChartPlace_), elasticityChart);
        delete profileChartPlace_;
        profileChartPlace_ = nullptr;
        // The layout would show it only after the page's first paint.
        elasticityChart->show();
        setTabOrder(elasticityTable, elasticityChart);
    }
    const ElasticityProfile* profile = state_.profile();
    if (profile == nullptr) {
        elasticityChart->clear();
    } else {
        elasticityChart->showProfile(*profile);
    }
}

void DistributionWindow::showGrid() {
    const DistributionGrid* grid = state_.grid();
    if (grid == nullptr) {
        gridModel_->clear();
    } else {
        gridModel_->showGrid(*grid);
    }
    updateCommands();
}

void DistributionWindow::showInputMessage() {
    const std::optional<double> revenue = state_.revenue();
    revenueUsedValue->setText(revenue ? tr("Revenue used: %1").arg(userNumber(*revenue)) : QString());
    inputMessage->setText(state_.accepted() ? QString() : verdictText(state_.verdict(), revenueEdit->text()));
    // Only one of the two speaks at a time, and it takes the line from the left.
    revenueUsedValue->setVisible(revenue.has_value());
    inputMessage->setVisible(!revenue.has_value());
}

QString DistributionWindow::verdictText(RequestVerdict verdict, const QString& typed) {
    switch (verdict) {
    case RequestVerdict::RevenueNotANumber:
        return typed.trimmed().isEmpty() ? tr("Type a revenue: the box is empty.")
                                         : tr("The revenue is not a number.");
    case RequestVerdict::RevenueZero:
        return tr("The revenue rounds to zero at four decimals; a zero revenue cannot be estimated.");
    case RequestVerdict::RevenueTooLarge:
        return tr("The revenue is too large: its size may be at most %1.").arg(userNumber(largestRevenue()));
    default:
        return tr("The revenue cannot be estimated.");
    }
}

void DistributionWindow::updateCommands() {
    // The menus are built after the views, which already show their first numbers.
    if (copyAction == nullptr) {
        return;
    }
    const bool comparing = currentView() == CompareView;
    const bool accepted = comparing ? state_.comparison() != nullptr : state_.accepted();
    copyAction->setEnabled(accepted);
    exportTableAction->setEnabled(accepted);
    exportChartAction->setEnabled(accepted && currentChart() != nullptr);
    updateCompareCommands();
}

void DistributionWindow::labelElasticities() {
    // The positions stay the engine's 0..18; only their texts follow the locale.
    for (QComboBox* box : {elasticityBox, reformElasticityBox}) {
        for (int e = 0; box != nullptr && e < ElasticityCount; ++e) {
            if (e < box->count()) {
                box->setItemText(e, elasticityText(e));
            } else {
                box->addItem(elasticityText(e));
            }
        }
    }
}

void DistributionWindow::buildTaxExceedsIncomeMessage(QWidget* top, QBoxLayout* layout) {
    taxExceedsIncomeMessage = newValueLabel(QStringLiteral("taxExceedsIncomeMessage"), top);
    taxExceedsIncomeMessage->setAccessibleDescription(
        tr("Where the tax of a range exceeds its income, which no real tax does"));
    taxExceedsIncomeMessage->setWordWrap(true);
    taxExceedsIncomeMessage->hide();
    layout->addWidget(taxExceedsIncomeMessage);
}

void DistributionWindow::showTaxExceedsIncomeMessage() {
    QString message;
    const Distribution* ranges = state_.ranges();
    const QStringList names = ranges != nullptr ? rangesWhereTaxExceedsIncome(*ranges) : QStringList();
    if (!names.isEmpty()) {
        message = tr("At this revenue and elasticity the tax exceeds the income in these income ranges, marked in "
                     "the tables: %1. The model leaves reality there.")
                      .arg(names.join(tr("; ", "between the names of income ranges")));
    }
    // A screen reader hears the new text: a label announces a change of its text as a change of its name.
    taxExceedsIncomeMessage->setText(message);
    taxExceedsIncomeMessage->setVisible(!message.isEmpty());
}

} // namespace levora::distribution_ui
