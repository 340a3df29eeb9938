#include "app/HelpPages.h"

#include <QFileInfo>
#include <gtest/gtest.h>

// The build puts the pages where the program looks for them, as the
// package does (bin/ and share/benchkeep/help/ side by side).
TEST(HelpPages, EveryPageTheMenuOpensIsWhereTheProgramLooks)
{
    for (const QString& page : {HelpPage::Product, HelpPage::ThaiFonts, HelpPage::Manual})
        EXPECT_TRUE(QFileInfo::exists(HelpPagePath(page))) << HelpPagePath(page).toStdString();
}
