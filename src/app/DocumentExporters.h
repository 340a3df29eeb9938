#pragma once

// Registers every document the command line can write as PDF or dump as
// text (benchkeep --pdf OUT.pdf NAME ..., benchkeep --dump NAME ...). A new
// document adds one line in
// DocumentExporters.cpp.
void RegisterDocumentExporters();
