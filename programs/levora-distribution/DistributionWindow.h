// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window of Levora Distribution: the revenue and the elasticity on top,
// and below them three views of the same estimation (by income range, by
// elasticity, and every range under every elasticity) as tables and charts,
// and a fourth that compares a reform B with these inputs as its baseline A.
// Every edit updates every view at once; a rejected revenue empties them and
// says why. The numbers come from DistributionState, copying and files from
// the export library, the charts from the charts library.

#include "DistributionState.h"
#include "WindowScenario.h"

#include "levora/report/writer.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QBoxLayout;
class QComboBox;
class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QTableView;

namespace levora::distribution_ui {

class CompareChart;
class CompareTableModel;
class ElasticityChart;
class ElasticityTableModel;
class GridTableModel;
class RangeChart;
class RangeTableModel;

class DistributionWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit DistributionWindow(QWidget* parent = nullptr);

    /// Where the user chose to save a file, and under which filter; an empty
    /// path when the user cancelled.
    struct SaveChoice {
        QString path;
        QString filter;
    };
    /// Asks for a file to save: the caption, a suggested path and the filters.
    using SaveDialog = std::function<SaveChoice(QWidget* parent, const QString& caption, const QString& path,
                                                const QStringList& filters)>;

    /// Replaces the file dialog of the export commands, so that they can be
    /// driven without one.
    void setSaveDialog(SaveDialog dialog);

    /// Gives the reform B its revenue, as typed into its box, and its
    /// elasticity position (0..18); the Compare view follows at once.
    void setReformInputs(const QString& revenueText, int elasticityPosition);
    /// The reform's revenue as its box holds it.
    [[nodiscard]] QString reformRevenueText() const;
    /// The reform's elasticity position (0..18).
    [[nodiscard]] int reformElasticityPosition() const;

    /// The inputs as typed and chosen, and the current view.
    [[nodiscard]] WindowScenario scenario() const;
    /// Sets every input and the view as the user's typing and choosing would.
    void applyScenario(const WindowScenario& scenario);
    /// Restores a geometry from saveGeometry, cut to fit the screen; false,
    /// and the first size kept, for one that cannot be read.
    bool restoreSize(const QByteArray& geometry);

signals:
    /// File > Reset restored the first inputs and size: the kept ones are to be forgotten.
    void scenarioReset();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum View { RangeView, ElasticityView, GridView, CompareView };

    void buildInputs(QWidget* top, QBoxLayout* layout);
    void buildTaxExceedsIncomeMessage(QWidget* top, QBoxLayout* layout);
    void labelElasticities();
    QWidget* buildRangeView();
    QWidget* buildElasticityView();
    QWidget* buildGridView();
    // The Compare view, in DistributionCompare.cpp.
    QWidget* buildCompareView();
    QLayout* buildReformInputs(QWidget* page);
    QLayout* buildCompareSummary(QWidget* page);
    void connectReformInputs();
    void reformRevenueEdited(const QString& text);
    void reformElasticityChosen(int e);
    void showComparison();
    void showCompareChart();
    void showCompareSummary(const Comparison* comparison);
    void showCompareMessage();
    void swapScenarios();
    void resetReform();
    void updateCompareCommands();
    [[nodiscard]] QString compareTitle() const;
    void buildMenus();
    void connectInputs();

    void revenueEdited(const QString& text);
    void elasticityChosen(int e);
    void rangeChosen(int p);
    void viewChosen();
    void fitTables();
    void fitScreen();
    [[nodiscard]] QSize screenRoom() const;
    void showRanges();
    void showRangeChart();
    void showProfile();
    void showProfileChart();
    void showGrid();
    void showInputMessage();
    [[nodiscard]] static QString verdictText(RequestVerdict verdict, const QString& typed);
    void showTaxExceedsIncomeMessage();
    void updateCommands();

    // The commands, in DistributionCommands.cpp.
    void copyTable();
    void exportTable();
    void exportComparison(const QString& path, report::Format format);
    void exportChart();
    void showAbout();
    void showAboutModel();
    // The scenario's commands, in DistributionScenario.cpp.
    void buildScenarioCommands(QMenu* file, QMenu* edit);
    void copyCommand();
    void resetScenario();
    [[nodiscard]] View currentView() const;
    [[nodiscard]] QTableView* currentTable() const;
    [[nodiscard]] QWidget* currentChart() const;
    [[nodiscard]] QString currentTitle() const;
    [[nodiscard]] QString chooseFile(const QString& caption, const QString& name, const QStringList& filters,
                                     const QStringList& extensions, int& chosen);

    DistributionState state_;
    SaveDialog saveDialog_;

    QLineEdit* revenueEdit = nullptr;
    QComboBox* elasticityBox = nullptr;
    QLabel* inputMessage = nullptr;
    QLabel* taxExceedsIncomeMessage = nullptr;
    QTabWidget* viewTabs = nullptr;

    RangeTableModel* rangeModel_ = nullptr;
    QTableView* rangeTable = nullptr;
    RangeChart* rangeChart = nullptr;
    QLabel* revenueUsedValue = nullptr;
    QLabel* averageTaxRateValue = nullptr;
    QLabel* progressivityValue = nullptr;
    QLabel* redistributionValue = nullptr;

    QComboBox* rangeBox = nullptr;
    ElasticityTableModel* elasticityModel_ = nullptr;
    QTableView* elasticityTable = nullptr;
    QSplitter* profileViews_ = nullptr;
    QWidget* profileChartPlace_ = nullptr;
    ElasticityChart* elasticityChart = nullptr;

    // A chart of a hidden tab is brought up to date when its tab is chosen.
    bool rangeChartStale_ = false;
    bool profileChartStale_ = true;
    // The window takes its first size from the screen when first shown.
    bool fittedToScreen_ = false;
    // Every part of the window is there: a change of locale may write its texts again.
    bool built_ = false;

    GridTableModel* gridModel_ = nullptr;
    QTableView* gridTable = nullptr;

    QLineEdit* reformRevenueEdit = nullptr;
    QComboBox* reformElasticityBox = nullptr;
    QLabel* compareMessage = nullptr;
    QLabel* compareSentence = nullptr;
    CompareTableModel* compareModel_ = nullptr;
    QTableView* compareTable = nullptr;
    CompareChart* compareChart = nullptr;
    QSplitter* compareViews_ = nullptr;
    QWidget* compareChartPlace_ = nullptr;
    // The summary's values: average tax rate, progressivity and
    // redistribution (rows) of A, of B and their change (columns).
    std::array<std::array<QLabel*, 3>, 3> compareSummary_{};
    bool compareChartStale_ = true;

    QAction* exportTableAction = nullptr;
    QAction* exportChartAction = nullptr;
    QAction* quitAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* swapAction = nullptr;
    QAction* resetReformAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* aboutModelAction = nullptr;
    QDialog* aboutModelDialog_ = nullptr;
    QAction* copyCommandAction = nullptr;
    QAction* resetAction = nullptr;
};

} // namespace levora::distribution_ui
