// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/timestableoptions.h"
#include "window/controls.h"
#include "window/mirror.h"
#include "window/numerals.h"
#include "window/twips.h"

#include <QRadioButton>

namespace sumwick {

TimesTableOptions::TimesTableOptions(const QString &caption, const QString &random,
                                     const Numerals &numerals, const QSize &size, QWidget *parent)
    : QGroupBox(caption, parent)
{
    resize(size);
    setObjectName(QStringLiteral("fraopt"));
    auto addOption = [&](const QString &name, const QString &text, int row, int width) {
        auto *option = new QRadioButton(text, this);
        option->setObjectName(name);
        placeInParent(option, twipsRect(90, 315 + 265 * row, width, 195));
        connect(option, &QRadioButton::clicked, this, &TimesTableOptions::clicked);
        return option;
    };
    // Read aloud, "x3" would be the letter x and a number. A text for each table, not one
    // with the number put in: words around a number change with its sound in some
    // languages, as Italian "dell'8" beside "del 3".
    static const char *const spokenNames[] = {
        //: How a screen reader names the option of one times table; the other eight follow.
        QT_TR_NOOP("1 times table"), QT_TR_NOOP("2 times table"), QT_TR_NOOP("3 times table"),
        QT_TR_NOOP("4 times table"), QT_TR_NOOP("5 times table"), QT_TR_NOOP("6 times table"),
        QT_TR_NOOP("7 times table"), QT_TR_NOOP("8 times table"), QT_TR_NOOP("9 times table")};
    for (int table = 1; table <= 9; ++table) {
        const QString number = QString::number(table);
        QRadioButton *option =
            addOption(QStringLiteral("opt") + number, QStringLiteral("x") + numerals.shown(table),
                      table - 1, 555);
        option->setAccessibleName(numerals.shown(tr(spokenNames[table - 1])));
        m_tables[static_cast<std::size_t>(table - 1)] = option;
    }
    QRadioButton *randomTables = addOption(QStringLiteral("optrnd"), random, 9, 825);
    randomTables->setFont(arialNarrow(8.25));
    //: How a screen reader names the option that draws from every times table.
    randomTables->setAccessibleName(tr("all tables mixed"));
    m_tables[0]->setChecked(true);
}

std::optional<std::int16_t> TimesTableOptions::chosenTable() const
{
    for (std::size_t i = 0; i < m_tables.size(); ++i)
        if (m_tables[i]->isChecked())
            return static_cast<std::int16_t>(i + 1);
    return std::nullopt;
}

} // namespace sumwick
