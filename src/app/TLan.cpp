#include "TLan.h"

#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QVBoxLayout>

const QString TLan::Caption = QStringLiteral(" การตั้งค่าระบบ LAN");

QString TLan::InstructionsText()
{
    return QStringLiteral(
        "การตั้งค่าระบบ Lan\n"
        "หลายเครื่องใช้ข้อมูลชุดเดียวกันได้ โดยทุกเครื่องเปิดแฟ้มข้อมูล data.abs แฟ้มเดียวกันซึ่งเก็บไว้ที่เครื่องแม่\n"
        "แต่ละเครื่องรู้ว่าแฟ้มข้อมูลอยู่ที่ใดจากแฟ้ม app_path.txt ในโฟลเดอร์ที่เปิดโปรแกรม\n"
        "\n"
        "ที่เครื่องแม่\n"
        "1. ติดตั้งโปรแกรม Benchkeep ตามปกติ แล้วเปิดโปรแกรมหนึ่งครั้ง ให้สร้างแฟ้มข้อมูล data.abs และรหัสผ่านของผู้ดูแลระบบ (admin)\n"
        "2. เปิดแฟ้ม app_path.txt ในโฟลเดอร์โปรแกรม ดูว่าโฟลเดอร์ข้อมูลอยู่ที่ใด\n"
        "   (โฟลเดอร์ที่มี data.abs, logo.bmp, pict_map และ pict_part)\n"
        "3. แชร์ (Share) โฟลเดอร์ข้อมูลนั้นบนเครือข่าย ให้ผู้ใช้ในเครือข่ายมีสิทธิ์เขียน (อ่านและแก้ไข) ได้\n"
        "   - Windows: คลิกขวาที่โฟลเดอร์ > Properties > Sharing\n"
        "   - Linux: แชร์ด้วย Samba โดยตั้ง read only = no\n"
        "4. เครื่องแม่ต้องเปิดอยู่ตลอดเวลาที่เครื่องลูกทำงาน\n"
        "\n"
        "ที่เครื่องลูก\n"
        "1. ติดตั้งโปรแกรม Benchkeep ตามปกติ\n"
        "2. ถ้าในเครื่องลูกมีแฟ้ม data.abs ของตัวเอง ให้ลบทิ้ง จะได้ไม่สับสนกับข้อมูลจริงที่เครื่องแม่\n"
        "3. map network ไปยังโฟลเดอร์ที่แชร์ไว้ที่เครื่องแม่ เช่น เป็นไดรฟ์ H: (ดูหัวข้อ การ map network)\n"
        "4. แก้แฟ้ม app_path.txt ในโฟลเดอร์โปรแกรมของเครื่องลูก ให้ชี้ไปที่ไดรฟ์นั้น (ดูหัวข้อ การเลือกฐานข้อมูล)\n"
        "5. ปิดโปรแกรม แล้วเปิดใหม่\n"
        "\n"
        "การ map network\n"
        "- Windows: เปิด This PC > Map network drive เลือกอักษรไดรฟ์ เช่น H:\n"
        "  ใส่ \\\\ชื่อเครื่องแม่\\ชื่อแชร์ และเลือก Reconnect at sign-in\n"
        "- Linux: เมานต์แชร์ไว้ที่โฟลเดอร์ เช่น /mnt/benchkeep ทุกครั้งที่เปิดเครื่อง\n"
        "  เช่น บรรทัดใน /etc/fstab:  //ชื่อเครื่องแม่/ชื่อแชร์  /mnt/benchkeep  cifs  credentials=/etc/benchkeep-share,uid=ผู้ใช้  0  0\n"
        "\n"
        "การเลือกฐานข้อมูล\n"
        "แฟ้ม app_path.txt มีหนึ่งบรรทัด คือโฟลเดอร์ที่มีแฟ้ม data.abs\n"
        "- เดิม (ข้อมูลในเครื่องนี้) เช่น   C:\\Benchkeep\\shop-data\\   หรือ   /home/shop/benchkeep/shop-data/\n"
        "- เปลี่ยนเป็น (ข้อมูลที่เครื่องแม่) เช่น   H:\\   หรือ   /mnt/benchkeep/\n"
        "บันทึกแฟ้ม แล้วเปิดโปรแกรมใหม่\n"
        "ถ้าโปรแกรมแจ้งว่าไม่พบแฟ้มข้อมูล ให้ตอบ No แล้วตรวจการ map network อย่าสร้างแฟ้มข้อมูลใหม่ที่เครื่องลูก\n"
        "ก่อนใช้ Compact หรือ Repair (เมนู ตรวจซ่อมฐานข้อมูล) ทุกเครื่องต้องปิดโปรแกรมก่อน\n"
        "\n"
        "------------------------------ จบ ------------------------------\n");
}

TLan::TLan(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TLan"));
    setWindowTitle(Caption);
    auto* text = new QPlainTextEdit(InstructionsText(), this);
    text->setObjectName(QStringLiteral("txtInstructions"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
}

void TLan::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            sub->move(50, 5);
            sub->resize(900, 640);
        }
    }
}
