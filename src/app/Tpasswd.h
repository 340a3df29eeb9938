#pragma once
#include "app/UserAccounts.h"
#include "ui/ScreenWindow.h"

class EditState;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window. The left panel logs a user in or out; the right panel,
// shown only after a level-1 login, adds and edits users.
class Tpasswd : public ScreenWindow {
    Q_OBJECT
public:
    explicit Tpasswd(QWidget* parent = nullptr);

    static const QString Caption;
    static const QString LevelLegend;

protected:
    void firstActivation() override;

private:
    void login();
    void logout();
    void levelChanged(int level);

    void reloadUsers(const QString& current = {});
    void showCurrent();
    void goTo(int row);
    void addUser();
    void editUser();
    void saveUser();
    void cancelEdit();

    QLineEdit* m_userName;
    QLineEdit* m_password;
    QPushButton* m_login;
    QLabel* m_greeting;
    QPushButton* m_goToWork;
    QPushButton* m_logout;

    QGroupBox* m_admin;
    QLineEdit* m_name;
    QLineEdit* m_adminUser;
    QLineEdit* m_adminPassword;
    QLineEdit* m_adminPassword2;
    QComboBox* m_level;
    QPushButton* m_add;
    QPushButton* m_first;
    QPushButton* m_prior;
    QPushButton* m_next;
    QPushButton* m_last;
    QPushButton* m_edit;
    QPushButton* m_save;
    QPushButton* m_cancel;
    EditState* m_state;

    QList<users::User> m_users;
    int m_index = -1;
};
