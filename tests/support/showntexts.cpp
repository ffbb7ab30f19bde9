// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "tests/support/showntexts.h"
#include "window/contrast.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace sumwick::support {

namespace {

// The types are tried in this order, and a push button is caught by the QAbstractButton case. Any
// other widget gives empty text, which makes shownTexts pass it over.
QString textOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    return {};
}

// This is the palette role that drawnIn recolours. Push buttons draw their text in ButtonText,
// line edits in Text, and everything else in WindowText.
QPalette::ColorRole textRole(const QWidget *control)
{
    if (qobject_cast<const QPushButton *>(control))
        return QPalette::ButtonText;
    if (qobject_cast<const QLineEdit *>(control))
        return QPalette::Text;
    return QPalette::WindowText;
}

} // namespace

std::vector<ShownText> shownTexts(QWidget *shown)
{
    std::vector<ShownText> texts;
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        // A hidden control is skipped, so the controls on tab pages that are not current drop out.
        if (textOf(control).isEmpty() || !control->isVisible())
            continue;
        QRect area = control->rect();
        // A frame's caption stands above its controls, which the frame passes its
        // colours on to.
        if (qobject_cast<QGroupBox *>(control))
            area.setBottom(control->childrenRect().top() - 1);
        texts.push_back({control->objectName(), control, area});
    }
    // Tab bars are not checked for visibility. Each tab is listed with the whole bar as its
    // control and the tab's rect as its area.
    for (QTabBar *tabs : shown->findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.push_back({"tab " + tabs->tabText(i), tabs, tabs->tabRect(i)});
    return texts;
}

double minimumContrastFor(const QFont &font)
{
    const int pixels = QFontInfo(font).pixelSize();
    // 24 px is 18 pt at 96 dpi. 14 pt is 18⅔ px, so bold text counts as large from 19 px: 19 × 3 =
    // 57 ≥ 56, while 18 × 3 = 54 is not.
    const bool large = pixels >= 24 || (font.bold() && pixels * 3 >= 56);
    return large ? largeTextContrast : normalTextContrast;
}

QImage shot(QWidget *control, const QRect &area)
{
    QWidget *window = control->window();
    // grab takes a rect in the window's coordinates, so the area is moved by the control's offset
    // within the window.
    return window->grab(area.translated(control->mapTo(window, QPoint()))).toImage();
}

QImage drawnIn(QWidget *control, const QRect &area, const QColor &colour)
{
    // The palette is saved and put back after the grab, so the control's colours are left as they
    // were. The colour is set in all three groups so that it shows whether or not the window is
    // active.
    const QPalette saved = control->palette();
    QPalette changed = saved;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        changed.setColor(group, textRole(control), colour);
    control->setPalette(changed);
    const QImage image = shot(control, area);
    control->setPalette(saved);
    return image;
}

} // namespace sumwick::support
