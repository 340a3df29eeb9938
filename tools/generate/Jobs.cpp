/*
 * Writes one service job or repair quotation as a header row and its line rows, through two
 * prepared inserts: one on the named table and one on that name with "1" appended. write binds
 * each line's values and collects its quantity, price, discount and tax rate for ComputeJobTotals.
 * It then fills the header from those totals, the customer, the technician and a billing key. Line
 * rows are stepped before the header, and each row's values must follow the column lists built
 * here, since Insert checks their count and types.
 */
#include "Jobs.h"
#include "jobs/BillingKey.h"
#include "jobs/JobTotals.h"

// These column names fix the order of the << chains in write, so adding or moving a column means
// changing both together.
JobWriter::JobWriter(Db& db, const std::string& table, std::string ofNo, std::string typeVat)
    : m_ofNo(std::move(ofNo)), m_typeVat(std::move(typeVat)),
      m_header(db, table,
               {"SERV_NO", "PBILL", "OF_NO", "SERV_DATE", "CUST_NO", "CUST_NAME", "CUST_CRE", "DISCOUNT", "SDISC",
                "TAX", "STAX", "TYPE", "BRAND", "MODEL", "COLOR", "SER_NO1", "SER_NO2", "STATUS", "DAMAGE",
                "MAKER_NO", "MAKER_NAME", "MAKER_PERC", "FOR_MAKER", "EVAL_DATE", "FINI_DATE", "RECV_DATE",
                "DUE_DATE", "NEXT_DATE", "NEXT_TIME", "NEXT_SERV", "SUM", "TOTAL", "PROCESS", "REM", "FG_OK",
                "SPR_NO", "TYPE_BUSINESS", "RECIEVE_NO", "LOCATE", "REM2", "FP", "F_OK", "WARN_TERM", "WARN_DATE",
                "EARNEST", "SERVICE", "SPART"}),
      m_line(db, table + "1",
             {"SERV_NO", "QTY", "SPR_NO", "DESCRIP", "U_NAME", "WARN_TERM", "WARN_DATE", "P_PERU", "DISC", "SUM",
              "TAX_RATE", "CUT_STOCK", "STK_POST"})
{
}

void JobWriter::write(const JobDocument& d)
{
    QList<JobLineFigures> figures;
    for (const JobLine& l : d.lines) {
        const Part& p = *l.part;
        // WARN_TERM and WARN_DATE stay blank, and STK_POST is 1 for a stocked part and 0
        // otherwise; every line's part must be set.
        m_line << d.number << l.qty << p.code << p.name << p.unit << "" << "" << l.price << l.discount
               << LineAmount(l.qty, l.price, l.discount) << l.taxRate << p.cut << (p.stocked() ? 1.0 : 0.0);
        m_line.row();
        figures.append({l.qty, l.price, l.discount, l.taxRate});
    }
    // Only the figures collected above feed the totals, so the header's sum, tax and total match
    // the rows just written.
    const JobTotalsResult t = ComputeJobTotals(figures, d.vat, QString::fromStdString(m_typeVat), d.discount);
    const Party& c = *d.customer;
    const Technician& tech = *d.technician;
    const std::string billingKey =
        JobBillingKey(QString::fromStdString(d.recvDate), QString::fromStdString(d.number),
                      QString::fromStdString(c.code))
            .toStdString();
    // DISCOUNT carries the document discount only on flat-rate jobs, SDISC takes the last line's
    // discount (0 when there are no lines), and customer and technician must both be set before
    // write.
    m_header << d.number << billingKey << m_ofNo << DateText(d.day) << c.code << c.name << c.terms
             << (d.vat ? 0.0 : d.discount) << (d.lines.empty() ? 0.0 : d.lines.back().discount) << t.vatRate
             << t.vat << d.type << d.brand << d.model << d.colour << d.serial1 << d.serial2 << d.status << d.damage
             << tech.code << tech.name << tech.percent << TechnicianCommission(tech.percent, t.sum) << d.evalDate
             << d.finiDate << d.recvDate << d.dueDate << d.nextDate << d.nextTime << d.nextServ << t.sum << t.total
             << d.process << d.rem << d.fgOk << "0" << "0" << "" << "" << d.rem2 << "" << "" << "" << "" << 0.0
             << 0.0 << 0.0;
    m_header.row();
}
