#pragma once
#include "reports/ReportDeclaration.h"
#include "reports/ReportRows.h"

#include <QAbstractTableModel>

// A report's rows as its grid shows them: the declared columns, numbers
// through their masks. Cells are read from the rows as they are shown.
class ReportRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportRowsModel(QList<reports::ReportColumn> columns, QObject* parent = nullptr);
    void setRows(reports::ReportRows rows);
    const reports::ReportRows& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<reports::ReportColumn> m_columns;
    QList<int> m_stored; // each column's stored column in the rows; -1 derived
    reports::ReportRows m_rows;
};
