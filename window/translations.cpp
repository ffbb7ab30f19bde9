// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/translations.h"

#include <QCoreApplication>

namespace sumwick {

namespace {

// Qt lays every widget out right to left where the translations installed say "RTL"
// here; Qt's own may be missing, so Sumwick's say it too.
[[maybe_unused]] const char *const layoutDirection =
    //: "RTL" for a language written right to left, "LTR" for any other.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

const QString embedded = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("sumwick_");

// The shipped language a child of the locale's region reads without trouble, as
// "de" or "pt_BR"; empty where there is none. A language is shipped once, for
// every region, except where its regions write it differently.
QString nearestShipped(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Portuguese:
        // Schools outside Brazil teach Portugal's spelling; a plain "pt" is Brazil's,
        // as Qt reads it.
        return QLatin1String(locale.territory() == QLocale::Brazil ? "pt_BR" : "pt_PT");
    case QLocale::Chinese:
        // A child who learnt the traditional characters cannot yet read the simplified.
        return locale.script() == QLocale::SimplifiedHanScript ? QStringLiteral("zh_CN")
                                                               : QString();
    case QLocale::NorwegianNynorsk:
        // The two written Norwegians differ in a few spellings only, and Nynorsk
        // pupils grow up reading Bokmål all around them.
        return QStringLiteral("nb");
    default:
        return QLocale::languageToCode(locale.language());
    }
}

} // namespace

Translations::Translations(const QStringList &uiLanguages, const QString &qtCatalogues)
{
    // The code's English says "1 attempt(s)"; its plural forms come from a translation.
    if (m_plurals.load(prefix + QStringLiteral("en"), embedded))
        QCoreApplication::installTranslator(&m_plurals);

    for (const QString &name : uiLanguages) {
        const QLocale locale(name);
        // An unknown or malformed name comes back as the C locale: not a choice.
        if (locale.language() == QLocale::C)
            continue;
        if (locale.language() == QLocale::English)
            return;
        const QString shipped = nearestShipped(locale);
        if (!shipped.isEmpty() && m_sumwick.load(prefix + shipped, embedded)) {
            m_language = shipped;
            m_locale = locale;
            break;
        }
    }
    if (m_language.isEmpty())
        return;
    QCoreApplication::installTranslator(&m_sumwick);
    // Without Qt's translations installed the buttons stay English.
    if (m_qt.load(QLocale(m_language), QStringLiteral("qtbase"), QStringLiteral("_"), qtCatalogues))
        QCoreApplication::installTranslator(&m_qt);
}

} // namespace sumwick
