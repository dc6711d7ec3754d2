// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportAdapter.h"

#include "export/FileExport.h"
#include "export/TableClipboard.h"

namespace levora::distribution_ui {

// Forwards unchanged to the export library; the library's headers are included only in this file.
QString copyTitle(const QString& view, const QString& revenue, const QString& elasticity, const QString& range) {
    return distribution::tableTitle(view, revenue, elasticity, range);
}

QMimeData* copiedCells(const QAbstractItemModel& model, const QModelIndexList& selection, const QString& title) {
    return distribution::tableMimeData(model, selection, title);
}

QString saveTable(const QString& path, bool json, const std::vector<report::ResultRow>& rows,
                  const report::DocumentInfo& info) {
    // The flag chooses the format: true writes JSON, false writes CSV. The returned string is
    // empty on success and otherwise holds the message for the user.
    return distribution::writeTableFile(
        path, json ? distribution::TableFileFormat::Json : distribution::TableFileFormat::Csv, rows, info);
}

QString saveChart(QWidget& chart, const QString& path, bool svg) {
    // True writes SVG and false writes PNG. As with saveTable, an empty string means the file was
    // written and committed.
    return distribution::writeChartFile(
        chart, path, svg ? distribution::ChartFileFormat::Svg : distribution::ChartFileFormat::Png);
}

} // namespace levora::distribution_ui
