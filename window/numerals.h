// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace sumwick {

// How the schools of a language and region write a sum: the digits its numbers are
// written in, and which way the sum reads. The drills hand Western digits; the window
// shows them through this.
class Numerals
{
public:
    // Western digits, the sum read left to right.
    Numerals() = default;
    explicit Numerals(const QLocale &locale);

    // The text with each Western digit written in this language's digits.
    QString shown(QStringView western) const;
    QString shown(int number) const { return shown(QString::number(number)); }

    // The direction the sum reads in, first operand first: a right-to-left window
    // whose sums read left to right keeps its first operand on the left.
    Qt::LayoutDirection sumDirection() const { return m_sumDirection; }

private:
    char16_t m_zero = u'0';
    Qt::LayoutDirection m_sumDirection = Qt::LeftToRight;
};

} // namespace sumwick
