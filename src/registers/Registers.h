#pragma once
#include "ui/RegisterScreen.h"

#include <QPointer>
#include <QSqlRecord>
#include <functional>

class QLabel;
class QRadioButton;

// The register screens. Each is the shared register screen with its own
// declaration (Registers.cpp) and, where it behaves differently, overrides.

class TRef_Cust_Sql : public RegisterScreen {
    Q_OBJECT
public:
    explicit TRef_Cust_Sql(QWidget* parent = nullptr);

protected:
    void addExtraValues(QVariantMap& values) override;
};

class TRef_Part_Sql : public RegisterScreen {
    Q_OBJECT
public:
    explicit TRef_Part_Sql(QWidget* parent = nullptr);
    // " กำหนดรหัสหลักที่ 13 อัตโนมัติ": "กำหนด" (on) or "ไม่กำหนด" (off).
    void setAutoCheckDigit(bool on);

protected:
    void showExtras(const QSqlRecord& record) override;
    void beforeEnterMoves(const QString& column) override;

private:
    QRadioButton* m_autoDigitOn = nullptr;
    QRadioButton* m_autoDigitOff = nullptr;
    QLabel* m_stock = nullptr;
    QLabel* m_reorderUnit = nullptr;
};

class TRef_Maker_Sql : public RegisterScreen {
    Q_OBJECT
public:
    explicit TRef_Maker_Sql(QWidget* parent = nullptr);
};

class TRef_Sale_Sql : public RegisterScreen {
    Q_OBJECT
public:
    explicit TRef_Sale_Sql(QWidget* parent = nullptr);
};

class TRef_Supply_Sql : public RegisterScreen {
    Q_OBJECT
public:
    explicit TRef_Supply_Sql(QWidget* parent = nullptr);
};

class TRef_Brand : public RegisterScreen {
    Q_OBJECT
public:
    explicit TRef_Brand(QWidget* parent = nullptr);
};

class TRef_Job : public RegisterScreen {
    Q_OBJECT
public:
    explicit TRef_Job(QWidget* parent = nullptr);
};

namespace registers {

// The 16 credit terms, in the order the lists offer them.
const QStringList& CreditTerms();

// The declarations of the seven registers.
RegisterSpec CustomerSpec();
RegisterSpec PartSpec();
RegisterSpec TechnicianSpec();
RegisterSpec StaffSpec();
RegisterSpec SupplierSpec();
RegisterSpec BrandSpec();
RegisterSpec JobNameSpec();

using PickedRow = std::function<void(const QSqlRecord&)>;

// Opens the customer (supplier) register to pick a row for `caller`: the
// register opens beside the caller (in the same window area when the caller
// is a child window) in pick mode. When the register closes with a row
// chosen, its `picked` signal hands that row, read afresh, to `onPicked`,
// unless the caller has been closed meanwhile. The pick belongs to
// this register window: opening another register from the menu, or closing
// the caller, does not disturb it.
QPointer<RegisterScreen> PickCustomer(QWidget* caller, PickedRow onPicked);
QPointer<RegisterScreen> PickSupplier(QWidget* caller, PickedRow onPicked);

} // namespace registers
