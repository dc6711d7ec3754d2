// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scenario: handed out and applied as a whole, copied as the
// levora-estimate command that reproduces the view, and reset to the first
// inputs and size.
#include "DistributionWindow.h"

#include "ScenarioCommand.h"

#include "levora/toolkit/number_format.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDataStream>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>

namespace levora::distribution_ui {

namespace {

// Whether a geometry holds the window's two rectangles after its header, in
// the layout of QWidget::saveGeometry: Qt checks the header only, and takes
// a geometry cut short after it for one of no size.
bool isWholeGeometry(const QByteArray& geometry) {
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    stream >> magic >> major >> minor >> frame >> normal;
    return stream.status() == QDataStream::Ok && frame.isValid() && normal.isValid();
}

} // namespace

WindowScenario DistributionWindow::scenario() const {
    WindowScenario scenario;
    scenario.revenue = revenueEdit->text();
    scenario.elasticity = elasticityBox->currentIndex();
    scenario.range = rangeBox->currentIndex();
    scenario.reformRevenue = reformRevenueText();
    scenario.reformElasticity = reformElasticityPosition();
    scenario.view = static_cast<ScenarioView>(viewTabs->currentIndex());
    return scenario;
}

void DistributionWindow::applyScenario(const WindowScenario& scenario) {
    // Each input changes as the user's typing and choosing changes it, so that
    // every view and message follows.
    revenueEdit->setText(scenario.revenue);
    if (isElasticityPosition(scenario.elasticity)) {
        elasticityBox->setCurrentIndex(scenario.elasticity);
    }
    if (isRangePosition(scenario.range)) {
        rangeBox->setCurrentIndex(scenario.range);
    }
    // Without a reform of its own, B starts as the Compare view starts it for these inputs.
    const int reformElasticity = scenario.reformElasticity.value_or(DistributionState::FirstReformElasticity);
    setReformInputs(scenario.reformRevenue.value_or(scenario.revenue),
                    isElasticityPosition(reformElasticity) ? reformElasticity
                                                           : DistributionState::FirstReformElasticity);
    viewTabs->setCurrentIndex(static_cast<int>(scenario.view));
}

bool DistributionWindow::restoreSize(const QByteArray& geometry) {
    if (!isWholeGeometry(geometry) || !restoreGeometry(geometry)) {
        return false;
    }
    fittedToScreen_ = true;
    // A size kept on a larger screen is cut to this one.
    resize(size().boundedTo(screenRoom()).expandedTo(minimumSizeHint()));
    return true;
}

QSize DistributionWindow::screenRoom() const {
    // The window manager's frame is not known before the window is shown: the
    // style's title bar height and frame width stand in for it.
    const QStyle* look = style();
    const int titleBar = look->pixelMetric(QStyle::PM_TitleBarHeight);
    const int border = look->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QSize frame(2 * border, titleBar + 2 * border);
    return screen()->availableGeometry().size() - frame;
}

void DistributionWindow::buildScenarioCommands(QMenu* file, QMenu* edit) {
    copyCommandAction = new QAction(tr("Copy as co&mmand"), this);
    copyCommandAction->setObjectName(QStringLiteral("copyCommandAction"));
    copyCommandAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyCommandAction->setToolTip(tr("Copies the levora-estimate command that gives the numbers of this view"));
    resetAction = new QAction(tr("&Reset"), this);
    resetAction->setObjectName(QStringLiteral("resetAction"));
    resetAction->setToolTip(tr("Restores the first inputs and size and forgets the last ones"));
    connect(copyCommandAction, &QAction::triggered, this, &DistributionWindow::copyCommand);
    connect(resetAction, &QAction::triggered, this, &DistributionWindow::resetScenario);
    // Beside Copy, which it also copies from.
    const QList<QAction*> editActions = edit->actions();
    edit->insertAction(editActions.value(editActions.indexOf(copyAction) + 1), copyCommandAction);
    file->insertAction(quitAction, resetAction);
    file->insertSeparator(quitAction);
}

void DistributionWindow::copyCommand() {
    QGuiApplication::clipboard()->setText(estimateCommand(scenario(), toolkit::userNumberFormat()));
}

void DistributionWindow::resetScenario() {
    applyScenario(WindowScenario{});
    showNormal();
    fitScreen();
    emit scenarioReset();
}

} // namespace levora::distribution_ui
