#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// Qt's own texts (the titles and buttons of its colour and file dialogs and
// message boxes) in the language of the given locale, as the system's own
// dialogs would speak it; nothing when Qt has no translation for it. Our own
// texts are German whatever the desktop speaks.
std::unique_ptr<QTranslator> qtTranslations(const QLocale& locale);
