#pragma once
#include <QString>
#include <QStringList>

// Text read back from a PDF with pdftotext, one entry per page, normalised
// for comparison: TLWG tone-mark and vowel variants (U+F700-U+F71A) become
// the standard Thai characters, a tone mark put before its vowel moves after
// it, a "ํ" + "า" pair becomes "ำ", and every run
// of blanks and line breaks becomes one blank.
QStringList PdfPagesText(const QString& pdfPath);
QString NormalizeThaiPdfText(const QString& text);
// The same with all blanks removed (the PDF puts blanks where it likes).
QString WithoutBlanks(const QString& text);
