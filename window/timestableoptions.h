// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QGroupBox>

#include <array>
#include <cstdint>
#include <optional>

class QRadioButton;

namespace sumwick {

// The frame of times-table options on the "Multiply" page: "x1" to "x9", then
// "Random"; "x1" is picked at start.
class Numerals;

class TimesTableOptions : public QGroupBox
{
    Q_OBJECT

public:
    // `random` is the last option's caption, in the window's language; the tables'
    // numbers are written in `numerals`. The frame is `size` large, and its options stand
    // at fixed places in it, reflected on a right-to-left desktop.
    TimesTableOptions(const QString &caption, const QString &random, const Numerals &numerals,
                      const QSize &size, QWidget *parent);

    // The table picked, or nothing when "Random" is picked.
    std::optional<std::int16_t> chosenTable() const;

signals:
    // The user clicked an option, after the pick has moved to it.
    void clicked();

private:
    std::array<QRadioButton *, 9> m_tables{};
};

} // namespace sumwick
