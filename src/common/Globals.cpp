/*
 * Storage for the program-wide globals of Globals.h, each keeping its starting value until
 * start-up or a screen writes it.
 */
#include "common/Globals.h"

QString DataFolder;
QString DatabaseFile;
int DbMaxConnections = 0;
bool DbMultiUser = false;

QString ShopName;
QString ShopAddress1;
QString ShopAddress2;
QString ShopAddress4;
QString ShopZip;
QString ShopTel;
QString ShopHaveVat;
QString ShopTypeVat;

int UserLevel = 0;


bool ServProOpen = false;
bool ServiceOpen = false;
bool MobileOpen = false;
