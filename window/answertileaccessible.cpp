// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/answertileaccessible.h"
#include "window/answertile.h"

#include <QApplication>

namespace sumwick {

namespace {

QAccessibleInterface *createForTile(const QString &className, QObject *object)
{
    if (className != QLatin1String(AnswerTile::staticMetaObject.className()))
        return nullptr;
    return new AnswerTileAccessible(static_cast<AnswerTile *>(object));
}

} // namespace

AnswerTileAccessible::AnswerTileAccessible(AnswerTile *tile)
    : QAccessibleWidget(tile, QAccessible::Button)
{
}

void AnswerTileAccessible::install()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&createForTile);
        return true;
    }();
}

AnswerTile *AnswerTileAccessible::tile() const
{
    return static_cast<AnswerTile *>(widget());
}

// The number on show is the name, and QLabel announces each new one. The base class
// would fall back on the frame's title, "Answers", for every tile alike.
QString AnswerTileAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && tile()->accessibleName().isEmpty())
        return tile()->text();
    return QAccessibleWidget::text(t);
}

QStringList AnswerTileAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AnswerTileAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Queued, as QPushButton's press is: the answer may open "Wrong!", and the screen
    // reader's call must not wait until the user closes it.
    QMetaObject::invokeMethod(
        tile(),
        [tile = tile()] {
            // Only where a click could land: on the page on top, with no message box open.
            const QWidget *modal = QApplication::activeModalWidget();
            if (tile->isVisible() && (!modal || modal == tile->window()))
                tile->click();
        },
        Qt::QueuedConnection);
}

QStringList AnswerTileAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && tile()->answerKey() != 0)
        return {QString::number(tile()->answerKey())};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace sumwick
