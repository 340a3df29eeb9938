#pragma once
#include <QHash>
#include <QString>
#include <functional>

class QWidget;

// What each menu command opens. The main window looks commands up here; a
// screen is added to the program by adding its entry in ScreenCatalog.cpp.
struct ScreenEntry {
    // The open flag of a single-instance screen; a set flag refuses the command.
    bool* openFlag = nullptr;
    // Makes the screen's window; it becomes a child window of the main window.
    std::function<QWidget*()> create;
    // A command that opens no child window (help pages, cash drawer, logout).
    std::function<void()> run;
};

const QHash<QString, ScreenEntry>& ScreenCatalog();
