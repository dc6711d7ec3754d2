// SPDX-License-Identifier: GPL-3.0-or-later
// A window's lifecycle: its creation, Load, Show (modal with its wait), Hide
// and Unload, and a child window's life inside its container.
#include "levora/toolkit/form.h"

#include "form_registry.h"

#include "levora/toolkit/controls.h"
#include "levora/toolkit/mdi_form.h"
#include "levora/toolkit/runtime.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHideEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdint>

namespace levora::toolkit {

using detail::endProgramWithoutWindows;
using detail::program;

namespace {

// A frameless window gets only Qt::Window. Every other style keeps its title, system menu and
// close button, and is a Qt::Dialog only for FixedDialog. The minimize button comes from
// CaptionButtons::Minimize, and Sizable adds both minimize and maximize whatever the buttons say.
Qt::WindowFlags flagsFor(BorderStyle border, CaptionButtons buttons) {
    if (border == BorderStyle::None) {
        return Qt::Window | Qt::FramelessWindowHint;
    }
    Qt::WindowFlags flags =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= border == BorderStyle::FixedDialog ? Qt::Dialog : Qt::Window;
    if (buttons == CaptionButtons::Minimize) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (border == BorderStyle::Sizable) {
        flags |= Qt::WindowMinMaxButtonsHint;
    }
    return flags;
}

} // namespace

// The window enters the registry at once and sizes itself to hold its designed client area. A
// click on its client surface reaches Form_Click through handleEvent under the name
// "<name>.Click".
Form::Form(const QString& name, BorderStyle border, CaptionButtons buttons, double clientWidth,
           double clientHeight)
    : QWidget(nullptr, flagsFor(border, buttons)), client_(new Surface(this)), designClientWidth_(clientWidth),
      designClientHeight_(clientHeight), borderStyle_(border), usedFrame_(frame()) {
    setObjectName(name);
    program().forms.append(this);
    fitDesignSize();
    connect(client_, &Surface::Click, this,
            [this] { handleEvent(objectName().toStdString() + ".Click", [this] { Form_Click(); }); });
}

// A child window is built frameless; the container access stored here is what Load and Show use to
// embed and show it.
Form::Form(const QString& name, ContainerAccess container, double width, double height)
    : Form(name, BorderStyle::None, CaptionButtons::CloseOnly, width, height) {
    container_ = container;
}

// Ending a pending modal wait first lets the Show that waits on this window return; its QPointer
// then finds the window gone.
Form::~Form() {
    endModalWait();
    program().forms.removeOne(this);
}

// The bar is made on first use and kept out of the native menu bar, so its height counts in
// fitDesignSize and layOutContents.
QMenuBar* Form::menu() {
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
    }
    return menuBar_;
}

// Only a Created window loads, so repeated calls and calls after an unload do nothing. The state
// is Loaded before Form_Load runs, so Form_Load may itself Unload the window.
void Form::Load() {
    if (state_ != State::Created) {
        return;
    }
    if (isChild()) {
        embedInContainer();
    }
    state_ = State::Loaded;
    // The menu bar may have been filled since construction.
    fitDesignSize();
    Form_Load();
}

// Loading a child window loads its container first, and the child then lives
// in a frameless subwindow of the container's workspace.
void Form::embedInContainer() {
    MdiForm& container = container_();
    subwindow_ = container.adopt(this);
}

// Showing the container loads it before the child embeds itself. If Form_Load unloaded the child
// or it got no subwindow, nothing is shown.
void Form::showInContainer() {
    MdiForm& container = container_();
    container.Show(0);
    Load();
    if (isUnloaded() || subwindow_ == nullptr) {
        return;
    }
    show();
    subwindow_->show();
    subwindow_->raise();
    container.workspace()->setActiveSubWindow(subwindow_);
    takeFocusRequest();
}

void Form::takeFocusRequest() {
    activateWindow();
    program().focused = window();
}

