#pragma once

#include <QLabel>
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

// The Add page's tile with the sum of the operands on it, or the first tile without it.
inline QLabel *addTile(const QWidget &window, bool holdingSum)
{
    const int sum = childOf<QLabel>(window, "lbl1")->text().toInt() +
                    childOf<QLabel>(window, "lbl3")->text().toInt();
    for (int number = 4; number <= 8; ++number) {
        QLabel *tile = childOf<QLabel>(window, "lbl" + QString::number(number));
        if ((tile->text().toInt() == sum) == holdingSum)
            return tile;
    }
    throw std::runtime_error(holdingSum ? "no tile shows the sum" : "every tile shows the sum");
}

inline void showExposed(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        throw std::runtime_error("window not exposed");
}

} // namespace sumwick::bench
