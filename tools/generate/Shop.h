#pragma once
// What the generator keeps of the shop while it writes it: the settings it
// numbers and taxes by, and the register rows the documents name.
#include <string>

struct ShopSettings {
    std::string ofNo;          // shopsys.OF_NO, written into every job
    std::string jobPrefix[2];  // sevrsys.PREFIX1 (flat-rate), PREFIX2 (VAT)
    std::string tradePrefix[4]; // shopsys.PREFIX1 to PREFIX4, by document kind
    bool haveVat = false;      // shopsys.HAVE_VAT "1": trade documents of the VAT kinds
    std::string typeVat;       // "0" prices exclude VAT, "1" include it
};

struct Part {
    std::string code, name, unit, cut, brand, model, warnTerm;
    double cost = 0, price = 0, taxRate = 0, reorder = 0;
    bool stocked() const { return cut == "1"; }
};

// A customer or a supplier as a document copies it.
struct Party {
    std::string code, name, terms;
    double discount = 0;
};

struct Technician {
    std::string code, name;
    double percent = 0;
};

struct Staff {
    std::string code, name;
};

std::string Pad(long long value, int width);

// Days since 1 Jan 2007 to a Buddhist-era date text dd/mm/yyyy.
std::string DateText(int day);
// Months since January 2007 of a day.
int MonthOf(int day);
// The due date of `terms` from a date text, and the end of a warranty term,
// as the screens compute them.
std::string DueDate(const std::string& date, const std::string& terms);
std::string WarrantyEnd(const std::string& date, const std::string& term);

inline const std::string BlankDate = "  /  /    ";
