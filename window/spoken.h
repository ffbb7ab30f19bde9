#pragma once

#include <QString>

namespace sumwick {

// What a screen reader should say for texts the window shows in signs and figures, in
// the language of the installed translations.

// "plus", "minus" or "times" for the page's operator sign.
QString spokenOperator(const QString &sign);

// "3 attempts, 2 correct" for the score "3/2".
QString spokenScore(const QString &score);

} // namespace sumwick
