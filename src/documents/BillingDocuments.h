#pragma once
#include "documents/DocumentRegistry.h"
#include "jobs/Collection.h"
#include "print/Report.h"

#include <QList>
#include <QString>

// The printed documents of billing and collection: the billing note
// (TprnBill1), the receipt (TReceipt) and the billing report (TrBillRE).
// They print the billing screen's lists as they stand when the command
// runs (handed over in Request::shown as a BillingLists), or, from the
// command line, the same lists read by their options.
namespace documents {

// The lists of the billing screen at the moment a document prints.
struct BillingLists {
    QList<collection::Job> listed; // the group list, one row per job
    int current = -1;              // its current row
    QList<collection::Job> group;  // the job list of the current group

    const collection::Job* currentRow() const
    {
        return current >= 0 && current < listed.size() ? &listed.at(current) : nullptr;
    }
};

// The message when there is no billing data to print.
inline const QString NoBillingData = QStringLiteral("ไม่พบข้อมูลการวางบิลนี้..");

// "<" + the group total in words + ">".
QString AmountInWords(qint64 units);
// The receipt's address line of a customer row: CUST_ADD1, then a blank and
// each of CUST_ADD2, CUST_ADD4, CUST_ZIP, each only when given.
QString ReceiptAddress(const print::Row& customer);

// The layouts; `shop` is the shopsys row.
print::Document BillingNote(const BillingLists& lists, const print::Row& shop);
print::Document Receipt(const BillingLists& lists, const print::Row& shop, const QString& receiptAddress);
print::Document BillingReport(const BillingLists& lists);

// "billing-note" and "receipt": --group G --from D --to D --state S.
// "billing-report": --from D --to D --type 1|2 --state S [--group G].
Definition BillingNoteDefinition();
Definition ReceiptDefinition();
Definition BillingReportDefinition();

} // namespace documents
