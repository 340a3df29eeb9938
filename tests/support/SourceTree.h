#pragma once
#include <QString>

// A file of the source tree by its path from the top ("tests/data/fixtures/
// schema-v1-rows.sql"): checked-in fixtures and golden files.
QString SourceFile(const QString& path);
