/*
 * Holds the installed cash drawer and note sink, and opens the drawer for a COM_PORT setting; when
 * the port number is out of range or no drawer is installed, nothing happens.
 */
#include "common/CashDrawer.h"

namespace {
CashDrawer* current = nullptr;
DrawerNoteSink noteSink;
} // namespace

CashDrawer* Drawer() { return current; }

CashDrawer* SetDrawer(CashDrawer* drawer)
{
    CashDrawer* previous = current;
    current = drawer;
    return previous;
}

int ComPortNumber(const QString& port)
{
    bool numeric = false;
    const int n = port.trimmed().toInt(&numeric);
    // Trimmed "3" gives 3, while "9", "abc" and "" give 0.
    return numeric && n >= 1 && n <= 8 ? n : 0;
}

void OpenCashDrawer(const QString& port)
{
    if (ComPortNumber(port) == 0 || !current)
        return;
    QString problem;
    // A failed open goes to the note sink, and if no sink is installed it is dropped.
    if (!current->open(port, &problem) && noteSink)
        noteSink(problem);
}

DrawerNoteSink SetDrawerNoteSink(DrawerNoteSink sink)
{
    DrawerNoteSink previous = std::move(noteSink);
    noteSink = std::move(sink);
    return previous;
}
