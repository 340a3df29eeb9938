#pragma once
#include "labels/CustomerSelection.h"
#include "ui/ScreenWindow.h"

class LocatePages;
class QAbstractItemModel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;

// The customer label window: picks customers by code, name, province, the
// unnamed fourth field or grade, and prints them as a label sheet or as the
// customer list. It writes nothing.
class TCustLBL : public ScreenWindow {
    Q_OBJECT
public:
    explicit TCustLBL(QWidget* parent = nullptr);

    labels::Mode mode() const { return m_mode; }
    // Picks a mode as the user does with the choice (no change when it is the current one).
    void setMode(labels::Mode mode);
    const labels::RowSet& choiceList() const { return m_choice; }
    // The customers built, read into the grid a page at a time by key.
    const LocatePages& result() const { return *m_result; }
    bool gridShowsResult() const { return m_showsResult; }

protected:
    void firstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startCommand();
    void endCommand();
    void endBoxEnter();
    void buildReport();
    void showAll();
    void showSelected();
    void printLabels();
    void printList();
    void gridClicked(int row);

    bool buildResult();
    QString choiceField() const;
    void showChoice();
    void showResult();
    void fillGrid(const labels::RowSet& set);
    void setGridModel(QAbstractItemModel* model);
    void setCaption(const QString& tail);

    labels::Mode m_mode = labels::Mode::Code;
    bool m_modeChosen = false;
    labels::RowSet m_choice;
    LocatePages* m_result;
    int m_choiceRow = 0;
    bool m_showsResult = false;

    QList<QRadioButton*> m_modeButtons;
    QPushButton* m_startButton;
    QLineEdit* m_startBox;
    QPushButton* m_endButton;
    QLineEdit* m_endBox;
    QTableView* m_grid;
    QStandardItemModel* m_model;
};
