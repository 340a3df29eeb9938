/*
 * Builds the key that groups returned credit jobs for billing, and computes a technician's
 * percentage commission.
 */
#include "jobs/BillingKey.h"

QString JobBillingKey(const QString& returnDate, const QString& jobNo, const QString& custNo)
{
    return QStringLiteral("0") + returnDate.mid(8, 2) + returnDate.mid(3, 2) + jobNo.mid(4, 1) + custNo;
}

double TechnicianCommission(double percent, double sum) { return percent > 0 ? percent * sum / 100.0 : 0.0; }
