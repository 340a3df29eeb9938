#pragma once
#include "purchases/PurchaseKind.h"
#include "jobs/JobCursor.h"
#include "jobs/JobTotals.h"
#include "ui/EditState.h"
#include "ui/ScreenWindow.h"

#include <QHash>

class PurchaseHeaderForm;
class PurchaseLinesPanel;
class QAction;
class QLabel;
class QToolBar;

// The purchase screen: parts bought from a supplier and taken into stock,
// one document (order0) with its lines (order1), of the kind the shop's tax
// system fixes when the screen first opens.
class Tmobile : public ScreenWindow {
    Q_OBJECT
public:
    explicit Tmobile(QWidget* parent = nullptr);
    ~Tmobile() override;

    QAction* command(const QString& caption) const { return m_commands.value(caption); }
    PurchaseHeaderForm* form() const { return m_form; }
    PurchaseLinesPanel* lines() const { return m_lines; }
    const EditState& state() const { return m_state; }
    const purchases::PurchaseKind& kind() const { return m_kind; }
    QString currentDocument() const { return m_cursor.current(); }
    QLabel* lamp() const { return m_lamp; }
    QString totalText(const char* name) const; // "sum", "discount", "tax", "net"

    void addDocument();
    void editDocument();
    void deleteDocument();
    void saveDocument();
    void cancelDocument();
    void openSearch();
    void printIntake();
    void enterSupplier(const QString& code);
    void findSupplier();
    void showFirst();
    void showPrevious();
    void showNext();
    void showLast();

    bool hasUnsavedEdit() const override;
    bool saveUnsavedEdit() override;
    void discardUnsavedEdit() override;

signals:
    // The intake document of `invNo` is opened (before its preview shows).
    void intakeOpened(const QString& invNo);

protected:
    void firstActivation() override;

private:
    void buildCommands();
    void showCurrent();
    void showTotals(const JobTotalsResult& totals);
    void setBrowsing();
    void refreshAllowed();
    void takeSupplier(const QSqlRecord& supplier, bool clearReference);
    void takeStaffAndDue();
    void move(bool (JobCursor::*step)());

    const jobs::JobTables m_tables;
    purchases::PurchaseKind m_kind;
    JobCursor m_cursor;
    EditState m_state;
    QString m_remembered;
    QHash<QString, QAction*> m_commands;
    QToolBar* m_toolbar;
    PurchaseHeaderForm* m_form;
    PurchaseLinesPanel* m_lines;
    QLabel* m_lamp;
    QLabel *m_sum, *m_discount, *m_tax, *m_net;
    QLabel *m_discountCaption, *m_taxCaption;
};
