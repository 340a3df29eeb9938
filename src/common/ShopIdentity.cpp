/*
 * Holds the one ShopIdentity object, created on first use, and writes a saved shop record into the
 * shop globals.
 */
#include "common/ShopIdentity.h"
#include "common/Globals.h"

ShopIdentity& ShopIdentity::instance()
{
    static ShopIdentity identity;
    return identity;
}

void SetShopRecord(const ShopRecord& record)
{
    ShopName = record.name;
    ShopAddress1 = record.address1;
    ShopAddress2 = record.address2;
    ShopAddress4 = record.address4;
    ShopZip = record.zip;
    ShopTel = record.tel;
    // Emitted after every global is written, so receivers read new values; ShopHaveVat and
    // ShopTypeVat are left unchanged.
    emit ShopIdentity::instance().changed();
}
