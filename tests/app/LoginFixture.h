#pragma once
#include "common/Globals.h"
#include "app/MainMenu.h"
#include "app/TPservice.h"
#include "app/Tpasswd.h"
#include "app/UserAccounts.h"
#include "common/UserSession.h"
#include "data/Database.h"
#include "FakeDialogs.h"
#include "TempDataFolder.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// A fresh data folder, a scripted user, the main window, and helpers that
// drive the login window through its widgets.
class LoginFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUserLevel(0);
        window.show(); // child windows do their opening work when shown
    }
    void TearDown() override
    {
        window.mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetUserLevel(0);
    }

    // Adds a user straight through the user functions.
    void addUser(const QString& name, const QString& password, int level)
    {
        db::Connection c(QStringLiteral("test"));
        users::SaveRequest r;
        r.name = QStringLiteral("ตำแหน่ง ") + name;
        r.userName = name;
        r.password = r.passwordAgain = password;
        r.level = level;
        const users::SaveResult result = users::Save(c, r);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
    }

    // Opens a login window from the menu and returns it.
    Tpasswd* openLogin()
    {
        window.runCommand(cmd::Login);
        const QList<Tpasswd*> all = window.findChildren<Tpasswd*>();
        EXPECT_FALSE(all.isEmpty());
        return all.isEmpty() ? nullptr : all.last();
    }

    template <typename T = QWidget>
    static T* part(QWidget* w, const char* name)
    {
        T* found = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static void type(QWidget* w, const char* box, const QString& text)
    {
        auto* edit = part<QLineEdit>(w, box);
        edit->clear();
        bool ascii = true;
        for (QChar ch : text)
            ascii = ascii && ch.unicode() < 128;
        if (ascii)
            QTest::keyClicks(edit, text);
        else
            edit->insert(text); // QTest types ASCII only
    }

    static void click(QWidget* w, const char* button) { part<QPushButton>(w, button)->click(); }

    void login(Tpasswd* w, const QString& user, const QString& password)
    {
        type(w, "edUserName", user);
        type(w, "edPassword", password);
        click(w, "btnLogin");
    }

    // A command the user can reach: the item and its menu are enabled.
    bool reachable(const QString& command) const
    {
        QAction* a = window.action(command);
        if (!a || !a->isVisible() || !a->isEnabled())
            return false;
        for (const MenuSpec& spec : MainMenuSpec())
            for (const MenuItemSpec& item : spec.items)
                if (item.command == command)
                    return window.menu(spec.name)->menuAction()->isEnabled();
        return true;
    }

    TempDataFolder data;
    FakeDialogs dialogs;
    TPservice window;
};
