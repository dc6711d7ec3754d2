// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tables and charts of the program as files. Each file is written whole or
// not at all: a failure leaves nothing behind and comes back as the message
// the user reads, saying what failed and where.

#include "levora/report/result_row.h"
#include "levora/report/writer.h"

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace levora::distribution_ui {

enum class TableFileFormat { Csv, Json };
enum class ChartFileFormat { Png, Svg };

/// Writes the rows as levora-estimate writes them (CSV with its columns, or
/// its JSON document). Returns an empty string on success, else the
/// translated message for the user.
[[nodiscard]] QString writeTableFile(const QString& path, TableFileFormat format,
                                     const std::vector<report::ResultRow>& rows, const report::DocumentInfo& info);

/// Writes a whole document levora-estimate writes, such as a comparison's;
/// same contract as writeTableFile.
[[nodiscard]] QString writeDocumentFile(const QString& path, const std::string& document);

/// Renders the widget (a chart view) as PNG, `pngWidth` pixels wide and as
/// high as the widget's shape gives (at its screen's device pixel ratio when
/// 0), or as SVG at its size; same contract as writeTableFile. A chart view
/// is drawn from its scene, without what the view draws over it, such as the
/// mark of the keyboard focus.
[[nodiscard]] QString writeChartFile(QWidget& chart, const QString& path, ChartFileFormat format,
                                     int pngWidth = 0);

} // namespace levora::distribution_ui
