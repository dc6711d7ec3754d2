// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the three tables share about their cells: numbers read right-aligned
// and written in the user's locale, texts left-aligned, the roles that give a
// cell's number and bound to code, and the mark of a range whose own tax
// exceeds its income.

#include "levora/conversions.h"
#include "levora/estimation.h"
#include "levora/model_tables.h"
#include "levora/report/cells.h"
#include "levora/report/result_row.h"

#include <QBrush>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <string_view>

namespace levora::distribution_ui {

/// The role under which every number cell of the three tables gives its
/// number, as a double, in the unit its column's header names: an income or
/// a tax burden in won, a tax rate in percent (the engine's share × 100), a
/// progressivity or redistribution effect in whole hppm, an elasticity as
/// itself. A cell that holds a text (a range's name) gives nothing. Copies and
/// tests read numbers through it, never through the shown texts.
inline constexpr int ValueRole = Qt::UserRole;

/// The role of a tax burden's bound, as levora-estimate's `bound` column
/// writes it: "upper", "lower" or "" (the range's own burden). On a
/// horizontal header it is true for a column of burdens; on a vertical header
/// (the grid's, whose rows are ranges) it is the bound of the row's burdens.
inline constexpr int BoundRole = Qt::UserRole + 1;

/// The role that is true where the range's own tax exceeds its income.
inline constexpr int TaxExceedsIncomeRole = Qt::UserRole + 2;

inline QVariant numberAlignment() { return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter); }
inline QVariant textAlignment() { return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter); }

/// A burden's bound as levora-estimate's `bound` column writes it.
inline QString boundName(BurdenBound bound) { return QString::fromUtf8(report::boundName(bound)); }

/// A burden in won as the tables show it: grouped in the locale, with "<"
/// before an upper bound and ">" before a lower one, as the main window
/// writes them, but without its closing ".", which no locale reads as part
/// of a number.
inline QString burdenCellText(const EstimationNumbers& numbers) {
    QString won = QLocale().toString(static_cast<qlonglong>(numbers.TaxBurden));
    switch (numbers.Bound) {
    case BurdenBound::Upper:
        return QLatin1Char('<') + won;
    case BurdenBound::Lower:
        return QLatin1Char('>') + won;
    default:
        return won;
    }
}

/// A progressivity or redistribution effect in hppm as the whole number the
/// model rounds it to (the engine's value carries the last bit of its
/// rounding: -1298.9999999999998 for -1299), in the user's locale.
inline QString hppmCellText(double hppm) { return QLocale().toString(report::wholeHppm(hppm)); }

/// Elasticity position e in the user's locale: "0,3" in German.
inline QString elasticityText(int e) { return QLocale().toString(ElasticityValue(e)); }

/// What a cell of a range whose own tax exceeds its income adds for `role`:
/// a warning colour that reads in light and dark themes alike, and words for
/// the tool tip and for screen readers. Nothing for other roles.
inline QVariant taxExceedsIncomeMark(int role) {
    switch (role) {
    case Qt::BackgroundRole:
        return QBrush(QColor(0xff, 0xd5, 0x9e));
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return QCoreApplication::translate("levora::distribution_ui::TableCells",
                                           "The tax exceeds the income here: the model leaves reality.");
    case TaxExceedsIncomeRole:
        return true;
    default:
        return {};
    }
}

} // namespace levora::distribution_ui
