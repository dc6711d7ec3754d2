// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows as a whole: the registry of those that exist, the
// window holding the focus, End() and the program's event loop.
#include "form_registry.h"

#include "levora/toolkit/form.h"
#include "levora/toolkit/runtime.h"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>

namespace levora::toolkit {

namespace detail {

// One Program, made on the first call and shared by every window.
Program& program() {
    static Program state;
    return state;
}

// The main loop ends only while it runs and no registered window is loaded any more.
void endProgramWithoutWindows() {
    const Program& state = program();
    if (state.mainLoop != nullptr && std::ranges::none_of(state.forms, &Form::isLoaded)) {
        state.mainLoop->exit(0);
    }
}

} // namespace detail

using detail::Program;
using detail::program;

bool hasEnded() { return program().ended; }

QList<Form*> existingForms() { return program().forms; }

// The noted window counts while it is visible or minimized. Otherwise Qt's active window is
// returned, which may be null.
QWidget* focusedWindow() {
    QWidget* focused = program().focused.data();
    if (focused != nullptr && (focused->isVisible() || focused->isMinimized())) {
        return focused;
    }
    return QApplication::activeWindow();
}

void Unload(const QString& formName) {
    for (Form* form : existingForms()) {
        if (form->isLoaded() && form->objectName() == formName) {
            form->Unload();
            return;
        }
    }
}

// Every window is hidden and every waiting loop, the main one included, exits. The throw then
// unwinds the caller.
void End() {
    Program& state = program();
    state.ended = true;
    for (Form* form : state.forms) {
        form->hide();
    }
    for (QEventLoop* wait : state.waits) {
        wait->exit(0);
    }
    throw ProgramEnded{};
}

// Each window is taken off the list before deletion, so its destructor's removeOne finds nothing.
// ended is set while deleting and cleared after, so a later run starts fresh.
void releaseForms() {
    Program& state = program();
    state.ended = true;
    while (!state.forms.isEmpty()) {
        delete state.forms.takeLast();
    }
    state.ended = false;
}

// The loop runs only if a window is loaded and End() has not been called. Either way the windows
// are released and 0 is returned.
int runEventLoop() {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Program& state = program();
    if (!state.ended && std::ranges::any_of(state.forms, &Form::isLoaded)) {
        QEventLoop loop;
        state.waits.prepend(&loop);
        state.mainLoop = &loop;
        loop.exec();
        state.mainLoop = nullptr;
        state.waits.removeOne(&loop);
    }
    releaseForms();
    return 0;
}

} // namespace levora::toolkit
