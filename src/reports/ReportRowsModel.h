#pragma once
#include "reports/ReportDeclaration.h"

#include <QAbstractTableModel>

// A report's rows as its grid shows them: the declared columns, numbers
// through their masks.
class ReportRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportRowsModel(QList<reports::ReportColumn> columns, QObject* parent = nullptr);
    void setRows(QList<print::Row> rows);
    const QList<print::Row>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<reports::ReportColumn> m_columns;
    QList<print::Row> m_rows;
};
