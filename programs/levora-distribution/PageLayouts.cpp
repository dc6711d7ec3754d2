// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageLayouts.h"

#include <QEvent>
#include <QFrame>
#include <QResizeEvent>

#include <algorithm>

namespace levora::distribution_ui {

QSize smallestSize(const QWidget& widget) { return widget.minimumSize().expandedTo(widget.minimumSizeHint()); }

TableAndChart::TableAndChart(QWidget* table, QWidget* chart, QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    addWidget(table);
    addWidget(chart);
    setChildrenCollapsible(false);
    arrange(Qt::Horizontal);
}

QSize TableAndChart::minimumSizeHint() const {
    const QSize table = smallestSize(*widget(0));
    const QSize chart = smallestSize(*widget(1));
    const int height = orientation() == Qt::Horizontal ? std::max(table.height(), chart.height())
                                                       : table.height() + handleWidth() + chart.height();
    return {std::max(table.width(), chart.width()), height};
}

void TableAndChart::resizeEvent(QResizeEvent* event) {
    arrangeFor(event->size().width());
    QSplitter::resizeEvent(event);
}

// A chart's smallest size changes with its legend.
bool TableAndChart::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        arrangeFor(width());
    }
    return QSplitter::event(event);
}

void TableAndChart::arrangeFor(int width) {
    if (count() != 2) {
        return;
    }
    const int sideBySide = smallestSize(*widget(0)).width() + handleWidth() + smallestSize(*widget(1)).width();
    const Qt::Orientation wanted = width >= sideBySide ? Qt::Horizontal : Qt::Vertical;
    if (wanted != orientation() || widget(1)->height() < smallestSize(*widget(1)).height()) {
        arrange(wanted);
    }
}

void TableAndChart::arrange(Qt::Orientation wanted) {
    setOrientation(wanted);
    // Side by side the table keeps its width and the chart takes the rest;
    // one above the other, they share the height.
    const bool side = wanted == Qt::Horizontal;
    setStretchFactor(0, side ? 0 : 1);
    setStretchFactor(1, 1);
    const int length = side ? width() : height();
    // One above the other, the chart gets at least its smallest height.
    const int first = side ? smallestSize(*widget(0)).width()
                           : std::min(length / 2, length - handleWidth() - smallestSize(*widget(1)).height());
    setSizes({first, std::max(0, length - first)});
    // The height it needs has changed.
    updateGeometry();
}

ScrollingPage::ScrollingPage(QWidget* page) {
    setWidget(page);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Its controls take the focus, the page itself does not.
    setFocusPolicy(Qt::NoFocus);
}

QSize ScrollingPage::sizeHint() const { return widget()->sizeHint(); }

} // namespace levora::distribution_ui
