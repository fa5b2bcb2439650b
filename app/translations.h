#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The language the program speaks: the first of the user's languages that it has a translation for, unless
// English comes before it. The program's own translation and Qt's for the same language are installed while
// this object lives (a translator leaves the application as it is destroyed); with none, every text stays the
// program's English.
class Translations {
public:
    explicit Translations(const QStringList &uiLanguages = QLocale::system().uiLanguages());

    // The language installed, or English when none is.
    QLocale language() const { return m_language; }

private:
    QTranslator m_own;
    QTranslator m_qt;
    QLocale m_language = QLocale(QLocale::English);
};
