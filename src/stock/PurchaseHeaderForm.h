#pragma once
#include "purchases/PurchaseHeader.h"

#include <QSqlRecord>
#include <QWidget>
#include <optional>

class DateBox;
class NumberBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The header boxes of the purchase screen: number, date, supplier with its
// address, payment terms and due date, staff, reference and (kind 3) the
// header discount. The supplier's card number and birth date ride along
// with the code chosen.
class PurchaseHeaderForm : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseHeaderForm(QWidget* parent = nullptr);

    void setStaff(const QStringList& names);
    void setDiscountVisible(bool visible);
    // Shows a stored document and its supplier's current address.
    void showDocument(const QSqlRecord& document, const QSqlRecord& supplier);
    // Empties every box for a new document dated `today`, showing
    // `provisional` as its number.
    void clearForNew(const QString& today, const QString& provisional);
    // Takes a supplier chosen while adding or editing: the terms and (kind 3)
    // the discount come from it; the reference is cleared when asked.
    void takeSupplier(const QSqlRecord& supplier, bool vat, bool clearReference);
    void clearSupplier();
    // The due date from the date and terms shown.
    void recomputeDue();
    // Shows the terms exactly as given (an unlisted term included).
    void showTerms(const QString& terms);

    // Boxes writable (choices enabled) only while adding or editing.
    QList<QWidget*> editors() const;
    purchases::Header header() const; // without the discount, read by discount()
    std::optional<double> discount() const;
    bool termsListed() const;

    QLineEdit* numberBox() const { return m_number; }
    DateBox* dateBox() const { return m_date; }
    QLineEdit* supplierBox() const { return m_custNo; }
    QLineEdit* supplierNameBox() const { return m_custName; }
    QPushButton* findButton() const { return m_find; }
    QComboBox* termsBox() const { return m_terms; }
    QLineEdit* dueBox() const { return m_due; }
    QComboBox* staffBox() const { return m_staff; }
    QLineEdit* referenceBox() const { return m_ref; }
    NumberBox* discountBox() const { return m_discount; }

signals:
    void supplierEntered(const QString& code); // Enter in the code box
    void dateLeft();
    void termsChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit *m_number, *m_custNo, *m_custName, *m_add1, *m_add2, *m_add4, *m_zip, *m_tel, *m_fax, *m_due, *m_ref;
    DateBox* m_date;
    QPushButton* m_find;
    QComboBox *m_terms, *m_staff;
    NumberBox* m_discount;
    QLabel* m_discountLabel;
    QString m_custCard, m_custBirth;
    bool m_discountShown = true;
};

// The payment terms the purchase screen offers: the job screen's list and
// one empty entry.
const QStringList& PurchaseTerms();
