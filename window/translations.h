// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sumwick {

// Sumwick's texts, and Qt's own such as the OK button, in the first of the given
// languages that Sumwick ships, in that region's form or one its children read
// without trouble, for as long as this object lives. English is the language of
// the code: it comes where English is asked for first or nothing shipped is asked
// for at all. Qt's own come from the folder `qtCatalogues`.
class Translations
{
public:
    explicit Translations(
        const QStringList &uiLanguages = QLocale::system().uiLanguages(),
        const QString &qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    // The shipped language in use, as "de" or "pt_BR"; empty for English.
    QString language() const { return m_language; }
    // The language and region asked for that gave the shipped language, as "ar_MA";
    // English where none did.
    QLocale locale() const { return m_locale; }

    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

private:
    QTranslator m_plurals;
    QTranslator m_sumwick;
    QTranslator m_qt;
    QString m_language;
    QLocale m_locale{QLocale::English};
};

} // namespace sumwick
