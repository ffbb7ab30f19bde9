// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/qt64groupboxframe.h"
#include "window/png.h"

#include <QGroupBox>
#include <QPixmapCache>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace sumwick {

namespace {

const QString fusionsImage =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// The name Fusion in Qt 6.8 keeps its frame image under in the pixmap cache.
const QString fusionsCacheKey = QStringLiteral("fusion_groupbox");

} // namespace

bool Qt64GroupBoxFrame::draw(const QStyle &fusion, const QStyleOption &option, QPainter *painter,
                             const QWidget *widget)
{
    if (!m_drawsItself) {
        // The cache may have let the image go since the last frame.
        if (QPixmap cached; !QPixmapCache::find(fusionsCacheKey, &cached))
            QPixmapCache::insert(fusionsCacheKey, readPng(fusionsImage));
        return false;
    }
    if (m_image.isNull()) {
        m_image = readPng(fusionsImage);
        if (m_image.isNull())
            return false;
    }
    // Fusion leaves room for the title, or for a check box, above the frame.
    int top = 3;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(fusion.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                        option.fontMetrics.height());
    qDrawBorderPixmap(painter, option.rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), m_image);
    return true;
}

} // namespace sumwick
