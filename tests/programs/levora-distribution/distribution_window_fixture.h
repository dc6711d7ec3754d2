// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh Levora Distribution window for each test, shown on the offscreen
// screen, with its controls found by name and typed into as a user would.

#include "DistributionWindow.h"
#include "TableCells.h"

#include "levora/estimation.h"
#include "levora/model_tables.h"
#include "levora/toolkit/number_format.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace levora::distribution_ui {

// The default locale of one test; as a base class listed before the window's
// fixture, it is set before the window is made.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(previous_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale previous_;
};

class DistributionWindowTest : public testing::Test {
protected:
    DistributionWindowTest() { window.show(); }

    template <class T>
    T* child(const char* name) {
        auto* widget = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QAbstractItemModel* model(const char* table) { return child<QTableView>(table)->model(); }

    QString cell(const char* table, int row, int column) {
        const QAbstractItemModel* shown = model(table);
        return shown->data(shown->index(row, column)).toString();
    }

    QVariant data(const char* table, int row, int column, int role) {
        const QAbstractItemModel* shown = model(table);
        return shown->data(shown->index(row, column), role);
    }

    QString label(const char* name) { return child<QLabel>(name)->text(); }

    // The number a cell, a label or an engine text shows, read in the user's
    // locale: a bound's sign and the main window's "." and " hppm." left out.
    static double numberIn(QString text) {
        text.remove(QRegularExpression(QStringLiteral("^[<>]|( hppm)?\\.$")));
        bool number = false;
        const double value = QLocale().toDouble(text, &number);
        EXPECT_TRUE(number) << text.toStdString();
        return value;
    }

    // A number cell shows the engine's number, with its bound's sign, and gives it under ValueRole.
    void expectEngineNumber(const char* table, int row, int column, const std::string& engine) {
        const QString shown = cell(table, row, column);
        const QString written = QString::fromStdString(engine);
        EXPECT_EQ(numberIn(shown), numberIn(written)) << table << " " << row << " " << column;
        EXPECT_EQ(data(table, row, column, ValueRole).toDouble(), numberIn(written)) << table << " " << row;
        const auto sign = [](const QString& text) { return text.left(1).remove(QRegularExpression("[^<>]")); };
        EXPECT_EQ(sign(shown), sign(written)) << shown.toStdString() << " for " << engine;
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }

    // Replaces the revenue box's text (or the reform's) by typing, as a user does.
    void typeRevenue(const QString& text, const char* box = "revenueEdit") {
        auto* edit = child<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        ASSERT_EQ(edit->text(), text);
    }

    void choose(const char* box, std::string_view text) {
        auto* list = child<QComboBox>(box);
        const int position = list->findText(QString::fromUtf8(text));
        ASSERT_GE(position, 0) << text;
        list->setCurrentIndex(position);
    }

    static Estimation expected(double R, int e, int p) {
        return estimate(R, e, p, toolkit::userNumberFormat()).value();
    }

    DistributionWindow window;
};

// A window made in a locale of the test's choosing, and what it shows there
// for revenue 100 and elasticity 0.5.
struct LocaleCase {
    const char* locale;
    const char* lowest;  // the burden of range 1
    const char* highest; // the burden of range 25
    const char* income;  // the income of range 2
    const char* rate;    // the tax rate of range 9
    const char* progressivity;
    const char* elasticity; // the list's text of 0.5
};

inline void PrintTo(const LocaleCase& given, std::ostream* out) { *out << given.locale; }

class LocaleWindow : public DefaultLocale,
                     public DistributionWindowTest,
                     public testing::WithParamInterface<LocaleCase> {
protected:
    LocaleWindow() : DefaultLocale(QLocale(QString::fromLatin1(GetParam().locale))) {}
};

} // namespace levora::distribution_ui
