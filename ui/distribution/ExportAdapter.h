// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The copy and export library as the window calls it. That library's
// namespace, levora::distribution, is also the name of the engine's function
// levora::distribution(), so its headers cannot share a translation unit
// with the engine's distribution.h, which the window needs; these calls pass
// straight through from a file of their own.

#include "levora/report/result_row.h"
#include "levora/report/writer.h"

#include <QModelIndexList>
#include <QString>

#include <vector>

class QAbstractItemModel;
class QMimeData;
class QWidget;

namespace levora::distribution_ui {

/// The title line of a copied table (see tableTitle of the export library).
[[nodiscard]] QString copyTitle(const QString& view, const QString& revenue, const QString& elasticity,
                                const QString& range = {});
/// The cells as the clipboard carries them (see tableMimeData); the caller owns the result.
[[nodiscard]] QMimeData* copiedCells(const QAbstractItemModel& model, const QModelIndexList& selection,
                                     const QString& title);
/// Writes the rows as CSV, or as JSON; the message for the user on failure, else empty.
[[nodiscard]] QString saveTable(const QString& path, bool json, const std::vector<report::ResultRow>& rows,
                                const report::DocumentInfo& info);
/// Writes the chart as PNG, or as SVG; the message for the user on failure, else empty.
[[nodiscard]] QString saveChart(QWidget& chart, const QString& path, bool svg);

} // namespace levora::distribution_ui
