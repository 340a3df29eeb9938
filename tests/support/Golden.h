#pragma once
#include "print/Document.h"

#include <QString>
#include <source_location>

// Golden files: a document's page dump (print/PageDump.h) checked in under
// tests/<folder>/golden/ and compared with what the layout builds now.
//
//   ExpectMatchesGolden(document, "tests/labels/golden/label-sheet.txt");
//
// The path is relative to the source tree. On a difference the test fails
// with the first differing lines in unified form (- golden, + now). With
// BENCHKEEP_UPDATE_GOLDEN=1 in the environment the file is written instead
// (and made when it is missing); review the change with git diff.
void ExpectMatchesGolden(const print::Document& document, const QString& path,
                         std::source_location where = std::source_location::current());

// The first differing lines of two texts in unified form: a hunk header
// "@@ -a,n +b,m @@", up to `context` equal lines before, the golden lines
// with "-", the new ones with "+", at most `maxLines` of each. Empty when
// the texts are equal.
QString FirstDifference(const QString& golden, const QString& actual, int context = 3, int maxLines = 8);
