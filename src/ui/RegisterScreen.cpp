/*
 * Runs one register window. The window has a command bar and two stacked pages: the page of boxes,
 * with an optional list grid and picture, and a page that shows the picture at full size.
 * RegisterStore reads and writes rows, RegisterListModel holds the ordered list, and EditState
 * decides which commands and editors are on in each mode. Browsing changes m_row and m_current
 * only through goToRow, which fills the boxes, the picture and the search panel. Add, Add Copy and
 * Edit all start in startEditing. Save ends in Normal mode after a reload; Cancel and discard end
 * in endEditing. The user level is applied again whenever the session's level changes.
 */
#include "ui/RegisterScreen.h"
#include "common/Globals.h"
#include "common/UserSession.h"
#include "common/Dialogs.h"
#include "common/StrictNumber.h"
#include "ui/Failures.h"
#include "ui/ListGrid.h"
#include "ui/RegisterBoxes.h"
#include "ui/RegisterPictureBox.h"
#include "ui/RegisterSearchPanel.h"
#include "ui/ThaiFont.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Messages for the failure paths. When the key check cannot reach the database, checkKeyFree shows
// KeyCheckFailed and treats the key as free.
const QString KeyCheckFailed = QStringLiteral("ตรวจรหัสซ้ำไม่ได้ตอนนี้ จะตรวจอีกครั้งเมื่อบันทึก");
const QString DeleteFailed = QStringLiteral("ขณะนี้ ไม่สามารถลบข้อมูลได้");
const QString SavedButNotShown = QStringLiteral("บันทึกแล้ว แต่อ่านรายการที่บันทึกกลับมาแสดงไม่ได้");
const QString LevelMayNotSave =
    QStringLiteral("บันทึกไม่ได้ ผู้ใช้ที่เข้าระบบอยู่ไม่มีสิทธิ์แก้ไขข้อมูลนี้ กรุณา Login ด้วยผู้ใช้ที่มีสิทธิ์ก่อน");
const QString PickedAsShown = QStringLiteral("อ่านข้อมูลล่าสุดไม่ได้ จึงใช้ข้อมูลที่แสดงอยู่");

// Column titles of a grid that shows the list under other names.
class TitledList : public QIdentityProxyModel {
public:
    // The source is set in the constructor, so headers and data follow the given model from the
    // start.
    TitledList(QAbstractItemModel* source, QStringList titles, QObject* parent)
        : QIdentityProxyModel(parent), m_titles(std::move(titles))
    {
        setSourceModel(source);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only horizontal display titles within the list are replaced. With two titles, a third
        // column, vertical headers and other roles all fall back to the source's own header data.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_titles.size())
            return m_titles.at(section);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    QStringList m_titles;
};

// The object name lets the window find the button later; buildCommandBar finds "addCopyButton" by
// this name.
QPushButton* commandButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Forgets the sizes every nested layout measured: boxes added after a layout
// first measured itself (by a register's own additions) would otherwise
// leave the window sized for an empty page.
void forgetMeasures(QLayout* layout)
{
    // Ends the recursion for items and widgets that have no layout.
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // Covers both nested layouts and the layouts inside child widgets. Spacer items give null
        // for both and stop at the check above.
        forgetMeasures(item->layout());
        if (QWidget* w = item->widget())
            forgetMeasures(w->layout());
    }
    // The children are invalidated first, so this layout's cached size is measured again from
    // their fresh sizes.
    layout->invalidate();
}
} // namespace

