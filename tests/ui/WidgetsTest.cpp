/*
 * Drives the input widgets through QTest key and mouse events and checks what they then hold. It
 * covers the masked DateBox and TimeBox, NumberBox with its strict number parsing, EditState's
 * enabling of commands and editors by mode, and the screen font. Tests that need focus build a
 * real window, show it and make it active, since hasFocus depends on the window being active.
 */
#include "ui/DateBox.h"
#include "ui/EditState.h"
#include "ui/NumberBox.h"
#include "common/StrictNumber.h"
#include "ui/ThaiFont.h"
#include "../support/FakeDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QVBoxLayout>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

TEST(DateBox, TextIsAlwaysTenCharacters)
{
    DateBox box;
    EXPECT_EQ(box.dateText(), QStringLiteral("  /  /    "));
    EXPECT_TRUE(box.isBlank());
    box.setDateText(QStringLiteral("31/01/2545"));
    EXPECT_EQ(box.dateText(), QStringLiteral("31/01/2545"));
    box.setDateText(QStringLiteral("  /  /    "));
    EXPECT_EQ(box.dateText(), QStringLiteral("  /  /    "));

    box.setFocus();
    box.home(false);
    // The mask's separators are skipped while typing, so four digits fill the day and month and
    // leave the year blank, still ten characters.
    QTest::keyClicks(&box, QStringLiteral("0702"));
    EXPECT_EQ(box.dateText(), QStringLiteral("07/02/    "));
    EXPECT_EQ(box.dateText().size(), 10);

    // A day or month typed with one digit and "/" gets its leading zero.
    box.clear();
    box.home(false);
    QTest::keyClicks(&box, QStringLiteral("15/1/2567"));
    EXPECT_EQ(box.dateText(), QStringLiteral("15/01/2567"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.displayText(), QStringLiteral("15/01/2567"));
}

TEST(DateBox, AWrongDateNamesTheBoxAndTakesTheFocus)
{
    // FakeDialogs collects the messages a dialog would show, so refuse can be checked without a
    // modal box.
    FakeDialogs dialogs;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit(&window);
    auto* box = new DateBox(&window);
    layout->addWidget(other);
    layout->addWidget(box);
    box->setCaption(QStringLiteral("วันที่นัดรับ"));
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    box->setDateText(QStringLiteral("31/02/2567"));
    // Refusing adds a line naming the caption and moves the focus from the other box to this one.
    box->refuse(QStringLiteral("ข้อมูลวันที่ผิด..."));
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("ข้อมูลวันที่ผิด...\nที่ช่อง \"วันที่นัดรับ\"")});
    EXPECT_TRUE(box->hasFocus());
    // With no caption, the message comes back unchanged, without the naming line.
    EXPECT_EQ(DateBox::NamedMessage(QStringLiteral("ข้อมูลวันที่ผิด..."), QString()), QStringLiteral("ข้อมูลวันที่ผิด..."));
}

// However the box gets the focus, typing replaces the 0 it holds.
TEST(NumberBox, TypingReplacesWhatTheFocusedBoxHeld)
{
    const struct {
        const char* how;
        std::function<void(QLineEdit* before, NumberBox* box)> focus;
    } ways[] = {
        {"click", [](QLineEdit*, NumberBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"Tab", [](QLineEdit* before, NumberBox*) { QTest::keyClick(before, Qt::Key_Tab); }},
        {"program", [](QLineEdit*, NumberBox* box) { box->setFocus(Qt::OtherFocusReason); }},
    };
    // Each way gets a fresh window, so focus left over from an earlier way cannot pass the check.
    for (const auto& way : ways) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window);
        auto* box = new NumberBox(&window);
        layout->addWidget(before);
        layout->addWidget(box);
        box->setValue(0);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
        way.focus(before, box);
        // ASSERT ends the test at the first way that fails to focus, since typing into an
        // unfocused box would prove nothing.
        ASSERT_TRUE(box->hasFocus()) << way.how;
        // Typed into a box holding 0, the keys must give 25, not 025 or 250.
        QTest::keyClicks(box, QStringLiteral("25"));
        EXPECT_EQ(box->text(), QStringLiteral("25")) << way.how;
    }
}

TEST(TimeBox, BlankIsTheMaskText)
{
    TimeBox box;
    EXPECT_EQ(box.timeText(), QStringLiteral("  :  "));
    box.setTimeText(QStringLiteral("09:30"));
    EXPECT_EQ(box.timeText(), QStringLiteral("09:30"));
}

TEST(StrictNumber, AcceptsFiniteDecimalsOnly)
{
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12", true, 12},    {"-3.5", true, -3.5}, {".25", true, 0.25}, {" 7 ", true, 7}, {"5.", true, 5},
        {"nan", false, 0},   {"inf", false, 0},    {"-inf", false, 0},  {"1e3", false, 0}, {"1,000", false, 0},
        {"", false, 0},      {"0x1A", false, 0},   {"1.2.3", false, 0}, {"๑๒", false, 0},
    };
    // Accepted are plain decimals with an optional sign, a leading or trailing dot and surrounding
    // blanks. Rejected are nan and the infinities, exponents, thousands commas, hex, Thai digits,
    // extra dots and the empty text.
    for (const auto& c : cases) {
        const auto v = ParseStrictNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        // The value is compared only when parsing was expected to succeed and did, so a missing
        // value is reported once, by the check above.
        if (c.ok && v) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
    NumberBox box;
    box.setValue(12.5);
    EXPECT_EQ(box.text(), QStringLiteral("12.5"));
    box.setText(QStringLiteral("nan"));
    EXPECT_FALSE(box.value().has_value());
}

TEST(EditState, OnlySaveAndCancelWhileEditing)
{
    EditState state;
    QPushButton add, edit, del, save, cancel;
    QLineEdit name;
    state.addNormalCommands({&add, &edit, &del});
    state.addEditingCommands({&save, &cancel});
    state.addEditors({&name});

    EXPECT_EQ(state.text(), QStringLiteral("normal"));
    EXPECT_TRUE(add.isEnabled());
    EXPECT_FALSE(save.isEnabled());
    EXPECT_TRUE(name.isReadOnly());

    // In Add mode the add and delete commands go off, save and cancel come on, and the editor
    // becomes writable.
    state.setMode(EditState::Mode::Add);
    EXPECT_EQ(state.text(), QStringLiteral("add"));
    EXPECT_FALSE(add.isEnabled());
    EXPECT_FALSE(del.isEnabled());
    EXPECT_TRUE(save.isEnabled());
    EXPECT_TRUE(cancel.isEnabled());
    EXPECT_FALSE(name.isReadOnly());

    // A command withheld (a level that may not delete) stays off in every state.
    state.setAllowed(&del, false);
    state.setMode(EditState::Mode::Normal);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_FALSE(del.isEnabled());
    state.setMode(EditState::Mode::Edit);
    EXPECT_EQ(state.text(), QStringLiteral("edit"));
}

TEST(ThaiFont, ScreensUseAnInstalledThaiFace)
{
    const QFontInfo info(ScreenFont());
    // QFontInfo reports the family actually matched, so this fails when the named family is not
    // installed and another face stands in.
    EXPECT_EQ(info.family(), ScreenFontFamily);
}
