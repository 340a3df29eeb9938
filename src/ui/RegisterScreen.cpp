#include "ui/RegisterScreen.h"
#include "common/Dialogs.h"
#include "ui/ListGrid.h"
#include "common/StrictNumber.h"
#include "ui/ThaiFont.h"
#include "common/Globals.h"
#include "data/Schema.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSqlField>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Column titles of a grid that shows the list under other names.
class TitledList : public QIdentityProxyModel {
public:
    TitledList(QAbstractItemModel* source, QStringList titles, QObject* parent)
        : QIdentityProxyModel(parent), m_titles(std::move(titles))
    {
        setSourceModel(source);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_titles.size())
            return m_titles.at(section);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    QStringList m_titles;
};

QTableView* makeGrid(QAbstractItemModel* model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setModel(model);
    SetUpRowList(grid);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->setColumnWidth(0, 110);
    return grid;
}

QPushButton* commandButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QString columnObjectName(const QString& column) { return column.toUpper(); }

// Forgets the sizes every nested layout measured: boxes added after a layout
// first measured itself (by a register's own additions) would otherwise
// leave the window sized for an empty page.
void forgetMeasures(QLayout* layout)
{
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        forgetMeasures(item->layout());
        if (QWidget* w = item->widget())
            forgetMeasures(w->layout());
    }
    layout->invalidate();
}
} // namespace

RegisterScreen::RegisterScreen(RegisterSpec spec, QWidget* parent)
    : ScreenWindow(spec.screenName, parent), m_spec(std::move(spec)), m_state(new EditState(this))
{
    setWindowTitle(m_spec.caption);
    setFont(ScreenFont());
    m_picking = m_spec.callerFlag && *m_spec.callerFlag == QLatin1String("1");

    QList<RegisterListModel::Column> shown{{m_spec.keyColumn, m_spec.searchGridCodeCaption}};
    if (m_spec.nameColumn.compare(m_spec.keyColumn, Qt::CaseInsensitive) != 0)
        shown.append({m_spec.nameColumn, m_spec.searchGridNameCaption});
    m_model = new RegisterListModel(connection(), m_spec.table, m_spec.orderColumns, shown, this);

    auto* root = new QVBoxLayout(this);
    buildCommandBar(root);
    m_pages = new QStackedWidget(this);
    root->addWidget(m_pages, 1);

    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("registerPage"));
    auto* pageLayout = new QVBoxLayout(page);
    m_pageLayout = pageLayout;
    auto* top = new QHBoxLayout;
    pageLayout->addLayout(top);
    m_fieldLayout = new QGridLayout;
    m_fieldLayout->setHorizontalSpacing(8);
    top->addLayout(m_fieldLayout);
    top->addStretch(1);
    m_sideLayout = new QVBoxLayout;
    top->addLayout(m_sideLayout);
    m_pages->addWidget(page);

    buildFields();
    if (!m_spec.pictureFolder.isEmpty())
        buildPicture();
    m_sideLayout->addStretch(1);

    if (m_spec.listUnderFields) {
        m_listGrid = makeGrid(new TitledList(m_model, m_spec.listCaptions, this), page);
        m_listGrid->setObjectName(QStringLiteral("listGrid"));
        pageLayout->addWidget(m_listGrid, 1);
        connect(m_listGrid, &QTableView::clicked, this, [this](const QModelIndex& index) {
            if (!m_state->isEditing())
                goToRow(index.row());
        });
        m_state->addNormalCommands({m_listGrid});
    } else {
        pageLayout->addStretch(1);
    }
    buildSearchPanel(page);

    // The page that shows a picture at full size.
    auto* enlargedPage = new QWidget(m_pages);
    auto* enlargedLayout = new QVBoxLayout(enlargedPage);
    auto* back = commandButton(QStringLiteral("กลับ"), QStringLiteral("pictureBackButton"), enlargedPage);
    enlargedLayout->addWidget(back, 0, Qt::AlignLeft);
    auto* scroll = new QScrollArea(enlargedPage);
    m_enlarged = new QLabel(scroll);
    scroll->setWidget(m_enlarged);
    enlargedLayout->addWidget(scroll, 1);
    m_pages->addWidget(enlargedPage);
    connect(back, &QPushButton::clicked, this, [this] { m_pages->setCurrentIndex(0); });

    m_state->apply();
}

