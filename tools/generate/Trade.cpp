/*
 * Writes sales and purchase documents as line rows followed by a header row, each through its own
 * prepared insert. The document kind takes its prefix, its type digit and whether it is taxed from
 * the shop settings. lineFigures prices each line for the line table, and ComputeTradeTotals sums
 * the lines for the header, next to the billing key and the due date from the party's terms.
 * typeVat "0" adds tax to prices, "1" takes it out of them, and any other value leaves tax at 0.
 */
#include "Trade.h"

namespace {
TradeKind kind(const ShopSettings& shop, int flatKind, double post)
{
    // Kinds run 1 to 4, and a VAT shop uses the one after each flat-rate kind: sales are 1 or 2,
    // purchases 3 or 4, and kind 2 with prefix "S" gives "S2" and digit "2".
    const int k = shop.haveVat ? flatKind + 1 : flatKind;
    return {shop.tradePrefix[k - 1] + std::to_string(k), std::to_string(k), shop.haveVat, post};
}

struct LineFigures {
    double price, tax, total;
};
LineFigures lineFigures(const TradeLine& l, bool vat, const std::string& typeVat)
{
    // A 10 percent discount on 2 at 50 gives 100 - 10 = 90.
    const double price = l.qty * l.unitPrice - l.discount / 100 * l.qty * l.unitPrice;
    const double rate = l.part->taxRate;
    if (!vat)
        return {price, 0, price};
    if (typeVat == "1") {
        // Tax is taken out of the price: 107 at 7 percent gives tax 7 and total 107, while with
        // "0" a price of 100 gives tax 7 and total 107.
        const double tax = price - price / ((rate + 100) / 100);
        return {price, tax, price};
    }
    const double tax = typeVat == "0" ? price * rate / 100 : 0;
    return {price, tax, price + tax};
}
} // namespace

TradeKind PurchaseKind(const ShopSettings& shop) { return kind(shop, 3, 4); }
TradeKind SalesKind(const ShopSettings& shop) { return kind(shop, 1, 3); }

TradeTotals ComputeTradeTotals(const std::vector<TradeLine>& lines, bool vat, const std::string& typeVat,
                               double headerDiscount)
{
    double subtotal = 0, tax = 0;
    for (const TradeLine& l : lines) {
        const double gross = l.qty * l.unitPrice;
        const double net = gross - (l.discount > 0 ? gross * l.discount / 100 : 0);
        const double rate = l.part->taxRate;
        // Untaxed parts add no tax, but their net still adds to the subtotal.
        if (vat && rate > 0) {
            if (typeVat == "0")
                tax += net * rate / 100;
            else if (typeVat == "1")
                tax += net - net / ((100 + rate) / 100);
        }
        subtotal += net;
    }
    if (vat) {
        // Included tax is taken back out of the subtotal, so subtotal plus tax stays the sum of
        // the line prices; the header discount counts only when vat is false.
        if (typeVat == "1")
            subtotal -= tax;
        return {subtotal, 0, tax, subtotal + tax};
    }
    return {subtotal, headerDiscount, 0, subtotal - headerDiscount};
}

std::string TradeBillingKey(const std::string& dueDate, const std::string& digit, const std::string& code)
{
    // Due "15/04/2551", digit "1" and code "C001" give "051041C001": the year's last two digits
    // and the month, read at fixed offsets of the dd/mm/yyyy text.
    return "0" + dueDate.substr(8, 2) + dueDate.substr(3, 2) + digit + code;
}

TradeWriter::TradeWriter(Db& db, const std::string& headerTable, const std::string& lineTable, TradeKind kind,
                         std::string typeVat)
    : m_kind(std::move(kind)), m_typeVat(std::move(typeVat)),
      m_header(db, headerTable,
               {"INV_NO", "OF_NO", "RET_NO", "REF_BILL", "P_BILL", "INV_TYPE", "INV_DATE", "INV_TIME", "WARN_DATE",
                "RET_DATE", "CUST_NO", "CUST_NAME", "CUST_CARD", "CUST_BIRTH", "SALE_NO", "SALE_NAME", "REF_ORDER",
                "TAX_RATE", "TOTAL", "TAX", "SUM_TOTAL", "DUE_DATE", "GET_BILL", "FG_BILL", "GET_MONEY", "FG_MONEY",
                "MONEY_OK", "FG_OK", "CUST_CRE", "CUST_DISC", "EARN", "DISCOUNT", "FP", "FG_END", "FG_BYE"}),
      m_line(db, lineTable,
             {"INV_NO", "PRO_NO", "PRO_NAME", "PRO_TYPE", "PRO_BRAND", "PRO_MODEL", "PRO_BTU", "ATTRIB", "ATTRIB2",
              "PRO_QTY", "PRO_UNIT", "UNIT_PRICE", "EARN", "WARN_DATE", "DISCOUNT", "V_STATUS", "PRICE", "S_PRICE",
              "FG_BILL", "P_BILL", "TAX_RATE", "TAX", "TOTAL", "CUT_STOCK", "STK_POST"})
{
}

void TradeWriter::write(const std::string& number, int day, const Party& party, const Staff& staff,
                        const std::string& reference, const std::vector<TradeLine>& lines)
{
    const std::string date = DateText(day);
    for (const TradeLine& l : lines) {
        const LineFigures f = lineFigures(l, m_kind.vat, m_typeVat);
        const Part& p = *l.part;
        // Lines of parts kept in stock move it; service charges do not.
        const double post = p.stocked() ? m_kind.post : 0.0;
        // Values follow the line column order from the constructor, and WARN_DATE is the warranty
        // end counted from the document date by the part's term.
        m_line << number << p.code << p.name << "1" << p.brand << p.model << "" << "" << "" << l.qty << p.unit
               << l.unitPrice << 1 << WarrantyEnd(date, p.warnTerm) << l.discount << "" << f.price << 0.0 << 0
               << "" << p.taxRate << f.tax << f.total << p.cut << post;
        m_line.row();
    }
    // The header discount is the party's discount in the flat-rate kinds.
    const double headerDiscount = m_kind.vat ? 0.0 : party.discount;
    const TradeTotals t = ComputeTradeTotals(lines, m_kind.vat, m_typeVat, headerDiscount);
    const std::string due = DueDate(date, party.terms);
    // Values follow the header column order: TAX_RATE is 7 for VAT kinds, FG_OK is 1 only when the
    // party's terms are exactly "สด", and CUST_DISC repeats the header discount.
    m_header << number << "" << "" << "" << TradeBillingKey(due, m_kind.digit, party.code) << m_kind.digit << date
             << "" << "" << "" << party.code << party.name << "" << "" << staff.code << staff.name << reference
             << (m_kind.vat ? 7.0 : 0.0) << t.total << t.tax << t.sumTotal << due << "" << 0 << "" << 0 << ""
             << (party.terms == "สด" ? 1 : 0) << party.terms << headerDiscount << 0.0 << t.discount << "" << ""
             << "";
    m_header.row();
}
