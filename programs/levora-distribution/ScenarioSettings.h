// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The last scenario and window size, kept in Qt's settings between runs. A
// value that is missing, corrupt or of another program reads as the
// window's first input.

#include "WindowScenario.h"

#include <QByteArray>

class QSettings;

namespace levora::distribution_ui {

/// The scenario kept in the settings.
[[nodiscard]] WindowScenario loadScenario(const QSettings& settings);
/// The window geometry kept in the settings (QWidget::saveGeometry); empty where none is.
[[nodiscard]] QByteArray loadGeometry(const QSettings& settings);
/// Keeps the scenario and the window geometry.
void saveScenario(QSettings& settings, const WindowScenario& scenario, const QByteArray& geometry);
/// Forgets what saveScenario kept.
void forgetScenario(QSettings& settings);

} // namespace levora::distribution_ui
