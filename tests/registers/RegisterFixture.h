#pragma once
#include "../support/FakeDialogs.h"
#include "../support/TempDataFolder.h"
#include "common/Globals.h"
#include "data/Database.h"
#include "registers/Registers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QVariant& value, std::ostream* out) { PrintTo(value.toString(), out); }

// A fresh data folder, a scripted user (logged in at level 1: one who may
// change the registers) and a second connection that plays the database
// (and other workstations).
class RegisterFixture : public ::testing::Test {
protected:
    RegisterFixture() { UserLevel = 1; }
    ~RegisterFixture() override { UserLevel = 0; }

    TempDataFolder folder;
    FakeDialogs dialogs;
    db::Connection other{QStringLiteral("other-workstation")};

    void exec(const QString& sql, const QVariantMap& params = {}) { db::Exec(other, sql, params); }
    QVariant value(const QString& sql, const QVariantMap& params = {}) { return db::Value(other, sql, params); }

    static QAbstractButton* button(QWidget& w, const char* name)
    {
        auto* b = w.findChild<QAbstractButton*>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    static void click(QWidget& w, const char* name)
    {
        QAbstractButton* b = button(w, name);
        ASSERT_TRUE(b && b->isEnabled()) << name;
        b->click();
    }
    static QLineEdit* line(RegisterScreen& w, const char* column)
    {
        QWidget* box = w.editor(QLatin1String(column));
        if (auto* combo = qobject_cast<QComboBox*>(box))
            return combo->lineEdit();
        return qobject_cast<QLineEdit*>(box);
    }
    // Types into a box the way a user does, replacing what it held.
    static void type(RegisterScreen& w, const char* column, const QString& text)
    {
        QLineEdit* box = line(w, column);
        ASSERT_NE(box, nullptr) << column;
        box->selectAll();
        box->insert(text); // as typed: QTest's key clicks know ASCII only
    }
    static void enter(RegisterScreen& w, const char* column) { QTest::keyClick(line(w, column), Qt::Key_Return); }
    static void open(QWidget& w)
    {
        w.show();
        QApplication::processEvents();
    }
};
