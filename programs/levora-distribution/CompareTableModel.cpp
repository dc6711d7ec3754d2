// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompareTableModel.h"

#include "TableCells.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace levora::distribution_ui {

namespace {

// Changes in percent and percentage points are shown with two decimals.
constexpr int changeDecimals = 2;

// llround takes halves away from zero, so 1234.5 won shows as "1,235" in an English locale,
// grouped and without decimals.
QString wholeWon(double won) { return QLocale().toString(static_cast<qlonglong>(std::llround(won))); }

// A change that rounds to zero is shown without a sign.
QString hundredths(double share) {
    constexpr double half = 0.005;
    const double shown = share * 100;
    // share is a fraction. 0.0125 becomes 1.25 and shows "1.25", while −0.00003 becomes −0.003,
    // falls under the half-hundredth and shows "0.00" rather than "-0.00".
    return QLocale().toString(std::abs(shown) < half ? 0.0 : shown, 'f', changeDecimals);
}

} // namespace

CompareTableModel::CompareTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CompareTableModel::showComparison(const Comparison& comparison) {
    // The whole model is reset because every row and cell can change. A copy of the comparison is
    // kept.
    beginResetModel();
    comparison_ = comparison;
    endResetModel();
}

void CompareTableModel::clear() {
    beginResetModel();
    // With no comparison, rowCount reports zero and data answers nothing.
    comparison_.reset();
    endResetModel();
}

int CompareTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    return parent.isValid() || !comparison_ ? 0 : static_cast<int>(comparison_->rows.size());
}

int CompareTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CompareTableModel::data(const QModelIndex& index, int role) const {
    // checkIndex rejects invalid indexes and indexes outside the current rows and columns before
    // any row is read.
    if (!comparison_ || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const int p = index.row();
    const int column = index.column();
    // Alignment is answered without reading a row. The range column takes the text alignment and
    // every other column the number alignment.
    if (role == Qt::TextAlignmentRole) {
        return column == RangeColumn ? textAlignment() : numberAlignment();
    }
    const RangeComparison& row = comparison_->rows[static_cast<std::size_t>(p)];
    // A valid mark answers its role in place of the text and value below.
    if (QVariant marked = mark(column, row, role); marked.isValid()) {
        return marked;
    }
    switch (role) {
    case Qt::DisplayRole:
        return text(p, column, row);
    case ValueRole:
        return value(p, column, row);
    default:
        return {};
    }
}

QVariant CompareTableModel::mark(int column, const RangeComparison& row, int role) {
    // Each scenario's flag marks only its own tax column: A's on TaxColumn, B's on
    // TaxReformColumn.
    if ((column == TaxColumn && row.TaxExceedsIncome) ||
        (column == TaxReformColumn && row.TaxExceedsIncomeReform)) {
        return taxExceedsIncomeMark(role);
    }
    // An empty net income change says why it is empty.
    if (column == NetIncomeChangeColumn && !row.NetIncomeChange &&
        (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)) {
        return tr("No change in net income: under A the tax reaches the income, which leaves no net income to "
                  "compare with.");
    }
    return {};
}

QVariant CompareTableModel::text(int p, int column, const RangeComparison& row) {
    switch (column) {
    case RangeColumn:
        // p is the zero-based row, while the engine numbers its ranges from 1, hence p + 1.
        return QString::fromUtf8(RangeName(p + 1));
    case IncomeColumn:
        return QLocale().toString(RangeIncome(p + 1));
    case TaxColumn:
        return wholeWon(row.Tax);
    case TaxReformColumn:
        return wholeWon(row.TaxReform);
    case TaxChangeColumn:
        return wholeWon(row.TaxChange);
    case TaxRateChangeColumn:
        return hundredths(row.TaxRateChange);
    case NetIncomeChangeColumn:
        return row.NetIncomeChange ? hundredths(*row.NetIncomeChange) : QString();
    default:
        return {};
    }
}

// ValueRole gives unrounded numbers. Shares are scaled by 100 to match the units shown, the range
// column gives none, and an empty net income change gives an invalid QVariant.
QVariant CompareTableModel::value(int p, int column, const RangeComparison& row) {
    switch (column) {
    case IncomeColumn:
        return static_cast<double>(RangeIncome(p + 1));
    case TaxColumn:
        return row.Tax;
    case TaxReformColumn:
        return row.TaxReform;
    case TaxChangeColumn:
        return row.TaxChange;
    case TaxRateChangeColumn:
        return row.TaxRateChange * 100;
    case NetIncomeChangeColumn:
        return row.NetIncomeChange ? QVariant(*row.NetIncomeChange * 100) : QVariant();
    default:
        return {};
    }
}

QVariant CompareTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // There is no vertical header. Horizontal headers answer only alignment and display text.
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return section == RangeColumn ? textAlignment() : numberAlignment();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    // Each header takes two lines, which keeps the columns as narrow as their numbers.
    switch (section) {
    case RangeColumn:
        return tr("Range");
    case IncomeColumn:
        return tr("Income\n(won)");
    case TaxColumn:
        return tr("Tax A\n(won)");
    case TaxReformColumn:
        return tr("Tax B\n(won)");
    case TaxChangeColumn:
        return tr("Change\n(won)");
    case TaxRateChangeColumn:
        return tr("Tax rate change\n(percentage points)");
    case NetIncomeChangeColumn:
        return tr("Net income\nchange (%)");
    default:
        return {};
    }
}

} // namespace levora::distribution_ui
