// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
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

// Draws the widget into the painter's device, `size` large: a graphics view
// its scene, which leaves out what the view draws over it; any other widget
// itself, scaled to the size.
void drawChart(QWidget& chart, QPainter& painter, QSizeF size) {
    if (auto* view = qobject_cast<QGraphicsView*>(&chart); view != nullptr && view->scene() != nullptr) {
        painter.fillRect(QRectF(QPointF(0, 0), size), view->backgroundBrush());
        view->scene()->render(&painter, QRectF(QPointF(0, 0), size),
                              view->mapToScene(view->viewport()->rect()).boundingRect());
        return;
    }
    painter.scale(size.width() / chart.width(), size.height() / chart.height());
    chart.render(&painter);
}

// A PNG `width` pixels wide (at the screen's ratio when 0) that says its
// ratio to the chart on screen: an office program places it at the size the
// chart had there.
bool writePng(QWidget& chart, QSaveFile& file, int width) {
    const double ratio = width > 0 ? static_cast<double>(width) / chart.width() : chart.devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(chart.width() * ratio)),
                       static_cast<int>(std::lround(chart.height() * ratio)));
    if (pixels.isEmpty()) {
        return false;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&image)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawChart(chart, painter, pixels);
    painter.end();
    constexpr double metresPerInch = 0.0254;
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
    drawChart(chart, painter, chart.size());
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
    return writeDocumentFile(path, document);
}

QString writeDocumentFile(const QString& path, const std::string& document) {
    return saveWhole(path,
                     QT_TRANSLATE_NOOP("levora::distribution_ui::FileExport", "the table could not be written"),
                     [&](QSaveFile& file) {
                         const auto size = static_cast<qint64>(document.size());
                         return file.write(document.data(), size) == size;
                     });
}

QString writeChartFile(QWidget& chart, const QString& path, ChartFileFormat format, int pngWidth) {
    return saveWhole(
        path, QT_TRANSLATE_NOOP("levora::distribution_ui::FileExport", "the chart could not be drawn"),
        [&](QSaveFile& file) {
            return format == ChartFileFormat::Png ? writePng(chart, file, pngWidth) : writeSvg(chart, file);
        });
}

} // namespace levora::distribution_ui
