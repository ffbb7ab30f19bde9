// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/frmcalc.h"
#include "window/qt64groupboxframe.h"
#include "window/qtversion.h"
#include "window/style.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Desktops match the window to the entry of this name, so it must be the one installed.
TEST(Application, DesktopFileNameIsTheInstalledEntry)
{
    const QString name = QGuiApplication::desktopFileName();
    EXPECT_TRUE(QFileInfo::exists(SUMWICK_DATA_DIR "/" + name + ".desktop")) << name.toStdString();
}

// Sumwick's style draws group box frames itself on Qt 6.4, from Fusion's image, and passes
// them on to Fusion on any other Qt; either way they must come out pixel for pixel as
// Fusion's, with a title above the frame, without one, or with a check box.
TEST(Application, GroupBoxFramesAreFusionsToThePixel)
{
    // Against Fusion it is the window's own style that is held, whatever the Qt.
    ASSERT_NE(dynamic_cast<const sumwick::SumwickStyle *>(QApplication::style()), nullptr);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    struct Box
    {
        const char *title;
        bool checkable;
    };
    for (const Box &kind : {Box{"Answers", false}, Box{"", false}, Box{"", true}}) {
        QGroupBox sumwicks(QString::fromLatin1(kind.title));
        QGroupBox fusions(QString::fromLatin1(kind.title));
        fusions.setStyle(fusion.get());
        for (QGroupBox *box : {&sumwicks, &fusions}) {
            box->setCheckable(kind.checkable);
            box->resize(142, 142);
        }
        const QImage drawn = sumwicks.grab().toImage();
        EXPECT_TRUE(drawn == fusions.grab().toImage())
            << "title \"" << kind.title << "\", checkable " << kind.checkable;
        // Two boxes without a frame would be alike too: across the middle, below any
        // title, the frame's sides must stand out from the inside.
        const int middle = drawn.height() / 2;
        const QRgb inside = drawn.pixel(drawn.width() / 2, middle);
        int sides = 0;
        for (int x = 0; x < drawn.width(); ++x)
            sides += drawn.pixel(x, middle) != inside;
        EXPECT_GE(sides, 2) << "title \"" << kind.title << "\", checkable " << kind.checkable;
    }
}

// The workaround draws on the Qt it serves and leaves the frame alone on any other.
TEST(Application, GroupBoxFrameWorkaroundDrawsOnlyOnQt64)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QGroupBox box(QStringLiteral("Answers"));
    box.resize(142, 142);
    QStyleOptionFrame option;
    option.initFrom(&box);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QImage blank = image;

    QPainter painter(&image);
    const bool drew = sumwick::Qt64GroupBoxFrame().draw(*fusion, option, &painter, &box);
    painter.end();

    EXPECT_EQ(drew, sumwick::runsOnQt64());
    EXPECT_EQ(image == blank, !drew);
}

namespace {

// The image-format plugins mapped into this process.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) {
            const QString plugin = QString::fromUtf8(line.mid(line.lastIndexOf('/') + 1));
            if (!plugins.contains(plugin))
                plugins << plugin;
        }
    return plugins;
}

} // namespace

// The window draws only PNG images, read as PNG: asking the plugins of other formats
// whether they read an image loads every one of them, and their libraries, at start-up.
TEST(Application, FirstPaintLoadsNoImagePlugin)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "reads the process's mappings from /proc";
#endif
    if (!loadedImagePlugins().isEmpty())
        GTEST_SKIP() << "an earlier test loaded image plugins; ctest runs this one alone";
    sumwick::frmcalc window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_FALSE(window.grab().isNull());
    const QStringList loaded = loadedImagePlugins();
    EXPECT_TRUE(loaded.isEmpty()) << loaded.join(QStringLiteral(", ")).toStdString();
}
