#pragma once
#include "documents/DocumentRegistry.h"
#include "documents/JobRecord.h"
#include "print/Document.h"
#include "print/Report.h"

#include <array>
#include <optional>

// The return slip ("ใบคืน"): the bill and the receipt of a repaired job, in
// one of five layouts chosen by sevrsys.PAPER1: 1 the delivery note on the
// trade-document form, 2 TrOut2, 3 TrOut4 and 4 TrOut3 (half a page, crossed
// like the intake receipts), 5 TrOut5.
namespace documents {

enum class ReturnSlipLayout { TPrnDOPart5, TrOut2, TrOut3, TrOut4, TrOut5 };

std::optional<ReturnSlipLayout> ReturnSlipLayoutOfPaper1(int paper1);
QString ReturnSlipLayoutName(ReturnSlipLayout layout);

// The message when the settings' PAPER1 is none of 1 to 5.
QString NoReturnSlipLayout(int paper1);

// Quantities, unit prices, line amounts and discounts of the slips' lines.
inline const QString QuantityMask = QStringLiteral("##,##0.##");
inline const QString LineAmountMask = QStringLiteral("###,###,##0.00");
inline const QString DiscountMask = QStringLiteral("##0.##");

// A job line's seven printed values in the slips' column order: `first`
// (the running number or the part code), name, quantity, unit, price,
// discount percent, amount.
std::array<print::Value, 7> JobLineValues(print::Value first);

// Where one of the seven values stands in a slip's line band.
struct SlipColumn {
    QString role;
    double x, w;
    print::Align align;
};

// The line band of the full- and half-page slips: the running number and
// the line's values in 14 pt, shrunk to fit their column, `top` mm down.
void SlipLineBand(print::Band& detail, double height, double top, const QList<SlipColumn>& columns);

// PRN_BARCODE asks for the job number's barcode: a value other than "0".
bool BarcodeWanted(const JobRecord& job);

print::Document ReturnSlip(const JobRecord& job, ReturnSlipLayout layout);

// Layout 1, on the trade-document form (TradeForm.h).
print::Document DeliveryNote(const JobRecord& job);
// Layouts 2 and 5 (Letter), 3 and 4 (half Letter).
print::Document FullPageReturnSlip(const JobRecord& job, bool layout5);
print::Document HalfPageReturnSlip(const JobRecord& job, bool layout4);

// "return-slip": key the job number, --layout the PAPER1 value.
Definition ReturnSlipDefinition();

} // namespace documents
