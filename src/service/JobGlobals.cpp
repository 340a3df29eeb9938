/*
 * Defines the job-screen globals declared in the header, one shared copy each. Every one starts
 * empty or zero until settings, totals and customer data are loaded into it.
 */
#include "service/JobGlobals.h"

QString SysPrnJob;
QString SysPrefix1;
QString SysPrefix2;
QString SysPrefix3;
QString SysPrefix4;
int SysAfterFi = 0;
QString SysLine1;
QString SysLine2;
QString SysLine3;
QString SysLine4;
QString SysRemark1;
QString SysRemark2;
QString SysCatagory;
int SysBlank = 0;
int SysPaper = 0;
int SysPaper1 = 0;
int SysLogo = 0;
int SysComPort = 0;
QString SysTypeVat;
QString SysFPer1;

double JobSum = 0;
double JobDiscount = 0;
double JobVat = 0;
double JobTotal = 0;
double JobVatRate = 0;

QString JobCustAdd1;
QString JobCustAdd2;
QString JobCustAdd4;
QString JobCustZip;
QString JobCustTel;
QString JobCustMobile;

QString PrintJobNo;
QString CurrentJobNo;
