#include <QFileInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

// Desktops match the window to the entry of this name, so it must be the one installed.
TEST(Application, DesktopFileNameIsTheInstalledEntry)
{
    const QString name = QGuiApplication::desktopFileName();
    EXPECT_TRUE(QFileInfo::exists(SUMWICK_DATA_DIR "/" + name + ".desktop")) << name.toStdString();
}
