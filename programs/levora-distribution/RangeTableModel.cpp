// SPDX-License-Identifier: GPL-3.0-or-later
#include "RangeTableModel.h"

#include "TableCells.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace levora::distribution_ui {

RangeTableModel::RangeTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Enough decimals that the largest rate shows three significant digits: a
// tiny revenue gives rates of millionths of a percent, which two decimals
// would show as a column of zeros.
int RangeTableModel::rateDecimals(const Distribution& ranges) {
    // Worked example: a largest rate of 0.0000012 is 0.00012 percent, and log10 of that is about
    // -3.9, which floors to -4, so 2 - (-4) = 6 decimals and the cell shows "0.000120". A rate of
    // 0.25 is 25 percent, whose magnitude is 1, and the result is clamped up to 2.
    double largest = std::abs(ranges.AverageTaxRate);
    for (const Estimation& row : ranges.rows) {
        largest = std::max(largest, std::abs(row.numbers.TaxRate));
    }
    // This test catches zero, NaN, where every comparison is false, and infinity. Each of these
    // would make log10 meaningless, so two decimals are used.
    if (!(largest > 0) || !std::isfinite(largest)) {
        return 2;
    }
    // The rate is scaled by 100 because the decimals apply to the percentage that is shown, not to
    // the share.
    const int magnitude = static_cast<int>(std::floor(std::log10(largest * 100)));
    return std::clamp(2 - magnitude, 2, 12);
}

// The decimals are worked out inside the reset, so views that query again after endResetModel
// already see the new precision.
void RangeTableModel::showDistribution(const Distribution& ranges) {
    beginResetModel();
    ranges_ = ranges;
    rateDecimals_ = rateDecimals(ranges);
    endResetModel();
}

// rateDecimals_ keeps the value of the last distribution, so the member percentText(rate) still
// formats with it after clearing.
void RangeTableModel::clear() {
    beginResetModel();
    ranges_.reset();
    endResetModel();
}

QString RangeTableModel::percentText(double rate, int decimals) {
    // The rate is a share, so it is multiplied by 100. QLocale() is the default locale, and the
    // 'f' format gives exactly the given number of decimals.
    return QLocale().toString(rate * 100, 'f', decimals);
}

int RangeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !ranges_ ? 0 : static_cast<int>(ranges_->rows.size());
}

int RangeTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant RangeTableModel::data(const QModelIndex& index, int role) const {
    if (!ranges_ || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const int p = index.row();
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        // The range's name is text and is aligned as text; every other column holds a number.
        return column == RangeColumn ? textAlignment() : numberAlignment();
    }
    const EstimationNumbers& numbers = ranges_->rows[static_cast<std::size_t>(p)].numbers;
    // The mark applies to every column of the row, since each column describes the same range.
    if (numbers.TaxExceedsIncome) {
        if (QVariant mark = taxExceedsIncomeMark(role); mark.isValid()) {
            return mark;
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return text(p, column, numbers);
    case ValueRole:
        return value(p, column, numbers);
    case BoundRole:
        return column == BurdenColumn ? QVariant(boundName(numbers.Bound)) : QVariant();
    default:
        return {};
    }
}

QVariant RangeTableModel::text(int p, int column, const EstimationNumbers& numbers) const {
    switch (column) {
    case RangeColumn:
        // Range numbers start at 1 while rows start at 0.
        return QString::fromUtf8(RangeName(p + 1));
    case IncomeColumn:
        return QLocale().toString(RangeIncome(p + 1));
    case BurdenColumn:
        return burdenCellText(numbers);
    case TaxRateColumn:
        // The text goes through the member percentText, which uses rateDecimals_; this is why text
        // is not static, unlike value.
        return percentText(numbers.TaxRate);
    default:
        return {};
    }
}

QVariant RangeTableModel::value(int p, int column, const EstimationNumbers& numbers) {
    switch (column) {
    case IncomeColumn:
        // The range column has no number, so it falls to the default and gives an empty variant.
        return static_cast<double>(RangeIncome(p + 1));
    case BurdenColumn:
        return numbers.TaxBurden;
    case TaxRateColumn:
        // The unrounded rate is given in percent, in the same unit as the shown text.
        return numbers.TaxRate * 100;
    default:
        return {};
    }
}

QVariant RangeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return section == RangeColumn ? textAlignment() : numberAlignment();
    }
    if (role == BoundRole) {
        // A header answers a bool under BoundRole that is true only for the burden column.
        return section == BurdenColumn;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case RangeColumn:
        return tr("Range");
    case IncomeColumn:
        return tr("Income (won)");
    case BurdenColumn:
        return tr("Tax burden (won)");
    case TaxRateColumn:
        return tr("Tax rate (%)");
    default:
        return {};
    }
}

} // namespace levora::distribution_ui
