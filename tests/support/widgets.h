// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "laptimer/minutes.h"
#include "tests/support/pages.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace sumwick::support {

// The child of `window` called `name`; a bench or a test cannot go on without it.
template <class T> T *childOf(const QWidget &window, const QString &name)
{
    auto *child = window.findChild<T *>(name);
    if (!child)
        throw std::runtime_error("no " + name.toStdString());
    return child;
}

// The text of the label of role `number` on `page`.
inline QString pageText(const QWidget &window, const PageNames &page, int number)
{
    return childOf<QLabel>(window, page.label(number))->text();
}

// The number of the label of role `number` on `page`, in whichever digits the window
// writes it.
inline int pageNumber(const QWidget &window, const PageNames &page, int number)
{
    return westernDigits(pageText(window, page, number)).toInt();
}

// The result of the problem on show on `page`, from its operands and sign.
inline int resultOnShow(const QWidget &window, const PageNames &page)
{
    const int left = pageNumber(window, page, 1);
    const int right = pageNumber(window, page, 3);
    const QString sign = pageText(window, page, 2);
    return sign == "+" ? left + right : sign == "-" ? left - right : left * right;
}

// The position, 1 to 5, of the first tile on `page` that shows the result, or of the
// first that does not; 0 where there is none.
inline int tilePosition(const QWidget &window, const PageNames &page, bool holdingResult)
{
    const int result = resultOnShow(window, page);
    for (int position = 1; position <= 5; ++position)
        if ((pageNumber(window, page, position + 3) == result) == holdingResult)
            return position;
    return 0;
}

// The Add page's tile with the sum of the operands on it, or the first tile without it.
inline QLabel *addTile(const QWidget &window, bool holdingSum)
{
    const int position = tilePosition(window, pages[0], holdingSum);
    if (position == 0)
        throw std::runtime_error(holdingSum ? "no tile shows the sum" : "every tile shows the sum");
    return childOf<QLabel>(window, pages[0].label(position + 3));
}

inline void showExposed(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        throw std::runtime_error("window not exposed");
}

} // namespace sumwick::support
