#pragma once
#include "labels/CustomerSelection.h"
#include "print/Document.h"
#include "print/Report.h"

#include <memory>

namespace labels {

// The lines printed for one customer.
struct AddressLines {
    QString name;        // CUST_NAME as stored
    QString address1;    // CUST_ADD1 as stored
    QString address2;    // CUST_ADD2 trimmed
    QString last;        // CUST_ADD4 trimmed, two blanks, CUST_ZIP trimmed
    QString listAddress; // address1 and address2 on one line, one blank between
};
AddressLines FillLines(const print::Row& customer);

// The label sheet: US Letter, two labels across, six down; labels fill each
// row left to right, then the next row.
print::Document LabelSheet(const QList<print::Row>& customers);
// The customer list: US Letter, one entry per customer, nine a page.
print::Document CustomerList(const QList<print::Row>& customers);
// The same documents a page at a time over customers read as the pages need them.
std::unique_ptr<print::PageSource> LabelSheetPages(print::RowReaderFactory customers);
std::unique_ptr<print::PageSource> CustomerListPages(print::RowReaderFactory customers);

// The message of a print command with nothing to print.
inline const QString NoDataMessage = QStringLiteral("ไม่พบข้อมูล");

// Adds "labels" and "customer-list" to the command-line PDF export.
void RegisterExporters();

} // namespace labels
