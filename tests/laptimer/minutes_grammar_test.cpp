// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "laptimer/minutes.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

using sumwick::minutesFromText;

namespace {

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a minutes text may be, written out by hand rather than asked of QLocale:
// spaces around, a sign, then digits with at most one decimal separator among
// them and at least one digit in all. Exponents and group separators have no place
// in two characters.
std::optional<int> referenceMinutes(std::string_view text, char decimal)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);

    const auto separator = text.find(decimal);
    const std::string_view whole = text.substr(0, separator);
    const std::string_view fraction =
        separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    if (!allDigits(whole) || !allDigits(fraction) || (whole.empty() && fraction.empty()))
        return std::nullopt;

    int value = 0;
    for (char c : whole)
        value = value * 10 + (c - '0');
    // Decided on the digits, so no binary fraction can tip a half either way.
    if (!fraction.empty()) {
        const bool tail = fraction.find_first_not_of('0', 1) != std::string_view::npos;
        const bool overHalf = fraction.front() > '5' || (fraction.front() == '5' && tail);
        const bool half = fraction.front() == '5' && !tail;
        if (overHalf || (half && value % 2 == 1))
            ++value;
    }
    return negative ? -value : value;
}

// The empty text and every text of one or two printable ASCII characters.
std::vector<std::string> shortTexts()
{
    std::vector<std::string> texts{""};
    for (char a = ' '; a <= '~'; ++a) {
        texts.push_back({a});
        for (char b = ' '; b <= '~'; ++b)
            texts.push_back({a, b});
    }
    return texts;
}

struct LocaleCase
{
    QLocale::Language language;
    QLocale::Territory territory;
    char decimal;
};

std::string localeName(const LocaleCase &param)
{
    return QLocale(param.language, param.territory).name().remove('_').toStdString();
}

void PrintTo(const LocaleCase &param, std::ostream *out)
{
    *out << localeName(param);
}

class MinutesGrammar : public ::testing::TestWithParam<LocaleCase>
{
};

} // namespace

TEST_P(MinutesGrammar, AgreesWithTheHandWrittenReaderOnEveryShortText)
{
    const LocaleCase &param = GetParam();
    const QLocale locale(param.language, param.territory);
    ASSERT_EQ(locale.decimalPoint(), QString(QChar(param.decimal)));

    std::string mismatches;
    for (const std::string &text : shortTexts()) {
        const auto minutes = minutesFromText(QString::fromLatin1(text), locale);
        const auto actual = minutes ? std::optional<int>(*minutes) : std::nullopt;
        const auto expected = referenceMinutes(text, param.decimal);
        if (actual != expected) {
            mismatches += " \"" + text + "\": " + (actual ? std::to_string(*actual) : "none") +
                          " instead of " + (expected ? std::to_string(*expected) : "none") + ";";
        }
        if (actual) {
            EXPECT_GE(*actual, -9) << '"' << text << '"';
            EXPECT_LE(*actual, 99) << '"' << text << '"';
        }
    }
    EXPECT_EQ(mismatches, "");
}

INSTANTIATE_TEST_SUITE_P(Locales, MinutesGrammar,
                         ::testing::Values(LocaleCase{QLocale::C, QLocale::AnyTerritory, '.'},
                                           LocaleCase{QLocale::English, QLocale::UnitedStates, '.'},
                                           LocaleCase{QLocale::German, QLocale::Germany, ','}),
                         [](const ::testing::TestParamInfo<LocaleCase> &locale) {
                             return localeName(locale.param);
                         });

// A box that shows Arabic-Indic or Persian digits, on a desktop with any number format:
// each digit reads as its Western twin, in the locale's own grammar, alone or mixed.
TEST(MinutesDigits, EveryScriptsDigitsReadAsTheWesternOnes)
{
    const QString scripts[] = {QStringLiteral("0123456789"), QStringLiteral("٠١٢٣٤٥٦٧٨٩"),
                               QStringLiteral("۰۱۲۳۴۵۶۷۸۹")};
    const auto written = [](const QString &western, const QString &digits) {
        QString text = western;
        for (QChar &c : text)
            if (c >= u'0' && c <= u'9')
                c = digits[c.unicode() - u'0'];
        return text;
    };
    for (const char *name : {"C", "en_US", "de_DE", "ar_EG", "ar_MA", "fa_IR", "he_IL"}) {
        const QLocale locale(QString::fromLatin1(name));
        for (const QString &digits : scripts) {
            for (int value = -9; value <= 99; ++value)
                EXPECT_EQ(minutesFromText(written(QString::number(value), digits), locale), value)
                    << name << ' ' << written(QString::number(value), digits).toStdString();
            // Half rounds to the even neighbour, with the locale's decimal separator.
            const QString half =
                written("2", digits) + locale.decimalPoint() + written("5", digits);
            EXPECT_EQ(minutesFromText(half, locale), 2) << name << ' ' << half.toStdString();
        }
        EXPECT_EQ(minutesFromText(u"١5", locale), 15) << name;
        EXPECT_EQ(minutesFromText(u"4۲", locale), 42) << name;
        EXPECT_EQ(minutesFromText(u"٣x", locale), std::nullopt) << name;
    }
}