RegisterScreen::~RegisterScreen() = default;

QSize RegisterScreen::sizeHint() const
{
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
    auto* bar = new QHBoxLayout;
    bar->setSpacing(3);
    root->addLayout(bar);
    auto* add = commandButton(QStringLiteral("เ&พิ่ม"), QStringLiteral("addButton"), this);
    bar->addWidget(add);
    connect(add, &QPushButton::clicked, this, &RegisterScreen::add);
    QList<QObject*> normal{add};
    if (m_spec.addCopy) {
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
        connect(b, &QToolButton::clicked, this, [this, row = n.row] { goToRow(row()); });
        normal << b;
    }

    auto* cancel = commandButton(QStringLiteral("&ยกเลิก"), QStringLiteral("cancelButton"), this);
    m_save = commandButton(QStringLiteral("บัน&ทึก"), QStringLiteral("saveButton"), this);
    bar->addWidget(cancel);
    bar->addWidget(m_save);
    connect(cancel, &QPushButton::clicked, this, &RegisterScreen::cancel);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    if (m_spec.printEnvelope) {
        auto* envelope = commandButton(QStringLiteral("ซอง จม."), QStringLiteral("envelopeButton"), this);
        bar->addWidget(envelope);
        connect(envelope, &QPushButton::clicked, this, &RegisterScreen::printEnvelope);
        normal << envelope;
    }
    m_pick = commandButton(QStringLiteral("กลับ/ใช้ข้อมูลนี้"), QStringLiteral("pickButton"), this);
    m_pick->setVisible(m_picking);
    bar->addWidget(m_pick);
    connect(m_pick, &QPushButton::clicked, this, [this] { closeScreen(true); });
    normal << m_pick;
    m_close = commandButton(m_picking ? QStringLiteral("กลับไม่ใช้ข้อมูล") : m_spec.closeCaption,
                            QStringLiteral("closeButton"), this);
    bar->addWidget(m_close);
    connect(m_close, &QPushButton::clicked, this, [this] { closeScreen(false); });
    if (!m_spec.closeWhileEditing)
        normal << m_close;
    bar->addStretch(1);

    m_state->addNormalCommands(normal);
    m_state->addEditingCommands({cancel, m_save});
}

void RegisterScreen::buildFields()
{
    QWidget* page = m_pages->widget(0);
    int row = 0;
    QList<QWidget*> editors;
    for (const RegisterField& f : m_spec.fields) {
        const int columnWidth = schema::TextWidth(m_spec.table, f.column);
        int limit = f.entryLimit > 0 ? f.entryLimit : columnWidth;
        if (columnWidth > 0 && limit > columnWidth)
            limit = columnWidth;

        QWidget* box = nullptr;
        QObject* keyTarget = nullptr;
        switch (f.kind) {
        case RegisterField::Kind::Memo: {
            auto* memo = new QPlainTextEdit(page);
            memo->setFixedHeight(70);
            box = memo;
            keyTarget = memo;
            break;
        }
        case RegisterField::Kind::Choice: {
            auto* combo = new QComboBox(page);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->addItems(f.choices);
            if (limit > 0)
                combo->lineEdit()->setMaxLength(limit);
            // Choosing from the list moves on as Enter does.
            connect(combo, &QComboBox::activated, this, [this, column = f.column] {
                if (m_state->isEditing())
                    enterPressed(column);
            });
            box = combo;
            keyTarget = combo->lineEdit();
            break;
        }
        case RegisterField::Kind::Text:
        case RegisterField::Kind::Number: {
            auto* line = new QLineEdit(page);
            if (limit > 0)
                line->setMaxLength(limit);
            if (f.kind == RegisterField::Kind::Number)
                line->setAlignment(Qt::AlignRight);
            box = line;
            keyTarget = line;
            break;
        }
        }
        m_limits.insert(f.column.toUpper(), limit);
        box->setObjectName(columnObjectName(f.column));
        box->setFixedWidth(f.width);
        keyTarget->setProperty("registerColumn", f.column);
        keyTarget->installEventFilter(this);
        m_editors.insert(f.column.toUpper(), box);
        editors << box;
        if (f.hidden) {
            box->hide();
            continue;
        }
        m_enterOrder << f.column.toUpper();
        if (!f.caption.isEmpty())
            m_fieldLayout->addWidget(new QLabel(f.caption, page), row, 0);
        // The box, its hint and any button after it, side by side.
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        m_fieldLayout->addLayout(line, row, 1);
        m_rowLayouts.insert(f.column.toUpper(), line);
        line->addWidget(box);
        if (!f.hint.isEmpty())
            line->addWidget(new QLabel(f.hint, page));
        if (f.column.compare(m_spec.searchButtonAfter, Qt::CaseInsensitive) == 0) {
            auto* find = commandButton(QStringLiteral("?"), QStringLiteral("searchButton"), page);
            find->setFixedWidth(28);
            line->addWidget(find);
            connect(find, &QPushButton::clicked, this, &RegisterScreen::openSearch);
            m_state->addNormalCommands({find});
        }
        line->addStretch(1);
        ++row;
    }
    m_state->addEditors(editors);
}

