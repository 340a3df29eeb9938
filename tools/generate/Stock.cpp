/*
 * Keeps an on-hand quantity, a reorder level and a queued flag per part, indexed in addPart order,
 * plus a first-in-first-out queue of parts that ran low.
 */
#include "Stock.h"

#include <algorithm>

void StockLedger::addPart(double base, double reorder)
{
    m_onHand.push_back(base);
    m_reorder.push_back(reorder);
    m_queued.push_back(false);
}

double StockLedger::take(int part, double wanted)
{
    const size_t i = size_t(part);
    // With 3 on hand and 5 wanted, 3 is taken; a negative balance gives nothing.
    const double taken = std::min(wanted, std::max(0.0, m_onHand[i]));
    m_onHand[i] -= taken;
    if (!m_queued[i] && m_onHand[i] <= m_reorder[i] + 2) {
        m_queued[i] = true;
        m_low.push_back(part);
    }
    return taken;
}

void StockLedger::receive(int part, double qty) { m_onHand[size_t(part)] += qty; }

int StockLedger::nextLow()
{
    if (m_low.empty())
        return -1;
    const int part = m_low.front();
    m_low.pop_front();
    // Clearing the flag lets a later take queue the part again.
    m_queued[size_t(part)] = false;
    return part;
}
