// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program-wide state of the windows, kept by the window registry
// (form_registry.cpp) and shared with the windows themselves: a window enters
// itself on construction, a modal Show waits in it, a window taking the focus
// notes itself there, and an Unload may end the program's event loop.

#include <QList>
#include <QPointer>
#include <QWidget>

class QEventLoop;

namespace levora::toolkit {
class Form;
} // namespace levora::toolkit

namespace levora::toolkit::detail {

/// The program-wide state of the windows: which exist, the event loops that
/// wait for End(), and whether it has been called.
struct Program {
    QList<Form*> forms;
    QList<QEventLoop*> waits;
    QEventLoop* mainLoop = nullptr;
    // The window that last took or asked for the focus.
    QPointer<QWidget> focused;
    bool ended = false;
};

/// The one state of the program.
Program& program();

/// A program whose last window has unloaded has nothing left to wait for:
/// its event loop ends, as it does on End().
void endProgramWithoutWindows();

} // namespace levora::toolkit::detail