void RegisterScreen::buildPicture()
{
    QWidget* page = m_pages->widget(0);
    m_pictureName = new QLineEdit(page);
    m_pictureName->setObjectName(QStringLiteral("pictureName"));
    m_pictureName->setReadOnly(true);
    m_pictureName->setFixedWidth(209);
    m_picture = new QLabel(page);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setFixedSize(209, 185);
    m_picture->setScaledContents(true);
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setToolTip(m_spec.pictureHint);
    m_sideLayout->addWidget(m_pictureName);
    m_sideLayout->addWidget(m_picture);
    if (m_spec.pictureEnlarge) {
        auto* enlarge = new QLabel(QStringLiteral("คลิกเพื่อขยายรูป"), page);
        enlarge->setObjectName(QStringLiteral("enlargeLabel"));
        enlarge->setAlignment(Qt::AlignCenter);
        enlarge->installEventFilter(this);
        m_picture->installEventFilter(this);
        m_sideLayout->addWidget(enlarge);
    }
}

void RegisterScreen::buildSearchPanel(QWidget* page)
{
    m_searchPanel = new QFrame(page);
    m_searchPanel->setObjectName(QStringLiteral("searchPanel"));
    m_searchPanel->setFrameShape(QFrame::Panel);
    m_searchPanel->setFrameShadow(QFrame::Raised);
    m_searchPanel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(m_searchPanel);
    if (m_spec.searchChoice) {
        auto* choice = new QGroupBox(QStringLiteral("  ค้นหาโดย  "), m_searchPanel);
        auto* choiceLayout = new QHBoxLayout(choice);
        m_byCode = new QRadioButton(QStringLiteral("รหัส"), choice);
        m_byName = new QRadioButton(QStringLiteral("ชื่อ"), choice);
        m_byCode->setObjectName(QStringLiteral("searchByCode"));
        m_byName->setObjectName(QStringLiteral("searchByName"));
        m_byName->setChecked(true);
        choiceLayout->addWidget(m_byCode);
        choiceLayout->addWidget(m_byName);
        layout->addWidget(choice);
        connect(m_byCode, &QRadioButton::toggled, this, [this](bool byCode) {
            m_searchLabel->setText(byCode ? m_spec.searchLabelCode : m_spec.searchLabelName);
            m_searchText->setFocus();
        });
    }
    m_searchLabel = new QLabel(m_spec.searchLabelName, m_searchPanel);
    layout->addWidget(m_searchLabel);
    auto* textRow = new QHBoxLayout;
    m_searchText = new QLineEdit(m_searchPanel);
    m_searchText->setObjectName(QStringLiteral("searchText"));
    if (m_spec.searchTextLimit > 0)
        m_searchText->setMaxLength(m_spec.searchTextLimit);
    m_searchOk = commandButton(m_spec.searchOkCaption, QStringLiteral("searchOkButton"), m_searchPanel);
    textRow->addWidget(m_searchText, 1);
    textRow->addWidget(m_searchOk);
    layout->addLayout(textRow);
    m_searchGrid = makeGrid(m_model, m_searchPanel);
    m_searchGrid->setObjectName(QStringLiteral("searchGrid"));
    layout->addWidget(m_searchGrid, 1);
    m_searchPanel->setGeometry(m_spec.searchLeft, m_spec.searchTop, 430, 330);
    m_searchPanel->hide();

    connect(m_searchText, &QLineEdit::textChanged, this, &RegisterScreen::searchTextChanged);
    connect(m_searchText, &QLineEdit::returnPressed, this, [this] {
        if (m_spec.searchEnterFocusesOk) {
            m_searchOk->setFocus();
            return;
        }
        searchTextChanged(m_searchText->text());
        closeSearch();
    });
    connect(m_searchOk, &QPushButton::clicked, this, [this] {
        searchTextChanged(m_searchText->text());
        closeSearch();
    });
    connect(m_searchGrid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        const bool byCode = m_byCode && m_byCode->isChecked();
        const QSqlRecord r = m_model->listed(index.row());
        m_searchText->setText(r.value(byCode ? m_spec.keyColumn : m_spec.nameColumn).toString());
    });
}

