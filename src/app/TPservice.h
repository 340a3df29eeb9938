#pragma once
#include <QHash>
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;

// The main window: an MDI frame with the main menu, from which every screen
// opens as a child window.
class TPservice : public QMainWindow {
    Q_OBJECT
public:
    explicit TPservice(QWidget* parent = nullptr);
    ~TPservice() override;

    QMdiArea* mdiArea() const { return m_mdi; }
    QAction* action(const QString& command) const { return m_actions.value(command); }
    QMenu* menu(const QString& name) const { return m_menus.value(name); }
    // Runs a menu command as if the user chose it.
    void runCommand(const QString& command);
    // Shows `screen` as a child window; it is deleted when it closes.
    void openChild(QWidget* screen);

    static const QString Caption;
    static const QString BackupReminder;
    // Asked at exit for each screen with an add or edit in progress (%1:
    // the screen's caption); Yes saves, No discards, Cancel goes back.
    static const QString UnsavedEditQuestion;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    // The caption followed by the shop's name.
    void showTitle();
    void applyLevel(int level);
    void logout();
    // Asks about every unsaved add or edit; false when the clerk goes back
    // (or a save did not go through) and the program must stay open.
    bool settleUnsavedEdits();

    QMdiArea* m_mdi;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
};
