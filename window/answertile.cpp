// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/answertile.h"
#include "window/answertileaccessible.h"
#include "window/contrast.h"

#include <QMouseEvent>
#include <QShortcut>

namespace sumwick {

namespace {

const QColor tileGrey(0xE0, 0xE0, 0xE0);

} // namespace

AnswerTile::AnswerTile(QWidget *parent) : QLabel(parent)
{
    AnswerTileAccessible::install();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::SizeAllCursor);
    setAutoFillBackground(true);
    QPalette tilePalette = palette();
    tilePalette.setColor(QPalette::Window, tileGrey);
    setPalette(tilePalette);
}

void AnswerTile::followTextColour(const QPalette &window)
{
    QPalette tilePalette = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        tilePalette.setColor(
            group, QPalette::WindowText,
            readableOn(window.color(group, QPalette::WindowText), {tileGrey}, largeTextContrast));
    setPalette(tilePalette);
}

void AnswerTile::setAnswerKey(int digit, const QString &shown)
{
    m_answerKey = digit;
    // The shortcut map drops the keypad modifier when nothing else matches, so one key
    // serves both rows. A tile on a page underneath is hidden, and its key with it.
    QList<QKeySequence> keys{QKeySequence(Qt::Key_0 + digit)};
    // An Arabic or Persian keyboard's top row types its own digits.
    if (shown != QString::number(digit))
        keys.append(QKeySequence(shown));
    for (const QKeySequence &sequence : keys) {
        auto *key = new QShortcut(sequence, this);
        key->setContext(Qt::WindowShortcut);
        // A held key must not answer again and again, no more than a held mouse button does.
        key->setAutoRepeat(false);
        connect(key, &QShortcut::activated, this, &AnswerTile::click);
    }
    setAccessibleDescription(tr("Press %1 to answer").arg(shown));
}

void AnswerTile::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void AnswerTile::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace sumwick