void RegisterScreen::firstActivation()
{
    m_model->reload();
    goToRow(0);
}

QWidget* RegisterScreen::editor(const QString& column) const { return m_editors.value(column.toUpper()); }

QString RegisterScreen::text(const QString& column) const
{
    QWidget* box = editor(column);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        return memo->toPlainText();
    return {};
}

void RegisterScreen::setText(const QString& column, const QString& text)
{
    // A box never cuts what it is given: a row written before the entry
    // limits (or by another program) is shown, and saved back, whole.
    QWidget* box = editor(column);
    const int limit = m_limits.value(column.toUpper());
    auto fit = [&](QLineEdit* line) {
        if (limit > 0)
            line->setMaxLength(std::max(limit, int(text.size())));
        line->setText(text);
    };
    if (auto* line = qobject_cast<QLineEdit*>(box))
        fit(line);
    else if (auto* combo = qobject_cast<QComboBox*>(box))
        fit(combo->lineEdit());
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        memo->setPlainText(text);
}

QString RegisterScreen::NumberText(const QVariant& value)
{
    if (value.isNull())
        return {};
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? QString::number(d, 'f', QLocale::FloatingPointShortest) : value.toString();
}

void RegisterScreen::goToRow(int row)
{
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
    for (QTableView* grid : {m_searchGrid, m_listGrid}) {
        if (!grid || m_row < 0)
            continue;
        const QModelIndex index = grid->model()->index(m_row, 0);
        grid->setCurrentIndex(index);
        grid->scrollTo(index);
    }
}

void RegisterScreen::showRecord(const QSqlRecord& record)
{
    for (const RegisterField& f : m_spec.fields) {
        const QVariant value = record.value(f.column);
        setText(f.column, f.kind == RegisterField::Kind::Number ? NumberText(value) : value.toString());
    }
    if (m_picture)
        showPicture(record.value(m_spec.keyColumn).toString());
    showExtras(record);
}

void RegisterScreen::showPicture(const QString& code)
{
    m_pictureName->setText(code + QStringLiteral(".jpg"));
    QPixmap pixmap;
    const QString file = registers::PictureFile(DataFolder, m_spec.pictureFolder, code);
    if (file.isEmpty() || !pixmap.load(file)) {
        m_pictureName->setText(registers::PictureMissing);
        pixmap.load(registers::PictureFile(DataFolder, m_spec.pictureFolder, QStringLiteral("temp")));
    }
    m_picture->setPixmap(pixmap);
}

void RegisterScreen::showEnlarged()
{
    QString name = m_pictureName->text();
    if (name.endsWith(QStringLiteral(".jpg")))
        name.chop(4);
    QPixmap pixmap;
    const QString file = registers::PictureFile(DataFolder, m_spec.pictureFolder, name);
    if (file.isEmpty() || !pixmap.load(file))
        pixmap.load(registers::PictureFile(DataFolder, m_spec.pictureFolder, QStringLiteral("temp")));
    m_enlarged->setPixmap(pixmap);
    m_enlarged->adjustSize();
    m_pages->setCurrentIndex(1);
}

bool RegisterScreen::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_picture || watched->objectName() == QLatin1String("enlargeLabel")) &&
        event->type() == QEvent::MouseButtonPress) {
        showEnlarged();
        return true;
    }
    const QString column = watched->property("registerColumn").toString();
    if (column.isEmpty())
        return ScreenWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            enterPressed(column);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && m_state->isEditing() &&
               column.compare(m_spec.keyColumn, Qt::CaseInsensitive) == 0) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            text(m_spec.keyColumn) != m_keyPassed)
            checkKeyFree();
    }
    return ScreenWindow::eventFilter(watched, event);
}