// The spec is moved into m_store, so from here on it is read back through m_store.spec().
RegisterScreen::RegisterScreen(RegisterSpec spec, QWidget* parent)
    : ScreenWindow(spec.screenName, parent), m_store(connection(), std::move(spec)), m_state(new EditState(this))
{
    const RegisterSpec& s = m_store.spec();
    setWindowTitle(s.caption);
    setFont(ScreenFont());

    // The key column is always listed. The name column is added only when it differs from the key
    // ignoring case, so a register whose name is its code gets a single column.
    QList<RegisterListModel::Column> shown{{s.keyColumn, s.searchGridCodeCaption}};
    if (s.nameColumn.compare(s.keyColumn, Qt::CaseInsensitive) != 0)
        shown.append({s.nameColumn, s.searchGridNameCaption});
    m_model = new RegisterListModel(connection(), s.table, s.orderColumns, shown, this);
    // The row shown keeps its record when the list's places are corrected.
    connect(m_model, &RegisterListModel::placeCorrected, this, [this](int by) {
        if (m_row >= 0)
            m_row = std::clamp(m_row + by, 0, std::max(0, m_model->rowCount() - 1));
    });

    auto* root = new QVBoxLayout(this);
    buildCommandBar(root);
    // Page 0 is this register page and page 1 is the enlarged picture page added by
    // buildEnlargedPage. The setCurrentIndex(0) and (1) calls elsewhere depend on this order.
    m_pages = new QStackedWidget(this);
    root->addWidget(m_pages, 1);

    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("registerPage"));
    m_pageLayout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    m_pageLayout->addLayout(top);
    m_fieldLayout = new QGridLayout;
    m_fieldLayout->setHorizontalSpacing(8);
    top->addLayout(m_fieldLayout);
    top->addStretch(1);
    m_sideLayout = new QVBoxLayout;
    top->addLayout(m_sideLayout);
    m_pages->addWidget(page);

    // Each editor goes to m_state, so their enabled state follows the edit mode.
    m_boxes = new RegisterBoxes(s, m_fieldLayout, page, this);
    m_state->addEditors(m_boxes->editors());
    // A choice made while browsing does not move the focus; only an add or edit walks on through
    // the boxes.
    connect(m_boxes, &RegisterBoxes::chosen, this, [this](const QString& column) {
        if (m_state->isEditing())
            enterPressed(column);
    });
    if (QPushButton* find = m_boxes->searchButton()) {
        connect(find, &QPushButton::clicked, this, &RegisterScreen::openSearch);
        m_state->addNormalCommands({find});
    }
    // m_picture stays null without a picture folder, so showRecord and the enlarge connection only
    // exist when it was built.
    if (!s.pictureFolder.isEmpty()) {
        m_picture = new RegisterPictureBox(s.pictureFolder, s.pictureHint, s.pictureEnlarge, page);
        m_sideLayout->addWidget(m_picture);
        connect(m_picture, &RegisterPictureBox::enlargeRequested, this, &RegisterScreen::showEnlarged);
    }
    m_sideLayout->addStretch(1);

    // This grid sees the list through TitledList, so its captions can differ from the search
    // panel's grid, which uses the model directly.
    if (s.listUnderFields) {
        m_listGrid = MakeRegisterGrid(new TitledList(m_model, s.listCaptions, this), page);
        m_listGrid->setObjectName(QStringLiteral("listGrid"));
        m_pageLayout->addWidget(m_listGrid, 1);
        // Clicks are ignored during an add or edit, so the shown row cannot change under the
        // input.
        connect(m_listGrid, &QTableView::clicked, this, [this](const QModelIndex& index) {
            if (!m_state->isEditing())
                goToRow(index.row());
        });
        m_state->addNormalCommands({m_listGrid});
    } else {
        m_pageLayout->addStretch(1);
    }
    // As a child of the page, the panel floats over the boxes at the position the spec gives it.
    m_search = new RegisterSearchPanel(s, connection(), m_model, page);
    connect(m_search, &RegisterSearchPanel::found, this, &RegisterScreen::goToRow);
    buildEnlargedPage();

    // applyLevel runs once for the level at opening and again on every level change.
    connect(&UserSession::instance(), &UserSession::levelChanged, this, &RegisterScreen::applyLevel);
    applyLevel();
    m_state->apply();
}

RegisterScreen::~RegisterScreen() = default;

QSize RegisterScreen::sizeHint() const
{
    // Late boxes added by a subclass are counted: the cached measures are dropped before the base
    // class sums them.
    forgetMeasures(layout());
    return ScreenWindow::sizeHint();
}

QSize RegisterScreen::minimumSizeHint() const
{
    forgetMeasures(layout());
    return ScreenWindow::minimumSizeHint();
}

