// SPDX-License-Identifier: GPL-3.0-or-later
// Levora: estimates, on a built-in income distribution of North Korea, the tax
// burden of one person in a chosen income range, the progressivity of the tax
// and its redistribution effect.

#include "startup/frmStartup.h"

#include "levora/report/writer.h"
#include "levora/toolkit/form.h"
#include "levora/toolkit/runtime.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Levora"));
    QApplication::setApplicationVersion(QString::fromUtf8(levora::report::modelVersion()));
    levora::toolkit::handleEvent("main", [] { levora::forms::frmStartup.Load(); });
    return levora::toolkit::runEventLoop();
}
