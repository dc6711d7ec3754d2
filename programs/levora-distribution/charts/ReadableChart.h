// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A chart view that can be read with the mouse and with the keys alike. The
// value under the resting pointer stays in a tool tip until the pointer
// leaves its bar or point. A chart that has the keyboard focus shows a frame,
// and the arrow keys read its values one by one: a ring marks the value, a
// tool tip and the accessible description say it. Which values there are,
// and what they say, is the subclass's to tell. The look follows the desktop:
// the chart is given it when shown and again whenever palette, font or
// locale change.

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QString>

class QAbstractSeries;
class QChart;

namespace levora::distribution_ui {

class ReadableChart : public QChartView {
    Q_OBJECT

public:
    explicit ReadableChart(QWidget* parent = nullptr);

    /// The position of the value the keys read, in the order of readings();
    /// -1 when the keys read none.
    [[nodiscard]] int readingPosition() const { return reading_; }

    /// Wide enough for the legend's entries whole in one row, and high
    /// enough for a plot between the title, the axes and the legend.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    /// A value the keys can read: where it stands in the chart, and its text.
    struct Reading {
        QPointF value;                     ///< in the coordinates of the series' axes
        QAbstractSeries* series = nullptr; ///< the series the value belongs to
        QString text;
    };
    /// The values to read, in the order the keys visit them; none when the chart is empty.
    [[nodiscard]] virtual QList<Reading> readings() const = 0;

    /// A chart as both charts start: not animated, its numbers in the
    /// user's locale, its legend below the plot.
    [[nodiscard]] static QChart* newChart();
    /// Gives the chart the desktop's look and shows it, deleting the chart
    /// shown before; from then on the view may be as small as its minimum
    /// size hint.
    void showNewChart(QChart* chart);

    /// Shows the text by the pointer while it rests on a bar or point; an
    /// empty text hides it.
    void showPointerText(const QString& text);
    /// Takes the description of the chart as a whole, which a screen reader
    /// reads, and starts the keys' reading again from the first value: the
    /// values have changed.
    void setSummary(const QString& summary);

    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void changeEvent(QEvent* event) override;

private:
    void read(int position);
    void stopReading();

    QString pointerText_;
    QString summary_;
    int reading_ = -1;
};

} // namespace levora::distribution_ui
