/*
 * Builds the cash-drawer window: one double-size button that calls OpenCashDrawer with the port in
 * m_comPort, which firstActivation fills from COM_PORT of sevrsys.
 */
#include "app/TPoke.h"
#include "common/CashDrawer.h"
#include "ui/Failures.h"

#include <QPushButton>
#include <QVBoxLayout>

const QString TPoke::Caption = QStringLiteral("Norva_CashDrawer");

TPoke::TPoke(QWidget* parent) : ScreenWindow(QStringLiteral("TPoke"), parent)
{
    setWindowTitle(Caption);
    m_open = new QPushButton(QStringLiteral("เปิดลิ้นชัก"), this);
    m_open->setObjectName(QStringLiteral("btnOpenDrawer"));
    m_open->setMinimumSize(260, 120);
    QFont big = m_open->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    m_open->setFont(big);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_open);
    // The lambda reads m_comPort at each click, not at connect time, so a click uses whatever port
    // firstActivation last stored. Before that, it passes an empty string.
    connect(m_open, &QPushButton::clicked, this, [this] { OpenCashDrawer(m_comPort); });
}

void TPoke::firstActivation()
{
    try {
        m_comPort = db::Value(connection(), QStringLiteral("select COM_PORT from sevrsys"), {}, QString()).toString();
    } catch (const db::Error& e) {
        m_comPort.clear(); // an unreadable setting: no drawer
        failures::Show(QStringLiteral("อ่านพอร์ตของลิ้นชักเก็บเงินจากข้อมูลระบบไม่ได้"), e);
    }
}