void RegisterScreen::buildCommandBar(QVBoxLayout* root)
{
    // Commands collected in `normal` are handed to EditState as Normal-mode commands; Cancel and
    // Save are its editing commands.
    const RegisterSpec& s = spec();
    auto* bar = new QHBoxLayout;
    bar->setSpacing(3);
    root->addLayout(bar);
    auto* add = commandButton(QStringLiteral("เ&พิ่ม"), QStringLiteral("addButton"), this);
    bar->addWidget(add);
    connect(add, &QPushButton::clicked, this, &RegisterScreen::add);
    QList<QObject*> normal{add};
    if (s.addCopy) {
        auto* copy = commandButton(QStringLiteral("เพิ่ม Copy ข้อมูล"), QStringLiteral("addCopyButton"), this);
        bar->addWidget(copy);
        connect(copy, &QPushButton::clicked, this, &RegisterScreen::addCopy);
        normal << copy;
    }
    auto* edit = commandButton(QStringLiteral("แ&ก้ไข"), QStringLiteral("editButton"), this);
    auto* del = commandButton(QStringLiteral("ล&บ"), QStringLiteral("deleteButton"), this);
    auto* refresh = commandButton(QStringLiteral("Refresh"), QStringLiteral("refreshButton"), this);
    bar->addWidget(edit);
    bar->addWidget(del);
    bar->addWidget(refresh);
    connect(edit, &QPushButton::clicked, this, &RegisterScreen::edit);
    connect(del, &QPushButton::clicked, this, &RegisterScreen::remove);
    connect(refresh, &QPushButton::clicked, this, &RegisterScreen::refresh);
    normal << edit << del << refresh;
    // This is the set applyLevel hides or turns off. Add Copy joins it only when the spec built
    // that button.
    m_changeCommands = {add, edit, del};
    if (QWidget* copy = findChild<QWidget*>(QStringLiteral("addCopyButton")))
        m_changeCommands << copy;

    // Each navigator entry computes its target when clicked, from the current m_row. goToRow
    // clamps the target: with 10 rows and m_row 9, "next" asks for 10 and stays on 9; "last" on an
    // empty list asks for -1 and gets the empty state.
    const struct {
        const char* text;
        const char* name;
        std::function<int()> row;
    } navigator[] = {
        {"|◀", "firstButton", [] { return 0; }},
        {"◀", "priorButton", [this] { return std::max(0, m_row - 1); }},
        {"▶", "nextButton", [this] { return m_row + 1; }},
        {"▶|", "lastButton", [this] { return m_model->rowCount() - 1; }},
    };
    for (const auto& n : navigator) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromUtf8(n.text));
        b->setObjectName(QLatin1String(n.name));
        bar->addWidget(b);
        // The std::function is captured by value, so the local table may go out of scope after the
        // loop.
        connect(b, &QToolButton::clicked, this, [this, row = n.row] { goToRow(row()); });
        normal << b;
    }

    auto* cancel = commandButton(QStringLiteral("&ยกเลิก"), QStringLiteral("cancelButton"), this);
    m_save = commandButton(QStringLiteral("บัน&ทึก"), QStringLiteral("saveButton"), this);
    bar->addWidget(cancel);
    bar->addWidget(m_save);
    connect(cancel, &QPushButton::clicked, this, &RegisterScreen::cancel);
    // The lambda drops save's result, which matters only to saveUnsavedEdit.
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    if (s.printEnvelope) {
        auto* envelope = commandButton(QStringLiteral("ซอง จม."), QStringLiteral("envelopeButton"), this);
        bar->addWidget(envelope);
        connect(envelope, &QPushButton::clicked, this, &RegisterScreen::printEnvelope);
        normal << envelope;
    }
    m_pick = commandButton(QStringLiteral("กลับ/ใช้ข้อมูลนี้"), QStringLiteral("pickButton"), this);
    // The pick button stays hidden until startPicking.
    m_pick->setVisible(false);
    bar->addWidget(m_pick);
    connect(m_pick, &QPushButton::clicked, this, [this] { closeScreen(true); });
    normal << m_pick;
    m_close = commandButton(s.closeCaption, QStringLiteral("closeButton"), this);
    bar->addWidget(m_close);
    connect(m_close, &QPushButton::clicked, this, [this] { closeScreen(false); });
    // The close button joins the Normal-mode commands only when the spec does not allow closing
    // during an edit.
    if (!s.closeWhileEditing)
        normal << m_close;
    bar->addStretch(1);

    m_state->addNormalCommands(normal);
    m_state->addEditingCommands({cancel, m_save});
}

void RegisterScreen::buildEnlargedPage()
{
    // The page that shows a picture at full size.
    auto* enlargedPage = new QWidget(m_pages);
    auto* enlargedLayout = new QVBoxLayout(enlargedPage);
    auto* back = commandButton(QStringLiteral("กลับ"), QStringLiteral("pictureBackButton"), enlargedPage);
    enlargedLayout->addWidget(back, 0, Qt::AlignLeft);
    auto* scroll = new QScrollArea(enlargedPage);
    m_enlarged = new QLabel(scroll);
    // setWidget makes the scroll area own the label, and lets a picture larger than the page
    // scroll.
    scroll->setWidget(m_enlarged);
    enlargedLayout->addWidget(scroll, 1);
    m_pages->addWidget(enlargedPage);
    connect(back, &QPushButton::clicked, this, [this] { m_pages->setCurrentIndex(0); });
}

