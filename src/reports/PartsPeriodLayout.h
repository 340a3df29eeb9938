#pragma once
#include "reports/PartsPeriodReports.h"

namespace reports {

// A printed form of a parts period report: US Letter, 10 mm margins,
// portrait (1) or landscape with the customer or supplier code after the
// date (2). The title centred, bold and underlined with the print date and
// time at the right; the lines grouped by document, each document closed by
// its total line ("รวม ") in the detail form, or given one line of totals in
// the summary form; the totals bar's figures at the end (the discount pair
// under flat-rate, the tax pair under VAT); "หน้า" and the page number below.
print::Report PartsFormLayout(PartsSource source, PartsForm form, const PrintContext& context);

} // namespace reports
