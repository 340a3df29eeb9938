#pragma once
#include "reports/ReportDeclaration.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

// The program's `--pdf` command on a data folder, as a shop's script runs it.
struct PdfCommandRun {
    bool finished = false;
    int exitCode = -1;
    QString output; // standard output and error
};

inline PdfCommandRun RunPdfCommand(const QString& folder, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(BK_BENCHKEEP), QStringList{"--data-folder", folder, "--pdf"} + args);
    PdfCommandRun r;
    r.finished = p.waitForFinished(120000);
    r.exitCode = p.exitCode();
    r.output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return r;
}

// `benchkeep --pdf OUT.pdf` with no document lists what it prints: each
// declaration's document is named there.
inline void ExpectListedByTheCommandLine(const QString& folder, const QList<reports::ReportSpec>& declarations)
{
    const PdfCommandRun listing = RunPdfCommand(folder, {folder + QStringLiteral("listing.pdf")});
    ASSERT_TRUE(listing.finished);
    for (const reports::ReportSpec& s : declarations)
        EXPECT_TRUE(listing.output.contains(s.documentName)) << s.documentName.toStdString();
}
