#pragma once
#include "data/Database.h"

#include <QString>

// The tax system of the job screen, fixed from F_PER1 when it opens.
struct TaxSystem {
    bool vat = false;   // "0" is flat-rate; anything else is VAT
    QString prefix;     // PREFIX1 or PREFIX2
    QChar digit;        // '1' flat-rate, '2' VAT
    QString head() const { return prefix + digit; }
    double defaultVatRate() const { return vat ? 7.0 : 0.0; }
};

// The service settings row (sevrsys) as the job screen and its documents use
// it. A screen reads it once when it opens and holds it; before a document
// prints (or the cash drawer opens) what the documents use is read again.
struct JobSettings {
    // What the documents use, read again before each one prints.
    int paper = 0;      // PAPER: intake receipt layout
    int paper1 = 0;     // PAPER1: return slip layout
    QString prnJob;     // PRN_JOB: job sheet layout ("0" the first one)
    int blank = 0;      // BLANK: printing on a blank form
    int logo = 0;       // LOGO
    QString line1, line2, line3, line4; // LINE1 to LINE4: title lines
    QString remark1, remark2;           // REMARK1, REMARK2
    int afterFi = 0;    // AFTER_FI
    QString category;   // CATAGORY: the kind of goods served (the screen's
                        // box captions stay as read when it opened)
    int comPort = 0;    // COM_PORT: the cash drawer's port, 0 for none

    // Fixed while the screen is open.
    QString prefix1;    // PREFIX1: job numbers under the flat-rate system
    QString prefix2;    // PREFIX2: job numbers under the VAT system
    QString prefix3, prefix4;
    QString typeVat;    // TYPE_VAT: "0" VAT on top of prices, "1" VAT included
    QString fPer1;      // F_PER1: "0" flat-rate, anything else VAT

    TaxSystem taxSystem() const;
};

inline const QString SettingsNotRead =
    QStringLiteral("ไม่สามารถอ่านข้อมูลระบบการทำงานได้ตอนนี้ กรุณาลองใหม่อีกครั้ง...");

// Reads the whole settings row into `settings`. Returns an empty text, or
// the message to show when the row could not be read (`settings` then
// keeps its values).
QString LoadJobSettings(const db::Connection& connection, JobSettings& settings);

// Before a document prints: reads again what the documents use (layouts,
// job sheet choice, titles, remarks, blank form, logo, AFTER_FI, CATAGORY,
// the drawer's port). The tax system, prefixes and VAT form stay as read
// when the screen opened.
QString ReloadDocumentSettings(const db::Connection& connection, JobSettings& settings);
