// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/numerals.h"

#include <gtest/gtest.h>

#include <ostream>

using sumwick::Numerals;

namespace {

const QString western = QStringLiteral("0123456789");
const QString arabicIndic = QStringLiteral("٠١٢٣٤٥٦٧٨٩");
const QString persian = QStringLiteral("۰۱۲۳۴۵۶۷۸۹");

struct RegionCase
{
    const char *locale;
    QString digits;
    Qt::LayoutDirection sum;
};

void PrintTo(const RegionCase &row, std::ostream *out)
{
    *out << row.locale;
}

class NumeralsOfRegion : public ::testing::TestWithParam<RegionCase>
{
};

} // namespace

TEST_P(NumeralsOfRegion, WritesItsSchoolsDigitsAndSumDirection)
{
    const Numerals numerals{QLocale(QString::fromLatin1(GetParam().locale))};
    EXPECT_EQ(numerals.shown(western), GetParam().digits);
    EXPECT_EQ(numerals.sumDirection(), GetParam().sum);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, NumeralsOfRegion,
    ::testing::Values(
        RegionCase{"en_US", western, Qt::LeftToRight},
        RegionCase{"de_DE", western, Qt::LeftToRight},
        // A plain "ar" and the Mashriq and Gulf: Arabic-Indic digits, read from the right;
        // the common locale data writes Western digits for the Emirates, its schools do not.
        RegionCase{"ar", arabicIndic, Qt::RightToLeft},
        RegionCase{"ar_EG", arabicIndic, Qt::RightToLeft},
        RegionCase{"ar_SA", arabicIndic, Qt::RightToLeft},
        RegionCase{"ar_AE", arabicIndic, Qt::RightToLeft},
        RegionCase{"ar_IQ", arabicIndic, Qt::RightToLeft},
        RegionCase{"ar_SY", arabicIndic, Qt::RightToLeft},
        // The Maghreb: Western digits, sums left to right.
        RegionCase{"ar_MA", western, Qt::LeftToRight},
        RegionCase{"ar_DZ", western, Qt::LeftToRight},
        RegionCase{"ar_TN", western, Qt::LeftToRight},
        RegionCase{"ar_LY", western, Qt::LeftToRight},
        RegionCase{"ar_MR", western, Qt::LeftToRight},
        // Persian digits in Iran and Afghanistan, sums left to right.
        RegionCase{"fa_IR", persian, Qt::LeftToRight},
        RegionCase{"fa_AF", persian, Qt::LeftToRight},
        RegionCase{"he_IL", western, Qt::LeftToRight}),
    [](const ::testing::TestParamInfo<RegionCase> &row) { return std::string(row.param.locale); });

// The drills write signs, slashes and words around their numbers; only digits change.
TEST(Numerals, ChangesOnlyDigits)
{
    const Numerals arabic{QLocale(QStringLiteral("ar_EG"))};
    EXPECT_EQ(arabic.shown(u"-2"), QStringLiteral("-٢"));
    EXPECT_EQ(arabic.shown(u"10/7"), QStringLiteral("١٠/٧"));
    EXPECT_EQ(arabic.shown(u"x9, ninety"), QStringLiteral("x٩, ninety"));
    EXPECT_EQ(arabic.shown(u""), QString());
    EXPECT_EQ(arabic.shown(-32768), QStringLiteral("-٣٢٧٦٨"));
    // Digits already in another script stay as they are.
    EXPECT_EQ(arabic.shown(persian), persian);
}

TEST(Numerals, WithoutALocaleAreWesternLeftToRight)
{
    const Numerals plain;
    EXPECT_EQ(plain.shown(u"-12/3"), QStringLiteral("-12/3"));
    EXPECT_EQ(plain.sumDirection(), Qt::LeftToRight);
}
