#include "window/application.h"
#include "window/png.h"

#include <QApplication>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

#include <algorithm>
#include <vector>

namespace sumwick {

namespace {

// Fusion, with the option buttons' circle one pixel smaller than Fusion draws it, so
// that it fits the 13-pixel rows of the times-table options instead of losing its
// bottom edge.
class SumwickStyle : public QProxyStyle
{
public:
    SumwickStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return 13;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameGroupBox && drawGroupBoxFrame(option, painter, widget))
            return;
        // Fusion keeps each button face it draws in the pixmap cache under a name made
        // from the palette's cache key, and Qt 6.4 holds on to every such name for good,
        // even once the face itself is gone. Each colour change of Start gives the button
        // a palette with a new key, so a name would pile up at every lap; drawing through
        // the first palette seen with the same colours keeps the names to one per colour.
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element != PE_PanelButtonCommand || !button) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionButton known(*button);
        known.palette = firstAlike(button->palette);
        QProxyStyle::drawPrimitive(element, &known, painter, widget);
    }

private:
    // Fusion draws a group box's frame from a PNG of its own but reads it as an image of
    // any format: about a tenth of the time to the first paint goes on loading the image
    // plugins. Read as the PNG it is, the same image goes where Fusion in Qt 6.4 puts it;
    // other versions are left to Fusion.
    bool drawGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        if (m_groupBoxFrame.isNull()) {
            m_groupBoxFrame = readPng(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
            if (m_groupBoxFrame.isNull())
                return false;
        }
        // Fusion leaves room for the title, or for a check box, above the frame.
        int top = 3;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                            option->fontMetrics.height());
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                          m_groupBoxFrame);
        return true;
#else
        Q_UNUSED(option);
        Q_UNUSED(painter);
        Q_UNUSED(widget);
        return false;
#endif
    }

    QPalette firstAlike(const QPalette &palette) const
    {
        auto alike = std::find(m_palettes.cbegin(), m_palettes.cend(), palette);
        if (alike == m_palettes.cend())
            alike = m_palettes.insert(alike, palette);
        QPalette first = *alike;
        first.setCurrentColorGroup(palette.currentColorGroup());
        return first;
    }

    mutable std::vector<QPalette> m_palettes;
    mutable QPixmap m_groupBoxFrame;
};

} // namespace

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("Sumwick"));
    // Desktops find the window's entry, icon and name by this id.
    QApplication::setDesktopFileName(QStringLiteral("org.sumwick.Sumwick"));
    QApplication::setStyle(new SumwickStyle);
}

} // namespace sumwick
