// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The browser lends Qt none of the machine's fonts: the faces the window asks for by
// the names "Arial" and "Arial Narrow" come with the program, the same metric-compatible
// Liberation faces that the desktop's fontconfig gives for those names.
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

void registerFonts()
{
    for (const char *face :
         {"LiberationSans-Regular", "LiberationSans-Bold", "LiberationSansNarrow-Regular"})
        QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face)));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                              QStringLiteral("Liberation Sans Narrow"));
}

} // namespace

// Before main() builds the window, and only where this file is linked in: the web build.
Q_COREAPP_STARTUP_FUNCTION(registerFonts)
