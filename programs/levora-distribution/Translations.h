// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's texts in the user's language: Levora Distribution's own
// translation, built into the program, and Qt's translation of its standard
// dialogs and buttons where the system has one.

class QCoreApplication;
class QLocale;

namespace levora::distribution_ui {

/// The resource folder that holds the program's compiled translations.
inline constexpr const char* TranslationFolder = ":/i18n";

/// Installs the translations for the locale's languages into the
/// application, Qt's first. Returns whether Levora Distribution's own
/// translation was found; English needs none.
bool installTranslations(QCoreApplication& application, const QLocale& locale);

} // namespace levora::distribution_ui
