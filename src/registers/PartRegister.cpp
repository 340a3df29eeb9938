/*
 * The part register screen builds on the generic register with four additions: an optional
 * automatic EAN-13 check digit on the part code, the unit repeated beside the reorder quantity,
 * the stock on hand beside the picture, and hidden price levels seeded from the selling price on a
 * new part. showExtras refreshes the stock figure for each shown record. beforeEnterMoves adjusts
 * boxes as Enter leaves them, and only while editing.
 */
#include "registers/Ean13.h"
#include "registers/Registers.h"
#include "common/StrictNumber.h"
#include "data/StockOnHand.h"
#include "ui/Failures.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TRef_Part_Sql::TRef_Part_Sql(QWidget* parent) : RegisterScreen(registers::PartSpec(), parent)
{
    // " กำหนดรหัสหลักที่ 13 อัตโนมัติ" above the boxes.
    auto* choice = new QGroupBox(QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"), this);
    auto* choiceLayout = new QHBoxLayout(choice);
    auto* off = m_autoDigitOff = new QRadioButton(QStringLiteral("ไม่กำหนด"), choice);
    m_autoDigitOn = new QRadioButton(QStringLiteral("กำหนด"), choice);
    m_autoDigitOn->setObjectName(QStringLiteral("autoCheckDigit"));
    off->setChecked(true);
    choiceLayout->addWidget(off);
    choiceLayout->addWidget(m_autoDigitOn);
    choiceLayout->addStretch(1);
    // Inserted at index 0 so the choice sits above every field box.
    pageLayout()->insertWidget(0, choice);

    // The unit repeated after the reorder quantity.
    m_reorderUnit = new QLabel(this);
    m_reorderUnit->setObjectName(QStringLiteral("reorderUnit"));
    QHBoxLayout* reorderRow = fieldRow(QStringLiteral("PRO_RORDER"));
    // Inserted before the row's last item rather than appended.
    reorderRow->insertWidget(reorderRow->count() - 1, m_reorderUnit);
    // The unit is followed only when its editor is a line edit. The label then mirrors every
    // change of the unit text.
    if (auto* unit = qobject_cast<QLineEdit*>(editor(QStringLiteral("PRO_UNIT"))))
        connect(unit, &QLineEdit::textChanged, m_reorderUnit, &QLabel::setText);

    // The quantity on hand under the picture.
    sideLayout()->insertWidget(sideLayout()->count() - 1, new QLabel(QStringLiteral("จำนวนคงเหลือ"), this));
    m_stock = new QLabel(this);
    m_stock->setObjectName(QStringLiteral("stockOnHand"));
    m_stock->setFrameShape(QFrame::Panel);
    m_stock->setFrameShadow(QFrame::Sunken);
    m_stock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sideLayout()->insertWidget(sideLayout()->count() - 1, m_stock);
    // Entering Add mode blanks the figure so the previous part's stock is not left beside a new
    // part.
    connect(&state(), &EditState::modeChanged, this, [this](EditState::Mode mode) {
        if (mode == EditState::Mode::Add)
            m_stock->clear();
    });
}

void TRef_Part_Sql::setAutoCheckDigit(bool on)
{
    if (on)
        m_autoDigitOn->setChecked(true);
    else
        m_autoDigitOff->setChecked(true);
}

void TRef_Part_Sql::showExtras(const QSqlRecord& record)
{
    // An empty record clears the figure without querying the database.
    if (record.isEmpty()) {
        m_stock->clear();
        return;
    }
    double onHand = 0;
    try {
        onHand = StockOnHand(connection(), record.value(QStringLiteral("PRO_NO")).toString());
    } catch (const db::Error& e) {
        m_stock->clear(); // no number rather than a wrong one
        failures::Show(QStringLiteral("อ่านจำนวนคงเหลือของอะไหล่นี้ไม่ได้"), e);
        return;
    }
    // CUT_STOCK goes in with the on-hand figure, so ShownStockOnHand decides what a part kept out
    // of stock shows.
    m_stock->setText(NumberText(ShownStockOnHand(record.value(QStringLiteral("CUT_STOCK")).toString(), onHand)));
}

void TRef_Part_Sql::beforeEnterMoves(const QString& column)
{
    // Outside editing nothing is rewritten, so browsing never changes a code or a price.
    if (!state().isEditing())
        return;
    if (column == QLatin1String("PRO_NO") && m_autoDigitOn->isChecked()) {
        // With the choice on, "400638133393" becomes "4006381333931". A 13-character code has its
        // last digit replaced, and shorter or non-digit codes are left as they are.
        setText(column, WithEan13CheckDigit(text(column)));
    } else if (column == QLatin1String("PRO_SPRICE") && state().mode() == EditState::Mode::Add) {
        // A new part starts with every price level at the selling price.
        // Only a number is copied: the levels are not shown, so text the
        // user could not see or mend must never reach them.
        if (ParseStrictNumber(text(column)))
            for (const char* level : {"PRO_SP2", "PRO_SP3", "PRO_SP4", "PRO_SP5"})
                setText(QLatin1String(level), text(column));
    }
}