// The subwindow is hidden now and deleted later through the event loop.
void Form::releaseFromContainer() {
    if (subwindow_ != nullptr) {
        subwindow_->hide();
        subwindow_->deleteLater();
    }
}

QWidget* Form::placedWidget() {
    if (subwindow_ != nullptr) {
        return subwindow_;
    }
    return this;
}

// A modeless Show raises the window only if it was already visible. A modal Show runs a nested
// event loop until Hide, Unload, End or destruction exits it.
void Form::Show(int modal) {
    if (modal != 0 && modal != 1) {
        throw RunTimeError(Failure::InvalidProcedureCall, "the modal flag is 0 or 1");
    }
    if (isChild()) {
        if (modal != 0) {
            throw RunTimeError(Failure::InvalidProcedureCall, "a child window cannot be shown modally");
        }
        showInContainer();
        return;
    }
    Load();
    if (isUnloaded()) {
        return;
    }
    if (modal == 0) {
        const bool shown = isVisible();
        show();
        if (shown) {
            raise();
        }
        takeFocusRequest();
        return;
    }
    // A second modal wait on the same window, or a modal Show of a visible one, is refused.
    if (modalWait_ != nullptr || isVisible()) {
        throw RunTimeError(Failure::InvalidProcedureCall, "a shown window cannot be shown modally");
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    takeFocusRequest();
    // The wait is listed in program().waits so that End() can exit it. The QPointer notices if the
    // window was deleted while waiting.
    QEventLoop wait;
    const QPointer<Form> self(this);
    modalWait_ = &wait;
    program().waits.append(&wait);
    wait.exec(QEventLoop::DialogExec);
    program().waits.removeOne(&wait);
    if (Form* form = self.data(); form != nullptr) {
        form->modalWaitEnded();
    }
    // After End() the modal caller unwinds with ProgramEnded like End() itself.
    if (hasEnded()) {
        throw ProgramEnded{};
    }
}

// Modality is reset only once the window is hidden, so a visible window keeps blocking input.
void Form::modalWaitEnded() {
    modalWait_ = nullptr;
    if (isHidden()) {
        setWindowModality(Qt::NonModal);
    }
}

void Form::Hide() {
    if (subwindow_ != nullptr) {
        subwindow_->hide();
    }
    hide();
    endModalWait();
}

// While Form_Unload runs the state is Unloading. A refusing child, a nonzero cancel or an
// exception restores Loaded. Otherwise timers stop, the window hides, its wait ends, its subwindow
// goes, it is deleted later, and the program's loop may end.
void Form::Unload() {
    if (state_ != State::Loaded) {
        return;
    }
    state_ = State::Unloading;
    std::int16_t cancel = 0;
    try {
        if (!unloadChildren()) {
            state_ = State::Loaded;
            return;
        }
        Form_Unload(cancel);
    } catch (...) {
        state_ = State::Loaded;
        throw;
    }
    if (cancel != 0) {
        state_ = State::Loaded;
        return;
    }
    state_ = State::Unloaded;
    for (IntervalTimer* timer : findChildren<IntervalTimer*>()) {
        timer->setEnabled(false);
    }
    hide();
    endModalWait();
    releaseFromContainer();
    deleteLater();
    endProgramWithoutWindows();
}

void Form::endModalWait() {
    if (modalWait_ != nullptr) {
        modalWait_->exit(0);
    }
}

// A user's close is ignored and sent to Unload, so Form_Unload can cancel it. Once the program has
// ended or the window is unloaded, the close goes through.
void Form::closeEvent(QCloseEvent* event) {
    if (hasEnded() || isUnloaded()) {
        event->accept();
        return;
    }
    event->ignore();
    handleEvent(objectName().toStdString() + ".Unload", [this] { Unload(); });
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimizing a window hides it spontaneously; only a real hide ends a
    // modal wait.
    if (!event->spontaneous()) {
        endModalWait();
    }
}

} // namespace levora::toolkit
