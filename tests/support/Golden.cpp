/*
 * Checks a print document's page dump against a golden text file in the source tree and reports a
 * failure at the caller's location. The report holds only the first differing stretch, as a
 * diff-style hunk. With BENCHKEEP_UPDATE_GOLDEN=1 set, the actual text is written to the golden
 * file instead, so the check always passes in that mode.
 */
#include "Golden.h"
#include "SourceTree.h"
#include "print/PageDump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <gtest/gtest.h>

namespace {
QStringList lines(const QString& text)
{
    QStringList list = text.split(QLatin1Char('\n'));
    // Dropping the single final empty piece makes a\nb\n and a\nb compare as the same two lines.
    if (!list.isEmpty() && list.last().isEmpty())
        list.removeLast(); // the final line break
    return list;
}

void fail(const std::source_location& where, const QString& message)
{
    // The failure is reported at the caller's source location, not at this file.
    ADD_FAILURE_AT(where.file_name(), int(where.line())) << message.toStdString();
}
} // namespace

// The common prefix and suffix are trimmed, and only what lies between them is shown. For example,
// golden a,b,c,d against actual a,x,c,d with context 1 gives first 1 and ends 2, so the result is
// @@ -1,2 +1,2 @@ followed by the lines space-a, -b and +x.
QString FirstDifference(const QString& golden, const QString& actual, int context, int maxLines)
{
    const QStringList a = lines(golden);
    const QStringList b = lines(actual);
    qsizetype first = 0;
    while (first < a.size() && first < b.size() && a.at(first) == b.at(first))
        ++first;
    // Identical texts give an empty string, which callers read as a match.
    if (first == a.size() && first == b.size())
        return {};
    // The differing stretch ends where the texts agree again to their ends.
    qsizetype endA = a.size(), endB = b.size();
    // The suffix scan stops at first, so it never overlaps the prefix; golden a against actual a,a
    // stops at once and shows one added line.
    while (endA > first && endB > first && a.at(endA - 1) == b.at(endB - 1)) {
        --endA;
        --endB;
    }
    const qsizetype from = qMax<qsizetype>(0, first - context);
    // Each side is capped at maxLines, and a count line names how many differing lines were cut.
    const qsizetype shownA = qMin<qsizetype>(endA - first, maxLines);
    const qsizetype shownB = qMin<qsizetype>(endB - first, maxLines);
    // The header's counts are 1-based and cover the context lines plus every differing line,
    // including any that were cut from the listing.
    QString out = QStringLiteral("@@ -%1,%2 +%3,%4 @@\n")
                      .arg(from + 1)
                      .arg(first - from + (endA - first))
                      .arg(from + 1)
                      .arg(first - from + (endB - first));
    for (qsizetype i = from; i < first; ++i)
        out += QLatin1Char(' ') + a.at(i) + QLatin1Char('\n');
    for (qsizetype i = first; i < first + shownA; ++i)
        out += QLatin1Char('-') + a.at(i) + QLatin1Char('\n');
    if (endA - first > shownA)
        out += QStringLiteral("-... %1 more\n").arg(endA - first - shownA);
    for (qsizetype i = first; i < first + shownB; ++i)
        out += QLatin1Char('+') + b.at(i) + QLatin1Char('\n');
    if (endB - first > shownB)
        out += QStringLiteral("+... %1 more\n").arg(endB - first - shownB);
    return out;
}

namespace {
void compareWithGolden(const QString& actual, const QString& path, const std::source_location& where)
{
    const QString file = SourceFile(path);
    QString golden;
    QString readProblem;
    QFile in(file);
    // Text mode converts line endings on read, so a golden file checked out with CRLF still
    // compares equal.
    const bool found = in.open(QIODevice::ReadOnly | QIODevice::Text);
    if (found)
        golden = QString::fromUtf8(in.readAll());
    else
        readProblem = in.errorString();
    in.close();
    if (qgetenv("BENCHKEEP_UPDATE_GOLDEN") == "1") {
        // In update mode an unchanged file is left alone, and a changed one is replaced through
        // QSaveFile's commit.
        if (found && golden == actual)
            return;
        // Parent folders are created so that a new golden path can be written.
        QDir().mkpath(QFileInfo(file).path());
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(actual.toUtf8()) < 0 || !out.commit()) {
            fail(where, QStringLiteral("cannot write golden file %1: %2").arg(file, out.errorString()));
            return;
        }
        std::fprintf(stderr, "golden file written: %s\n", qPrintable(path));
        return;
    }
    // A missing golden file fails, and the message names the variable that creates it.
    if (!found) {
        fail(where, QStringLiteral("cannot read golden file %1 (%2); BENCHKEEP_UPDATE_GOLDEN=1 makes it")
                        .arg(path, readProblem));
        return;
    }
    const QString diff = FirstDifference(golden, actual);
    if (!diff.isEmpty())
        fail(where, QStringLiteral("differs from golden file %1 (- golden, + now; BENCHKEEP_UPDATE_GOLDEN=1 "
                                   "rewrites it):\n%2")
                        .arg(path, diff));
}
} // namespace

void ExpectMatchesGolden(const print::Document& document, const QString& path, std::source_location where)
{
    compareWithGolden(print::PageDump(document), path, where);
}
