#pragma once
#include "jobs/Collection.h"
#include "ui/ScreenWindow.h"

#include <QHash>

class DatePicker;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// Set while the billing screen is open: it opens once at a time.
extern bool Bill2Open;

// The billing and collection screen: lists the credit jobs falling due in a
// range by billing group, shows the jobs of the current group, records the
// collection state of a whole group, and prints the billing note, the
// receipt and the billing report of what it shows.
class TP_Bill2 : public ScreenWindow {
    Q_OBJECT
public:
    explicit TP_Bill2(QWidget* parent = nullptr);
    ~TP_Bill2() override;

    static inline const QString TitleHead = QStringLiteral("การวางบิล / เก็บเงิน  ");
    static inline const QString BusyTail = QStringLiteral("....กำลังประมวลผล....");
    static inline const QString NoBillingMessage = QStringLiteral("ไม่พบข้อมูลการวางบิลนี้..");

    // The lists as shown.
    const QList<collection::Job>& listed() const { return m_listed; }
    const QList<collection::Job>& groupJobs() const { return m_group; }

    QSize sizeHint() const override { return {990, 560}; }

    bool hasUnsavedEdit() const override { return m_editing; }
    bool saveUnsavedEdit() override { return save(); }
    void discardUnsavedEdit() override { cancel(); }

protected:
    void firstActivation() override;

private:
    // Lists the jobs of the criteria; `byChoice` when a choice changed.
    void process(bool byChoice = false);
    void showGroup(int row);
    void fillGroupList();
    void fillJobList();
    void edit();
    bool save();
    void cancel();
    void setEditing(bool editing);
    void enableCommands();
    void print(const QString& document);
    void fromDatePicked();
    QString typeText() const;
    collection::Criteria criteria() const;

    DatePicker* m_from;
    DatePicker* m_to;
    QComboBox* m_type;
    QComboBox* m_filter;
    QPushButton* m_process;
    QTableWidget* m_groupList;
    QTableWidget* m_jobList;
    QLabel* m_listTotal;
    QLabel* m_groupTotal;
    QGroupBox* m_panel;
    QGroupBox* m_status;        // "สถานะเงิน": one choice per collection state
    QButtonGroup* m_statusChoice;
    QPushButton* m_edit;
    QPushButton* m_save;
    QPushButton* m_cancel;
    QPushButton* m_note;
    QPushButton* m_receipt;
    QPushButton* m_report;
    QPushButton* m_quit;

    bool m_active = false;
    bool m_editing = false;
    // What the lists hold: the criteria they were read by, the group list,
    // the job list of the current group, and the job lists of the groups
    // saved since (kept, with their new state, until the next listing).
    collection::Criteria m_listedBy;
    QList<collection::Job> m_listed;
    QList<collection::Job> m_group;
    QHash<QString, QList<collection::Job>> m_savedGroups;
};
