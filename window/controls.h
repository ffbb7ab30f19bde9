// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace sumwick {

// The window's faces: Arial, or Arial Narrow, at a size in points on the twips grid.
QFont arial(double points, bool bold);
QFont arialNarrow(double points);

// Controls as the window makes them, each with its name.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text);
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption);
// A button that Return does not press for the window.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption);

} // namespace sumwick
