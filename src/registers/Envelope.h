#pragma once
#include "data/Database.h"
#include "print/Document.h"

#include <QSqlRecord>
#include <QStringList>

class RegisterScreen;

namespace registers {

// What an envelope prints: the shop at the top left, "กรุณาส่ง" and the
// addressee's name and three address lines.
struct EnvelopeText {
    QString shopName;
    QString shopAddress;
    QString name;
    QString address1;
    QString address2;
    QString address3; // province, one space, postcode
};

// Joins the parts that are not blank after trimming, one space between.
QString JoinAddress(const QStringList& parts);

// Reads the shop record and the addressee's row afresh (by `key` in the
// register's table). `columns` names the name, address 1, address 2,
// province and postcode columns.
EnvelopeText ReadEnvelope(const db::Connection& connection, const QString& table, const QString& keyColumn,
                          const QString& key, const QStringList& columns);

// The envelope: A4 portrait, 10 mm margins, one band 84.1 mm high.
print::Document EnvelopeDocument(const EnvelopeText& text);

// "ซอง จม." of a register: the envelope of its shown row, into the preview.
void PrintEnvelope(RegisterScreen& screen);

} // namespace registers
