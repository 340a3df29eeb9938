#pragma once
#include "data/Database.h"
#include "ui/RegisterDeclaration.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class RegisterListModel;

// The "?" search panel of a register, shown over its page: a choice of
// code or name (where the register offers it), the text, OK, and a grid of
// the list. Every change of the text looks the row up and reports it;
// Enter or OK looks once more and hides the panel; Esc hides it and goes
// back to the row shown when the search began.
class RegisterSearchPanel : public QFrame {
    Q_OBJECT
public:
    RegisterSearchPanel(const RegisterSpec& spec, const db::Connection& connection, RegisterListModel* list,
                        QWidget* page);

    // Shows the panel with an empty text, its grid at the list row `row`.
    void open(int row);
    // Keeps the grid at the register's current row.
    void follow(int row);

signals:
    // The text names the list row `row`.
    void found(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void search(const QString& text);
    void searchAndClose();
    bool byCode() const;

    const db::Connection& m_connection;
    RegisterListModel* m_list;
    QString m_keyColumn;
    QString m_nameColumn;
    QRadioButton* m_byCode = nullptr;
    QLabel* m_label = nullptr;
    QLineEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    QTableView* m_grid = nullptr;
    int m_openedAt = -1; // the register's row when the search began
};
