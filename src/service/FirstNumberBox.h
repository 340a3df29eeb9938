#pragma once
#include <QString>
#include <optional>

// Asks the first running number of a head that has none yet in an input box
// offering "000001": the answer as typed, or nothing when cancelled. The job
// and quotation screens answer the numbering's question with it.
std::optional<QString> AskFirstNumberInBox(const QString& head);
