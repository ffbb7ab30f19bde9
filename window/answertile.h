// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace sumwick {

// An answer tile: a fixed-size label that is clicked like a button, with a left
// press and release on the same tile, or answered with its digit key.
class AnswerTile : public QLabel
{
    Q_OBJECT

public:
    explicit AnswerTile(QWidget *parent = nullptr);

    // Lets the digit key, on the top row or the keypad, answer this tile while it is on
    // show; so does the key of that digit as the window writes it, `shown`, where a
    // keyboard of the language has one.
    void setAnswerKey(int digit, const QString &shown);
    int answerKey() const { return m_answerKey; }

    // Answers as a click on the tile does.
    void click() { emit clicked(); }

    // Writes in the window's text colour where it stands out from the tile's fixed grey
    // as large text must, and in black where it does not, as under a dark theme's white.
    void followTextColour(const QPalette &window);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
    int m_answerKey = 0;
};

} // namespace sumwick
