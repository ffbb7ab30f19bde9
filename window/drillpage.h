// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/drillview.h"

#include <QWidget>

#include <array>

class QLabel;

namespace sumwick {

class Numerals;
class TabControl;

// One drill's page of the tab control: its score with caption, Reset, the problem and
// the frame of five answer tiles, named and placed as that drill's page.
class DrillPage : public QWidget
{
    Q_OBJECT

public:
    // The page's texts, in the window's language.
    struct Captions
    {
        QString tab, score, reset, answers;
    };

    // Adds the page to `tabs`. The sum reads as `numerals` write it, and its keys take
    // the digits they show too.
    DrillPage(Drill drill, const Captions &captions, const Numerals &numerals, TabControl *tabs);

    // Writes a label the drill shows its problem or score in; operands and the score
    // size themselves to their text, growing away from the edge the text starts at.
    void setText(Slot slot, const QString &text);
    QLabel *label(Slot slot) const;

signals:
    // A tile was clicked, or answered by key or screen reader; 1 top left to 5 bottom right.
    void answered(int position);
    void resetClicked();

private:
    QLabel *m_leftOperand = nullptr;
    QLabel *m_rightOperand = nullptr;
    std::array<QLabel *, 5> m_tiles{};
    QLabel *m_score = nullptr;
};

} // namespace sumwick
