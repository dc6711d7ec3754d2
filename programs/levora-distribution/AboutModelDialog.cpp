// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutModelDialog.h"

#include "TableCells.h"

#include "levora/model_tables.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <charconv>
#include <optional>
#include <string_view>

namespace levora::distribution_ui {

namespace {

// The dialog's texts have a translation context of their own.
struct AboutModel {
    // This gives tr() the context "levora::distribution_ui::AboutModel", keeping these texts apart
    // from other translations.
    Q_DECLARE_TR_FUNCTIONS(levora::distribution_ui::AboutModel)
};

// A whole number at the start of `text` after blanks; `text` moves past it.
std::optional<int> leadingNumber(std::string_view& text) {
    // Only spaces are skipped, because std::from_chars accepts no leading blanks.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    int value = 0;
    // from_chars takes an optional minus sign and then digits. With no digits, or a number beyond
    // int, it reports an error and nullopt is returned; the skipped spaces stay consumed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) {
        return std::nullopt;
    }
    // The view now starts just after the last digit, ready for the next piece of the name.
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// The ranges whose names end below their start (" 3000 to  2999"), read from
// the engine's names: "FROM to TO" with TO < FROM.
QList<int> rangesEndingBelowTheirStart() {
    QList<int> found;
    // Engine ranges are numbered from 1 to RangeCount inclusive.
    for (int i = 1; i <= RangeCount; ++i) {
        std::string_view name = RangeName(i);
        const std::optional<int> from = leadingNumber(name);
        // " to" must follow the first number directly. For " 3000 to  2999", from is 3000 and the
        // rest is " to  2999". Removing the three characters leaves "  2999", so to is 2999, which
        // is below 3000 and the index is kept.
        if (!from || !name.starts_with(" to")) {
            continue;
        }
        name.remove_prefix(3);
        const std::optional<int> to = leadingNumber(name);
        // A name ending at its start, such as "5 to 5", is not counted.
        if (to && *to < *from) {
            found.append(i);
        }
    }
    return found;
}

// A range name kept as the engine writes it, its blanks included.
QString quoted(const QString& text) {
    // white-space:pre keeps the engine's repeated blanks, which HTML would otherwise collapse. The
    // name is escaped before it goes into the span.
    return AboutModel::tr("“%1”").arg(
        QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(text.toHtmlEscaped()));
}

// A heading and its paragraph, the paragraph already HTML.
QString section(const QString& heading, const QString& paragraph) {
    // The heading is escaped here; the paragraph must already be HTML.
    return QStringLiteral("<h3>%1</h3><p>%2</p>").arg(heading.toHtmlEscaped(), paragraph);
}

// A translated text as HTML, escaped before its placeholders, which may carry markup, are filled.
QString html(const QString& translated) { return translated.toHtmlEscaped(); }

QString inlineRangesSection() {
    QStringList ranges;
    // Each entry reads as the quoted name with its representative income in locale format, and
    // entries are joined with a translatable separator. With no matching range the section still
    // appears and the list is empty.
    for (const int i : rangesEndingBelowTheirStart()) {
        ranges.append(AboutModel::tr("%1 (%2 won)")
                          .arg(quoted(QString::fromUtf8(RangeName(i))), QLocale().toString(RangeIncome(i))));
    }
    // The sentence is escaped before arg inserts the list, so the spans in the list survive as
    // markup.
    return section(AboutModel::tr("Why some range names read “3000 to 2999”"),
                   html(AboutModel::tr("These range names end below their start: %1. Each of these ranges sits "
                                       "between its neighbours and stands for the people at exactly one round "
                                       "income, its representative income, given here in brackets. The names are "
                                       "the labels of the model's source table, kept as written; the model "
                                       "computes with the representative incomes."))
                       .arg(ranges.join(AboutModel::tr("; ", "between the items of a list"))));
}

// The Compare view: its columns, its empty cells and what its progressivity compares.
QString compareSection() {
    // These column texts carry <b> markup in the translatable strings themselves, so they are
    // inserted without escaping.
    const QStringList columns{
        AboutModel::tr("<b>Tax A</b> and <b>Tax B</b>: the tax of one person in the range under the baseline A "
                       "(the revenue and elasticity at the top) and under the reform B, in won: the revenue / 1.8 "
                       "× the range's own coefficient, for the first and last range too, with no bound;"),
        AboutModel::tr("<b>Change</b>: Tax B − Tax A, in won; above zero the range pays more under B;"),
        AboutModel::tr("<b>Tax rate change</b>: the range's tax rate under B less that under A, in percentage "
                       "points;"),
        AboutModel::tr("<b>Net income change</b>: the income left after Tax B against that left after Tax A, "
                       "less one, in percent; above zero the range gains."),
    };
    QString items;
    for (const QString& column : columns) {
        // Each column becomes one list item in the order listed.
        items += QStringLiteral("<li>%1</li>").arg(column);
    }
    // The five arguments are substituted in one pass, so a percent sign inside an inserted text is
    // never taken for a placeholder. The items stay raw; every other text is escaped.
    return QStringLiteral("<h3>%1</h3><p>%2</p><ul>%3</ul><p>%4</p><p>%5</p>")
        .arg(html(AboutModel::tr("Comparing two taxes")),
             html(AboutModel::tr("The Compare view sets a reform B against the baseline A, range by range. Its "
                                 "columns:")),
             items,
             html(AboutModel::tr(
                 "Where the tax under A reaches or exceeds the range's income, A leaves no net income to compare "
                 "with, and the net income change is left empty: at a high revenue and a regressive elasticity "
                 "this happens in the first ranges and the last.")),
             html(AboutModel::tr(
                 "The model's progressivity compares the ranges' average tax rates unweighted: it is the "
                 "analogue of the Kakwani index, and the redistribution effect that of the Reynolds-Smolensky "
                 "index, computed over the 25 ranges as if each held the same number of people. Their changes "
                 "say whether B is more progressive and redistributes more than A.")));
}

} // namespace

QString aboutModelText() {
    const QLocale locale;
    // The title and the sections are appended in a fixed order: the notice, elasticity, hppm,
    // bounds, inline ranges, limits and comparison.
    QString text = QStringLiteral("<h2>%1</h2>").arg(AboutModel::tr("What the numbers rest on").toHtmlEscaped());
    text +=
        QStringLiteral("<p>%1</p><p>%2</p>")
            .arg(html(AboutModel::tr(
                     "Levora's income distribution of North Korea is no survey: it is an arbitrarily simulated "
                     "distribution for the year 2002. The numbers show what the model gives on it, not what "
                     "people in North Korea pay.")),
                 html(AboutModel::tr(
                     "The tax burdens are real (economic) burdens: what a person bears once the tax has "
                     "shifted through prices and wages, not the statutory burden, which only says who hands "
                     "the tax over.")));
    text += section(
        AboutModel::tr("The elasticity"),
        html(AboutModel::tr(
                 "The elasticity is the income elasticity of the tax rate, the tax as a share of income. A "
                 "range's tax coefficient grows with its income to the power 1 + elasticity: at 0 the tax "
                 "is proportional, above 0 progressive (the rate rises with income), below 0 regressive "
                 "(the rate falls). %1 suits an income tax, %2 a sales tax."))
            .arg(locale.toString(0.3), locale.toString(-0.4)));
    text += section(
        AboutModel::tr("What hppm means"),
        html(AboutModel::tr(
                 "The progressivity and the redistribution effect are given in hppm, hundreds of parts per "
                 "million: 1 hppm is %1, so %2 hppm is %3."))
            .arg(locale.toString(0.0001, 'f', 4), locale.toString(1124), locale.toString(0.1124, 'f', 4)));
    text += section(
        AboutModel::tr("Why ranges 1 and 25 show bounds"),
        html(AboutModel::tr(
                 "The first range (%1) and the last (%2) are open at one end, so the model has no burden of "
                 "their own to give. It shows the neighbouring range's burden as a bound instead. For a tax "
                 "(a positive revenue) the burden in the first range is at most that of the second (“<” in "
                 "the tables) and the burden in the last at least that of the one before it (“>”); for a "
                 "subsidy (a negative revenue) it is the other way round. A copied table gives the number "
                 "alone, with the bound in a column of its own (“upper” or “lower”)."))
            .arg(quoted(QString::fromUtf8(RangeName(1))), quoted(QString::fromUtf8(RangeName(RangeCount)))));
    text += inlineRangesSection();
    text +=
        section(AboutModel::tr("Where the model leaves reality"),
                html(AboutModel::tr(
                    "At a large revenue and a strongly regressive or progressive elasticity, a range's own tax "
                    "(the revenue / 1.8 × the range's coefficient) can exceed its income, which no real tax "
                    "does. The window marks such ranges in the tables and says so under the inputs.")));
    text += compareSection();
    return text;
}

QDialog* newAboutModelDialog(QWidget* parent) {
    // The parent owns the dialog when one is given; the dialog is returned unshown.
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("aboutModelDialog"));
    dialog->setWindowTitle(AboutModel::tr("About the model"));
    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("aboutModelText"));
    text->setHtml(aboutModelText());
    text->setAccessibleName(AboutModel::tr("About the model"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close emits rejected. QDialog also maps Esc to reject, so both close the dialog the same
    // way.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
    // Thirty lines of about seventy characters, as far as the screen allows:
    // the text scrolls on a small screen.
    const QFontMetrics metrics = text->fontMetrics();
    // With an average character width of 7 and a line spacing of 17, this asks for 504 × 510
    // pixels.
    QSize size(metrics.averageCharWidth() * 72, metrics.lineSpacing() * 30);
    // Without a parent no screen is known and the size is left unbounded. Otherwise it is capped
    // at nine tenths of the available size, for example 1152 × 648 on 1280 × 720.
    if (const QScreen* screen = parent != nullptr ? parent->screen() : nullptr) {
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    }
    dialog->resize(size);
    // Focus starts in the text so the keys scroll it at once.
    text->setFocus();
    return dialog;
}

} // namespace levora::distribution_ui
