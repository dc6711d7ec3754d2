// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Compare view: the reform B's own revenue and elasticity, the
// table and chart of each range's change against the baseline A (the
// window's inputs), the summary of both, the sentence that says who pays
// more and who less, and the commands that swap A and B or reset B to A.
#include "DistributionWindow.h"

#include "CompareTableModel.h"
#include "PageLayouts.h"
#include "RangeTableModel.h"
#include "TableCells.h"
#include "charts/CompareChart.h"
#include "export/TableClipboard.h"

#include "levora/toolkit/number_format.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace levora::distribution_ui {

namespace {

// These index compareSummary_. Their order must match the row and column order that
// buildCompareSummary creates.
enum SummaryRow { AverageTaxRateRow, ProgressivityRow, RedistributionRow };
enum SummaryColumn { BaselineColumn, ReformColumn, ChangeColumn };

// One run of ranges whose tax moves the same way, in words, starting small.
QString runClause(const RangeRun& run) {
    // Range numbers are written with the user's locale's digits and grouping.
    const QString first = QLocale().toString(run.First);
    const QString last = QLocale().toString(run.Last);
    const bool one = run.First == run.Last;
    // Any move other than More or Less reads as "the same".
    switch (run.Move) {
    case TaxMove::More:
        return one ? DistributionWindow::tr("range %1 pays more").arg(first)
                   : DistributionWindow::tr("ranges %1 to %2 pay more").arg(first, last);
    case TaxMove::Less:
        return one ? DistributionWindow::tr("range %1 pays less").arg(first)
                   : DistributionWindow::tr("ranges %1 to %2 pay less").arg(first, last);
    default:
        return one ? DistributionWindow::tr("range %1 pays the same").arg(first)
                   : DistributionWindow::tr("ranges %1 to %2 pay the same").arg(first, last);
    }
}

// Who pays more and who less under B, as the engine's runs say.
QString whoPaysSentence(const std::vector<RangeRun>& runs) {
    // One run covers every range, so the sentence names no numbers.
    if (runs.size() == 1) {
        switch (runs.front().Move) {
        case TaxMove::More:
            return DistributionWindow::tr("Every range pays more.");
        case TaxMove::Less:
            return DistributionWindow::tr("Every range pays less.");
        default:
            return DistributionWindow::tr("No range's tax changes.");
        }
    }
    QStringList clauses;
    for (const RangeRun& run : runs) {
        clauses.append(runClause(run));
    }
    // Runs More 1–3 and Less 4–5 give "ranges 1 to 3 pay more, ranges 4 to 5 pay less.",
    // capitalized below to "Ranges …". The second tr arguments tell translators where each piece
    // goes.
    QString sentence = clauses.join(DistributionWindow::tr(", ", "between the clauses of who pays more or less")) +
                       DistributionWindow::tr(".", "the end of the sentence of who pays more or less");
    if (!sentence.isEmpty()) {
        sentence[0] = sentence[0].toUpper();
    }
    return sentence;
}

// Two decimals, through the same formatting as the range table.
QString percent(double rate) { return RangeTableModel::percentText(rate, 2); }

// hppm values are whole numbers, grouped as the user's locale groups them, e.g. 12345 as "12,345"
// in English.
QString whole(long long hppm) { return QLocale().toString(static_cast<qlonglong>(hppm)); }

} // namespace

