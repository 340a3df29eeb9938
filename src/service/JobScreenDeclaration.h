#pragma once
#include "service/JobDocuments.h"
#include "service/JobHeaderForm.h"
#include "service/JobLinesPanel.h"

#include <QString>

// What differs between the screens built on the job screen's engine and
// widgets: the service job screen (TServ_Pro) and the repair quotation
// screen (TService). Everything else is the same code.
struct JobScreenDeclaration {
    QString className;                 // the window class: "TServ_Pro"
    jobs::JobTables tables;            // the header and line tables
    bool* openFlag = nullptr;          // the screen may be open only once
    JobHeaderForm::Options form;
    JobLinesPanel::Options lines;
    // The progress commands (technician, finished, appointment, return),
    // the return slip and the cash drawer of the amount due.
    bool followsProgress = true;
    // The tool bar's document command and what it prints: None prints the
    // intake receipt the settings choose.
    QString printCaption;
    JobDocument printedDocument = JobDocument::None;
    // A parts requisition command on the tool bar, always available (empty:
    // the lines panel offers its own).
    QString partsListCaption;
    // Numbers take this fixed prefix and the tax digit of the screen's mode
    // (empty: the settings' prefix of the tax system).
    QString fixedPrefix;
    QString windowTitle;               // empty: the job screen's, by tax system
    // Said after a number could not be given (empty: nothing more).
    QString afterNumberingFailed;

    static JobScreenDeclaration Jobs();
    static JobScreenDeclaration Quotations();
};
