/*
 * Reads a job's stored totals into SlipFigures and formats the amounts, rates, words, titles and
 * lines that the slips and the trade form print. Nothing is recomputed here.
 */
#include "documents/SlipFigures.h"
#include "common/Money.h"

#include "common/NumberText.h"

#include <algorithm>

namespace documents {

SlipFigures FiguresOf(const JobRecord& job)
{
    SlipFigures f;
    // The VAT-system flag comes from the settings row, while every amount comes from the job's
    // header row.
    f.vatSystem = JobRecord::number(job.settings, "F_PER1") > 0;
    f.sum = JobRecord::number(job.header, "SUM");
    f.discount = JobRecord::number(job.header, "DISCOUNT");
    f.vat = JobRecord::number(job.header, "STAX");
    f.total = JobRecord::number(job.header, "TOTAL");
    f.vatRate = JobRecord::number(job.header, "TAX");
    return f;
}

QString Amount(double value) { return money::FormatNumber(value, QStringLiteral("##,###,##0.00")); }

QString RateText(double rate) { return money::FormatNumber(rate, QStringLiteral("##.#")); }

QString AmountInWords(double total)
{
    // The total is formatted without digit grouping before BahtText converts it, so BahtText
    // receives plain digits such as "1234.50".
    return QLatin1Char('<') + BahtText(money::FormatNumber(total, QStringLiteral("########0.00"))) + QLatin1Char('>');
}

QString SlipTitle(const JobRecord& job, const SlipFigures& figures)
{
    return JobRecord::text(job.settings, figures.vatSystem ? "LINE3" : "LINE2");
}

QString TaxIdLine(const print::Row& shop)
{
    const QString id = JobRecord::text(shop, "OF_TAXID").trimmed();
    return id.isEmpty() ? QString() : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ") + id;
}

QString AppointmentLine(const print::Row& job)
{
    // A date box left empty may have stored its mask ("  /  /    ").
    const QString date = JobRecord::text(job, "NEXT_DATE").trimmed();
    if (!std::any_of(date.begin(), date.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    return QStringLiteral("*** นัดครั้งต่อไป วันที่ ") + date + QStringLiteral("  เวลา ") + JobRecord::text(job, "NEXT_TIME")
        + QStringLiteral("  เพื่อ ") + JobRecord::text(job, "NEXT_SERV");
}

QString FormattedDocumentNo(const QString& number)
{
    if (number.size() < 6)
        return number;
    // A number of six to eleven characters is split after its fourth and fifth characters:
    // "ABCDEF" gives "ABCD-E-F". Characters beyond the eleventh are dropped.
    return number.left(4) + QLatin1Char('-') + number.mid(4, 1) + QLatin1Char('-') + number.mid(5, 6);
}

} // namespace documents
