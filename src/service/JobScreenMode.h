#pragma once

// The modes the menu opens the job screens in, by the numbers the menu's
// commands give them. The repair quotation screen's modes (7 flat-rate, 8
// VAT) join this list when that screen is made.
enum class JobScreenMode {
    ByItem = 1,     // the jobs of one item number
    ByCustomer = 2, // the jobs of one customer
    ByDocument = 3, // every job of the tax system, by number
};
