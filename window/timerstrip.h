// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "laptimer/laptimer.h"
#include "window/twips.h"

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace sumwick {

class Numerals;

// The lap-timer strip below the tab control: the minutes box, Cancel and Start, in a
// frame whose caption is a rule of hyphens with the word "Timer" in its middle.
class TimerStrip : public QGroupBox
{
    Q_OBJECT

public:
    // The strip's texts, in the window's language.
    struct Captions
    {
        QString word, laptime, minutesName, min, cancel, cancelDescription, start, startDescription;
    };

    // Where the strip stands in the window, as English reads it.
    static constexpr QRect place = twipsRect(225, 4320, 3345, 735);

    // Places itself on `window`, reflected on a right-to-left desktop, its controls in
    // the window's font; the minutes box shows its numbers in `numerals`.
    TimerStrip(const Captions &captions, const Numerals &numerals, QWidget *window);

    QString minutesText() const;
    void setStartColour(StartColour colour);

signals:
    void startClicked();
    void cancelClicked();

private:
    QLineEdit *m_minutes = nullptr;
    QPushButton *m_start = nullptr;
};

} // namespace sumwick
