#pragma once
#include <QString>

// Globals of the service job screen, read by the service documents.

// Service settings, loaded from sevrsys when the job screen opens and again
// before the intake receipt or return slip prints.
extern QString SysPrnJob;
extern QString SysPrefix1;
extern QString SysPrefix2;
extern QString SysPrefix3;
extern QString SysPrefix4;
extern int SysAfterFi;
extern QString SysLine1;
extern QString SysLine2;
extern QString SysLine3;
extern QString SysLine4;
extern QString SysRemark1;
extern QString SysRemark2;
extern QString SysCatagory;
extern int SysBlank;
extern int SysPaper;
extern int SysPaper1;
extern int SysLogo;
extern int SysComPort;
extern QString SysTypeVat;
extern QString SysFPer1;

// Totals of the current job, as last computed.
extern double JobSum;
extern double JobDiscount;
extern double JobVat;
extern double JobTotal;
extern double JobVatRate;

// Customer data of the current job for the return slips.
extern QString JobCustAdd1;
extern QString JobCustAdd2;
extern QString JobCustAdd4;
extern QString JobCustZip;
extern QString JobCustTel;
extern QString JobCustMobile;

// The job a document prints, and the job shown on the screen.
extern QString PrintJobNo;
extern QString CurrentJobNo;
