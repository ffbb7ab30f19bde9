// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/timerstrip.h"
#include "window/contrast.h"
#include "window/controls.h"
#include "window/mirror.h"
#include "window/numerals.h"
#include "window/style.h"
#include "window/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace sumwick {

namespace {

// The word in a rule of hyphens as long as the English "Timer" takes, thirty hyphens
// before it and twenty-nine after; a longer word takes the place of hyphens.
QString hyphenRule(const QString &word, const QFontMetrics &metrics)
{
    const QChar hyphen = QLatin1Char('-');
    const int spare =
        metrics.horizontalAdvance(QStringLiteral("Timer")) - metrics.horizontalAdvance(word);
    const int hyphens = std::max(
        0, 59 + static_cast<int>(std::floor(double(spare) / metrics.horizontalAdvance(hyphen))));
    return QString(hyphens - hyphens / 2, hyphen) + word + QString(hyphens / 2, hyphen);
}

} // namespace

TimerStrip::TimerStrip(const Captions &captions, const Numerals &numerals, QWidget *window)
    : QGroupBox(window)
{
    setObjectName(QStringLiteral("fratime"));
    placeInParent(this, place);
    // The rule of hyphens only fits the strip in the narrow face; the controls keep the
    // window's font.
    setFont(arialNarrow(8.25));
    setTitle(hyphenRule(captions.word, fontMetrics()));
    // Read aloud, the rule of hyphens would be a long run of "dash".
    setAccessibleName(captions.word);

    auto placed = [window](QWidget *control, const QRect &at) {
        control->setFont(window->font());
        placeInParent(control, at);
    };
    placed(makeLabel(this, QStringLiteral("Label1"), captions.laptime),
           twipsRect(90, 315, 600, 240));
    m_minutes = new QLineEdit(numerals.shown(1), this);
    m_minutes->setObjectName(QStringLiteral("txttime"));
    m_minutes->setMaxLength(2);
    m_minutes->setAccessibleName(captions.minutesName);
    placed(m_minutes, twipsRect(765, 300, 330, 285));
    placed(makeLabel(this, QStringLiteral("Label2"), captions.min), twipsRect(1170, 315, 465, 240));
    QPushButton *cancel = makeButton(this, QStringLiteral("cmdtimereset"), captions.cancel);
    cancel->setAccessibleDescription(captions.cancelDescription);
    placed(cancel, twipsRect(1845, 270, 645, 330));
    m_start = makeButton(this, QStringLiteral("cmdstart"), captions.start);
    m_start->setAccessibleDescription(captions.startDescription);
    placed(m_start, twipsRect(2655, 270, 555, 330));

    connect(m_start, &QPushButton::clicked, this, &TimerStrip::startClicked);
    connect(cancel, &QPushButton::clicked, this, &TimerStrip::cancelClicked);
    // A line edit keeps every edit for undo, without end; forgetting them once the user
    // is done with the box keeps a day of typed minutes from piling up.
    connect(m_minutes, &QLineEdit::editingFinished, m_minutes,
            [minutes = m_minutes] { minutes->setText(minutes->text()); });
}

QString TimerStrip::minutesText() const
{
    return m_minutes->text();
}

void TimerStrip::setStartColour(StartColour colour)
{
    // The window's colours, which follow the desktop's.
    const QPalette colours = window()->palette();
    QColor background;
    switch (colour) {
    case StartColour::silver:
        background = QColor(0xC0, 0xC0, 0xC0);
        break;
    case StartColour::green:
        background = QColor(0x00, 0xFF, 0x00);
        break;
    case StartColour::buttonFace:
        background = colours.color(QPalette::Button);
        break;
    }
    QPalette buttonPalette = m_start->palette();
    buttonPalette.setColor(QPalette::Button, background);
    // The desktop's button text where it stands out from the colour; black on silver
    // and green under a dark theme.
    const QList<QColor> shades = SumwickStyle::buttonShades(background);
    for (auto group : {QPalette::Active, QPalette::Inactive})
        buttonPalette.setColor(
            group, QPalette::ButtonText,
            readableOn(colours.color(group, QPalette::ButtonText), shades, normalTextContrast));
    m_start->setPalette(buttonPalette);
}

} // namespace sumwick
