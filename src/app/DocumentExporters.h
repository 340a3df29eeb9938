#pragma once

// Registers every document the command line can write as PDF
// (benchkeep --pdf OUT.pdf NAME ...). A new document adds one line in
// DocumentExporters.cpp.
void RegisterDocumentExporters();
