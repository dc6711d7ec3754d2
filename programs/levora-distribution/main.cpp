// SPDX-License-Identifier: GPL-3.0-or-later
// Levora Distribution: every income range and every elasticity of Levora's
// tax model at once, as tables and charts that can be copied and exported.

#include "DistributionWindow.h"
#include "ScenarioArguments.h"
#include "ScenarioSettings.h"
#include "Translations.h"

#include "levora/report/writer.h"
#include "levora/toolkit/number_format.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QSettings>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

// The window icon, compiled in from the icon theme's pictures, so that it
// shows also where the program is not installed.
QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/distribution-icon-%1.png").arg(size));
    }
    icon.addFile(QStringLiteral(":/icons/distribution-icon.png"));
    return icon;
}

using levora::distribution_ui::ArgumentsOutcome;

ArgumentsOutcome readArguments() {
    return levora::distribution_ui::parseArguments(QCoreApplication::arguments(),
                                                   levora::toolkit::userNumberFormat());
}

// Reads the arguments before the window toolkit starts, which needs a
// display: help, the version and a malformed option are answered without
// one. An unknown option may be one of Qt's own, which only QApplication
// takes out, so those arguments are read again after it.
std::optional<ArgumentsOutcome> argumentsBeforeDisplay(int& argc, char** argv) {
    const QCoreApplication reader(argc, argv);
    ArgumentsOutcome outcome = readArguments();
    if (outcome.unknownOption) {
        return std::nullopt;
    }
    return outcome;
}

// Prints help or the version, or says what is malformed: the exit status, or
// nothing when the window opens.
std::optional<int> answer(const ArgumentsOutcome& arguments) {
    switch (arguments.kind) {
    case ArgumentsOutcome::Kind::Help:
    case ArgumentsOutcome::Kind::Version:
        std::fputs(arguments.text.toLocal8Bit().constData(), stdout);
        return 0;
    case ArgumentsOutcome::Kind::Malformed:
        std::fprintf(stderr, "levora-distribution: %s\n", arguments.text.toLocal8Bit().constData());
        return 2;
    case ArgumentsOutcome::Kind::Open:
        break;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace levora::distribution_ui;
    QApplication::setOrganizationName(QStringLiteral("Levora"));
    QApplication::setApplicationName(QStringLiteral("Levora Distribution"));
    QApplication::setApplicationVersion(QString::fromUtf8(levora::report::modelVersion()));
    std::optional<ArgumentsOutcome> early = argumentsBeforeDisplay(argc, argv);
    if (early) {
        if (const auto status = answer(*early)) {
            return *status;
        }
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.levora.Distribution"));
    QApplication::setWindowIcon(programIcon());
    // Before any window exists, so that every text is translated when it is made.
    installTranslations(application, QLocale::system());
    const ArgumentsOutcome arguments = early ? *std::move(early) : readArguments();
    if (const auto status = answer(arguments)) {
        return *status;
    }
    QSettings settings;
    DistributionWindow window;
    if (!arguments.scenario) {
        window.restoreSize(loadGeometry(settings));
    }
    QObject::connect(&window, &DistributionWindow::scenarioReset, &window,
                     [&settings] { forgetScenario(settings); });
    // The window takes its first size from its first inputs' views, which a
    // rejected revenue would leave empty; it is painted only once the
    // scenario is in place.
    window.show();
    window.applyScenario(arguments.scenario.value_or(loadScenario(settings)));
    const int status = QApplication::exec();
    saveScenario(settings, window.scenario(), window.saveGeometry());
    return status;
}
