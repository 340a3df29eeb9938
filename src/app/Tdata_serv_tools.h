#pragma once
#include "ui/ScreenWindow.h"

#include <functional>

class QLabel;
class QPushButton;

// The database tools window: compact, repair and back up the shop's file.
// Level 1 only; the level is checked again at every command.
class Tdata_serv_tools : public ScreenWindow {
    Q_OBJECT
public:
    explicit Tdata_serv_tools(QWidget* parent = nullptr);

    static const QString Caption;
    static const QString AdminOnlyMessage;

    // How the backup asks for its target folder; empty means cancelled.
    using FolderChooser = std::function<QString(QWidget* parent)>;
    // Installs a chooser (tests script it); an empty function restores the
    // folder dialog. Returns the previous one.
    static FolderChooser SetFolderChooser(FolderChooser chooser);

protected:
    void firstActivation() override;

private:
    bool allowed();
    void compact();
    void repair();
    void backup();
    void setBusy(bool busy);
    void showShopName();

    QPushButton* m_compact;
    QPushButton* m_repair;
    QPushButton* m_backup;
    QPushButton* m_quit;
    QLabel* m_shopName;
    QLabel* m_note;
    bool m_compactFailed = false; // keeps the commands off until reopened
};
