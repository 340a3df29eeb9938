#pragma once
#include "documents/JobRecord.h"

#include <QString>

// What the return slips print besides the lines, all from the stored rows:
// the job screen rewrites the job's totals on every line save and delete,
// so the slip shows what the screen shows, and never recomputes them.
namespace documents {

struct SlipFigures {
    bool vatSystem = false; // sevrsys.F_PER1 taken as a number, greater than 0
    double sum = 0;         // SUM: lines after their discounts, before VAT
    double discount = 0;    // DISCOUNT: the whole-job discount in baht (flat-rate only)
    double vat = 0;         // STAX: the VAT amount
    double total = 0;       // TOTAL: the amount due
    double vatRate = 0;     // TAX: the job's VAT percent (its highest line rate)

    bool hasDiscount() const { return discount > 0; }
    double net() const { return sum - discount; }
};

SlipFigures FiguresOf(const JobRecord& job);

// Amounts "##,###,##0.00"; the VAT rate "##.#".
QString Amount(double value);
QString RateText(double rate);

// "<" + the grand total in Thai words + ">".
QString AmountInWords(double total);

// The slip's title: LINE3 under the VAT system, LINE2 under flat-rate.
QString SlipTitle(const JobRecord& job, const SlipFigures& figures);

// "เลขประจำตัวผู้เสียภาษี  " and the shop's tax id; empty without one.
QString TaxIdLine(const print::Row& shop);

// "*** นัดครั้งต่อไป วันที่ <NEXT_DATE>  เวลา <NEXT_TIME>  เพื่อ <NEXT_SERV>"
// when the job has a next appointment date; empty otherwise (also for a
// date without a digit).
QString AppointmentLine(const print::Row& job);

// The job's number for the trade form: characters 1-4, "-", 5, "-", 6-11
// (AB011000010 prints AB01-1-000010); a shorter number as it is.
QString FormattedDocumentNo(const QString& number);

} // namespace documents
