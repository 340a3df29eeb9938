#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// The cash drawer on a serial port. `port` is the COM_PORT setting: "1" to
// "8" for COM1 to COM8; "0", empty or anything else means no drawer.
class CashDrawer {
public:
    virtual ~CashDrawer() = default;
    // Sends the opening byte. Returns false (and never blocks) when the port
    // cannot be opened; `problem` then says why, for a quiet status note.
    virtual bool open(const QString& port, QString* problem = nullptr) = 0;
};

// The drawer in force (never null once installed; null before).
CashDrawer* Drawer();
// Installs `drawer` (not owned) and returns the previous one.
CashDrawer* SetDrawer(CashDrawer* drawer);

// The COM_PORT setting as a port number: 1 to 8, or 0 for no drawer (also
// when it is empty or not a number).
int ComPortNumber(const QString& port);

// Opens the drawer for the COM_PORT setting `port` (the cash-drawer window
// and the job screen's return both call this). A port that cannot be used
// never stops the caller: the problem goes quietly to the note sink, which
// the main window shows in its status bar.
void OpenCashDrawer(const QString& port);
using DrawerNoteSink = std::function<void(const QString& note)>;
// Installs the sink and returns the previous one.
DrawerNoteSink SetDrawerNoteSink(DrawerNoteSink sink);
