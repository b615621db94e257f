/*
 * Looks up the qtbase catalogue in Qt's own translations folder; an installed translator works
 * only as long as the caller keeps it.
 */
#include "qt_translations.h"

#include <QLibraryInfo>

std::unique_ptr<QTranslator> qtTranslations(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}
