#include "window/answertile.h"

#include <QMouseEvent>

namespace sumwick {

AnswerTile::AnswerTile(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::SizeAllCursor);
    setAutoFillBackground(true);
    QPalette tilePalette = palette();
    tilePalette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(tilePalette);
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
