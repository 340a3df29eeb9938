#pragma once
#include "data/Database.h"

#include <QString>

// Loads the service settings row into the Sys globals. False when the row
// could not be read (the globals keep their values).
bool LoadJobSettings(const db::Connection& connection);

// Before a document prints: reloads only the layout and title settings
// (layouts, job sheet choice, titles, remarks, blank form, logo). The tax
// system, prefixes and VAT form stay as read when the screen opened.
bool ReloadDocumentSettings(const db::Connection& connection);

// The tax system of the job screen, fixed from SysFPer1 when it opens.
struct TaxSystem {
    bool vat = false;   // "0" is flat-rate; anything else is VAT
    QString prefix;     // SysPrefix1 or SysPrefix2
    QChar digit;        // '1' flat-rate, '2' VAT
    QString head() const { return prefix + digit; }
    double defaultVatRate() const { return vat ? 7.0 : 0.0; }
};
TaxSystem CurrentTaxSystem();
