#pragma once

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

inline void showExposed(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        throw std::runtime_error("window not exposed");
}

} // namespace sumwick::bench
