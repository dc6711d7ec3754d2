// SPDX-License-Identifier: GPL-3.0-or-later
// A window's keys: Enter and Esc click its default and cancel buttons, and
// Alt+Space opens the window menu, which takes the next key.
#include "levora/toolkit/controls.h"
#include "levora/toolkit/form.h"

#include <QKeyEvent>

#include <algorithm>

namespace levora::toolkit {

CommandButton* Form::buttonFor(bool cancel) const {
    const QList<CommandButton*> buttons = findChildren<CommandButton*>();
    const auto found = std::find_if(buttons.begin(), buttons.end(), [cancel](const CommandButton* button) {
        return (cancel ? button->Cancel() : button->Default()) && button->isVisible() && button->isEnabled();
    });
    return found != buttons.end() ? *found : nullptr;
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (windowMenuKey(*event)) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    CommandButton* button = enter || escape ? buttonFor(escape) : nullptr;
    if (button == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    button->click();
}

// The window menu, opened by Alt+Space, takes the next key: Enter its
// highlighted item, Restore; Esc, or any other key, closes it.
bool Form::windowMenuKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Space && event.modifiers().testFlag(Qt::AltModifier)) {
        windowMenuOpen_ = true;
        return true;
    }
    if (!windowMenuOpen_) {
        return false;
    }
    windowMenuOpen_ = false;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        restoreFromWindowMenu();
    }
    return true;
}

void Form::restoreFromWindowMenu() {
    if (isMinimized()) {
        QWidget::setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    takeFocusRequest();
}

} // namespace levora::toolkit
