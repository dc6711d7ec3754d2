// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace levora::distribution_ui {

namespace {

bool install(QCoreApplication& application, const QLocale& locale, const QString& name, const QString& folder) {
    // The application owns the translator, so that it lives as long as the texts it translates.
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    // Installing reports false for a translation without any text yet, which
    // is installed all the same.
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool installTranslations(QCoreApplication& application, const QLocale& locale) {
    install(application, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return install(application, locale, QStringLiteral("levora-distribution"), QLatin1String(TranslationFolder));
}

} // namespace levora::distribution_ui
