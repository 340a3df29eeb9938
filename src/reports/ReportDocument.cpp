/*
 * Turns each declared report into a document-registry definition: options derived from its
 * criteria, and a build that fills defaults, normalizes and checks the criteria, runs the report
 * and hands the rows to a page source laid out by the declaration. FindReport and
 * RegisterDocuments walk the same four report lists in the same order. Registration happens once
 * per process through a function-local static. A db::Error raised while building is logged and
 * returned as the build's problem instead of propagating.
 */
#include "reports/ReportDocument.h"
#include "reports/HistorySearches.h"
#include "reports/AppointmentAndStockReports.h"
#include "reports/JobReports.h"
#include "reports/PartsPeriodReports.h"
#include "reports/ReportRun.h"
#include "ui/Failures.h"

namespace reports {

namespace {
// Gives one option per criterion flag, plus a second one for the closing flag of a date range or
// the year of a month, and one NAME option when the report has a one-pick. A choice's placeholder
// is its values joined by '|', and a month's pair is MM then YYYY. Only paired options follow
// `required`: a required month gives two required options, while a required choice or text gives a
// non-required option because `pair` is false.
QList<documents::Option> optionsOf(const ReportSpec& spec)
{
    QList<documents::Option> options;
    for (const ReportCriterion& c : spec.criteria) {
        const QString second = c.kind == ReportCriterion::Kind::Month ? QStringLiteral("YYYY") : c.placeholder;
        const bool pair = c.kind == ReportCriterion::Kind::DateRange || c.kind == ReportCriterion::Kind::Month;
        const QString placeholder = c.kind == ReportCriterion::Kind::Choice ? c.values.join(QLatin1Char('|'))
            : c.kind == ReportCriterion::Kind::Month                        ? QStringLiteral("MM")
                                                                            : c.placeholder;
        options.append({c.flag, placeholder, pair && c.required, QStringLiteral("ระบุ %1 %2").arg(c.flag, placeholder)});
        if (pair)
            options.append({c.secondFlag, second, c.required, QStringLiteral("ระบุ %1 %2").arg(c.secondFlag, second)});
    }
    // The one-pick name is never required and carries no help text.
    if (spec.onePick)
        options.append({spec.onePick->flag, QStringLiteral("NAME"), false, {}});
    return options;
}
// A report's pages, laid out one at a time from the rows it keeps.
class ResultPages : public print::PageSource {
public:
    // m_result is declared before m_pages, so it is set before m_pages asks for its rows' reader.
    // Because the page source owns the Result, the rows outlive every reader that m_pages makes.
    ResultPages(print::Report layout, std::unique_ptr<Result> result)
        : m_result(std::move(result))
        , m_pages(std::move(layout), m_result->rows.reader())
    {
    }
    QString title() const override { return m_pages.title(); }
    QSizeF paper() const override { return m_pages.paper(); }
    void restart() override { m_pages.restart(); }
    bool next(print::Page& page) override { return m_pages.next(page); }

private:
    std::unique_ptr<Result> m_result;
    print::ReportPages m_pages;
};

} // namespace

// Criteria missing a flag whose criterion has initialFrom get the value at the index that
// initialFrom reads from the database; given values always win. Then the criteria are normalized
// and checked, and a problem returns no pages with the message. A db::Error from initialFrom, Run
// or Category propagates to the caller; DocumentFor's build catches it.
documents::Built BuildDocument(const db::Connection& connection, const ReportSpec& spec, const Criteria& given)
{
    Criteria withShop = given;
    for (const ReportCriterion& c : spec.criteria)
        if (c.initialFrom && !withShop.contains(c.flag))
            withShop.insert(c.flag, c.values.value(c.initialFrom(connection)));
    const Criteria criteria = Normalized(spec, withShop);
    if (const QString problem = CheckCriteria(spec, criteria); !problem.isEmpty())
        return {std::nullopt, problem};
    auto result = std::make_unique<Result>(Run(connection, spec, criteria));
    // The context carries the sums that Run computed, so the layout can show totals without
    // summing again.
    const PrintContext context{connection, criteria, Category(connection), result->sums};
    documents::Built built;
    // Moving the unique_ptr leaves the Result at the same heap address, so the sums handed to the
    // layout through the context still belong to the live Result.
    built.pages = std::make_unique<ResultPages>(spec.layout(context), std::move(result));
    return built;
}

documents::Definition DocumentFor(const ReportSpec& spec)
{
    documents::Definition d;
    d.name = spec.documentName;
    d.caption = spec.documentCaption;
    d.key = {};
    d.options = optionsOf(spec);
    // The spec is captured by value, so the definition stays usable after the caller's ReportSpec
    // is gone.
    d.build = [spec](const db::Connection& connection, const documents::Request& request) -> documents::Built {
        try {
            return BuildDocument(connection, spec, request.options);
        } catch (const db::Error& e) {
            // A read failure becomes the build's problem text, logged, with no pages.
            return {std::nullopt, failures::Logged(failures::ReadFailed, e)};
        }
    };
    return d;
}

// Searches the job, history, appointment-and-stock and parts-period lists in that order and
// returns the first spec with that document name. The pointer refers into the list that those
// functions return by reference.
const ReportSpec* FindReport(const QString& name)
{
    for (const QList<ReportSpec>* list : {&JobReports(), &HistoryReports(), &AppointmentAndStockReports(), &PartsPeriodDocuments()})
        for (const ReportSpec& s : *list)
            if (s.documentName == name)
                return &s;
    return nullptr;
}

void RegisterDocuments()
{
    // The static's initializer runs the registration loop once. Later calls only touch the flag,
    // so each definition is registered once even when several screens print.
    static const bool registered = [] {
        for (const QList<ReportSpec>* list : {&JobReports(), &HistoryReports(), &AppointmentAndStockReports(), &PartsPeriodDocuments()})
            for (const ReportSpec& s : *list)
                documents::Register(DocumentFor(s));
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace reports