void RegisterScreen::firstActivation()
{
    // The list is read before moving to row 0, so the first row shown exists. The frame is moved
    // only when both spec coordinates are zero or more; -1 keeps the default placement.
    m_model->reload();
    goToRow(0);
    if (spec().placeLeft >= 0 && spec().placeTop >= 0)
        placeFrame(QPoint(spec().placeLeft, spec().placeTop));
}

void RegisterScreen::startPicking()
{
    // m_picking is set before applyLevel, so the change commands are hidden at once for a user who
    // may not change the register.
    m_picking = true;
    m_pick->setVisible(true);
    m_close->setText(QStringLiteral("กลับไม่ใช้ข้อมูล"));
    applyLevel();
}

bool RegisterScreen::mayChange() const { return LevelMayEdit(UserLevel); }

void RegisterScreen::applyLevel()
{
    // Opened from a screen by a user of level 4 or 5, a register is one to
    // pick from and shows no command that changes it; opened from the menu
    // it keeps them, off while the user (or nobody after Logout) may not
    // change it. An edit in progress keeps its input but cannot be saved.
    for (QWidget* command : m_changeCommands) {
        // Commands are hidden only in a picking window. Opened from the menu, they stay visible
        // and are only allowed or refused.
        if (m_picking)
            command->setVisible(mayChange());
        m_state->setAllowed(command, mayChange());
    }
    // Save needs both the key check's verdict and the level's permission.
    m_state->setAllowed(m_save, m_keyAllowsSave && mayChange());
}

QWidget* RegisterScreen::editor(const QString& column) const { return m_boxes->editor(column); }

QString RegisterScreen::text(const QString& column) const { return m_boxes->text(column); }

void RegisterScreen::setText(const QString& column, const QString& text) { m_boxes->setText(column, text); }

QString RegisterScreen::NumberText(const QVariant& value) { return RegisterBoxes::NumberText(value); }

QHBoxLayout* RegisterScreen::fieldRow(const QString& column) const { return m_boxes->line(column); }

void RegisterScreen::goToRow(int row)
{
    // Clamps the requested row. With 10 rows, 12 becomes 9 and -1 becomes 0. With no rows, m_row
    // becomes -1 and an empty record is shown. The grid is moved only when there is a row to
    // select.
    const int count = m_model->rowCount();
    row = std::clamp(row, 0, std::max(0, count - 1));
    if (count == 0) {
        m_row = -1;
        m_current = QSqlRecord();
    } else {
        m_row = row;
        m_current = m_model->record(row);
    }
    showRecord(m_current);
    m_search->follow(m_row);
    if (m_listGrid && m_row >= 0) {
        const QModelIndex index = m_listGrid->model()->index(m_row, 0);
        m_listGrid->setCurrentIndex(index);
        m_listGrid->scrollTo(index);
    }
}

void RegisterScreen::showRecord(const QSqlRecord& record)
{
    m_boxes->show(record);
    // The picture is found by the value in the key column, so an empty record asks for an empty
    // code.
    if (m_picture)
        m_picture->showCode(record.value(spec().keyColumn).toString());
    showExtras(record);
}

void RegisterScreen::showEnlarged()
{
    // Reached only through the picture box's signal, so m_picture is not null here. adjustSize
    // gives the label the pixmap's own size inside the scroll area.
    m_enlarged->setPixmap(m_picture->fullSize());
    m_enlarged->adjustSize();
    m_pages->setCurrentIndex(1);
}

bool RegisterScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Only editors that carry a "registerColumn" property get register handling; any other watched
    // object goes straight to the base class.
    const QString column = watched->property("registerColumn").toString();
    if (column.isEmpty())
        return ScreenWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Enter is not consumed, so the editor keeps it.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            enterPressed(column);
            return true;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && m_state->isEditing()) {
            cancel();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && m_state->isEditing() &&
               column.compare(spec().keyColumn, Qt::CaseInsensitive) == 0) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            text(spec().keyColumn) != m_keyPassed)
            checkKeyFree();
    }
    return ScreenWindow::eventFilter(watched, event);
}

