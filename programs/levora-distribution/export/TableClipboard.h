// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A table of the program as the clipboard carries it: tab-separated text and
// an HTML table, both headed by a title line, so that a spreadsheet pasting
// it gets a titled table. Which table and which cells is the caller's choice.

#include <QModelIndexList>
#include <QString>

class QAbstractItemModel;
class QMimeData;

namespace levora::distribution_ui {

/// "Levora 1.01 · By income range · revenue 100 · elasticity 0.5": the model
/// and its version, the view and its inputs; the elasticity is left out when
/// empty (a view of every elasticity), the range added when given. Translated.
[[nodiscard]] QString tableTitle(const QString& view, const QString& revenue, const QString& elasticity,
                                 const QString& range = {});

/// The selected cells (the whole table when `selection` is empty) with the
/// headers of their columns, and of their rows when the model has row headers,
/// as text/plain (tab-separated) and text/html (a <table>), each headed by
/// the title line. The caller owns the result.
[[nodiscard]] QMimeData* tableMimeData(const QAbstractItemModel& model, const QModelIndexList& selection,
                                       const QString& title);

} // namespace levora::distribution_ui
