#pragma once
#include <cstddef>
#include <deque>
#include <vector>

// The quantity on hand of every part as the documents are written in date
// order: the base quantity, plus purchases, less sales and job lines. A part
// is never given out beyond what is on hand, as the screens refuse it; a part
// that runs low is queued for the next purchases, as a shop reorders it.
class StockLedger {
public:
    void addPart(double base, double reorder);
    double onHand(int part) const { return m_onHand[std::size_t(part)]; }
    // Takes up to `wanted` (whole units) and returns what was taken.
    double take(int part, double wanted);
    void receive(int part, double qty);
    // The next part waiting to be bought again, or -1.
    int nextLow();

private:
    std::vector<double> m_onHand, m_reorder;
    std::vector<bool> m_queued;
    std::deque<int> m_low;
};