void RegisterScreen::keyPressEvent(QKeyEvent* event)
{
    // Esc anywhere in the register (a command button has the focus) cancels
    // the add or edit as Cancel does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_state->isEditing()) {
        cancel();
        return;
    }
    ScreenWindow::keyPressEvent(event);
}

void RegisterScreen::focusField(const QString& column)
{
    // A column without an editor is ignored.
    if (QWidget* box = editor(column))
        box->setFocus();
}

void RegisterScreen::enterPressed(const QString& column)
{
    // The hook gets the column upper-cased. Enter on the key box during an edit always checks the
    // key, even when it already passed, and stays on the box when the key is taken.
    beforeEnterMoves(column.toUpper());
    if (m_state->isEditing() && column.compare(spec().keyColumn, Qt::CaseInsensitive) == 0 && !checkKeyFree())
        return;
    if (const QString next = m_boxes->next(column); !next.isEmpty()) {
        focusField(next);
        return;
    }
    // At the last box during an edit, the focus goes to Save only while Save is on. While
    // browsing, the focus wraps to the first box only when the spec asks for ToFirst.
    if (m_state->isEditing()) {
        if (m_save->isEnabled())
            m_save->setFocus();
        return;
    }
    if (spec().afterLastEnter == RegisterSpec::AfterLastEnter::ToFirst)
        focusField(m_boxes->first());
}

void RegisterScreen::setSaveAllowed(bool allowed)
{
    // The verdict is remembered, so applyLevel can combine it again with a new level later.
    m_keyAllowsSave = allowed;
    m_state->setAllowed(m_save, allowed && mayChange());
}

std::optional<RegisterStore::EditedRow> RegisterScreen::editedRow() const
{
    // Add gives no row, so the store's key and write checks see a new row.
    if (m_state->mode() != EditState::Mode::Edit)
        return std::nullopt;
    return RegisterStore::EditedRow{m_editIdentity, m_editKey};
}

bool RegisterScreen::checkKeyFree()
{
    const QString key = text(spec().keyColumn);
    // A database failure leaves `free` true, so the key is accepted for now and the save checks it
    // again.
    bool free = true;
    try {
        free = m_store.keyFree(key, editedRow());
    } catch (const db::Error& e) {
        failures::Show(KeyCheckFailed, e); // the save checks again
    }
    if (!free) {
        // The passed key is cleared, so the next focus-out checks the key again even if its text
        // is unchanged.
        m_keyPassed.clear();
        setSaveAllowed(false);
        Dialogs().info(registers::DuplicateMessage);
        focusField(spec().keyColumn);
        return false;
    }
    m_keyPassed = key;
    setSaveAllowed(true);
    return true;
}

void RegisterScreen::startEditing(EditState::Mode mode, bool clear)
{
    // The search panel closes and the box page returns, so the edit always happens on the boxes.
    closeSearch();
    m_pages->setCurrentIndex(0);
    // A plain Add resets every field not marked keepOnAdd to its default. Add Copy keeps whatever
    // is shown as the new row's start.
    if (mode == EditState::Mode::Add && clear) {
        for (const RegisterField& f : spec().fields)
            if (!f.keepOnAdd)
                setText(f.column, f.defaultValue);
    }
    // Edit remembers the row's identity and its key at the start, which editedRow hands to the
    // store. m_lastEdited feeds cancelToLastEdit.
    if (mode == EditState::Mode::Edit) {
        m_editIdentity = m_store.identity(m_current);
        m_editKey = m_current.value(spec().keyColumn).toString();
        m_lastEdited = m_current;
    } else {
        m_editIdentity.clear();
        m_editKey.clear();
    }
    // In Edit the original key counts as already passed, so leaving it unchanged triggers no
    // check. In Add nothing has passed yet.
    m_keyPassed = mode == EditState::Mode::Edit ? m_editKey : QString();
    setSaveAllowed(true);
    m_state->setMode(mode);
    focusField(spec().keyColumn);
}

void RegisterScreen::add()
{
    // The level is checked again here, as well as on the buttons.
    if (mayChange())
        startEditing(EditState::Mode::Add, true);
}

void RegisterScreen::addCopy()
{
    if (mayChange())
        startEditing(EditState::Mode::Add, false);
}

void RegisterScreen::edit()
{
    if (mayChange())
        startEditing(EditState::Mode::Edit, false);
}

