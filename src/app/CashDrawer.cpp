/*
 * Keeps one process-wide drawer pointer, which SetDrawer swaps and Drawer reads.
 */
#include "CashDrawer.h"

namespace {
CashDrawer* current = nullptr;
}

CashDrawer* Drawer() { return current; }

CashDrawer* SetDrawer(CashDrawer* drawer)
{
    CashDrawer* previous = current;
    current = drawer;
    return previous;
}
