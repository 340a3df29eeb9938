#pragma once
#include <QString>

// The modes the menu opens the job screens in, by the numbers the menu's
// commands give them.
enum class JobScreenMode {
    ByItem = 1,            // the jobs of one item number
    ByCustomer = 2,        // the jobs of one customer
    ByDocument = 3,        // every job of the tax system, by number
    FlatRateQuotation = 7, // the quotations of the flat-rate series (QUOT1)
    VatQuotation = 8,      // the quotations of the VAT series (QUOT2)
};

inline bool IsQuotationMode(JobScreenMode mode)
{
    return mode == JobScreenMode::FlatRateQuotation || mode == JobScreenMode::VatQuotation;
}

// The quotation screen's mode by the settings' F_PER1: "0" flat-rate, any
// other value VAT.
inline JobScreenMode QuotationModeOf(const QString& fPer1)
{
    return fPer1 == QLatin1String("0") ? JobScreenMode::FlatRateQuotation : JobScreenMode::VatQuotation;
}
