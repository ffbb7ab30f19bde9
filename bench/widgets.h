#pragma once

#include "laptimer/minutes.h"

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace sumwick::bench {

// The child of `window` called `name`; a bench cannot go on without it.
template <class T> T *childOf(const QWidget &window, const QString &name)
{
    auto *child = window.findChild<T *>(name);
    if (!child)
        throw std::runtime_error("no " + name.toStdString());
    return child;
}

// The word between "lbl" and the role number on each drill page, in the order of the tabs.
inline const QStringList pageWords = {"", "subtr", "multiply"};

// The text of the label of role `number` on the page of `word`.
inline QString pageText(const QWidget &window, const QString &word, int number)
{
    return childOf<QLabel>(window, "lbl" + word + QString::number(number))->text();
}

// The number of the label of role `number` on the page of `word`, in whichever digits
// the window writes it.
inline int pageNumber(const QWidget &window, const QString &word, int number)
{
    return westernDigits(pageText(window, word, number)).toInt();
}

// The result of the problem on show on the page of `word`, from its operands and sign.
inline int resultOnShow(const QWidget &window, const QString &word)
{
    const int left = pageNumber(window, word, 1);
    const int right = pageNumber(window, word, 3);
    const QString sign = pageText(window, word, 2);
    return sign == "+" ? left + right : sign == "-" ? left - right : left * right;
}

// The position, 1 to 5, of the first tile on the page of `word` that shows the result,
// or of the first that does not; 0 where there is none.
inline int tilePosition(const QWidget &window, const QString &word, bool holdingResult)
{
    const int result = resultOnShow(window, word);
    for (int position = 1; position <= 5; ++position)
        if ((pageNumber(window, word, position + 3) == result) == holdingResult)
            return position;
    return 0;
}

// The Add page's tile with the sum of the operands on it, or the first tile without it.
inline QLabel *addTile(const QWidget &window, bool holdingSum)
{
    const int position = tilePosition(window, pageWords[0], holdingSum);
    if (position == 0)
        throw std::runtime_error(holdingSum ? "no tile shows the sum" : "every tile shows the sum");
    return childOf<QLabel>(window, "lbl" + QString::number(position + 3));
}

inline void showExposed(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        throw std::runtime_error("window not exposed");
}

} // namespace sumwick::bench
