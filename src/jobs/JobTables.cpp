#include "jobs/JobTables.h"

namespace jobs {

JobTables JobTables::Jobs()
{
    JobTables t;
    t.m_header = QStringLiteral("service");
    t.m_lines = QStringLiteral("service1");
    t.m_key = QStringLiteral("SERV_NO");
    t.m_hasJobSheet = true;
    t.m_checksStock = true;
    t.m_linesMoveStock = true;
    t.m_linesWriteCommission = true;
    t.m_linesWriteLastDiscount = true;
    t.m_walkInGetsCustomerRow = true;
    return t;
}

JobTables JobTables::Quotations()
{
    // A quotation never moves stock: its lines keep the part's stock mark
    // but are neither checked nor counted.
    JobTables t;
    t.m_header = QStringLiteral("quo_serv");
    t.m_lines = QStringLiteral("quo_serv1");
    t.m_key = QStringLiteral("SERV_NO");
    t.m_keepsInspection = true;
    return t;
}

JobTables JobTables::Purchases()
{
    // Purchase lines (posted 4) add to stock; the purchase engine checks
    // and writes them.
    JobTables t;
    t.m_header = QStringLiteral("order0");
    t.m_lines = QStringLiteral("order1");
    t.m_key = QStringLiteral("INV_NO");
    t.m_checksStock = true;
    t.m_linesMoveStock = true;
    return t;
}

} // namespace jobs
