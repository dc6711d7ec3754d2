// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadableChart.h"

#include "ChartLook.h"

#include <QChart>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace levora::distribution_ui {

namespace {

// A tool tip that the user keeps in view stays until it is hidden, or at
// least this long: Qt's own lifetime of ten seconds is too short to read a
// value and compare it with the table.
constexpr int toolTipMilliseconds = 10 * 60 * 1000;

// The focus frame and the ring round the value read are drawn this wide, in
// the palette's highlight, so that they are seen on any chart.
constexpr qreal markPenWidth = 2;
constexpr qreal ringRadius = 7;

// Below these sizes, in lines of the chart's font, a plot is too small to
// compare its bars or points, and Qt Charts cuts its axes' labels.
constexpr int smallestPlotWidthInLines = 16;
constexpr int smallestHeightInLines = 15;
// Room for a legend entry's marker and the gap to the next entry, in lines.
constexpr qreal legendMarkerInLines = 2;

} // namespace

ReadableChart::ReadableChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
}

QChart* ReadableChart::newChart() {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

void ReadableChart::showNewChart(QChart* chart) {
    // A chart not yet shown takes its look without being laid out again.
    detail::applyDesktopLook(*this, *chart);
    detail::showChart(*this, chart);
    // A chart view sets itself a minimum below which its axes' labels are
    // cut; its minimum size hint holds the whole chart instead.
    setMinimumSize(0, 0);
}

QSize ReadableChart::minimumSizeHint() const {
    const QChart* shown = chart();
    const QFontMetricsF metrics(shown->legend()->font());
    qreal legend = 0;
    for (const QLegendMarker* marker : shown->legend()->markers()) {
        // A hidden entry takes no room in the legend.
        if (!marker->isVisible()) {
            continue;
        }
        legend += metrics.horizontalAdvance(marker->label()) + legendMarkerInLines * metrics.height();
    }
    // The title is rich text, which keeps a range's blanks as non-breaking spaces.
    const qreal title = QFontMetricsF(shown->titleFont())
                            .horizontalAdvance(QTextDocumentFragment::fromHtml(shown->title()).toPlainText());
    const QMargins margins = shown->margins();
    const qreal frame = margins.left() + margins.right() + 2 * metrics.height();
    const qreal width = std::max({legend, title, smallestPlotWidthInLines * metrics.height()}) + frame;
    return {static_cast<int>(std::ceil(width)),
            static_cast<int>(std::ceil(smallestHeightInLines * metrics.height()))};
}

void ReadableChart::showPointerText(const QString& text) {
    pointerText_ = text;
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), text, this, {}, toolTipMilliseconds);
}

void ReadableChart::setSummary(const QString& summary) {
    summary_ = summary;
    reading_ = -1;
    setAccessibleDescription(summary);
    viewport()->update();
}

bool ReadableChart::viewportEvent(QEvent* event) {
    // When the pointer rests, the scene would answer the tool tip event with
    // the tool tip of the item under it: none, which hides the value the
    // hovered bar or point shows. The shown value is the answer instead.
    if (event->type() == QEvent::ToolTip && !pointerText_.isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), pointerText_, this, {}, toolTipMilliseconds);
        return true;
    }
    return QChartView::viewportEvent(event);
}

void ReadableChart::keyPressEvent(QKeyEvent* event) {
    const auto count = static_cast<int>(readings().size());
    const int last = count - 1;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        read(std::min(reading_ + 1, last));
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        read(std::max(reading_ - 1, 0));
        break;
    case Qt::Key_Home:
        read(0);
        break;
    case Qt::Key_End:
        read(last);
        break;
    case Qt::Key_Escape:
        stopReading();
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ReadableChart::read(int position) {
    const QList<Reading> values = readings();
    if (position < 0 || position >= values.size()) {
        stopReading();
        return;
    }
    reading_ = position;
    const Reading& reading = values.at(position);
    setAccessibleDescription(reading.text);
    const QPoint where = mapFromScene(chart()->mapToScene(chart()->mapToPosition(reading.value, reading.series)));
    QToolTip::showText(viewport()->mapToGlobal(where), reading.text, this, {}, toolTipMilliseconds);
    viewport()->update();
}

void ReadableChart::stopReading() {
    if (reading_ < 0) {
        return;
    }
    reading_ = -1;
    setAccessibleDescription(summary_);
    QToolTip::hideText();
    viewport()->update();
}

void ReadableChart::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    viewport()->update();
}

void ReadableChart::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    stopReading();
    viewport()->update();
}

void ReadableChart::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    // Drawn by the view over its scene, so that a chart exported from its
    // scene never carries them.
    if (!hasFocus()) {
        return;
    }
    painter->save();
    painter->setPen(QPen(palette().color(QPalette::Highlight), markPenWidth));
    painter->setBrush(Qt::NoBrush);
    const qreal inset = markPenWidth / 2;
    painter->drawRect(mapToScene(viewport()->rect()).boundingRect().adjusted(inset, inset, -inset, -inset));
    const QList<Reading> values = readings();
    if (reading_ >= 0 && reading_ < values.size()) {
        const Reading& reading = values.at(reading_);
        painter->drawEllipse(chart()->mapToScene(chart()->mapToPosition(reading.value, reading.series)),
                             ringRadius, ringRadius);
    }
    painter->restore();
}

void ReadableChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (detail::changesLook(*event)) {
        detail::applyDesktopLook(*this);
        // The legend's font sets the chart's smallest size.
        updateGeometry();
    }
}

} // namespace levora::distribution_ui
