#pragma once

#include <QLabel>

namespace sumwick {

// An answer tile: a fixed-size label that is clicked like a button, with a left
// press and release on the same tile.
class AnswerTile : public QLabel
{
    Q_OBJECT

public:
    explicit AnswerTile(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace sumwick
