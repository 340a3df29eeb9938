#pragma once
#include "purchases/PurchaseLines.h"
#include "ui/PartEntry.h"

#include <QSqlRecord>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

// The lines of the purchase shown and the panel that adds or changes them:
// a part picked from the register (with its picture, stock mark and tax
// rate), a serial number and a second detail, quantity, purchase price and
// discount. Each change is stored at once with the document's totals.
class PurchaseLinesPanel : public QWidget {
    Q_OBJECT
public:
    PurchaseLinesPanel(const db::Connection& connection, QWidget* parent = nullptr);

    // The document whose lines are shown (empty: none) and its kind.
    void setDocument(const QString& invNo, const purchases::PurchaseKind& kind);
    void reload();
    // The line commands are visible while the screen browses a saved document.
    void setCommandsShown(bool shown);
    bool isEntryOpen() const { return m_state != State::Normal; }
    bool hasTypedLine() const { return isEntryOpen() && !m_part.isEmpty(); }
    int lineCount() const { return int(m_lines.size()); }
    QList<QSqlRecord> lines() const { return m_lines; }

    void addLine();
    void editLine();
    void deleteLine();
    void findPart();         // Enter in the code box
    void choosePart(int row); // a row of the part list
    bool saveLine();         // "ตกลง"; false when not stored (the reason shown)
    void closeEntry();       // "จบ/ยกเลิก"
    void setSearchByName(bool byName);

    QLineEdit* codeBox() const { return m_code; }
    QLineEdit* serialBox() const { return m_serial; }
    QLineEdit* detailBox() const { return m_detail; }
    QLineEdit* warrantyBox() const { return m_warranty; }
    NumberBox* qtyBox() const { return m_qty; }
    NumberBox* priceBox() const { return m_price; }
    NumberBox* discountBox() const { return m_discount; }
    QLineEdit* onHandBox() const { return m_onHand; }
    QLabel* pictureNote() const { return m_picture.note; }
    QTableWidget* grid() const { return m_table; }

signals:
    void totalsChanged(const JobTotalsResult& totals);
    void entryOpened(bool open);

private:
    enum class State { Normal, Add, Edit };
    void setState(State state);
    void clearEntry();
    void fillFromPart(const QSqlRecord& part);
    int currentRow() const;
    QString shownKey(const QSqlRecord& part) const;

    const db::Connection& m_connection;
    QString m_invNo;
    purchases::PurchaseKind m_kind;
    State m_state = State::Normal;
    bool m_commandsShown = false;
    int m_editingAuto = 0;
    QSqlRecord m_part;
    QList<QSqlRecord> m_lines;

    QTableWidget* m_table;
    QPushButton *m_add, *m_delete, *m_edit;
    QGroupBox* m_entry;
    QRadioButton *m_byCode, *m_byName;
    QLabel *m_codeLabel, *m_name, *m_stockLamp, *m_taxLamp;
    partentry::Picture m_picture;
    QLineEdit *m_code, *m_onHand, *m_warranty, *m_serial, *m_detail, *m_unit;
    NumberBox *m_qty, *m_price, *m_discount;
    QPushButton *m_ok, *m_done, *m_refresh;
    RegisterListModel* m_partList;
    QTableView* m_pickList;
};
