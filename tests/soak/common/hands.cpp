// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands.h"

#include "random.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace levora::soak {

namespace {

/// The window a widget lies in and the point in that window's coordinates.
struct WindowPoint {
    QWindow* window = nullptr;
    QPoint at;
};

// Events go to the top-level window's QWindow at the mapped point, so the window system routes
// them to whatever widget lies there. A window without a native handle gives a null window.
WindowPoint inWindow(QWidget& widget, QPoint at) {
    QWidget* top = widget.window();
    return {top->windowHandle(), widget.mapTo(top, at)};
}

// Stays two pixels from each edge when the extent exceeds 8. Width 20 gives 2..17 and width 8
// gives 0..7. The max keeps the bound valid for an extent of 0, which yields 0.
int coordinate(int extent, Random& random) {
    const int margin = extent > 8 ? 2 : 0;
    return random.between(margin, std::max(margin, extent - 1 - margin));
}

} // namespace

QPoint pointIn(const QWidget& widget, Random& random) {
    return {coordinate(widget.width(), random), coordinate(widget.height(), random)};
}

void click(QWidget& widget, QPoint at) {
    const WindowPoint point = inWindow(widget, at);
    QTest::mouseClick(point.window, Qt::LeftButton, Qt::NoModifier, point.at);
}

void moveTo(QWidget& widget, QPoint at) {
    const WindowPoint point = inWindow(widget, at);
    QTest::mouseMove(point.window, point.at);
}

int pressAndRelease(QWidget& widget, QPoint at) {
    const WindowPoint point = inWindow(widget, at);
    QElapsedTimer held;
    // The timer starts before the press, so the elapsed time includes the handling of both events.
    held.start();
    QTest::mousePress(point.window, Qt::LeftButton, Qt::NoModifier, point.at);
    // The press may have opened a popup, which now has the mouse.
    QTest::mouseRelease(point.window, Qt::LeftButton, Qt::NoModifier, point.at);
    return static_cast<int>(held.elapsed());
}

QWindow* keyboardWindow() { return QGuiApplication::focusWindow(); }

void press(QWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&window, key, modifiers);
}

void press(QWindow& window, QKeySequence::StandardKey shortcut) {
    QTest::keySequence(&window, QKeySequence(shortcut));
}

void type(QWindow& window, const QString& text) {
    // toLatin1 turns characters outside Latin-1 into 0, so only text that isTypable accepts is
    // typed as written.
    for (const QChar c : text) {
        QTest::keyClick(&window, c.toLatin1());
    }
}

void paste(QWindow& window, const QString& text) {
    // Overwrites the system clipboard; whatever it held before is lost.
    QGuiApplication::clipboard()->setText(text);
    press(window, QKeySequence::Paste);
}

} // namespace levora::soak
