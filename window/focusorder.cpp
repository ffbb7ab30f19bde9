// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/focusorder.h"

#include <QWidget>

#include <algorithm>
#include <iterator>

namespace sumwick {

namespace {

// A control by its name and its number in the window's focus order; the labels and
// frames hold the numbers in between, but never take the focus.
struct FocusStop
{
    int number;
    const char *name;
};

constexpr FocusStop focusStops[] = {
    {0, "SSTab1"},
    {12, "cmdreset"},
    {15, "txttime"},
    {17, "cmdtimereset"},
    {18, "cmdstart"},
    {19, "cmdresetsubtr"},
    {37, "cmdmultiplyreset"},
    {44, "opt1"},
    {45, "opt2"},
    {46, "opt3"},
    {47, "opt4"},
    {48, "opt5"},
    {49, "opt6"},
    {50, "opt7"},
    {51, "opt8"},
    // "Random" comes before "x9", although it stands below it.
    {52, "optrnd"},
    {53, "opt9"},
};
static_assert(std::is_sorted(std::begin(focusStops), std::end(focusStops),
                             [](const FocusStop &a, const FocusStop &b) {
                                 return a.number < b.number;
                             }));

} // namespace

void setFocusOrder(QWidget *window)
{
    QWidget *previous = nullptr;
    for (const FocusStop &stop : focusStops) {
        auto *control = window->findChild<QWidget *>(QLatin1String(stop.name));
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace sumwick
