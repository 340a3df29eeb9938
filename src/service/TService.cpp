/*
 * Builds the repair quotation screen from the job screen's quotations declaration.
 */
#include "service/TService.h"

TService::TService(QWidget* parent)
    : TServ_Pro(JobScreenMode::FlatRateQuotation, JobScreenDeclaration::Quotations(), parent)
{
}