bool RegisterScreen::save()
{
    if (!m_state->isEditing())
        return false;
    // The edit stays open with its input, so someone with the right level can save it later.
    if (!mayChange()) {
        // Logged out (or in at a level that may not change the register)
        // since the edit began: the input stays until someone who may saves it.
        Dialogs().info(LevelMayNotSave);
        return false;
    }
    const RegisterSpec& s = spec();
    // Checks of the boxes, stage by stage.
    QList<int> stages;
    // Stages run in the order they first appear in the checks. With checks of stages 2, 1, 2 the
    // order is 2 then 1. Within a stage every failing check shows its message, and the focus goes
    // to the first failing column. A later stage runs only when all earlier stages passed.
    for (const RegisterCheck& c : s.checks)
        if (!stages.contains(c.stage))
            stages << c.stage;
    for (int stage : stages) {
        QString focus;
        for (const RegisterCheck& c : s.checks) {
            if (c.stage != stage || c.passes(text(c.column)))
                continue;
            Dialogs().info(c.message);
            if (focus.isEmpty())
                focus = c.column;
        }
        if (!focus.isEmpty()) {
            focusField(focus);
            return false;
        }
    }

    // valuesToSave has already shown its message and placed the focus when it gives nothing.
    const std::optional<QVariantMap> checked = valuesToSave();
    if (!checked)
        return false;
    QVariantMap values = *checked; // column -> value
    addExtraValues(values);
    // The key is read after the subclass hook, so a hook that sets the key column decides which
    // key is saved and read back.
    const QString key = values.value(s.keyColumn).toString();
    const std::optional<RegisterStore::EditedRow> edited = editedRow();

    // Refusals are shown after the transaction has ended, so that no other
    // workstation waits on this one while a message box is open.
    QString refusal;
    try {
        switch (m_store.write(values, edited)) {
        case RegisterStore::Refusal::None: break;
        case RegisterStore::Refusal::Duplicate: refusal = registers::DuplicateMessage; break;
        case RegisterStore::Refusal::StillUsed: refusal = registers::InUseRecodeMessage; break;
        }
    } catch (const db::Error& e) {
        // A database error reporting a duplicate is treated like the store's own Duplicate
        // refusal. Any other error shows the logged save-failed message.
        const QString message = failures::Logged(db::SaveFailedMessage, e);
        refusal = e.kind() == db::Error::Kind::Duplicate ? registers::DuplicateMessage : message;
    }
    if (!refusal.isEmpty()) {
        // A duplicate turns Save off until the key passes a new check. Both key refusals return
        // the focus to the key box.
        if (refusal == registers::DuplicateMessage)
            setSaveAllowed(false);
        Dialogs().info(refusal);
        if (refusal == registers::DuplicateMessage || refusal == registers::InUseRecodeMessage)
            focusField(s.keyColumn);
        return false;
    }

    // Show the saved row in the list read afresh.
    m_model->reload();
    int row = -1;
    try {
        const QSqlRecord saved =
            !edited || s.rowIdColumn.isEmpty() ? m_store.readByKey(key) : m_store.read(edited->identity);
        if (!saved.isEmpty())
            row = m_model->rowOf(saved);
        if (edited && !saved.isEmpty())
            m_lastEdited = saved; // its key may have changed
    } catch (const db::Error& e) {
        failures::Show(SavedButNotShown, e);
    }
    // The mode returns to Normal before goToRow, so the boxes are filled as browse content.
    m_state->setMode(EditState::Mode::Normal);
    setSaveAllowed(true);
    goToRow(row >= 0 ? row : m_row);
    return true;
}

std::optional<QVariantMap> RegisterScreen::valuesToSave()
{
    QVariantMap values;
    // Each spec field gives one value, keyed by column. Non-number fields keep their text as
    // typed.
    for (const RegisterField& f : spec().fields) {
        const QString t = text(f.column);
        if (f.kind != RegisterField::Kind::Number) {
            values.insert(f.column, t);
            continue;
        }
        if (const auto number = ParseStrictNumber(t)) {
            values.insert(f.column, *number);
        } else if (f.hidden) {
            // A box the user cannot see never stops the save: it keeps what
            // is stored, or a new row's default.
            const bool editing = m_state->mode() == EditState::Mode::Edit;
            values.insert(f.column, editing ? m_current.value(f.column) : QVariant(f.defaultValue.toDouble()));
        } else {
            Dialogs().info(registers::NotANumberMessage(f.caption));
            focusField(f.column);
            // Selecting the text lets the user overwrite the bad entry at once.
            if (auto* box = qobject_cast<QLineEdit*>(editor(f.column)))
                box->selectAll();
            return std::nullopt;
        }
    }
    return values;
}

