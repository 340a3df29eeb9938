#pragma once
#include <QByteArray>
#include <QString>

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
