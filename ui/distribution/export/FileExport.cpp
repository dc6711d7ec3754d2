// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

#include <cmath>
#include <string>

namespace levora::distribution_ui {
namespace {

QString couldNotSave(const QString& path, const QString& reason) {
    return QCoreApplication::translate("levora::distribution_ui::FileExport", "Could not save “%1”: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The reason a save file gives, or ours when it gives none (an encoder that
// failed without the device failing).
QString reasonOf(const QSaveFile& file, const char* fallback) {
    return file.errorString().isEmpty() || file.error() == QFileDevice::NoError
               ? QCoreApplication::translate("levora::distribution_ui::FileExport", fallback)
               : file.errorString();
}

// Opens the save file, lets `write` fill it and commits it; whatever fails
// leaves no file behind and comes back as the user's message.
template <class Write>
QString saveWhole(const QString& path, const char* encoderFailure, Write write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return couldNotSave(path, file.errorString());
    }
    // A write that fits the device's buffer fails only when the buffer is
    // flushed, and commit() does not report a failed flush (Qt 6.4): flush first.
    const bool written = write(file);
    if (!written || !file.flush()) {
        const QString reason = written ? file.errorString() : reasonOf(file, encoderFailure);
        file.cancelWriting();
        return couldNotSave(path, reason);
    }
    if (!file.commit()) {
        return couldNotSave(path, file.errorString());
    }
    return {};
}

report::Format reportFormat(TableFileFormat format) {
    return format == TableFileFormat::Json ? report::Format::Json : report::Format::Csv;
}

// A PNG that says its ratio: an office program places a picture of twice the
// pixels at the size the chart had on screen.
bool writePng(QWidget& chart, QSaveFile& file) {
    QImage image = chart.grab().toImage();
    constexpr double metresPerInch = 0.0254;
    const double ratio = image.devicePixelRatio();
    image.setDotsPerMeterX(static_cast<int>(std::lround(chart.logicalDpiX() * ratio / metresPerInch)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(chart.logicalDpiY() * ratio / metresPerInch)));
    return image.save(&file, "PNG");
}

bool writeSvg(QWidget& chart, QSaveFile& file) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(chart.size());
    generator.setViewBox(QRect(QPoint(0, 0), chart.size()));
    generator.setResolution(chart.logicalDpiX());
    const QString name = chart.accessibleName();
    generator.setTitle(name.isEmpty() ? QCoreApplication::translate("levora::distribution_ui::FileExport",
                                                                    "Levora Distribution chart")
                                      : name);
    generator.setDescription(chart.accessibleDescription());
    QPainter painter;
    if (!painter.begin(&generator)) {
        return false;
    }
    chart.render(&painter);
    return painter.end() && file.error() == QFileDevice::NoError;
}

} // namespace

QString writeTableFile(const QString& path, TableFileFormat format, const std::vector<report::ResultRow>& rows,
                       const report::DocumentInfo& info) {
    const report::ResultWriter writer(reportFormat(format), info);
    std::string document = writer.start();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        writer.append(document, rows[i], i);
    }
    document += writer.finish();
    return saveWhole(path,
                     QT_TRANSLATE_NOOP("levora::distribution_ui::FileExport", "the table could not be written"),
                     [&](QSaveFile& file) {
                         const auto size = static_cast<qint64>(document.size());
                         return file.write(document.data(), size) == size;
                     });
}

QString writeChartFile(QWidget& chart, const QString& path, ChartFileFormat format) {
    return saveWhole(path,
                     QT_TRANSLATE_NOOP("levora::distribution_ui::FileExport", "the chart could not be drawn"),
                     [&](QSaveFile& file) {
                         return format == ChartFileFormat::Png ? writePng(chart, file) : writeSvg(chart, file);
                     });
}

} // namespace levora::distribution_ui