void RegisterScreen::cancel() { endEditing(true); }

void RegisterScreen::endEditing(bool tell)
{
    // Does nothing outside an edit, so discard and Cancel can be called at any time. `tell` is
    // false when the main window discards at exit.
    if (!m_state->isEditing())
        return;
    if (tell && !spec().cancelMessage.isEmpty())
        Dialogs().info(spec().cancelMessage);
    m_state->setMode(EditState::Mode::Normal);
    setSaveAllowed(true);
    // A cancelled edit also gives up the pick.
    m_picking = false;
    int row = m_row;
    // With cancelToLastEdit, the window returns to the row of this window's latest Edit, when that
    // row is still in the list; otherwise it stays on m_row.
    if (spec().cancelToLastEdit && !m_lastEdited.isEmpty()) {
        const int edited = m_model->rowOf(m_lastEdited);
        if (edited >= 0 && edited < m_model->rowCount())
            row = edited;
    }
    goToRow(row);
}

bool RegisterScreen::hasUnsavedEdit() const { return m_state->isEditing(); }

// Reports true when there is nothing to save.
bool RegisterScreen::saveUnsavedEdit() { return !m_state->isEditing() || save(); }

void RegisterScreen::discardUnsavedEdit() { endEditing(false); }

void RegisterScreen::remove()
{
    // Refused during an edit, on an empty list, and without the right level.
    if (m_state->isEditing() || m_current.isEmpty() || !mayChange())
        return;
    if (!Dialogs().question(registers::DeleteQuestion))
        return;
    QString refusal;
    try {
        if (m_store.remove(m_current) == RegisterStore::Refusal::StillUsed)
            refusal = registers::InUseDeleteMessage;
    } catch (const db::Error& e) {
        refusal = failures::Logged(DeleteFailed, e);
    }
    if (!refusal.isEmpty())
        Dialogs().info(refusal);
    // A row still in use leaves the list as it was. A database failure shows its message but still
    // reloads, since the row may or may not be gone. After a delete the last row is shown: with 10
    // rows left after the delete, goToRow(9).
    if (refusal == registers::InUseDeleteMessage)
        return; // nothing changed
    m_model->reload();
    goToRow(m_model->rowCount() - 1);
}

void RegisterScreen::refresh()
{
    // The shown record is kept before the reload, so the window returns to its new place. A
    // negative position is clamped to the first row by goToRow.
    const QSqlRecord shown = m_current;
    m_model->reload();
    goToRow(shown.isEmpty() ? 0 : m_model->rowOf(shown));
}

void RegisterScreen::openSearch()
{
    if (m_state->isEditing())
        return;
    m_pages->setCurrentIndex(0);
    m_search->open(m_row);
}

void RegisterScreen::closeSearch() { m_search->hide(); }

QSqlRecord RegisterScreen::freshRecord()
{
    // Nothing to read for an empty list.
    if (m_current.isEmpty())
        return {};
    try {
        // Reads the row again by identity. On an empty read or a failure, the record already shown
        // is handed back instead.
        const QSqlRecord fresh = m_store.read(m_store.identity(m_current));
        if (!fresh.isEmpty())
            return fresh;
    } catch (const db::Error& e) {
        failures::Show(PickedAsShown, e);
    }
    return m_current;
}

void RegisterScreen::closeScreen(bool useRecord)
{
    // Dropping the pick before closing stops closeEvent from emitting a row; with useRecord true
    // the pick is kept.
    if (!useRecord)
        m_picking = false;
    closeScreen();
}

void RegisterScreen::closeEvent(QCloseEvent* event)
{
    if (m_picking) {
        // The pick is cleared before emitting, so a second close emits nothing. The window's own
        // close box also reaches this path while picking.
        m_picking = false;
        const QSqlRecord record = freshRecord();
        if (!record.isEmpty())
            emit picked(record);
    }
    ScreenWindow::closeEvent(event);
}

void RegisterScreen::printEnvelope()
{
    // The spec's envelope callable runs only when it is set and a row is shown.
    if (spec().printEnvelope && !m_current.isEmpty())
        spec().printEnvelope(*this);
}
