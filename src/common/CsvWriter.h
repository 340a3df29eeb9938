#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

// Spreadsheet files (RFC 4180 CSV) in the shop's single-byte Thai code page
// (Windows-874), as the clerk's spreadsheet program opens them.
//
//   csv::Writer w;
//   w.line("<Norva BENCHKEEP 7.0>");            // a line written as it is
//   w.record({"AB021", "01/02/2545", 2.5});     // every cell quoted
//   const csv::Encoded file = csv::ToCp874(w.text());
//
// Every cell is written between double quotes (its own quotes doubled), so
// a comma, quote or line break inside it stays in the cell and every record
// has its columns whatever the reader's locale. A text beginning with '=',
// '+', '-' or '@' gets a leading apostrophe so a spreadsheet shows it
// instead of running it as a formula; a number (a negative one too) is
// written as its shortest decimal, with a point and never an exponent.
// Lines end in CR LF.
namespace csv {

// One cell: a number type (int, double, ...) is a number, anything else text.
QString Cell(const QVariant& value);

// A record may also be written a cell at a time:
//   w.textCell(name); w.numberCell(qty); w.endRecord();
class Writer {
public:
    void line(const QString& text);            // written as it is, then CR LF
    void record(const QVariantList& cells);    // cells joined by commas, then CR LF
    void textCell(QStringView text);
    void numberCell(double value);
    void endRecord();
    const QString& text() const { return m_text; }

private:
    void separate();
    QString m_text;
    bool m_inRecord = false;
};

struct Encoded {
    QByteArray bytes;
    QString unencodable; // each character the code page lacks, once, in order of first use
};

// Windows-874 bytes of `text`; a character the code page lacks becomes '?'.
Encoded ToCp874(const QString& text);
// Adds the Windows-874 bytes of `text` to `to`.
void AppendCp874(QStringView text, Encoded& to);

// The Writer's lines and records written straight into Windows-874 bytes,
// without the text of the whole file: the same bytes as ToCp874(Writer::text()).
class Cp874Writer {
public:
    void line(QStringView text);
    void record(const QVariantList& cells);
    void textCell(QStringView text);
    void numberCell(double value);
    void endRecord();
    const Encoded& encoded() const { return m_encoded; }

private:
    void separate();
    Encoded m_encoded;
    bool m_inRecord = false;
};

} // namespace csv
