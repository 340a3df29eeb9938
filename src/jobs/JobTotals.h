#pragma once
#include <QList>

// Totals of a job from its lines, as every screen, document and report that
// shows them computes them. Nothing is rounded.
struct JobLineFigures {
    double qty = 0;
    double price = 0;       // per unit
    double discountPercent = 0;
    double taxRate = 0;     // VAT percent of the line
};

struct JobTotalsResult {
    double sum = 0;       // lines after their discounts, VAT excluded under VAT
    double discount = 0;  // whole-job discount (flat-rate only)
    double vat = 0;       // VAT amount (VAT system only)
    double total = 0;     // amount due
    double vatRate = 0;   // VAT percent of the job
};

// Amount of one line: quantity × price less its discount percent.
double LineAmount(double qty, double price, double discountPercent);

// `vatSystem` is the job screen's tax system; `typeVat` "0" adds VAT on top
// of prices, "1" takes it out of prices that include it. `jobDiscount` is
// the whole-job discount in baht (flat-rate only). The job's VAT percent is
// the highest rate among its lines, so a 0% labour line added last does not
// print "0 %" beside a VAT amount.
JobTotalsResult ComputeJobTotals(const QList<JobLineFigures>& lines, bool vatSystem, const QString& typeVat,
                                 double jobDiscount);
