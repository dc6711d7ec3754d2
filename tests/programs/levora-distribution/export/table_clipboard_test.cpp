// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableClipboard.h"

#include "TableCells.h"

#include "levora/report/writer.h"

#include <QLocale>
#include <QMimeData>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace levora::distribution_ui {
namespace {

// Expected titles all start with "Levora " and the report model's version, so each case's expected
// text holds only what follows that prefix.
QString version() { return QStringLiteral("Levora ") + QString::fromUtf8(report::modelVersion()); }

// One call to tableTitle; the revenue is fixed at "100" by the test, and an empty elasticity or
// range leaves that part out of the title, as the cases show.
struct TitleCase {
    const char* name;
    const char* view;
    const char* elasticity;
    const char* range;
    QString expected; // after the model's name and version
};

// The cases' names rather than their bytes in the tests' descriptions.
void PrintTo(const TitleCase& given, std::ostream* out) { *out << given.name; }

class Titles : public testing::TestWithParam<TitleCase> {};

// Parts are joined with " · " in the order view, revenue, elasticity, range. The grid case shows
// both optional parts dropped when empty.
TEST_P(Titles, NameTheModelTheViewAndItsInputs) {
    const TitleCase& given = GetParam();
    EXPECT_EQ(tableTitle(QString::fromUtf8(given.view), QStringLiteral("100"), QString::fromUtf8(given.elasticity),
                         QString::fromUtf8(given.range)),
              version() + given.expected);
}

// The name generator gives each test the case's short ASCII name instead of the view text. The
// range " 6000 to  6999" keeps its doubled spaces, so tableTitle copies the range text as given.
INSTANTIATE_TEST_SUITE_P(
    Views, Titles,
    testing::Values(TitleCase{"ranges", "By income range", "0.5", "",
                              QStringLiteral(" · By income range · revenue 100 · elasticity 0.5")},
                    TitleCase{"elasticities", "By elasticity", "", " 6000 to  6999",
                              QStringLiteral(" · By elasticity · revenue 100 · range  6000 to  6999")},
                    TitleCase{"grid", "All ranges and elasticities", "", "",
                              QStringLiteral(" · All ranges and elasticities · revenue 100")}),
    [](const auto& param) { return std::string(param.param.name); });

// Two rows of three columns whose texts need escaping in both formats.
std::unique_ptr<QStandardItemModel> smallModel(bool rowHeaders) {
    // Cells are plain QStandardItems with display text only, so the copy is built from what the
    // cells show here.
    auto model = std::make_unique<QStandardItemModel>(2, 3);
    // The second header needs HTML escaping, and the third holds a tab that must not split the
    // column in the text copy; it becomes "Tax rate" in both formats.
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Range"), QStringLiteral("<&>"), QStringLiteral("Tax\trate")});
    // Row-major texts: cell 3 holds a tab and cell 4 a line break, which would otherwise break the
    // tab-separated rows.
    const QStringList texts = {QStringLiteral("a"),    QStringLiteral("b<c>&d"),     QStringLiteral("1.5"),
                               QStringLiteral("x\ty"), QStringLiteral("two\nlines"), QStringLiteral("2.5")};
    for (int cell = 0; cell < 6; ++cell) {
        // Index to position: cell 4 gives row 4 / 3 = 1 and column 4 % 3 = 1, so "two\nlines" sits
        // at (1, 1).
        model->setItem(cell / 3, cell % 3, new QStandardItem(texts.at(cell)));
    }
    // Without vertical labels the copy gets no leading row-header column; with them it gets an
    // empty corner cell plus one header per row.
    if (rowHeaders) {
        model->setVerticalHeaderLabels({QStringLiteral("<67"), QStringLiteral(">7782")});
    }
    return model;
}

struct ClipboardCase {
    const char* name;
    bool rowHeaders;
    // Deliberately not in table order: scattered_cells lists (1, 2) before (0, 0), yet the copy
    // still comes out top to bottom, left to right.
    std::vector<std::pair<int, int>> selected; // (row, column), in the order the user picked them
    QString text;                              // after the title line
    QString htmlRows;                          // after the title row
};

void PrintTo(const ClipboardCase& given, std::ostream* out) { *out << given.name; }

class Clipboard : public testing::TestWithParam<ClipboardCase> {};

TEST_P(Clipboard, CarriesTheTitledCellsAsTextAndHtml) {
    const ClipboardCase& given = GetParam();
    const auto model = smallModel(given.rowHeaders);
    // An empty selection copies the whole table, as the whole_table case expects.
    QModelIndexList selection;
    for (const auto& [row, column] : given.selected) {
        selection.append(model->index(row, column));
    }
    // The title's "<", ">" and "&" must appear raw in the text copy and escaped in the HTML.
    const std::unique_ptr<QMimeData> data(tableMimeData(*model, selection, QStringLiteral("T <1> & 2")));

    EXPECT_EQ(data->text(), QStringLiteral("T <1> & 2\n") + given.text);
    const QString html = data->html();
    // The HTML is streamed on failure so a mismatch can be read in the log.
    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << html.toStdString();
    // The title is a one-cell header row opening the thead. The case's rows must follow it
    // directly and be closed by tbody and table.
    EXPECT_TRUE(html.contains(QStringLiteral("<table>\n<thead>\n<tr><th>T &lt;1&gt; &amp; 2</th></tr>\n") +
                              given.htmlRows + QStringLiteral("</tbody>\n</table>")))
        << html.toStdString();
}

// In whole_table, tabs and line breaks inside cells become single spaces in both formats, while
// "<" and "&" stay raw in text and are escaped in HTML. In column_with_row_headers, only column 1
// is copied, and row headers are th cells, escaped like the rest.
INSTANTIATE_TEST_SUITE_P(
    Selections, Clipboard,
    testing::Values(
        ClipboardCase{"whole_table",
                      false,
                      {},
                      QStringLiteral("Range\t<&>\tTax rate\na\tb<c>&d\t1.5\nx y\ttwo lines\t2.5\n"),
                      QStringLiteral("<tr><th>Range</th><th>&lt;&amp;&gt;</th><th>Tax rate</th></tr>\n</thead>\n"
                                     "<tbody>\n<tr><td>a</td><td>b&lt;c&gt;&amp;d</td><td>1.5</td></tr>\n"
                                     "<tr><td>x y</td><td>two lines</td><td>2.5</td></tr>\n")},
        // Cells between selected ones that were not selected stay empty.
        ClipboardCase{"scattered_cells",
                      false,
                      {{1, 2}, {0, 0}},
                      QStringLiteral("Range\tTax rate\na\t\n\t2.5\n"),
                      QStringLiteral("<tr><th>Range</th><th>Tax rate</th></tr>\n</thead>\n"
                                     "<tbody>\n<tr><td>a</td><td></td></tr>\n<tr><td></td><td>2.5</td></tr>\n")},
        ClipboardCase{"column_with_row_headers",
                      true,
                      {{1, 1}, {0, 1}},
                      QStringLiteral("\t<&>\n<67\tb<c>&d\n>7782\ttwo lines\n"),
                      QStringLiteral("<tr><th></th><th>&lt;&amp;&gt;</th></tr>\n</thead>\n"
                                     "<tbody>\n<tr><th>&lt;67</th><td>b&lt;c&gt;&amp;d</td></tr>\n"
                                     "<tr><th>&gt;7782</th><td>two lines</td></tr>\n")}),
    [](const auto& param) { return std::string(param.param.name); });

class CopiedNumbers : public testing::TestWithParam<const char*> {};

// Whatever the locale's separators, the copy reads back as the cells' numbers
// in that locale, and a column of burdens is followed by its bounds.
TEST_P(CopiedNumbers, ReadBackInTheUsersLocaleWithTheirBounds) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    // A grouped-size number with a fraction, a negative fraction, a very small value and an
    // integer. All must read back exactly and without grouping.
    const std::vector<double> values{1234567.5, -0.25, 1e-7, 38999};
    // Only rows 0 and 3 carry bound text; rows 1 and 2 must still get an empty bound field.
    const QStringList bounds{QStringLiteral("upper"), {}, {}, QStringLiteral("lower")};
    QStandardItemModel model(static_cast<int>(values.size()), 1);
    model.setHorizontalHeaderLabels({QStringLiteral("Tax burden (won)")});
    model.setHeaderData(0, Qt::Horizontal, true, BoundRole);
    for (int row = 0; row < model.rowCount(); ++row) {
        // The display text "shown" differs from every ValueRole number. Reading the numbers back
        // therefore proves the copy takes ValueRole rather than what the cell shows.
        model.setItem(row, 0, new QStandardItem(QStringLiteral("shown")));
        model.setData(model.index(row, 0), values[static_cast<std::size_t>(row)], ValueRole);
        model.setData(model.index(row, 0), bounds[row], BoundRole);
    }
    const std::unique_ptr<QMimeData> data(tableMimeData(model, {}, QStringLiteral("T")));
    const QStringList lines = data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QLocale::setDefault(previous);

    ASSERT_EQ(lines.size(), model.rowCount() + 2);
    EXPECT_EQ(lines[1], QStringLiteral("Tax burden (won)\tbound"));
    const QLocale locale(QString::fromLatin1(GetParam()));
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStringList fields = lines[row + 2].split(QLatin1Char('\t'));
        bool number = false;
        // Exact double equality: the copied text must keep enough digits in the locale's own
        // format to round-trip, 1e-7 and 1234567.5 included.
        EXPECT_EQ(locale.toDouble(fields.value(0), &number), values[static_cast<std::size_t>(row)]);
        // Both must hold: the field parsed as a number, and it contains no group separator, since
        // grouped text would not paste back as the same number everywhere.
        EXPECT_TRUE(number && !fields.value(0).contains(locale.groupSeparator())) << fields.value(0).toStdString();
        // Exactly one field must follow the number, even when the bound is empty.
        EXPECT_EQ(fields.mid(1), QStringList{bounds[row]});
    }
}

// Five locales with differing decimal and grouping conventions.
INSTANTIATE_TEST_SUITE_P(Locales, CopiedNumbers, testing::Values("en_US", "de_DE", "fr_FR", "de_CH", "ar_EG"));

} // namespace
} // namespace levora::distribution_ui
