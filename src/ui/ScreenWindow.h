#pragma once
#include "data/Database.h"

#include <QWidget>
#include <memory>

class QMdiSubWindow;

// The base of every child screen: it owns its own database connection,
// opened when the screen is made and removed when it closes, does its
// opening work once on first activation, keeps the open flag of a
// single-instance screen, and closes with its frame.
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    // What the screen needs of the shop's database: its own connection, or
    // nothing at all (the about box, the LAN instructions).
    enum class Data { Connection, None };

    explicit ScreenWindow(const QString& screenName, QWidget* parent = nullptr, Data data = Data::Connection);
    ~ScreenWindow() override;

    // The screen's connection; only for screens made with Data::Connection.
    db::Connection& connection() { return *m_connection; }
    // The child-window frame around the screen in the main window's area, or
    // null while the screen stands alone.
    QMdiSubWindow* frame() const;
    // Closes the screen and its frame together, so that no empty frame
    // stays behind in the main window. Every close command of a screen
    // comes here.
    void closeScreen();
    // Marks a single-instance screen: the flag is set while the screen is open.
    void setOpenFlag(bool* flag);

    // An add or edit in progress that the program must not drop silently
    // (at exit, the main window asks whether to save, discard or go back).
    virtual bool hasUnsavedEdit() const { return false; }
    // Saves the edit in progress as the screen's save command does; false
    // when it could not be saved (the reason has been shown).
    virtual bool saveUnsavedEdit() { return true; }
    // Drops the edit in progress as the screen's cancel command does.
    virtual void discardUnsavedEdit() {}

    // Stands the frame at `topLeft` of the main window's area (the screen's
    // described place). Where the frame would reach past the area it gives
    // up size down to the least its screen needs, and only then moves back
    // in (never larger than the area), so that the whole window opens
    // inside the area.
    void placeFrame(const QPoint& topLeft);

protected:
    // Opening work, run once when the screen is first shown (not at all
    // when its connection could not be opened). A database error that
    // escapes it is logged and shown with its cause. After it the frame is
    // kept inside the main window's area (placeFrame at its place).
    virtual void firstActivation() {}
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<db::Connection> m_connection;
    bool* m_openFlag = nullptr;
    bool m_activated = false;
};
