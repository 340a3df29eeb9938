#pragma once
#include "data/Database.h"

#include <QWidget>
#include <memory>

// The base of every child screen: it owns its own database connection,
// opened when the screen is made and removed when it closes, does its
// opening work once on first activation, and keeps the open flag of a
// single-instance screen.
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScreenWindow(const QString& screenName, QWidget* parent = nullptr);
    ~ScreenWindow() override;

    db::Connection& connection() { return *m_connection; }
    // Closes the screen (and its frame when it is a child window).
    void closeScreen();
    // Marks a single-instance screen: the flag is set while the screen is open.
    void setOpenFlag(bool* flag);

protected:
    // Opening work, run once when the screen is first shown (not at all
    // when its connection could not be opened). A database error that
    // escapes it is shown with its Thai message.
    virtual void firstActivation() {}
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<db::Connection> m_connection;
    bool* m_openFlag = nullptr;
    bool m_activated = false;
};