void RegisterScreen::focusField(const QString& column)
{
    if (QWidget* box = editor(column))
        box->setFocus();
}

void RegisterScreen::enterPressed(const QString& column)
{
    beforeEnterMoves(column.toUpper());
    if (m_state->isEditing() && column.compare(m_spec.keyColumn, Qt::CaseInsensitive) == 0 && !checkKeyFree())
        return;
    const int at = int(m_enterOrder.indexOf(column.toUpper()));
    if (at >= 0 && at + 1 < m_enterOrder.size()) {
        focusField(m_enterOrder.at(at + 1));
        return;
    }
    if (m_state->isEditing()) {
        if (m_save->isEnabled())
            m_save->setFocus();
        return;
    }
    if (m_spec.afterLastEnter == RegisterSpec::AfterLastEnter::ToFirst && !m_enterOrder.isEmpty())
        focusField(m_enterOrder.first());
}

void RegisterScreen::setSaveAllowed(bool allowed) { m_state->setAllowed(m_save, allowed); }

QString RegisterScreen::identityColumn() const
{
    return m_spec.rowIdColumn.isEmpty() ? m_spec.keyColumn : m_spec.rowIdColumn;
}

QVariant RegisterScreen::identity(const QSqlRecord& record) const
{
    return record.isEmpty() ? QVariant() : record.value(identityColumn());
}

bool RegisterScreen::checkKeyFree()
{
    const QString key = text(m_spec.keyColumn);
    bool taken = false;
    // An edited row keeping its code keeps it, even where older data has
    // other rows with that code.
    const bool sameRow = m_state->mode() == EditState::Mode::Edit && key == m_editKey;
    if (!key.isEmpty() && !sameRow) {
        QString sql = QStringLiteral("select count(*) from %1 where %2 = :key").arg(m_spec.table, m_spec.keyColumn);
        QVariantMap params{{QStringLiteral(":key"), key}};
        if (m_state->mode() == EditState::Mode::Edit && !m_spec.rowIdColumn.isEmpty()) {
            sql += QStringLiteral(" and %1 <> :self").arg(m_spec.rowIdColumn);
            params.insert(QStringLiteral(":self"), m_editIdentity);
        }
        try {
            taken = db::Value(connection(), sql, params).toInt() > 0;
        } catch (const db::Error&) {
            taken = false; // the save checks again and reports what it meets
        }
    }
    if (taken) {
        m_keyPassed.clear();
        setSaveAllowed(false);
        Dialogs().info(registers::DuplicateMessage);
        focusField(m_spec.keyColumn);
        return false;
    }
    m_keyPassed = key;
    setSaveAllowed(true);
    return true;
}

bool RegisterScreen::keyInUse(const QString& key)
{
    for (const KeyUse& use : m_spec.keyUses) {
        const QVariant found = db::Value(
            connection(), QStringLiteral("select 1 from %1 where %2 = :key limit 1").arg(use.table, use.column),
            {{QStringLiteral(":key"), key}});
        if (found.isValid())
            return true;
    }
    return false;
}

void RegisterScreen::startEditing(EditState::Mode mode, bool clear)
{
    closeSearch();
    m_pages->setCurrentIndex(0);
    if (mode == EditState::Mode::Add && clear) {
        for (const RegisterField& f : m_spec.fields)
            if (!f.keepOnAdd)
                setText(f.column, f.defaultValue);
    }
    if (mode == EditState::Mode::Edit) {
        m_editIdentity = identity(m_current);
        m_editKey = m_current.value(m_spec.keyColumn).toString();
    } else {
        m_editIdentity.clear();
        m_editKey.clear();
    }
    m_keyPassed = mode == EditState::Mode::Edit ? m_editKey : QString();
    setSaveAllowed(true);
    m_state->setMode(mode);
    focusField(m_spec.keyColumn);
}

void RegisterScreen::add() { startEditing(EditState::Mode::Add, true); }

void RegisterScreen::addCopy() { startEditing(EditState::Mode::Add, false); }

void RegisterScreen::edit() { startEditing(EditState::Mode::Edit, false); }

