#include "window/qt64groupboxframe.h"
#include "window/png.h"
#include "window/qt64.h"

#include <QGroupBox>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace sumwick {

bool Qt64GroupBoxFrame::draw(const QStyle &fusion, const QStyleOption &option, QPainter *painter,
                             const QWidget *widget)
{
    if constexpr (!onQt64)
        return false;
    if (m_image.isNull()) {
        m_image = readPng(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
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
