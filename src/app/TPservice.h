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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void applyLevel(int level);
    void logout();

    QMdiArea* m_mdi;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
};
