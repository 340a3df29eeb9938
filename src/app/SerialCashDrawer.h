#pragma once
#include "common/CashDrawer.h"

// The cash drawer on a real serial port: 9600 baud, 8 data bits, no parity,
// 1 stop bit, XON/XOFF; the port is open only while the byte "0" is sent.
//
// COM1 to COM8 name the host's serial devices. On Linux COMn is
// /dev/ttyS(n-1) unless the workstation says otherwise, for example for a
// USB adapter:
//   - the environment variable BENCHKEEP_COMn (BENCHKEEP_COM3=/dev/ttyUSB0), or
//   - a line "COMn=/dev/ttyUSB0" in com_ports.txt in the program's working
//     folder (beside app_path.txt).
// On Windows COMn is the port of that name.
class SerialCashDrawer : public CashDrawer {
public:
    bool open(const QString& port, QString* problem = nullptr) override;

    // The device COMn stands for on this workstation.
    static QString DeviceFor(int comNumber);
};
