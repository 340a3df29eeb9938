#pragma once
#include <QList>
#include <QString>

namespace db {
class Connection;
}

// The users of the program (table market) without any widget: login,
// listing and saving. Passwords exist only as salted hashes; no function
// here returns one.
namespace users {

// The one message of every failed login, whatever part was wrong.
inline const QString LoginFailedMessage = QStringLiteral("ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง");
// Saving would leave no level-1 user.
inline const QString NoLevelOneMessage = QStringLiteral("ไม่มีระดับ 1 ในระบบแล้ว  ต้องแก้ไขด่วน ทันที... ");
inline const QString DuplicateNameMessage = QStringLiteral("มี User Name นี้อยู่แล้ว กรุณาใช้ชื่ออื่น");
inline const QString EmptyNameMessage = QStringLiteral("กรุณาใส่ User Name");
inline const QString PasswordsDifferMessage = QStringLiteral("Password ทั้งสองช่องไม่ตรงกัน กรุณาพิมพ์ใหม่");
inline const QString PasswordNeededMessage = QStringLiteral("ผู้ใช้ใหม่ต้องมี Password");
inline const QString LevelMessage = QStringLiteral("ระดับต้องเป็น 1 ถึง 5");

struct LoginResult {
    bool ok = false;  // the name exists and the password matches
    int level = 0;    // AC1 when it is 1 to 5, otherwise 0
    QString greeting; // "Hello " + NAME on success
};

// Looks the name up ignoring letter case and checks the password against
// the stored hash. An unknown name costs the same work as a wrong password.
LoginResult Login(const db::Connection& connection, const QString& userName, const QString& password);

struct User {
    QString userName; // USRNAME as stored (the row's key, ignoring case)
    QString name;     // NAME, the position name
    int level = 0;    // AC1
};

// Every user, in user-name order.
QList<User> List(const db::Connection& connection);

struct SaveRequest {
    QString originalUserName; // empty: a new user; otherwise the row edited
    QString name;
    QString userName;
    QString password;      // both empty on an edit: keep the stored password
    QString passwordAgain;
    int level = 0;
};

enum class SaveProblem { None, PasswordsDiffer, PasswordNeeded, EmptyName, Duplicate, Level, LastLevelOne, Database };

struct SaveResult {
    SaveProblem problem = SaveProblem::None;
    QString message; // Thai, empty on success
    bool ok() const { return problem == SaveProblem::None; }
};

// Checks and writes one user in one transaction; on any problem nothing is
// written.
SaveResult Save(const db::Connection& connection, const SaveRequest& request);

} // namespace users
