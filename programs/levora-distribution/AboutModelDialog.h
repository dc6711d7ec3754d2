// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Help > About the model: what Levora's numbers rest on, in words beside the
// window. The notice on the simulated income distribution and the real
// burdens, what the elasticity and hppm are, why the open ranges show bounds,
// why some range names end below their start, and where the model leaves
// reality. Range names and incomes come from the engine's tables, numbers in
// the user's locale.

#include <QString>

class QDialog;
class QWidget;

namespace levora::distribution_ui {

/// The text of the dialog, as HTML.
[[nodiscard]] QString aboutModelText();

/// A new, not yet shown dialog (objectName "aboutModelDialog") with the text
/// in a scrollable view and a Close button; Esc closes it too.
[[nodiscard]] QDialog* newAboutModelDialog(QWidget* parent);

} // namespace levora::distribution_ui
