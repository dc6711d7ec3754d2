// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the pages of Levora Distribution give way in a small window: a table
// and its chart stand side by side where there is room and one above the
// other where there is not, and a page lower than its views scrolls.

#include <QScrollArea>
#include <QSize>
#include <QSplitter>

namespace levora::distribution_ui {

/// The room a stand-in keeps for a chart until the chart is first shown;
/// the chart itself then says how small it may be.
inline constexpr int ChartPlaceWidth = 480;
inline constexpr int ChartPlaceHeight = 200;

/// The smallest size at which the widget shows what it holds whole: the
/// larger of its own minimum and its minimum size hint.
[[nodiscard]] QSize smallestSize(const QWidget& widget);

/// A table and its chart: side by side where the width gives each its
/// smallest size, else the chart below the table, so that a narrow window
/// keeps both whole; the user may move the line between them.
class TableAndChart : public QSplitter {
public:
    TableAndChart(QWidget* table, QWidget* chart, QWidget* parent);

    /// As wide as the wider of the two, where they fit one above the other;
    /// as tall as the arrangement the width gives them.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void arrangeFor(int width);
    void arrange(Qt::Orientation wanted);
};

/// A view's page that scrolls where the window is lower (or narrower) than
/// the page's smallest size, rather than cutting a view, and that asks for the
/// room of its whole page when the window opens.
class ScrollingPage : public QScrollArea {
public:
    explicit ScrollingPage(QWidget* page);

    [[nodiscard]] QSize sizeHint() const override;
};

} // namespace levora::distribution_ui
