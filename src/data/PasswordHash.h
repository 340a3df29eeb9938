#pragma once
#include <QString>

// Passwords are kept only as salted hashes in libsodium's string form
// (Argon2id); the text holds its own salt and cost settings.
QString HashPassword(const QString& password);
bool VerifyPassword(const QString& storedHash, const QString& password);
