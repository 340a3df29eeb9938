#pragma once
#include "data/Database.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QTableWidget;

// The job sheet tab ("ใบงาน") of the job screen: the work to be done on the
// shown job, with its own small entry panel.
class JobSheetPanel : public QWidget {
    Q_OBJECT
public:
    JobSheetPanel(const db::Connection& connection, QWidget* parent = nullptr);

    void setJob(const QString& jobNo);
    void setWorkNames(const QStringList& names);
    // Job-sheet commands are off while the job itself is being added.
    void setCommandsAllowed(bool allowed);
    int rowCount() const;

    void addWork();
    void editWork();
    void saveWork();
    void deleteWork();
    void cancelWork();
    QComboBox* workBox() const { return m_work; }

signals:
    void printRequested();

private:
    void reload();
    void setEntryOpen(bool open);

    const db::Connection& m_connection;
    QString m_jobNo;
    bool m_allowed = false;
    bool m_entryOpen = false;
    int m_editingAuto = 0;
    QTableWidget* m_table;
    QPushButton *m_add, *m_edit, *m_delete, *m_print, *m_save, *m_cancel;
    QWidget* m_entry;
    QComboBox* m_work;
};
