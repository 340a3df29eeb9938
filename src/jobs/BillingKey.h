#pragma once
#include <QString>

// The billing group of a returned credit job: "0", the last two digits of
// the return year, the two digits of the return month, the tax-system digit
// of the job number (its 5th character) and the customer code. Billing
// notes gather jobs by it.
QString JobBillingKey(const QString& returnDate, const QString& jobNo, const QString& custNo);

// The commission of the technician: percent × sum ÷ 100 when the percent is
// above 0, else 0.
double TechnicianCommission(double percent, double sum);