QString RegisterScreen::writeRow(const QVariantMap& values, bool adding)
{
    const QString key = values.value(m_spec.keyColumn).toString();
    // The key must still be free at the moment of writing.
    if (adding || key != m_editKey) {
        QString sql = QStringLiteral("select count(*) from %1 where %2 = :key").arg(m_spec.table, m_spec.keyColumn);
        QVariantMap params{{QStringLiteral(":key"), key}};
        if (!adding) {
            sql += QStringLiteral(" and %1 <> :self").arg(identityColumn());
            params.insert(QStringLiteral(":self"), m_editIdentity);
        }
        if (db::Value(connection(), sql, params).toInt() > 0)
            return registers::DuplicateMessage;
    }
    if (!adding && key != m_editKey && !m_editKey.isEmpty() && keyInUse(m_editKey))
        return registers::InUseRecodeMessage;

    QVariantMap params;
    QStringList columns, names, sets;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString name = QLatin1Char(':') + it.key().toLower();
        columns << it.key().toLower();
        names << name;
        sets << it.key().toLower() + QStringLiteral(" = ") + name;
        params.insert(name, it.value());
    }
    if (adding) {
        db::Exec(connection(), QStringLiteral("insert into %1 (%2) values (%3)")
                                   .arg(m_spec.table, columns.join(QStringLiteral(", ")), names.join(QStringLiteral(", "))),
                 params);
    } else {
        // An update that finds no row (another workstation removed it) fails.
        params.insert(QStringLiteral(":row_identity"), m_editIdentity);
        db::ExecTouching(connection(), QStringLiteral("update %1 set %2 where %3 = :row_identity")
                                           .arg(m_spec.table, sets.join(QStringLiteral(", ")), identityColumn()),
                         params);
    }
    return {};
}

