#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::Translations(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QLocale locale(name);
        // English is the program's own language; a user who puts it first gets it.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return;
        // "de_AT" finds the German translation, "pt" Brazilian Portuguese, "zh" Simplified Chinese.
        if (!m_own.load(locale, QStringLiteral("zuzorov"), QStringLiteral("_"), QStringLiteral(":/i18n")))
            continue;
        QCoreApplication::installTranslator(&m_own);
        // Qt's own buttons (Yes, No, OK) in the same language.
        if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        m_language = locale;
        return;
    }
}
