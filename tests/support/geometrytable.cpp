// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "tests/support/geometrytable.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>

namespace sumwick::support {

QMap<QString, QRect> deviceGeometry(frmcalc &window)
{
    // Each rect is scaled by the window's device pixel ratio and rounded back to whole pixels. For
    // example, at ratio 1.5 a control at (10, 20) of size 100×30 becomes (15, 30) of size 150×45.
    const qreal ratio = window.devicePixelRatio();
    const auto inDevicePixels = [ratio](const QRect &rect) {
        return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toRect();
    };
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    QMap<QString, QRect> table;
    for (int page = 0; page < tabs->count(); ++page) {
        // Each page is made current before anything is measured, so the controls on that page have
        // their laid-out places. Every named child of the window is then recorded under this
        // page's prefix, not only the children of this page.
        tabs->setCurrentIndex(page);
        const QString prefix = QString::number(page) + QLatin1Char('/');
        for (const QWidget *control : window.findChildren<QWidget *>()) {
            // An unnamed widget would be keyed by the prefix alone, and each unnamed widget would
            // overwrite the last, so unnamed widgets are skipped.
            if (control->objectName().isEmpty())
                continue;
            const QRect rect(control->mapTo(&window, QPoint()), control->size());
            table.insert(prefix + control->objectName(), inDevicePixels(rect));
        }
    }
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QRect rect = tabs->tabBar()->tabRect(tab);
        table.insert(QStringLiteral("tab/%1").arg(tab),
                     inDevicePixels(rect.translated(tabs->tabBar()->mapTo(&window, QPoint()))));
    }
    // The first page is left current afterwards, whatever page was current before the call.
    tabs->setCurrentIndex(0);
    return table;
}

QString formatGeometry(const QMap<QString, QRect> &table)
{
    QString text;
    QTextStream out(&text);
    // QMap iterates in key order, so the text comes out sorted by key and two tables with the same
    // entries give the same text.
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
        const QRect &r = entry.value();
        out << entry.key() << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height()
            << '\n';
    }
    return text;
}

QMap<QString, QRect> parseGeometry(const QString &text)
{
    QMap<QString, QRect> table;
    // SkipEmptyParts drops the empty piece after the final newline. A line with other than five
    // fields is skipped without notice, and a field that is not a number reads as 0.
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.size() == 5)
            table.insert(f[0], QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()));
    }
    return table;
}

} // namespace sumwick::support
