#pragma once
#include "documents/DocumentRegistry.h"
#include "documents/JobRecord.h"
#include "print/Document.h"

// The repair quotation slip (TrQuotation, "ใบเสนอราคา"): one quotation of
// quo_serv with its quo_serv1 lines, its stored totals and the amount in
// words, on a Letter page.
namespace documents {

// The flat-rate or VAT presentation: the fifth character of the number
// ("1" flat-rate, "2" VAT); any other number takes the settings' tax
// system (F_PER1 above 0 is VAT).
bool QuotationShowsVat(const JobRecord& quotation);

// "<shop or customer line 1>": ADD1, then " " and ADD2 when given.
// "<line 2>": ADD4, then " " and ZIP, then " โทร. " and TEL, each when given.
QString QuotationAddressLine1(const print::Row& row, const char* add1, const char* add2);
QString QuotationAddressLine2(const print::Row& row, const char* add4, const char* zip, const char* tel);

print::Document QuotationSlip(const JobRecord& quotation);

// The message when no quotation has the number.
QString NoSuchQuotation(const QString& number);

// "quotation": key --number, the quotation number; read from quo_serv.
Definition QuotationSlipDefinition();

} // namespace documents