QWidget* DistributionWindow::buildCompareView() {
    auto* page = new QWidget;
    // The reform's inputs and the sentence of who pays more on the left, the
    // summary of both scenarios beside them, the table and the chart below.
    auto* words = new QVBoxLayout;
    // The reform's widgets are only built here; their signals are connected later, in
    // connectReformInputs.
    words->addLayout(buildReformInputs(page));

    compareMessage = new QLabel(page);
    compareMessage->setObjectName(QStringLiteral("compareMessage"));
    compareMessage->setAccessibleDescription(tr("Why A and B cannot be compared"));
    compareSentence = new QLabel(page);
    compareSentence->setObjectName(QStringLiteral("compareSentence"));
    compareSentence->setAccessibleDescription(tr("Which income ranges pay more under B and which less"));
    // compareMessage and compareSentence share this look; showCompareMessage shows one of them at
    // a time.
    for (QLabel* label : {compareMessage, compareSentence}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // One line, unwrapped, stays reserved, so that the views do not jump
        // while the user types: a wrapped label would ask for the height of
        // its narrowest layout, which makes the page scroll.
        label->setMinimumHeight(label->fontMetrics().lineSpacing());
    }
    words->addWidget(compareMessage);
    words->addWidget(compareSentence);
    words->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(words, 1);
    // A gap three average characters wide between the words and the summary.
    top->addSpacing(compareSentence->fontMetrics().averageCharWidth() * 3);
    top->addLayout(buildCompareSummary(page));

    // Parented to the window rather than the page; the table only views it.
    compareModel_ = new CompareTableModel(this);
    compareTable = new QTableView(page);
    compareTable->setObjectName(QStringLiteral("compareTable"));
    compareTable->setModel(compareModel_);
    compareTable->setAlternatingRowColors(true);
    compareTable->setWordWrap(false);
    compareTable->setTabKeyNavigation(false);
    // Sized to its contents once, on first show, and not again as rows change.
    compareTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    compareTable->verticalHeader()->hide();
    compareTable->setAccessibleName(tr("Tax of A and B by income range"));
    compareTable->setAccessibleDescription(tr("One row per income range: its income, the tax of one person in it "
                                              "under A and under B, the change in tax, in the tax rate and in "
                                              "net income"));

    // As on the tab "By elasticity", the chart takes a stand-in's place when
    // the tab is first shown.
    compareChartPlace_ = new QWidget(page);
    compareChartPlace_->setMinimumSize(ChartPlaceWidth, ChartPlaceHeight);
    // TableAndChart holds the placeholder until showCompareChart swaps the real chart in at the
    // placeholder's index.
    compareViews_ = new TableAndChart(compareTable, compareChartPlace_, page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(compareViews_, 1);
    return page;
}

QLayout* DistributionWindow::buildReformInputs(QWidget* page) {
    auto* revenueLabel = new QLabel(tr("Reform B re&venue"), page);
    // B starts with the baseline's revenue as typed, so revenueEdit must exist before this page is
    // built.
    reformRevenueEdit = new QLineEdit(revenueEdit->text(), page);
    reformRevenueEdit->setObjectName(QStringLiteral("reformRevenueEdit"));
    revenueLabel->setBuddy(reformRevenueEdit);
    reformRevenueEdit->setAccessibleName(tr("Reform B revenue (hundreds of millions of won)"));
    // B's descriptions and tooltips are taken from A's widgets, which must already be set up.
    reformRevenueEdit->setAccessibleDescription(revenueEdit->accessibleDescription());
    reformRevenueEdit->setToolTip(revenueEdit->toolTip());

    auto* elasticityLabel = new QLabel(tr("Reform B elas&ticity"), page);
    reformElasticityBox = new QComboBox(page);
    reformElasticityBox->setObjectName(QStringLiteral("reformElasticityBox"));
    labelElasticities();
    // No handler is connected yet, so choosing the starting index does not run
    // reformElasticityChosen.
    reformElasticityBox->setCurrentIndex(state_.reformElasticityPosition());
    elasticityLabel->setBuddy(reformElasticityBox);
    reformElasticityBox->setAccessibleName(tr("Reform B elasticity"));
    reformElasticityBox->setAccessibleDescription(elasticityBox->accessibleDescription());
    reformElasticityBox->setToolTip(elasticityBox->toolTip());

    auto* caption = new QLabel(tr("A is the revenue and elasticity at the top."), page);
    caption->setObjectName(QStringLiteral("compareCaption"));

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(revenueLabel);
    inputs->addWidget(reformRevenueEdit);
    inputs->addSpacing(revenueLabel->fontMetrics().averageCharWidth() * 2);
    inputs->addWidget(elasticityLabel);
    inputs->addWidget(reformElasticityBox);
    inputs->addSpacing(revenueLabel->fontMetrics().averageCharWidth() * 2);
    inputs->addWidget(caption);
    inputs->addStretch(1);
    return inputs;
}

QLayout* DistributionWindow::buildCompareSummary(QWidget* page) {
    // A 4×4 grid: row 0 holds the headers, column 0 the captions, and the other nine cells the
    // values.
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("compareSummary"));
    // Numbers of either sign side by side read apart only with room between them.
    grid->setHorizontalSpacing(page->fontMetrics().averageCharWidth() * 2);
    const QStringList columns{tr("A"), tr("B"), tr("Change")};
    const QStringList rows{tr("Average tax rate (%)"), tr("Progressivity (hppm)"),
                           tr("Redistribution effect (hppm)")};
    const QStringList rowNames{QStringLiteral("AverageTaxRate"), QStringLiteral("Progressivity"),
                               QStringLiteral("Redistribution")};
    const QStringList columnNames{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Change")};
    for (int column = 0; column < 3; ++column) {
        auto* header = new QLabel(columns.at(column), page);
        header->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(header, 0, column + 1);
    }
    for (int row = 0; row < 3; ++row) {
        auto* caption = new QLabel(rows.at(row), page);
        grid->addWidget(caption, row + 1, 0);
        for (int column = 0; column < 3; ++column) {
            auto* value = new QLabel(page);
            // Object names such as "compareProgressivityB" combine a row name and a column name.
            value->setObjectName(QStringLiteral("compare%1%2").arg(rowNames.at(row), columnNames.at(column)));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            value->setAccessibleDescription(tr("%1, %2").arg(rows.at(row), columns.at(column)));
            grid->addWidget(value, row + 1, column + 1);
            // at() checks both indices, so a grid larger than compareSummary_ would throw rather
            // than write out of bounds.
            compareSummary_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = value;
        }
        // The caption's buddy is the row's A value.
        caption->setBuddy(compareSummary_.at(static_cast<std::size_t>(row)).front());
    }
    return grid;
}

void DistributionWindow::connectReformInputs() {
    // Connected only after the inputs have been given their starting values, so building the page
    // does not recompute the comparison.
    connect(reformRevenueEdit, &QLineEdit::textChanged, this, &DistributionWindow::reformRevenueEdited);
    connect(reformElasticityBox, &QComboBox::currentIndexChanged, this,
            &DistributionWindow::reformElasticityChosen);
}

void DistributionWindow::setReformInputs(const QString& revenueText, int elasticityPosition) {
    reformRevenueEdit->setText(revenueText);
    // An out-of-range position is clamped: -1 becomes 0, and ElasticityCount becomes
    // ElasticityCount - 1. Once the inputs are connected, both setters run the reform handlers.
    reformElasticityBox->setCurrentIndex(std::clamp(elasticityPosition, 0, ElasticityCount - 1));
}

QString DistributionWindow::reformRevenueText() const { return reformRevenueEdit->text(); }

// Read from state_, not from the box.
int DistributionWindow::reformElasticityPosition() const { return state_.reformElasticityPosition(); }

void DistributionWindow::reformRevenueEdited(const QString& text) {
    // Each keystroke updates the state and redraws the whole Compare view.
    state_.setReformRevenueText(text.toStdString());
    showComparison();
}

void DistributionWindow::reformElasticityChosen(int e) {
    // QComboBox reports -1 when it has no current item; that is not a position to store.
    if (e < 0) {
        return;
    }
    state_.setReformElasticityPosition(e);
    showComparison();
}

// With no comparison, each part empties itself. updateCommands runs last, so the commands see the
// new state.
void DistributionWindow::showComparison() {
    const Comparison* comparison = state_.comparison();
    if (comparison == nullptr) {
        compareModel_->clear();
    } else {
        compareModel_->showComparison(*comparison);
    }
    showCompareSummary(comparison);
    showCompareMessage();
    showCompareChart();
    updateCommands();
}

void DistributionWindow::showCompareChart() {
    // As the other charts: a hidden one catches up when its tab is chosen.
    compareChartStale_ = currentView() != CompareView;
    if (compareChartStale_) {
        return;
    }
    // First visit to the Compare tab. The chart is created, put in the placeholder's slot, and the
    // placeholder is deleted and its pointer cleared, so the swap happens once.
    if (compareChart == nullptr) {
        compareChart = new CompareChart(compareViews_->parentWidget());
        compareChart->setObjectName(QStringLiteral("compareChart"));
        compareViews_->replaceWidget(compareViews_->indexOf(compareChartPlace_), compareChart);
        delete compareChartPlace_;
        compareChartPlace_ = nullptr;
        compareChart->show();
        // Tab moves from the table to the chart, which was added after the tab order was set.
        setTabOrder(compareTable, compareChart);
    }
    const Comparison* comparison = state_.comparison();
    if (comparison == nullptr) {
        compareChart->clear();
    } else {
        compareChart->showComparison(*comparison);
    }
}

void DistributionWindow::showCompareSummary(const Comparison* comparison) {
    // Sets all three columns of one summary row at once.
    const auto show = [this](SummaryRow row, const QString& a, const QString& b, const QString& change) {
        auto& labels = compareSummary_.at(row);
        labels.at(BaselineColumn)->setText(a);
        labels.at(ReformColumn)->setText(b);
        labels.at(ChangeColumn)->setText(change);
    };
    // Without a comparison, all nine values are blanked.
    if (comparison == nullptr) {
        for (const SummaryRow row : {AverageTaxRateRow, ProgressivityRow, RedistributionRow}) {
            show(row, {}, {}, {});
        }
        return;
    }
    const Comparison& c = *comparison;
    show(AverageTaxRateRow, percent(c.AverageTaxRate), percent(c.AverageTaxRateReform),
         percent(c.AverageTaxRateChange));
    show(ProgressivityRow, whole(c.ProgressivityHppm), whole(c.ProgressivityHppmReform),
         whole(c.ProgressivityHppmChange));
    show(RedistributionRow, whole(c.RedistributionHppm), whole(c.RedistributionHppmReform),
         whole(c.RedistributionHppmChange));
}

void DistributionWindow::showCompareMessage() {
    const Comparison* comparison = state_.comparison();
    QString message;
    // The baseline is checked first: with it rejected, B has nothing to be compared with.
    if (!state_.accepted()) {
        message = tr("Baseline A: %1").arg(verdictText(state_.verdict(), revenueEdit->text()));
    } else if (state_.reformVerdict() != RequestVerdict::Accepted) {
        message = tr("Reform B: %1").arg(verdictText(state_.reformVerdict(), reformRevenueEdit->text()));
    } else if (comparison == nullptr) {
        message = tr("A and B cannot be compared.");
    }
    compareMessage->setText(message);
    compareSentence->setText(comparison != nullptr ? whoPaysSentence(taxMoves(*comparison)) : QString());
    // Exactly one of the two labels shows: the message when there is no comparison, the sentence
    // when there is.
    compareMessage->setVisible(comparison == nullptr);
    compareSentence->setVisible(comparison != nullptr);
}

void DistributionWindow::swapScenarios() {
    // A's inputs are saved first, because the next two lines overwrite A's widgets with B's.
    const QString baselineRevenue = revenueEdit->text();
    const int baselineElasticity = elasticityBox->currentIndex();
    revenueEdit->setText(reformRevenueEdit->text());
    elasticityBox->setCurrentIndex(reformElasticityBox->currentIndex());
    setReformInputs(baselineRevenue, baselineElasticity);
}

// B takes A's revenue text as typed and A's elasticity index.
void DistributionWindow::resetReform() { setReformInputs(revenueEdit->text(), elasticityBox->currentIndex()); }

void DistributionWindow::updateCompareCommands() {
    // Revenues are compared as text, so "100" and "100.0" count as different. Both commands are
    // off only when the inputs are identical.
    const bool differ = revenueEdit->text() != reformRevenueEdit->text() ||
                        elasticityBox->currentIndex() != reformElasticityBox->currentIndex();
    swapAction->setEnabled(differ);
    resetReformAction->setEnabled(differ);
}

// Empty when there is nothing to compare. Numbers use the user's format; B's revenue and
// elasticity form the heading, and A's are passed as the table's own revenue and elasticity.
QString DistributionWindow::compareTitle() const {
    const Comparison* comparison = state_.comparison();
    if (comparison == nullptr) {
        return {};
    }
    const NumberFormat& format = toolkit::userNumberFormat();
    const QString reform = tr("Compare with B: revenue %1, elasticity %2")
                               .arg(QString::fromUtf8(numberToText(comparison->Reform.Revenue, format)),
                                    elasticityText(comparison->Reform.ElasticityPosition));
    return tableTitle(reform, QString::fromUtf8(numberToText(comparison->Baseline.Revenue, format)),
                      elasticityText(comparison->Baseline.ElasticityPosition));
}

} // namespace levora::distribution_ui
