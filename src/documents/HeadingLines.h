#pragma once
#include "print/Report.h"

#include <QString>

// The shop and customer lines at the head of a job's documents, built from
// the stored rows (shopsys, customer). Empty values are left out.
namespace documents {

// OF_ADD1, OF_ADD2, OF_ADD4 and OF_ZIP trimmed: joined by two blanks
// (`eachAfterBlank` false), or each preceded by one blank.
QString ShopAddressLine(const print::Row& shop, bool eachAfterBlank);
// " Tel. " OF_TEL, " Fax. " OF_FAX, " Email : " OF_EMAIL, each when given.
QString ShopContactLine(const print::Row& shop);
// CUST_ADD1, then two blanks and CUST_ADD2 when given (both trimmed).
QString CustomerLine1(const print::Row& customer);
// CUST_ADD4; two blanks and CUST_ZIP; " Tel. " and CUST_TEL; each when given.
QString CustomerLine2(const print::Row& customer);

// CUST_ADD1, then two blanks and each of CUST_ADD2, CUST_ADD4, CUST_ZIP
// when given.
QString CustomerAddressJoined(const print::Row& customer);
// " Tel. " CUST_TEL, when given.
QString CustomerTel(const print::Row& customer);
// "   มือถือ " CUST_MOBILE, when given.
QString CustomerMobile(const print::Row& customer);

} // namespace documents
