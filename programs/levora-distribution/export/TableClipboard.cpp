// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableClipboard.h"

#include "TableCells.h"
#include "levora/report/writer.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLocale>
#include <QMimeData>
#include <QStringList>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace levora::distribution_ui {
namespace {

// The cells chosen for the clipboard, as a block of rows and columns; a cell
// of the block that was not selected is copied empty, as a spreadsheet does.
struct Block {
    std::vector<int> rows;
    std::vector<int> columns;
    std::set<std::pair<int, int>> cells; // empty: every cell of the block
    bool rowHeaders = false;
    bool rowBounds = false;       // a bound column after the row headers
    std::set<int> boundedColumns; // columns followed by their bound column

    [[nodiscard]] bool holds(int row, int column) const { return cells.empty() || cells.contains({row, column}); }
};

std::vector<int> upTo(int count) {
    std::vector<int> all(static_cast<std::size_t>(std::max(count, 0)));
    std::ranges::generate(all, [next = 0]() mutable { return next++; });
    return all;
}

// A model without row headers still answers with the row's number; only
// headers that say more than that (a range's name) are worth copying.
bool hasRowHeaders(const QAbstractItemModel& model, const std::vector<int>& rows) {
    return std::ranges::any_of(rows, [&](int row) {
        const QString header = model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
        return !header.isEmpty() && header != QString::number(row + 1);
    });
}

Block blockOf(const QAbstractItemModel& model, const QModelIndexList& selection) {
    Block block;
    std::set<int> rows;
    std::set<int> columns;
    for (const QModelIndex& index : selection) {
        if (index.isValid() && index.model() == &model && !index.parent().isValid()) {
            rows.insert(index.row());
            columns.insert(index.column());
            block.cells.emplace(index.row(), index.column());
        }
    }
    if (block.cells.empty()) {
        block.rows = upTo(model.rowCount());
        block.columns = upTo(model.columnCount());
    } else {
        block.rows.assign(rows.begin(), rows.end());
        block.columns.assign(columns.begin(), columns.end());
    }
    block.rowHeaders = hasRowHeaders(model, block.rows);
    block.rowBounds = block.rowHeaders && std::ranges::any_of(block.rows, [&](int row) {
                          return model.headerData(row, Qt::Vertical, BoundRole).isValid();
                      });
    for (const int column : block.columns) {
        if (model.headerData(column, Qt::Horizontal, BoundRole).toBool()) {
            block.boundedColumns.insert(column);
        }
    }
    return block;
}

// A number as a spreadsheet in the user's locale reads it: every digit the
// value needs, the locale's decimal separator, but no group separator (which
// some read as a decimal point), no exponent, and the digits and minus sign
// of ASCII, which spreadsheets read in every locale.
QString plainNumber(double value) {
    // A negative zero would be copied as "-0".
    QString text = QString::number(value == 0 ? 0.0 : value, 'f', QLocale::FloatingPointShortest);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// A cell's number when it has one (ValueRole), else its text.
QString copiedText(const QVariant& value, const QVariant& shown) {
    return value.isValid() ? plainNumber(value.toDouble()) : shown.toString();
}

// The name of levora-estimate's column, which a spreadsheet's user may match on.
const QString BoundHeader = QStringLiteral("bound");

// The header row and then one row per chosen row, each a list of cell texts;
// a burden's bound, shown on screen as its sign, is a column of its own.
std::vector<QStringList> textsOf(const QAbstractItemModel& model, const Block& block) {
    std::vector<QStringList> lines;
    lines.reserve(block.rows.size() + 1);
    QStringList header;
    if (block.rowHeaders) {
        header.append(QString());
    }
    if (block.rowBounds) {
        header.append(BoundHeader);
    }
    for (const int column : block.columns) {
        header.append(copiedText(model.headerData(column, Qt::Horizontal, ValueRole),
                                 model.headerData(column, Qt::Horizontal, Qt::DisplayRole)));
        if (block.boundedColumns.contains(column)) {
            header.append(BoundHeader);
        }
    }
    lines.push_back(std::move(header));
    for (const int row : block.rows) {
        QStringList line;
        if (block.rowHeaders) {
            line.append(model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString());
        }
        if (block.rowBounds) {
            line.append(model.headerData(row, Qt::Vertical, BoundRole).toString());
        }
        for (const int column : block.columns) {
            const QModelIndex cell = model.index(row, column);
            const bool held = block.holds(row, column);
            line.append(held ? copiedText(cell.data(ValueRole), cell.data(Qt::DisplayRole)) : QString());
            if (block.boundedColumns.contains(column)) {
                line.append(held ? cell.data(BoundRole).toString() : QString());
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// A tab or a line break inside a cell would split it in a spreadsheet.
QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar breaking : {QChar(u'\t'), QChar(u'\n'), QChar(u'\r')}) {
        text.replace(breaking, QChar(u' '));
    }
    return text;
}

QString plainText(const QString& title, const std::vector<QStringList>& lines) {
    QString out = oneLine(title) + u'\n';
    for (const QStringList& line : lines) {
        QStringList cells;
        cells.reserve(line.size());
        for (const QString& cell : line) {
            cells.append(oneLine(cell));
        }
        out += cells.join(u'\t') + u'\n';
    }
    return out;
}

QString htmlCell(const char* tag, const QString& text) {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), oneLine(text).toHtmlEscaped());
}

// The title is the table's first row rather than a caption: spreadsheets
// paste a row as cells, and some drop a caption.
QString htmlText(const QString& title, const std::vector<QStringList>& lines, bool rowHeaders) {
    QString out = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                                 "<body>\n<table>\n<thead>\n<tr>%2</tr>\n<tr>")
                      .arg(oneLine(title).toHtmlEscaped(), htmlCell("th", title));
    const QStringList& header = lines.front();
    for (const QString& cell : header) {
        out += htmlCell("th", cell);
    }
    out += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (auto line = std::next(lines.begin()); line != lines.end(); ++line) {
        out += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < line->size(); ++i) {
            out += htmlCell(rowHeaders && i == 0 ? "th" : "td", line->at(i));
        }
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</tbody>\n</table>\n</body></html>\n");
    return out;
}

} // namespace

QString tableTitle(const QString& view, const QString& revenue, const QString& elasticity, const QString& range) {
    QStringList parts{
        QString::fromUtf8(report::ModelName) + u' ' + QString::fromUtf8(report::modelVersion()), view,
        QCoreApplication::translate("levora::distribution_ui::TableClipboard", "revenue %1").arg(revenue)};
    if (!elasticity.isEmpty()) {
        parts.append(QCoreApplication::translate("levora::distribution_ui::TableClipboard", "elasticity %1")
                         .arg(elasticity));
    }
    if (!range.isEmpty()) {
        parts.append(
            QCoreApplication::translate("levora::distribution_ui::TableClipboard", "range %1").arg(range));
    }
    return parts.join(QCoreApplication::translate("levora::distribution_ui::TableClipboard", " · ",
                                                  "between the parts of a table's title"));
}

QMimeData* tableMimeData(const QAbstractItemModel& model, const QModelIndexList& selection, const QString& title) {
    const Block block = blockOf(model, selection);
    const std::vector<QStringList> lines = textsOf(model, block);
    auto* data = new QMimeData;
    data->setText(plainText(title, lines));
    data->setHtml(htmlText(title, lines, block.rowHeaders));
    return data;
}

} // namespace levora::distribution_ui
