/*
 * Shows fixed Thai instructions for sharing one set of data between several workstations, either
 * through a PostgreSQL server or through a shared data.abs folder, in a read-only text box. The
 * text comes from the static InstructionsText(), so it can be read without building the window.
 * firstActivation places and sizes the window's MDI frame so the long lines fit.
 */
#include "app/TLan.h"

#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QVBoxLayout>

const QString TLan::Caption = QStringLiteral(" การตั้งค่าระบบ LAN");

// Returns one literal made of adjacent string pieces, each ending its own line with \n. No arg()
// is applied, so %APPDATA% and any other percent signs reach the reader exactly as written.
QString TLan::InstructionsText()
{
    // Backslashes are doubled in the source. The four before the share name print as the two that
    // open a Windows share path, and each doubled one prints as a single separator, so the reader
    // sees ordinary Windows paths.
    return QStringLiteral(
        "การตั้งค่าระบบ Lan\n"
        "หลายเครื่องใช้ข้อมูลชุดเดียวกันได้สองแบบ\n"
        "ก. ฐานข้อมูล PostgreSQL บนเครื่องแม่ข่าย (แนะนำ เป็นทางที่ปลอดภัยเมื่อใช้มากกว่าหนึ่งเครื่อง)\n"
        "ข. ทุกเครื่องเปิดแฟ้มข้อมูล data.abs แฟ้มเดียวกันซึ่งเก็บไว้ที่เครื่องแม่ผ่านโฟลเดอร์แชร์\n"
        "   (ใช้ได้กับร้านเล็ก แต่แฟ้มบนเครือข่ายช้ากว่า เครื่องหนึ่งบันทึกได้ทีละเครื่อง และเสียหายได้ถ้าเครือข่ายหลุดขณะบันทึก)\n"
        "แต่ละเครื่องรู้ว่าข้อมูลอยู่ที่ใดจากแฟ้ม app_path.txt ในโฟลเดอร์ที่เปิดโปรแกรม\n"
        "ซึ่งชี้ไปที่โฟลเดอร์ข้อมูล (โฟลเดอร์ที่มีรูปภาพ โลโก้ และ data.abs หรือ database.uri)\n"
        "\n"
        "แบบ ก. เครื่องแม่ข่าย PostgreSQL\n"
        "1. ติดตั้ง PostgreSQL ที่เครื่องแม่ข่าย สร้างผู้ใช้และฐานข้อมูลว่าง เช่น\n"
        "   createuser -P shop   และ   createdb -O shop -E UTF8 --locale=C.UTF-8 -T template0 benchkeep\n"
        "   แล้วเปิดให้เครื่องในร้านเชื่อมต่อได้ (listen_addresses และ pg_hba.conf)\n"
        "2. สร้างตารางด้วยคำสั่ง (พิมพ์รหัสผ่านของผู้ดูแลระบบ admin ของโปรแกรมแล้วกด Enter)\n"
        "   benchkeep --create-database postgresql://เครื่องแม่ข่าย:5432/benchkeep?user=shop\n"
        "   หรือย้ายข้อมูลเดิมทั้งร้านขึ้นเครื่องแม่ข่าย (ปิดโปรแกรมทุกเครื่องก่อน)\n"
        "   benchkeep --copy-data โฟลเดอร์ข้อมูลเดิม postgresql://เครื่องแม่ข่าย:5432/benchkeep?user=shop\n"
        "   ย้ายกลับเป็นแฟ้มก็ได้: benchkeep --copy-data postgresql://... โฟลเดอร์ใหม่/data.abs\n"
        "3. ในโฟลเดอร์ข้อมูลที่แชร์ไว้ ลบหรือย้าย data.abs ออก แล้วสร้างแฟ้ม database.uri มีบรรทัดเดียว เช่น\n"
        "   postgresql://เครื่องแม่ข่าย:5432/benchkeep?user=shop\n"
        "   ห้ามใส่รหัสผ่านในแฟ้มนี้ โปรแกรมจะไม่ยอมเปิด\n"
        "4. รหัสผ่านของฐานข้อมูลเก็บที่เครื่องของผู้ใช้แต่ละเครื่องในแฟ้ม .pgpass\n"
        "   - Linux: ~/.pgpass (chmod 600)   - Windows: %APPDATA%\\postgresql\\pgpass.conf\n"
        "   มีบรรทัด  เครื่องแม่ข่าย:5432:benchkeep:shop:รหัสผ่าน\n"
        "5. รูปภาพและโลโก้ยังอยู่ในโฟลเดอร์ข้อมูลที่แชร์ ทำตามหัวข้อที่เครื่องลูกด้านล่าง\n"
        "   สำรองข้อมูลด้วย pg_dump ที่เครื่องแม่ข่าย (เมนู ตรวจซ่อมฐานข้อมูล ใช้กับ data.abs เท่านั้น)\n"
        "\n"
        "แบบ ข. แฟ้ม data.abs ในโฟลเดอร์แชร์\n"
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
        "แฟ้ม app_path.txt มีหนึ่งบรรทัด คือโฟลเดอร์ที่มีแฟ้ม data.abs หรือ database.uri\n"
        "(ถ้ามี database.uri โปรแกรมจะใช้ฐานข้อมูลบนเครื่องแม่ข่ายตามแฟ้มนั้น)\n"
        "- เดิม (ข้อมูลในเครื่องนี้) เช่น   C:\\Benchkeep\\shop-data\\   หรือ   /home/shop/benchkeep/shop-data/\n"
        "- เปลี่ยนเป็น (ข้อมูลที่เครื่องแม่) เช่น   H:\\   หรือ   /mnt/benchkeep/\n"
        "บันทึกแฟ้ม แล้วเปิดโปรแกรมใหม่\n"
        "ถ้าโปรแกรมแจ้งว่าไม่พบแฟ้มข้อมูล ให้ตอบ No แล้วตรวจการ map network อย่าสร้างแฟ้มข้อมูลใหม่ที่เครื่องลูก\n"
        "ก่อนใช้ Compact หรือ Repair (เมนู ตรวจซ่อมฐานข้อมูล) ทุกเครื่องต้องปิดโปรแกรมก่อน\n"
        "\n"
        "------------------------------ จบ ------------------------------\n");
}

TLan::TLan(QWidget* parent) : ScreenWindow(QStringLiteral("TLan"), parent, Data::None)
{
    setWindowTitle(Caption);
    // The box is built with the text already in it and is read-only, so the clerk can select and
    // copy the commands but not change them. Wrapping at the widget width keeps long lines inside
    // the frame.
    auto* text = new QPlainTextEdit(InstructionsText(), this);
    text->setObjectName(QStringLiteral("txtInstructions"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
}

// Moves the MDI frame 50 pixels right and 5 down within the MDI area and sizes it 900 by 640. When
// frame() gives null, the window is left as it is.
void TLan::firstActivation()
{
    if (QMdiSubWindow* f = frame()) {
        f->move(50, 5);
        f->resize(900, 640);
    }
}
