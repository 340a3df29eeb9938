#pragma once
#include <QWidget>

// How to share one data folder between several workstations on a LAN.
class TLan : public QWidget {
    Q_OBJECT
public:
    explicit TLan(QWidget* parent = nullptr);
    static const QString Caption;
    static QString InstructionsText();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_placed = false;
};
