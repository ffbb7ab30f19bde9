// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "tests/support/screencontrast.h"
#include "window/contrast.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace sumwick::support {

namespace {

// How far the platform's glyphs may stand from where the fonts here put them.
constexpr int reach = 2;

int channelSpread(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

// The pixels the text's glyphs cover well here are looked up in the screenshot at each
// small offset, against the background of their row: the colour the row shows most
// where no glyph comes near. The offset at which they stand out most is where the
// screenshot's glyphs are; the pixel that stands out most there gives the figure, as
// the best-covered pixel does in the palette tests.
double contrastOnScreen(const ShownText &text, const QImage &screen)
{
    const QImage inBlack = drawnIn(text.control, text.area, Qt::black);
    const QImage inWhite = drawnIn(text.control, text.area, Qt::white);
    const QPoint origin = text.control->mapTo(text.control->window(), text.area.topLeft());
    const int width = inBlack.width();
    const int height = inBlack.height();

    QList<QPoint> glyphs;
    std::vector<bool> nearGlyph(std::size_t(width) * std::size_t(height));
    const auto index = [width](int x, int y) {
        return std::size_t(y) * std::size_t(width) + std::size_t(x);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int spread = channelSpread(inBlack.pixel(x, y), inWhite.pixel(x, y));
            if (spread >= 192)
                glyphs.append({x, y});
            if (spread == 0)
                continue;
            for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach); ++v)
                for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach); ++u)
                    nearGlyph[index(u, v)] = true;
        }
    }
    if (glyphs.isEmpty())
        return 0;

    const auto screenPixel = [&](int x, int y) {
        return screen.pixel(std::clamp(x + origin.x(), 0, screen.width() - 1),
                            std::clamp(y + origin.y(), 0, screen.height() - 1));
    };
    QList<QColor> rowBackground(height);
    QHash<QRgb, int> everywhere;
    for (int y = 0; y < height; ++y) {
        QHash<QRgb, int> counts;
        for (int x = 0; x < width; ++x)
            if (!nearGlyph[index(x, y)])
                ++counts[screenPixel(x, y)];
        for (auto count = counts.cbegin(); count != counts.cend(); ++count)
            everywhere[count.key()] += count.value();
        if (!counts.isEmpty())
            rowBackground[y] = QColor(std::max_element(counts.cbegin(), counts.cend()).key());
    }
    if (everywhere.isEmpty())
        return 0;
    const QColor background(std::max_element(everywhere.cbegin(), everywhere.cend()).key());
    for (QColor &row : rowBackground)
        if (!row.isValid())
            row = background;

    double bestMean = -1;
    double figure = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            double sum = 0;
            double most = 1;
            for (const QPoint &glyph : glyphs) {
                const int y = std::clamp(glyph.y() + dy, 0, height - 1);
                const double here = contrastRatio(
                    QColor(screenPixel(glyph.x() + dx, glyph.y() + dy)), rowBackground[y]);
                sum += here;
                most = std::max(most, here);
            }
            if (sum / double(glyphs.size()) > bestMean) {
                bestMean = sum / double(glyphs.size());
                figure = most;
            }
        }
    }
    return figure;
}

} // namespace sumwick::support
