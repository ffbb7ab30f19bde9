// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/numerals.h"

namespace sumwick {

namespace {

constexpr char16_t arabicIndicZero = u'\u0660';
constexpr char16_t persianZero = u'\u06F0';

// The Maghreb's schools teach sums in Western digits, written left to right as in
// French; the rest of the Arab world teaches Arabic-Indic digits, the sum read from
// the right like the text around it.
bool isMaghreb(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::Morocco:
    case QLocale::Algeria:
    case QLocale::Tunisia:
    case QLocale::Libya:
    case QLocale::WesternSahara:
    case QLocale::Mauritania:
        return true;
    default:
        return false;
    }
}

} // namespace

// Decided here rather than taken from the locale's own digits: the common locale data
// gives the Gulf states Western digits that their school books do not use.
Numerals::Numerals(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Arabic:
        if (!isMaghreb(locale.territory())) {
            m_zero = arabicIndicZero;
            m_sumDirection = Qt::RightToLeft;
        }
        break;
    case QLocale::Persian:
        // Iran's and Afghanistan's books write Persian digits, the sum left to right.
        m_zero = persianZero;
        break;
    default:
        // Hebrew among them: Western digits, sums left to right.
        break;
    }
}

QString Numerals::shown(QStringView western) const
{
    QString text = western.toString();
    if (m_zero == u'0')
        return text;
    for (QChar &c : text)
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(m_zero + (c.unicode() - u'0')));
    return text;
}

} // namespace sumwick
