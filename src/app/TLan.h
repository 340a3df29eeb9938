#pragma once
#include "ui/ScreenWindow.h"

// How to share one data folder between several workstations on a LAN.
class TLan : public ScreenWindow {
    Q_OBJECT
public:
    explicit TLan(QWidget* parent = nullptr);
    static const QString Caption;
    static QString InstructionsText();

protected:
    void firstActivation() override;
};
