#pragma once
#include "print/Document.h"

#include <QSqlRecord>
#include <QList>

// The parts requisition of one job ("พิมพ์รายการอะไหล่"): the job number,
// the technician, and one row per job line.
print::Document PartsRequisition(const QString& jobNo, const QString& technician, const QList<QSqlRecord>& lines);
