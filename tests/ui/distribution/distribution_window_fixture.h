// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh Levora Distribution window for each test, shown on the offscreen
// screen, with its controls found by name and typed into as a user would.

#include "DistributionWindow.h"

#include "levora/estimation.h"
#include "levora/model_tables.h"
#include "levora/toolkit/number_format.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace levora::distribution_ui {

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

    QString label(const char* name) { return child<QLabel>(name)->text(); }

    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }

    // Replaces the revenue box's text by typing, as a user does.
    void typeRevenue(const QString& text) {
        auto* edit = child<QLineEdit>("revenueEdit");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        ASSERT_EQ(edit->text(), text);
    }

    void choose(const char* box, std::string_view text) {
        auto* list = child<QComboBox>(box);
        const int position = list->findText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        ASSERT_GE(position, 0) << text;
        list->setCurrentIndex(position);
    }

    static QString engineText(const std::string& text) { return QString::fromStdString(text); }

    static Estimation expected(double R, int e, int p) {
        return estimate(R, e, p, toolkit::userNumberFormat()).value();
    }

    DistributionWindow window;
};

} // namespace levora::distribution_ui
