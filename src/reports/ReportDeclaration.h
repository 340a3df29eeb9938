#pragma once
#include "data/Database.h"
#include "print/Report.h"
#include "reports/ReportRows.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class ReportScreen;

// ===========================================================================
// What one report window declares. Most reports have one shape: criteria
// (a date range or a month, a choice, sometimes a text), a process command,
// a grid, sums in a totals bar, a command that previews the printed list,
// and a close command. A ReportSpec declares the parts that differ; the
// ReportScreen (ReportScreen.h) carries the behaviour they share, and
// reports::DocumentFor (ReportDocument.h) turns the same declaration into a
// document of the registry, so the window's print command, `benchkeep --pdf
// OUT NAME --from ... --to ...` and the tests print the same pages.
//
// The criteria are kept as the document's options, by flag ("--from" ->
// "01/02/2545"): the window fills them from its boxes, the command line from
// its arguments, and the statement reads them the same way in both.
//
//   ReportSpec s;
//   s.screenName = "TfMaster3";
//   s.caption = " การดำเนินการซ่อม";
//   s.criteria = {DateRangeCriterion(...), {ReportCriterion::Kind::Choice, "--state", "สถานะ", ...}};
//   s.statement = [](const Criteria& c) { return Statement{"select ... where " + YmdSql("SERV_DATE")
//                                                          + " between :from and :to ...", {...}}; };
//   s.columns = {{"เลขที่", "SERV_NO", 90}, {"จำนวนเงิน", "TOTAL", 100, "##,###,##0.00"}};
//   s.sums = {{"TOTAL", "รวมเป็นเงิน", "##,###,##0.00"}};
//   s.documentName = "progress-report";
//   s.layout = [](const PrintContext& p) { return print::Report{...}; };
//
// A report without a grid leaves `columns` empty (the window then shows its
// criteria, totals and commands only); a window with pages of its own (a
// two-page search) adds them in `extend`, which runs once the shared parts
// stand, and reaches the shared parts through ReportScreen's accessors.
// ===========================================================================

namespace reports {

// The chosen criteria by option flag; an option not chosen is absent.
using Criteria = QMap<QString, QString>;

// One criterion of the window, in the order they stand.
struct ReportCriterion {
    enum class Kind {
        DateRange, // two date boxes: `flag` is the first ("--from"), `secondFlag` the second ("--to")
        Choice,    // a row of round buttons; `choices` are their captions, `values` the options' values
        Month,     // a month list "01".."12" (`flag`) and a Buddhist year list (`secondFlag`), both typable
        Text       // a text box
    };
    Kind kind = Kind::Choice;
    QString flag;
    QString caption;           // the label or the frame's title
    QString secondFlag;        // DateRange, Month
    QString secondCaption;     // DateRange: "ถึงวันที่"; Month: "พ.ศ."
    QStringList choices;       // Choice
    QStringList values;        // Choice: the option value of each choice, same order
    int initialChoice = 0;     // Choice: chosen at the first activation
    // A change of this criterion runs the query again (once reprocessing
    // has started, see ReportSpec::Rerun).
    bool rerunsOnChange = false;
    // DateRange: the first box's caption by the shop's category
    // ("0", "1", "2"); the fixed `caption` for any other category.
    QMap<QString, QString> captionByCategory;
    // The command-line placeholder of the option(s), for --help.
    QString placeholder = QStringLiteral("TEXT");
    bool required = true;      // DateRange and Month: the command line must give them
    int firstYear = 2539;      // Month: the year list runs from this Buddhist year to next year
    // Stands at the start of a new row of criteria, so a window with many
    // criteria still fits a 1024-pixel screen.
    bool startsRow = false;
    // Choice: the initial choice is taken again on every activation of the
    // window, not only the first.
    bool resetOnActivation = false;
    // Choice: the choice taken at the first activation (and by the command
    // line when the option is not given) read from the shop's data, instead
    // of `initialChoice`. Throws db::Error.
    std::function<int(const db::Connection&)> initialFrom;
    // Choice: set by the program; the clerk cannot change it.
    bool fixed = false;
    // DateRange: both boxes open on today, not on the first and last day of
    // the current month.
    bool opensOnToday = false;
};

// Date range criterion of the job reports: --from and --to.
ReportCriterion DateRangeCriterion(const QString& fromCaption, const QString& toCaption,
                                   const QMap<QString, QString>& fromCaptionByCategory = {});
// A choice whose change runs the query again.
ReportCriterion RerunningChoice(const QString& flag, const QString& caption, const QStringList& choices,
                                const QStringList& values, int initialChoice = 0);
// A month and Buddhist year (--month, --year) whose change runs the query again.
ReportCriterion RerunningMonth(const QString& monthCaption, const QString& yearCaption);

// "All" or "only one" of a list of names read from the data (the customer,
// technician and product-type reports). With "one" chosen the window shows
// a panel with the names and puts the chosen one into `flag`; "one" may only
// be chosen after an "all" run that found rows.
struct OnePick {
    QString flag = QStringLiteral("--name");
    QString caption = QStringLiteral("แสดง");
    QString allCaption = QStringLiteral("0. ทั้งหมด");
    QString oneCaption = QStringLiteral("1. เฉพาะราย");
    QString listCaption;       // over the list of names
    QString refusedMessage;    // "one" chosen before an "all" run that found rows
    // The names offered after an "all" run, in order, each once.
    std::function<QStringList(const db::Connection&, const Criteria&)> names;
    // When the "all" run reads every row `names` would (the same range, no
    // filter of its own): the field whose names these are. The window then
    // takes them from the run's rows (ReportRows::distinct) instead of
    // reading the range again.
    QString namesField;
};

struct ReportColumn {
    QString caption;
    QString field;             // the row's value (upper case)
    int width = 100;           // pixels
    QString mask;              // a number mask ("###,###,##0.00"); empty: the text as it is
    Qt::Alignment align = Qt::AlignLeft;
};

// A sum over the rows, exact in 1/10000 baht: each row's value is added as
// it is shown, rounded once to the satang (money::ShownUnits).
struct ReportSum {
    ReportSum(QString field_, QString caption_ = {}, QString mask_ = QStringLiteral("##,###,##0.00"), bool shown_ = true,
              QString maskBeforeRun_ = {})
        : field(std::move(field_)), caption(std::move(caption_)), mask(std::move(mask_)), shown(shown_),
          maskBeforeRun(std::move(maskBeforeRun_))
    {
    }

