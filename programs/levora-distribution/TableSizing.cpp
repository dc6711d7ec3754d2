// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSizing.h"

#include "CompareTableModel.h"
#include "ElasticityTableModel.h"
#include "GridTableModel.h"
#include "RangeTableModel.h"
#include "TableCells.h"

#include "levora/distribution.h"
#include "levora/model_tables.h"
#include "levora/report/requests.h"
#include "levora/toolkit/number_format.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <utility>

namespace levora::distribution_ui {

namespace {

// A text's shape: its digits all written as '0', so that texts that differ
// only in their digits count once.
QString shapeOf(QString text) {
    for (QChar& c : text) {
        if (c.isDigit()) {
            c = QLatin1Char('0');
        }
    }
    return text;
}

// Burden and rate texts grow with the size of the revenue, and a rate's
// decimals with its smallness: the largest and the smallest accepted revenue,
// of either sign, give the longest texts.
std::vector<DistributionGrid> extremeGrids() {
    const double largest = report::largestRevenue();
    constexpr double smallest = 0.0001;
    std::vector<DistributionGrid> grids;
    for (const double R : {largest, -largest, smallest, -smallest}) {
        auto all = grid(R, toolkit::userNumberFormat());
        if (all) {
            grids.push_back(std::move(all).value());
        }
    }
    return grids;
}

// The size of a cell of the table that shows `text` on one line, as the
// table's delegate gives it, with the grid line the table adds.
QSize cellSize(const QTableView& table, const QString& text) {
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    option.font = table.font();
    option.fontMetrics = table.fontMetrics();
    option.textElideMode = Qt::ElideNone;
    const int grid = table.showGrid() ? 1 : 0;
    return table.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &table) + QSize(grid, grid);
}

// The height of a row header showing `text`: a highlighted header is drawn
// in bold, so it is measured in bold, as the header measures itself.
int rowHeaderHeight(const QHeaderView& header, const QString& text) {
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.orientation = Qt::Vertical;
    option.text = text;
    QFont bold = header.font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).height();
}

QChar widestDigit(const QFontMetrics& metrics) {
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) {
            widest = QLatin1Char(digit);
        }
    }
    return widest;
}

QString withDigit(QString text, QChar digit) {
    for (QChar& c : text) {
        if (c.isDigit()) {
            c = digit;
        }
    }
    return text;
}

// The compare table's texts at the extreme revenues, each of either sign,
// under the most progressive and the most regressive tax against each other:
// the largest taxes and changes of either sign.
ColumnTexts compareTexts(const std::vector<double>& revenues) {
    ColumnTexts columns(CompareTableModel::ColumnCount);
    std::vector<QSet<QString>> shapes(CompareTableModel::ColumnCount);
    CompareTableModel model;
    for (const double A : revenues) {
        for (const double B : revenues) {
            for (const auto& [a, b] : {std::pair{0, ElasticityCount - 1}, std::pair{ElasticityCount - 1, 0}}) {
                const auto comparison = compare({A, a}, {B, b}, toolkit::userNumberFormat());
                if (!comparison) {
                    continue;
                }
                model.showComparison(*comparison);
                for (int row = 0; row < model.rowCount(); ++row) {
                    for (int column = 0; column < CompareTableModel::ColumnCount; ++column) {
                        shapes[static_cast<std::size_t>(column)].insert(
                            shapeOf(model.index(row, column).data().toString()));
                    }
                }
            }
        }
    }
    for (std::size_t column = 0; column < columns.size(); ++column) {
        columns[column] = QStringList(shapes[column].cbegin(), shapes[column].cend());
    }
    return columns;
}

} // namespace

