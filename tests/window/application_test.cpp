#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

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
