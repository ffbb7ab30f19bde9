#include "window/frmcalc.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Desktops match the window to the entry of this name, so it must be the one installed.
TEST(Application, DesktopFileNameIsTheInstalledEntry)
{
    const QString name = QGuiApplication::desktopFileName();
    EXPECT_TRUE(QFileInfo::exists(SUMWICK_DATA_DIR "/" + name + ".desktop")) << name.toStdString();
}

// Sumwick's style draws group box frames itself, from Fusion's image; they must come out
// pixel for pixel as Fusion's, with a title above the frame, without one, or with a check box.
TEST(Application, GroupBoxFramesAreFusionsToThePixel)
{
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
        EXPECT_TRUE(sumwicks.grab().toImage() == fusions.grab().toImage())
            << "title \"" << kind.title << "\", checkable " << kind.checkable;
    }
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
