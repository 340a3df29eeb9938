#pragma once
#include "documents/DocumentRegistry.h"
#include "documents/JobRecord.h"
#include "print/Report.h"

#include <optional>

// The intake receipt ("ใบรับซ่อม"): proof for the customer that the item was
// handed over, in one of five layouts chosen by sevrsys.PAPER.
namespace documents {

enum class IntakeLayout { TrIn1, TrIn2, TrIn3, TrIn4, TrIn5 };

// The layout of a PAPER value: 1 TrIn1, 2 TrIn2, 3 TrIn4, 4 TrIn3 (3 and 4
// are crossed), 5 TrIn5; nothing for any other value.
std::optional<IntakeLayout> IntakeLayoutOfPaper(int paper);
QString IntakeLayoutName(IntakeLayout layout);

// The message when the settings' PAPER is none of 1 to 5.
QString NoIntakeLayout(int paper);

// Top and left margins from PRN_TOP and PRN_LEFT; the bottom margin is the
// layout's base (12.5 mm full page, 22 mm half page) less PRN_TOP, never
// below zero.
print::Margins IntakeMargins(const print::Row& settings, IntakeLayout layout);

// The receipt of `job` in `layout`, with the settings, shop, customer and
// pictures as `job` carries them.
print::Document IntakeReceipt(const JobRecord& job, IntakeLayout layout);

// "intake-receipt": key the job number, --layout the PAPER value.
Definition IntakeReceiptDefinition();

} // namespace documents
