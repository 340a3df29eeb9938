#pragma once
#include <QString>

// Program-wide globals. They live for the whole run; texts start empty and
// numbers at 0 until start-up fills them. Every screen may read them; the
// comment says who writes each.

// Start-up.
extern QString DataFolder;      // text of app_path.txt, trimmed; ends with a separator
extern QString DatabaseFile;    // DataFolder + "data.abs"
extern int DbMaxConnections;    // 5
extern bool DbMultiUser;        // true: every connection opens the file shared

// Start-up, and the shop data screen after a save (SetShopRecord in
// common/ShopIdentity.h): the shop record (shopsys).
extern QString ShopName;
extern QString ShopAddress1;
extern QString ShopAddress2;
extern QString ShopAddress4;
extern QString ShopZip;
extern QString ShopTel;
extern QString ShopHaveVat;
extern QString ShopTypeVat;

// 0 = nobody logged in; 1 to 5 = access level. Write it through
// SetUserLevel() so the menus follow at once.
extern int UserLevel;

// Menu commands, read by the screen they open.

// Open-window flags of the three single-instance screens.
extern bool ServProOpen;
extern bool ServiceOpen;
extern bool MobileOpen;