    QString field;
    QString caption;           // in the totals bar
    QString mask = QStringLiteral("##,###,##0.00");
    bool shown = true;         // in the totals bar (a sum may serve the printed list only)
    QString maskBeforeRun;     // the bar's zero before the first run, when it differs from `mask`
    // Shown in the totals bar only for these criteria (with its caption);
    // unset: always.
    std::function<bool(const Criteria&)> shownFor;
};

// A statement with its named parameters.
struct Statement {
    QString sql;
    QVariantMap params;
};

// What a printed list is built from.
struct PrintContext {
    const db::Connection& connection;
    const Criteria& criteria;
    QString category;                  // sevrsys.CATAGORY, read afresh
    QHash<QString, qint64> sums;       // every ReportSum's total by field
};

struct ReportSpec {
    QString screenName;        // window class name ("TfMaster3")
    QString caption;           // window caption
    QList<ReportCriterion> criteria;
    std::optional<OnePick> onePick;
    QString note;              // a line of text under the criteria; empty for none

    QString processCaption = QStringLiteral("&ประมวลผล");
    QString printCaption = QStringLiteral("&รายงาน");
    QString closeCaption = QStringLiteral("เ&ลิก");

    // When a criterion marked rerunsOnChange (or the one-pick) runs the
    // query again: from the window's first activation, or only once the
    // clerk has processed once.
    enum class Rerun { FromFirstActivation, FromFirstProcessing };
    Rerun rerun = Rerun::FromFirstActivation;
    // The print command stays disabled until the first processing.
    bool printAfterProcessing = false;
    // The window has a process command; without one it lists nothing and
    // its print command runs the query itself.
    bool processCommand = true;

    // The query of the chosen criteria. Dates are compared through YmdSql()
    // so the statement reads a range of an index.
    std::function<Statement(const Criteria&)> statement;
    // Fields computed from the row's stored ones (descriptions, differences).
    // It computes the same fields for every row, and is run only for the
    // rows shown, printed or summed by a derived field (ReportRows).
    std::function<void(print::Row&)> derive;
    // The same fields computed from the stored cells as the rows are read
    // (for reports of many rows whose derived fields are all summed or
    // exported); when given, it is used instead of `derive`.
    ReportRows::CellDerive deriveCells;
    QList<ReportColumn> columns; // the grid; empty for a window without one
    QList<ReportSum> sums;
    // Sums the rows cannot give alone (a figure of documents without rows,
    // a difference of two sums), set once the rows' sums are added.
    // Throws db::Error.
    std::function<void(const db::Connection&, const Criteria&, QHash<QString, qint64>&)> completeSums;
    // A click on a grid row: the message to show, or empty for none.
    std::function<QString(const print::Row&)> rowMessage;

    // The printed list.
    QString documentName;      // in the document registry ("progress-report")
    QString documentCaption;   // the clerk's name for it, for --help
    std::function<print::Report(const PrintContext&)> layout;

    // Window-specific additions, run once the shared parts are built.
    std::function<void(ReportScreen&)> extend;

    // A grid read a page at a time by key as it scrolls: up to `limit` rows
    // of the criteria after the row `after` (from the first when null), in
    // an order the statement fixes. When set it replaces `statement`: the
    // window reads the first page, the printed list every page in turn.
    std::function<Statement(const Criteria&, const print::Row* after, int limit)> pageStatement;
    // The shared parts make the first page of a stack of pages (no tabs);
    // `extend` adds the others through ReportScreen::pages().
    bool stackedPages = false;

    int placeLeft = 1, placeTop = 1;

    const ReportCriterion* criterion(const QString& flag) const
    {
        for (const ReportCriterion& c : criteria)
            if (c.flag == flag || c.secondFlag == flag)
                return &c;
        return nullptr;
    }
};

// A report window's declaration, begun with its class name and caption.
inline ReportSpec NewReport(const QString& screenName, const QString& caption)
{
    ReportSpec s;
    s.screenName = screenName;
    s.caption = caption;
    return s;
}

} // namespace reports
