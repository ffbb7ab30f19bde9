#include "window/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace sumwick {

namespace {

const QString embedded = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("sumwick_");

} // namespace

Translations::Translations(const QStringList &uiLanguages)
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
        if (m_sumwick.load(locale, QStringLiteral("sumwick"), QStringLiteral("_"), embedded)) {
            m_language = QFileInfo(m_sumwick.filePath()).completeBaseName().mid(prefix.size());
            break;
        }
    }
    if (m_language.isEmpty())
        return;
    QCoreApplication::installTranslator(&m_sumwick);
    // Without Qt's translations installed the buttons stay English.
    if (m_qt.load(QLocale(m_language), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

} // namespace sumwick
