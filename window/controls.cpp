// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/controls.h"
#include "window/twips.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace sumwick {

namespace {

// Arial's own face where it is installed, as on Windows; elsewhere the Liberation face
// made to its metrics, asked for by the family name that face carries. Asked for as
// Arial, fontconfig gives whatever its aliases find among the installed fonts: on
// Debian 13, whose fonts-liberation has no narrow face, a URW narrow face or
// Liberation Mono, and the texts no longer fit their controls.
QString installedFace(const QString &arial, const QString &liberation)
{
    const QStringList families = QFontDatabase::families();
    return families.contains(arial) || !families.contains(liberation) ? arial : liberation;
}

QFont face(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

} // namespace

QFont arial(double points, bool bold)
{
    return face(installedFace(QStringLiteral("Arial"), QStringLiteral("Liberation Sans")), points,
                bold);
}

QFont arialNarrow(double points)
{
    return face(
        installedFace(QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")),
        points, false);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace sumwick
