#pragma once
#include "reports/PartsPeriodReports.h"
#include "reports/ReportRows.h"

// The spreadsheet file of a parts period report's lines: the program's
// banner, the report's name and a blank line, the column titles (parts
// usage), one record a line, and two lines of one space; CSV in the Thai
// code page (common/CsvWriter.h).
namespace reports {

// The proposed file name in the data folder ("Report_Buy.csv", "Report_Use.csv").
QString PartsExportFileName(PartsSource source);
// The file's text, before encoding.
QString PartsExportText(PartsSource source, const ReportRows& rows);

struct ExportWritten {
    QString error;       // why the file could not be written; empty when it was
    QString unencodable; // characters written as '?' (the code page lacks them)
};
// Writes the file at `path` whole or not at all (it replaces a file there
// only once every byte is written).
ExportWritten WritePartsExport(const QString& path, PartsSource source, const ReportRows& rows);

// The messages of the export.
QString ExportDoneMessage(const QString& path);
QString UnencodableMessage(const QString& characters);
QString ExportFailedMessage(const QString& path, const QString& cause);

} // namespace reports
