#pragma once

#include "laptimer/laptimer.h"

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace sumwick {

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

    // Places itself on `window`, its controls in the window's font.
    TimerStrip(const Captions &captions, QWidget *window);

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
