#pragma once
#include "reports/ReportDeclaration.h"

// The period reports of parts: the parts taken in by purchase documents
// (order0, order1) and the parts and charges used on jobs (service,
// service1), one design over two sources. Each line of a result carries the
// same fields whatever its source:
//   DOC_NO, DOC_DATE, PARTY (customer or supplier code), ITEM_NO, ITEM_NAME,
//   QTY, UNIT, PRICE, AMOUNT (QTY x PRICE), DISC (the line's discount %),
//   LINE_TOTAL (after the line's discount), TAX, NET (with the tax),
//   BEFORE_TAX (NET less its VAT);
// parts usage also DOC_DISCOUNT, the job's whole discount on its first line
// (flat-rate jobs only), which a flat-rate job's TAX column carries.
// The totals bar is the sum of these; its discount figures are those of the
// documents: DOC_DISCOUNT (of every purchase document of the range, those
// without lines too) and AFTER_DISCOUNT = NET_AFTER_DISCOUNT (NET less it).
namespace reports {

enum class PartsSource { Intake, Usage };

// The four printed forms: detail or summary, portrait (1) or landscape
// with the customer or supplier code (2).
enum class PartsForm { Detail1, Summary1, Detail2, Summary2 };
inline const PartsForm AllPartsForms[] = {PartsForm::Detail1, PartsForm::Summary1, PartsForm::Detail2,
                                          PartsForm::Summary2};

// The window's declaration: its print command prints "รายงาน 1"; the
// other forms and the export are added by the window.
ReportSpec PartsPeriodReport(PartsSource source);
// The registry's name of a form ("parts-usage-summary-2") and its caption.
QString PartsFormDocument(PartsSource source, PartsForm form);
QString PartsFormCaption(PartsForm form);
// The declaration with the form as its printed list.
ReportSpec PartsPeriodDocument(PartsSource source, PartsForm form);
// The eight printed lists, for the document registry.
const QList<ReportSpec>& PartsPeriodDocuments();

// The tax-system choice (--tax): "flat" or "vat".
inline const QString TaxFlag = QStringLiteral("--tax");
bool VatChosen(const Criteria& criteria);

// A line's derived figures: AMOUNT, BEFORE_TAX and, for parts usage, TAX
// and NET (from the line's SUM and its own TAX_RATE as the job's totals are
// computed).
struct LineFigures {
    // Stored: TAX and NET are the purchase line's; TAX_RATE, TYPE_VAT, the
    // job number and the job's discount serve parts usage.
    double qty = 0, price = 0, lineTotal = 0, taxRate = 0, tax = 0, net = 0, docDiscount = 0;
    QStringView typeVat, docNo;
    // Derived (tax, net and docDiscount are replaced for parts usage).
    double amount = 0, beforeTax = 0;
    bool vatJob = false;
};
LineFigures DerivePartsFigures(PartsSource source, LineFigures line);
// The derived fields computed as the rows are read (ReportSpec::deriveCells).
ReportRows::CellDerive PartsLineCells(PartsSource source);

} // namespace reports
