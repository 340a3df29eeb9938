#pragma once
// Trade documents as the purchase screen writes them (headers in order0,
// lines in order1) and as the shop's sales documents stand in invoice and
// invoice1: numbered under the kind's head, with the line amounts, the
// document totals and the billing key of the purchase screen.
#include "Shop.h"
#include "Sqlite.h"

#include <string>
#include <vector>

struct TradeKind {
    std::string head;  // 4-character prefix and the type digit
    std::string digit; // "1" to "4": the document's INV_TYPE
    bool vat = false;  // kinds 2 and 4 carry VAT
    double post = 0;   // STK_POST of the lines of parts kept in stock
};
// Purchases: kind 4 under PREFIX4 when the shop has VAT, else kind 3 under
// PREFIX3; sales likewise kind 2 or 1. Both post stock (4 in, 3 out).
TradeKind PurchaseKind(const ShopSettings& shop);
TradeKind SalesKind(const ShopSettings& shop);

struct TradeLine {
    const Part* part = nullptr;
    double qty = 0, unitPrice = 0, discount = 0; // discount in per cent
};

struct TradeTotals {
    double total = 0, discount = 0, tax = 0, sumTotal = 0;
};
// The document totals from its lines; `headerDiscount` (baht) counts only
// in the flat-rate kinds. Nothing is rounded.
TradeTotals ComputeTradeTotals(const std::vector<TradeLine>& lines, bool vat, const std::string& typeVat,
                               double headerDiscount);

// "0", the year and month of the due date, the type digit, the party code.
std::string TradeBillingKey(const std::string& dueDate, const std::string& digit, const std::string& code);

class TradeWriter {
public:
    TradeWriter(Db& db, const std::string& headerTable, const std::string& lineTable, TradeKind kind,
                std::string typeVat);
    const TradeKind& kind() const { return m_kind; }
    std::string number(int running) const { return m_kind.head + Pad(running, 6); }
    void write(const std::string& number, int day, const Party& party, const Staff& staff,
               const std::string& reference, const std::vector<TradeLine>& lines);

private:
    TradeKind m_kind;
    std::string m_typeVat;
    Insert m_header, m_line;
};
