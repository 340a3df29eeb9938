#pragma once
#include "reports/ReportRun.h"
#include "reports/ReportDeclaration.h"
#include "ui/ScreenWindow.h"

#include <QHash>

class DateBox;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QVBoxLayout;
class QWidget;
class ReportRowsModel;

// The behaviour every report window shares: its criteria boxes, the process
// command (busy pointer while it runs), running again when a criterion
// marked so changes (from the first activation or the first processing, as
// the declaration says), the grid, the totals bar, the "all or one" pick, the print
// command that builds the declaration's document through the document registry,
// and the close command (the window's connection closes with it). A report
// window is this class plus its ReportSpec.
class ReportScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit ReportScreen(reports::ReportSpec spec, QWidget* parent = nullptr);
    ~ReportScreen() override;

    const reports::ReportSpec& spec() const { return m_spec; }

    // The criteria as the boxes hold them (the document's options).
    reports::Criteria criteria() const;
    // The last run's rows and sums.
    const reports::Result& result() const { return m_result; }

    // Commands.
    void process();
    void print();
    // Prints another document of the registry over the same criteria.
    void printDocument(const QString& documentName);

signals:
    // A query has run (m_result holds its rows, or none after a failure).
    void ran();

public:

    // The parts, for a declaration's `extend` and for tests.
    DateBox* dateBox(const QString& flag) const { return m_dates.value(flag); }
    QButtonGroup* choice(const QString& flag) const { return m_choices.value(flag); }
    QComboBox* listBox(const QString& flag) const { return m_lists.value(flag); }
    QLineEdit* textBox(const QString& flag) const { return m_texts.value(flag); }
    QLabel* caption(const QString& flag) const { return m_captions.value(flag); }
    QButtonGroup* pickChoice() const { return m_pickChoice; }
    QWidget* pickPanel() const { return m_pickPanel; }
    QComboBox* pickList() const { return m_pickList; }
    QPushButton* processButton() const { return m_process; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* closeButton() const { return m_close; }
    QTableView* grid() const { return m_grid; }
    QLabel* totalLabel(const QString& field) const { return m_totals.value(field); }
    // Where a declaration's `extend` adds its own parts (above the grid).
    QVBoxLayout* body() const { return m_body; }
    // The stack whose first page holds the shared parts (ReportSpec::stackedPages); null otherwise.
    QStackedWidget* pages() const { return m_pages; }

protected:
    void firstActivation() override;

private:
    QWidget* buildCriterion(const reports::ReportCriterion& c);
    QWidget* buildPick();
    QWidget* buildTotals();
    void chainCriteria();
    void criterionChanged();
    void pickChosen(int id);
    // The choices marked to take their initial choice again (on every activation).
    void resetChoices();
    bool rerunAllowed() const;
    // Runs the query of the criteria; returns false when it could not.
    bool runQuery();
    // The first page of a paged report; the grid reads on as it scrolls.
    bool runFirstPage(const reports::Criteria& chosen);
    void showTotals();
    void fillPickList();

    reports::ReportSpec m_spec;
    QHash<QString, DateBox*> m_dates;
    QHash<QString, QButtonGroup*> m_choices;
    QHash<QString, QComboBox*> m_lists;
    QHash<QString, QLineEdit*> m_texts;
    QHash<QString, QLabel*> m_captions;
    QHash<QString, QLabel*> m_totals;
    QHash<QString, QLabel*> m_totalCaptions;
    QButtonGroup* m_pickChoice = nullptr;
    QWidget* m_pickPanel = nullptr;
    QComboBox* m_pickList = nullptr;
    QPushButton* m_process;
    QPushButton* m_print;
    QPushButton* m_close;
    QTableView* m_grid = nullptr;
    QStackedWidget* m_pages = nullptr;
    ReportRowsModel* m_model;
    QVBoxLayout* m_body;
    reports::Result m_result;
    bool m_activated = false;
    bool m_processed = false;
    bool m_ran = false;       // a query has run (the totals show its sums)
    bool m_dataFound = false; // the last run found rows ("one" may be chosen)
};
