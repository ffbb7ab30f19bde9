// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Runs at QT_SCALE_FACTOR=2 (CTest sets it): the window must be the scale-1 window
// with every device pixel doubled, drawn afresh rather than blown up.
#include "tests/support/geometrytable.h"
#include "windowtest.h"

#include <QFontMetrics>
#include <QProcess>
#include <QWindow>

using namespace sumwick;
using sumwick::test::WindowTest;

namespace {

class HighDpi : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_EQ(window.devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2, as CTest does";
    }

    // The same table from a window at scale 1, in a process of its own.
    static QMap<QString, QRect> scaleOneGeometry()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", "1");
        program.setProcessEnvironment(environment);
        program.start(WINDOW_GEOMETRY_PROGRAM);
        EXPECT_TRUE(program.waitForFinished()) << program.errorString().toStdString();
        EXPECT_EQ(program.exitCode(), 0);
        return support::parseGeometry(QString::fromUtf8(program.readAllStandardOutput()));
    }
};

// The bounding box of the dark pixels: the text's ink on a light label.
QRect ink(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 0x60)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST_F(HighDpi, EveryNamedControlIsTwiceItsScaleOneSize)
{
    const QMap<QString, QRect> atOne = scaleOneGeometry();
    const QMap<QString, QRect> atTwo = support::deviceGeometry(window);
    ASSERT_GT(atOne.size(), 100);
    EXPECT_EQ(atTwo.keys(), atOne.keys());
    for (auto entry = atOne.cbegin(); entry != atOne.cend(); ++entry) {
        const QRect &one = entry.value();
        const QRect doubled(one.topLeft() * 2, one.size() * 2);
        EXPECT_EQ(atTwo.value(entry.key()), doubled) << entry.key().toStdString();
    }
}

TEST_F(HighDpi, TextIsDrawnAtTwiceTheSize)
{
    for (const char *name : {"lbl4", "lbl1", "lbl9", "cmdstart"}) {
        QWidget *control = find(name);
        const QPixmap grabbed = control->grab();
        EXPECT_EQ(grabbed.devicePixelRatio(), 2.0) << name;
        EXPECT_EQ(grabbed.size(), control->size() * 2) << name;

        const QString text = control->property("text").toString();
        const QRect logical = QFontMetrics(control->font()).tightBoundingRect(text);
        const QRect drawn = ink(grabbed.toImage());
        ASSERT_FALSE(drawn.isEmpty()) << name;
        // Anti-aliased edges may fall either side of the threshold.
        EXPECT_NEAR(drawn.height(), 2 * logical.height(), 3) << name;
        EXPECT_NEAR(drawn.width(), 2 * logical.width(), 3) << name;
    }
}

TEST_F(HighDpi, WindowIconTakesTheImageMadeForTheDeviceSize)
{
    const QIcon icon = window.windowHandle()->icon();
    for (int logical : {32, 64, 128}) {
        const QPixmap pixmap = icon.pixmap(QSize(logical, logical), window.devicePixelRatio());
        const int device = 2 * logical;
        EXPECT_EQ(pixmap.size(), QSize(device, device));
        const QImage image(QString(":/icons/sumwick-%1.png").arg(device));
        ASSERT_FALSE(image.isNull()) << device;
        // Pixmaps keep their alpha premultiplied; compare both that way.
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << device;
    }
}
