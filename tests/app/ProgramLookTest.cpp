#include "app/ProgramApplication.h"
#include "app/ThaiQtTexts.h"

#include <QCoreApplication>
#include <QIcon>
#include <gtest/gtest.h>

TEST(ProgramLook, QtsOwnTextsReadInThai)
{
    ThaiQtTexts texts;
    QCoreApplication::installTranslator(&texts);
    const struct {
        const char* context;
        const char* english;
        QString thai;
    } cases[] = {
        {"QPlatformTheme", "OK", QStringLiteral("ตกลง")},
        {"QPlatformTheme", "Cancel", QStringLiteral("ยกเลิก")},
        {"QPlatformTheme", "&Yes", QStringLiteral("ใช่")},
        {"QPlatformTheme", "&No", QStringLiteral("ไม่ใช่")},
        {"QFileDialog", "Look in:", QStringLiteral("ดูใน:")},
        {"QFileDialog", "&Choose", QStringLiteral("เลือก")},
        {"QPrintDialog", "Print", QStringLiteral("พิมพ์")},
        {"QPrintPreviewDialog", "Page setup", QStringLiteral("ตั้งค่าหน้ากระดาษ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.english), c.thai) << c.english;
    // A text the program does not carry stays as Qt wrote it.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "no such text"), QStringLiteral("no such text"));
    QCoreApplication::removeTranslator(&texts);
}

TEST(ProgramLook, TheProgramsIconIsThereInEverySize)
{
    // A size whose file is missing from the resources is left out silently.
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}
