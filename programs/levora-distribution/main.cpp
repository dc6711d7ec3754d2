// SPDX-License-Identifier: GPL-3.0-or-later
// Levora Distribution: every income range and every elasticity of Levora's
// tax model at once, as tables and charts that can be copied and exported.

#include "DistributionWindow.h"
#include "Translations.h"

#include "levora/report/writer.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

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

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Levora Distribution"));
    QApplication::setApplicationVersion(QString::fromUtf8(levora::report::modelVersion()));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.levora.Distribution"));
    QApplication::setWindowIcon(programIcon());
    // Before any window exists, so that every text is translated when it is made.
    levora::distribution_ui::installTranslations(application, QLocale::system());
    levora::distribution_ui::DistributionWindow window;
    window.show();
    return QApplication::exec();
}
