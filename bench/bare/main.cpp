// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of Levora's start-up benchmark: a Qt Widgets program that shows one
// empty window with the client size of Levora's main window and does nothing
// else. Closing the window ends it with status 0.
//
//   levora-bare [--size WIDTHxHEIGHT]
//
// --size gives the window another client size, that of the program it is
// measured against: the backing store and the first paint grow with the window.

#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QSize size(346, 440);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty()) {
        static const QRegularExpression sizeText(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
        const QRegularExpressionMatch match = arguments.size() == 2 && arguments.at(0) == QStringLiteral("--size")
                                                  ? sizeText.match(arguments.at(1))
                                                  : QRegularExpressionMatch();
        if (!match.hasMatch()) {
            std::fputs("usage: levora-bare [--size WIDTHxHEIGHT]\n", stderr);
            return 2;
        }
        size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(size);
    window.show();
    return QApplication::exec();
}
