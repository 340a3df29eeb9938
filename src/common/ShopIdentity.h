#pragma once
#include <QObject>

// Tells the main window (and anyone else who shows the shop's name) that
// the shop globals of the shopsys row changed, so the new name shows at
// once rather than after the next start.
class ShopIdentity : public QObject {
    Q_OBJECT
public:
    static ShopIdentity& instance();
signals:
    void changed();
};

// The shop fields a save of the shop data screen wrote.
struct ShopRecord {
    QString name;
    QString address1;
    QString address2;
    QString address4;
    QString zip;
    QString tel;
};

// Puts `record` into ShopName, ShopAddress1, ShopAddress2, ShopAddress4,
// ShopZip and ShopTel and announces the change.
void SetShopRecord(const ShopRecord& record);
