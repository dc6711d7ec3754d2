// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/Module1.h"

#include "main_window/Form1.h"
#include "main_window/frmWarning.h"

namespace levora::ui::Module1 {

// Hides the greeting picture Image6 along with the six result controls, so the modal dialog covers
// an empty panel. Show(1) returns only once the dialog is closed, and only then does Image6 come
// back.
void ShowInputProblem() {
    Form1& window = forms::Form1.get();
    for (QWidget* result :
         std::initializer_list<QWidget*>{window.Image1a, window.Image1b, window.Image1c, window.Label6,
                                         window.Label7, window.Label8, window.Image6}) {
        result->setVisible(false);
    }
    forms::frmWarning->Show(1);
    window.Image6->setVisible(true);
}

// Leaves the panel as ShowInputProblem would not: all results visible and Image6 hidden.
void ShowResults() {
    Form1& window = forms::Form1.get();
    for (QWidget* result : std::initializer_list<QWidget*>{window.Image1a, window.Image1b, window.Image1c,
                                                           window.Label6, window.Label7, window.Label8}) {
        result->setVisible(true);
    }
    // The labels take Picture3's background at the moment of the call, so they match the panel
    // even after the colour scheme changes.
    window.Label8->setBackColor(window.Picture3->BackColor());
    window.Label7->setBackColor(window.Picture3->BackColor());
    window.Label6->setBackColor(window.Picture3->BackColor());
    window.Image6->setVisible(false);
}

} // namespace levora::ui::Module1
