// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "laptimer/minutes.h"

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The minutes box holds two characters, and whatever they are, the lap timer must get
// a limit of -9 to 99 minutes or none at all, with a decimal point or a decimal comma,
// or with the Arabic and Persian number formats and their digits.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::Arabic, QLocale::Egypt),
                                      QLocale(QLocale::Persian, QLocale::Iran)};

    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const bool fitsTheBox = text.toUcs4().size() <= 2;
    for (const QLocale &locale : locales) {
        const auto minutes = sumwick::minutesFromText(text, locale);
        if (fitsTheBox && minutes && (*minutes < -9 || *minutes > 99)) {
            std::fprintf(stderr, "\"%s\" read as %d minutes in %s\n", qUtf8Printable(text),
                         *minutes, qUtf8Printable(locale.name()));
            std::abort();
        }
    }
    return 0;
}
