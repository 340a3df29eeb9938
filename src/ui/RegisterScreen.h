#pragma once
#include "ui/EditState.h"
#include "ui/RegisterDeclaration.h"
#include "ui/RegisterList.h"
#include "ui/RegisterStore.h"
#include "ui/ScreenWindow.h"

#include <QSqlRecord>
#include <optional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QVBoxLayout;
class RegisterBoxes;
class RegisterPictureBox;
class RegisterSearchPanel;

// The behaviour every register screen shares: a list in code order, boxes
// filled from the current row, Add / Edit / Save / Cancel / Delete /
// Refresh, a navigator, Enter moving through the boxes, the duplicate-code
// check, a "?" search panel, pictures from the data folder and picking a
// row for the screen that opened the register. A register screen is this
// class plus its RegisterSpec and, where it differs, a few overrides. The
// rules of saving are RegisterStore's, the boxes RegisterBoxes'; this class
// drives them.
class RegisterScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit RegisterScreen(RegisterSpec spec, QWidget* parent = nullptr);
    ~RegisterScreen() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    const RegisterSpec& spec() const { return m_store.spec(); }
    EditState& state() { return *m_state; }
    RegisterListModel& list() { return *m_model; }

    QWidget* editor(const QString& column) const;
    QString text(const QString& column) const;
    void setText(const QString& column, const QString& text);

    // The row shown (empty when the list is empty) and its list position.
    QSqlRecord currentRecord() const { return m_current; }
    int currentRow() const { return m_row; }
    void goToRow(int row);

    // Makes this window pick a row for the screen that opened it (before
    // it is shown): "กลับ/ใช้ข้อมูลนี้" appears and the close button reads
    // "กลับไม่ใช้ข้อมูล". The row goes out through `picked`.
    void startPicking();
    // True while this window picks a row for the screen that opened it.
    bool isPicking() const { return m_picking; }

    // Commands.
    void add();
    void addCopy();
    void edit();
    bool save();
    void cancel();
    void remove();
    void refresh();
    void openSearch();
    void closeSearch();
    // "ซอง จม.": the envelope of the shown row.
    void printEnvelope();
    // "กลับ/ใช้ข้อมูลนี้" hands the row back; otherwise the pick is dropped.
    void closeScreen(bool useRecord);
    using ScreenWindow::closeScreen;

    // Is the typed key free? Shows the duplicate message and returns the
    // focus to the key box when it is not.
    bool checkKeyFree();

    // An add or edit in progress (asked by the main window at exit).
    bool hasUnsavedEdit() const override;
    bool saveUnsavedEdit() override;
    void discardUnsavedEdit() override;

signals:
    // A pick: the chosen row, read afresh, as the window closes (by
    // "กลับ/ใช้ข้อมูลนี้" or the window's own close box).
    void picked(const QSqlRecord& record);

protected:
    void firstActivation() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Hooks for the registers that differ.
    virtual void showExtras(const QSqlRecord&) {}
    virtual void beforeEnterMoves(const QString&) {}
    virtual void addExtraValues(QVariantMap&) {}

    QGridLayout* fieldLayout() const { return m_fieldLayout; }
    // The row that holds the box of `column` (box, hint, buttons).
    QHBoxLayout* fieldRow(const QString& column) const;
    QVBoxLayout* sideLayout() const { return m_sideLayout; }
    QVBoxLayout* pageLayout() const { return m_pageLayout; }
    QPushButton* saveButton() const { return m_save; }
    static QString NumberText(const QVariant& value);

private:
    void buildCommandBar(QVBoxLayout* page);
    void buildEnlargedPage();
    void showRecord(const QSqlRecord& record);
    void showEnlarged();
    void enterPressed(const QString& column);
    void focusField(const QString& column);
    void startEditing(EditState::Mode mode, bool clear);
    // Back to browsing without saving; `tell` shows the register's cancel message.
    void endEditing(bool tell);
    // The key check's verdict on Save; Save is on only when the key passed
    // and the user's level may change the register.
    void setSaveAllowed(bool allowed);
    // Gives or withholds the commands that change the register for the
    // current user level (at once when the level changes).
    void applyLevel();
    // The values to write; none when a shown number box holds no number
    // (the message naming it has been shown and the box has the focus).
    std::optional<QVariantMap> valuesToSave();
    // The row being edited, when Edit is on.
    std::optional<RegisterStore::EditedRow> editedRow() const;
    QSqlRecord freshRecord();

    RegisterStore m_store;
    EditState* m_state;
    RegisterListModel* m_model;
    QSqlRecord m_current;
    int m_row = -1;
    QVariant m_editIdentity; // the row being edited
    QString m_editKey;       // its key when Edit began
    QString m_keyPassed;     // the last typed key found free
    bool m_keyAllowsSave = true;
    QSqlRecord m_lastEdited; // the row of the most recent Edit in this window
    bool m_picking = false;

    RegisterBoxes* m_boxes = nullptr;
    QStackedWidget* m_pages = nullptr;
    QGridLayout* m_fieldLayout = nullptr;
    QVBoxLayout* m_sideLayout = nullptr;
    QVBoxLayout* m_pageLayout = nullptr;
    // True unless this register picks for a user who may only add (level 4 or 5).
    bool mayChange() const;

    QList<QWidget*> m_changeCommands; // add, add copy, edit and delete
    QPushButton* m_save = nullptr;
    QPushButton* m_pick = nullptr;
    QPushButton* m_close = nullptr;
    RegisterPictureBox* m_picture = nullptr;
    QLabel* m_enlarged = nullptr;
    RegisterSearchPanel* m_search = nullptr;
    QTableView* m_listGrid = nullptr;
};
