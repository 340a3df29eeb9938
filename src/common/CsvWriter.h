#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

// Spreadsheet files (RFC 4180 CSV) in the shop's single-byte Thai code page
// (Windows-874), as the clerk's spreadsheet program opens them.
//
//   csv::Writer w;
//   w.line("<Norva BENCHKEEP 7.0>");            // a line written as it is
//   w.record({"AB021", "01/02/2545", 2.5});     // texts quoted, numbers bare
//   const csv::Encoded file = csv::ToCp874(w.text());
//
// A text cell is always quoted (its quotes doubled), so a comma, quote or
// line break inside it stays in the cell. A text beginning with '=', '+',
// '-' or '@' gets a leading apostrophe so a spreadsheet shows it instead of
// running it as a formula; numbers (negative ones too) stay numbers, written
// with every digit they hold. Lines end in CR LF.
namespace csv {

// One cell: a number type (int, double, ...) is a number, anything else text.
QString Cell(const QVariant& value);

class Writer {
public:
    void line(const QString& text);            // written as it is, then CR LF
    void record(const QVariantList& cells);    // cells joined by commas, then CR LF
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

struct Encoded {
    QByteArray bytes;
    QString unencodable; // each character the code page lacks, once, in order of first use
};

// Windows-874 bytes of `text`; a character the code page lacks becomes '?'.
Encoded ToCp874(const QString& text);

} // namespace csv
