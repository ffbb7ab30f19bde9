// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace sumwick {

class AnswerTile;

// What a screen reader sees of an answer tile: a button named by its number, whose
// press action answers with it.
class AnswerTileAccessible : public QAccessibleWidget
{
public:
    explicit AnswerTileAccessible(AnswerTile *tile);

    // Hands every answer tile to this class; call before the first tile is asked about.
    static void install();

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    AnswerTile *tile() const;
};

} // namespace sumwick