bool RegisterScreen::save()
{
    if (!m_state->isEditing())
        return false;
    // Checks of the boxes, stage by stage.
    QList<int> stages;
    for (const RegisterCheck& c : m_spec.checks)
        if (!stages.contains(c.stage))
            stages << c.stage;
    for (int stage : stages) {
        QString focus;
        for (const RegisterCheck& c : m_spec.checks) {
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

    QVariantMap values; // column -> value
    for (const RegisterField& f : m_spec.fields) {
        const QString t = text(f.column);
        if (f.kind == RegisterField::Kind::Number) {
            const auto number = ParseStrictNumber(t);
            if (!number) {
                Dialogs().info(db::SaveFailedMessage);
                focusField(f.column);
                return false;
            }
            values.insert(f.column, *number);
        } else {
            values.insert(f.column, t);
        }
    }
    addExtraValues(values);
    const QString key = values.value(m_spec.keyColumn).toString();
    const bool adding = m_state->mode() == EditState::Mode::Add;

    // Refusals are shown after the transaction has ended, so that no other
    // workstation waits on this one while a message box is open.
    QString refusal;
    try {
        db::CheckWidths(m_spec.table, values);
        db::WriteTransaction transaction(connection());
        refusal = writeRow(values, adding);
        if (refusal.isEmpty())
            transaction.commit();
    } catch (const db::Error& e) {
        refusal = e.kind() == db::Error::Kind::Duplicate ? registers::DuplicateMessage : e.userMessage();
    }
    if (!refusal.isEmpty()) {
        if (refusal == registers::DuplicateMessage)
            setSaveAllowed(false);
        Dialogs().info(refusal);
        if (refusal == registers::DuplicateMessage || refusal == registers::InUseRecodeMessage)
            focusField(m_spec.keyColumn);
        return false;
    }

    // Show the saved row in the list read afresh.
    const QVariant savedIdentity = adding ? QVariant() : m_editIdentity;
    m_model->reload();
    int row = -1;
    try {
        const QString where = adding || m_spec.rowIdColumn.isEmpty()
                                  ? QStringLiteral("%1 = :id").arg(m_spec.keyColumn)
                                  : QStringLiteral("%1 = :id").arg(m_spec.rowIdColumn);
        QSqlQuery q = db::Run(connection(),
                              QStringLiteral("select %1 from %2 where %3 order by %1 limit 1")
                                  .arg(m_spec.orderColumns.join(QLatin1Char(',')), m_spec.table, where),
                              {{QStringLiteral(":id"), adding || m_spec.rowIdColumn.isEmpty() ? QVariant(key)
                                                                                               : savedIdentity}});
        if (q.next())
            row = m_model->rowOf(q.record());
    } catch (const db::Error&) {
    }
    m_state->setMode(EditState::Mode::Normal);
    setSaveAllowed(true);
    goToRow(row >= 0 ? row : m_row);
    return true;
}

void RegisterScreen::cancel()
{
    if (!m_state->isEditing())
        return;
    if (!m_spec.cancelMessage.isEmpty())
        Dialogs().info(m_spec.cancelMessage);
    m_state->setMode(EditState::Mode::Normal);
    setSaveAllowed(true);
    if (m_spec.callerFlag) {
        // A cancelled edit also gives up the pick.
        m_picking = false;
        *m_spec.callerFlag = QStringLiteral("0");
    }
    goToRow(m_row);
}

void RegisterScreen::remove()
{
    if (m_state->isEditing() || m_current.isEmpty())
        return;
    if (!Dialogs().question(registers::DeleteQuestion))
        return;
    QString refusal;
    try {
        db::WriteTransaction transaction(connection());
        if (keyInUse(m_current.value(m_spec.keyColumn).toString())) {
            refusal = registers::InUseDeleteMessage;
        } else {
            // A delete that finds no row (already removed elsewhere) fails.
            db::ExecTouching(connection(),
                             QStringLiteral("delete from %1 where %2 = :row_identity").arg(m_spec.table, identityColumn()),
                             {{QStringLiteral(":row_identity"), identity(m_current)}});
            transaction.commit();
        }
    } catch (const db::Error& e) {
        refusal = e.userMessage();
    }
    if (!refusal.isEmpty())
        Dialogs().info(refusal);
    if (refusal == registers::InUseDeleteMessage)
        return; // nothing changed
    m_model->reload();
    goToRow(m_model->rowCount() - 1);
}

void RegisterScreen::refresh()
{
    const QSqlRecord shown = m_current;
    m_model->reload();
    goToRow(shown.isEmpty() ? 0 : m_model->rowOf(shown));
}

void RegisterScreen::openSearch()
{
    if (m_state->isEditing())
        return;
    m_pages->setCurrentIndex(0);
    m_searchText->clear();
    m_searchPanel->show();
    m_searchPanel->raise();
    m_searchText->setFocus();
    if (m_row >= 0) {
        m_searchGrid->setCurrentIndex(m_model->index(m_row, 0));
        m_searchGrid->scrollTo(m_model->index(m_row, 0));
    }
}

void RegisterScreen::closeSearch()
{
    if (m_searchPanel)
        m_searchPanel->hide();
}

void RegisterScreen::searchTextChanged(const QString& text)
{
    const bool byCode = m_byCode && m_byCode->isChecked();
    const int row = byCode ? registers::FindByCode(connection(), *m_model, m_spec.keyColumn, text)
                           : registers::FindByNamePrefix(connection(), *m_model, m_spec.nameColumn, text);
    if (row >= 0)
        goToRow(row);
}

QSqlRecord RegisterScreen::freshRecord()
{
    if (m_current.isEmpty())
        return {};
    try {
        QSqlQuery q = db::Run(connection(),
                              QStringLiteral("select * from %1 where %2 = :id").arg(m_spec.table, identityColumn()),
                              {{QStringLiteral(":id"), identity(m_current)}});
        if (q.next())
            return q.record();
    } catch (const db::Error&) {
    }
    return m_current;
}

void RegisterScreen::closeScreen(bool useRecord)
{
    if (!useRecord) {
        m_picking = false;
        if (m_spec.callerFlag)
            *m_spec.callerFlag = QStringLiteral("0");
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void RegisterScreen::closeEvent(QCloseEvent* event)
{
    if (m_picking) {
        m_picking = false;
        const QSqlRecord record = freshRecord();
        if (!record.isEmpty())
            emit picked(record);
    }
    if (m_spec.callerFlag)
        *m_spec.callerFlag = QStringLiteral("0");
    ScreenWindow::closeEvent(event);
}

void RegisterScreen::printEnvelope()
{
    if (m_spec.printEnvelope && !m_current.isEmpty())
        m_spec.printEnvelope(*this);
}