TableTexts widestTableTexts() {
    const std::vector<DistributionGrid> grids = extremeGrids();
    QSet<QString> burdens;
    QSet<QString> hppms;
    QStringList rates;
    for (const DistributionGrid& all : grids) {
        for (const Distribution& ranges : all.byElasticity) {
            hppms.insert(shapeOf(hppmCellText(ranges.G)));
            hppms.insert(shapeOf(hppmCellText(ranges.D)));
            for (const Estimation& row : ranges.rows) {
                burdens.insert(shapeOf(burdenCellText(row.numbers)));
            }
            // The largest rate of a distribution has its widest text.
            const auto largest = std::max_element(
                ranges.rows.begin(), ranges.rows.end(), [](const Estimation& a, const Estimation& b) {
                    return std::abs(a.numbers.TaxRate) < std::abs(b.numbers.TaxRate);
                });
            if (largest != ranges.rows.end()) {
                rates.append(
                    RangeTableModel::percentText(largest->numbers.TaxRate, RangeTableModel::rateDecimals(ranges)));
            }
        }
    }
    QStringList rangeNames;
    QStringList incomes;
    for (int i = 1; i <= RangeCount; ++i) {
        rangeNames.append(QString::fromUtf8(RangeName(i)));
        incomes.append(QLocale().toString(RangeIncome(i)));
    }
    QStringList elasticityNames;
    for (int e = 0; e < ElasticityCount; ++e) {
        elasticityNames.append(elasticityText(e));
    }
    const QStringList burdenTexts(burdens.cbegin(), burdens.cend());
    const QStringList hppmTexts(hppms.cbegin(), hppms.cend());

    TableTexts texts;
    texts.ranges.resize(RangeTableModel::ColumnCount);
    texts.ranges[RangeTableModel::RangeColumn] = rangeNames;
    texts.ranges[RangeTableModel::IncomeColumn] = incomes;
    texts.ranges[RangeTableModel::BurdenColumn] = burdenTexts;
    texts.ranges[RangeTableModel::TaxRateColumn] = rates;
    texts.elasticities.resize(ElasticityTableModel::ColumnCount);
    texts.elasticities[ElasticityTableModel::ElasticityColumn] = elasticityNames;
    texts.elasticities[ElasticityTableModel::ProgressivityColumn] = hppmTexts;
    texts.elasticities[ElasticityTableModel::RedistributionColumn] = hppmTexts;
    texts.elasticities[ElasticityTableModel::BurdenColumn] = burdenTexts;
    texts.grid.assign(ElasticityCount, burdenTexts);
    const double largest = report::largestRevenue();
    texts.compare = compareTexts({largest, -largest, 0.0001, -0.0001});
    // The grid names its rows by range in its vertical header, which sizes itself.
    return texts;
}

int fixTableSizes(QTableView& table, const ColumnTexts& texts) {
    const QFontMetrics metrics = table.fontMetrics();
    const QChar digit = widestDigit(metrics);
    QHeaderView& columns = *table.horizontalHeader();
    QHeaderView& rows = *table.verticalHeader();
    columns.setSectionResizeMode(QHeaderView::Fixed);
    rows.setSectionResizeMode(QHeaderView::Fixed);

    int width = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    if (!rows.isHidden()) {
        width += rows.sizeHint().width();
    }
    // Laying out a cell costs far more than measuring a text: only the widest
    // text of a column is laid out, and each such text once.
    QHash<QString, int> advances;
    QHash<QString, int> cellWidths;
    for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
        QString widest;
        int widestAdvance = -1;
        for (const QString& text : texts[static_cast<std::size_t>(column)]) {
            const QString shown = withDigit(text, digit);
            auto advance = advances.constFind(shown);
            if (advance == advances.constEnd()) {
                advance = advances.insert(shown, metrics.horizontalAdvance(shown));
            }
            if (*advance > widestAdvance) {
                widest = shown;
                widestAdvance = *advance;
            }
        }
        int columnWidth = columns.sectionSizeHint(column);
        if (widestAdvance >= 0) {
            auto known = cellWidths.constFind(widest);
            if (known == cellWidths.constEnd()) {
                known = cellWidths.insert(widest, cellSize(table, widest).width());
            }
            columnWidth = std::max(columnWidth, *known);
        }
        columns.resizeSection(column, columnWidth);
        width += columnWidth;
    }

    const QString line = QString(digit);
    const int rowHeight = std::max(cellSize(table, line).height(), rowHeaderHeight(rows, line));
    rows.setMinimumSectionSize(std::min(rows.minimumSectionSize(), rowHeight));
    rows.setDefaultSectionSize(rowHeight);
    return width;
}

} // namespace levora::distribution_ui
