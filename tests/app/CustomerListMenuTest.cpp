/*
 * Checks that the customer list command's catalog entry has a factory that builds a TCustLBL
 * window, and has no open flag guarding it.
 */
#include "app/MainMenu.h"
#include "app/ScreenCatalog.h"
#include "labels/TCustLBL.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <memory>

TEST(CustomerListMenu, OpensTheCustomerLabelWindow)
{
    TempDataFolder folder;
    const ScreenEntry entry = ScreenCatalog().value(cmd::CustomerList);
    ASSERT_TRUE(bool(entry.create));
    std::unique_ptr<QWidget> screen(entry.create());
    EXPECT_NE(qobject_cast<TCustLBL*>(screen.get()), nullptr);
    EXPECT_EQ(entry.openFlag, nullptr);
}
