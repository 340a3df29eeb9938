#pragma once
#include "service/JobDocuments.h"
#include "service/JobHeaderForm.h"
#include "service/JobScreenDeclaration.h"
#include "service/JobScreenMode.h"
#include "jobs/JobCursor.h"
#include "jobs/JobSettings.h"
#include "ui/EditState.h"
#include "ui/ScreenWindow.h"

#include <QHash>

class JobLinesPanel;
class JobSheetPanel;
class QAction;
class QLabel;
class QTabWidget;
class QToolBar;

// The service job screen: intake, following and returning repair jobs of
// the shop's tax system, by item number, by customer or by document. The
// repair quotation screen (TService) is this screen with another
// declaration.
class TServ_Pro : public ScreenWindow {
    Q_OBJECT
public:
    explicit TServ_Pro(JobScreenMode mode, QWidget* parent = nullptr);
    ~TServ_Pro() override;

    // Commands by caption, for the tool bar and tests.
    QAction* command(const QString& name) const { return m_commands.value(name); }
    JobHeaderForm* form() const { return m_form; }
    JobLinesPanel* lines() const { return m_lines; }
    JobSheetPanel* jobSheet() const { return m_sheet; }
    const EditState& state() const { return m_state; }
    // A quotation screen's mode is fixed by F_PER1 when it first opens.
    JobScreenMode mode() const { return m_mode; }
    const JobScreenDeclaration& declaration() const { return m_declaration; }
    QString currentJob() const { return m_cursor.current(); }
    const TaxSystem& taxSystem() const { return m_tax; }
    const JobSettings& settings() const { return m_settings; }

    void addJob();
    void editJob();
    void deleteJob();
    void saveJob();
    void cancelJob();
    void assignTechnician();
    void markFinished();
    void setAppointment();
    void returnItem();
    void printIntakeReceipt();
    void printReturnSlip();
    void printJobSheet();
    void openDocumentSearch();
    void openSoldItemSearch();
    void showNext();
    void showPrevious();
    void openDrawer();

    // An add or edit of the job, or a line typed in the entry panel.
    bool hasUnsavedEdit() const override;
    bool saveUnsavedEdit() override;
    void discardUnsavedEdit() override;

signals:
    // A document of the job `jobNo` is opened (before its preview shows).
    void documentOpened(JobDocument document, const QString& jobNo);

protected:
    TServ_Pro(JobScreenMode mode, const JobScreenDeclaration& declaration, QWidget* parent);
    void firstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCommands();
    void loadLists();
    void reloadList(const QString& showJob = QString());
    void showCurrentJob();
    void showTotals(const JobTotalsResult& totals);
    void setBrowsing();
    void beginEditing(JobHeaderForm::Editable what, int tab);
    void onCustomerEntered();
    void onItemEntered();
    void onReturnDateLeft();
    void recomputeDueDate();
    void listByItem(const QString& item);
    void listByCustomer(const QString& code);
    void showKeptCustomersTerms();
    bool lookUpCustomer(const QString& code);
    void takePickedCustomer(const QSqlRecord& picked);
    bool enterInStep(QObject* box);
    QWidget* saveButton() const;
    void openCustomerSearch();
    void openItemSearch();
    void copyItemFrom(const QString& item);
    void refreshEditAllowed();
    void openDocument(JobDocument document);
    void openItemNumberSearch();
    // The list is every document of the head, in number order (not one
    // item's or one customer's).
    bool listsByNumber() const { return m_mode == JobScreenMode::ByDocument || IsQuotationMode(m_mode); }

    const JobScreenDeclaration m_declaration;
    JobScreenMode m_mode;
    const jobs::JobTables m_tables;
    JobSettings m_settings;
    TaxSystem m_tax;
    QString m_ofNo;
    JobCursor m_cursor;
    EditState m_state;
    QString m_remembered;
    QHash<QString, QAction*> m_commands;
    QToolBar* m_toolbar;
    QTabWidget* m_tabs;
    JobHeaderForm* m_form;
    JobLinesPanel* m_lines;
    JobSheetPanel* m_sheet = nullptr; // only where the tables have a job sheet
    QLabel *m_sum, *m_vat, *m_total, *m_vatCaption;
};
