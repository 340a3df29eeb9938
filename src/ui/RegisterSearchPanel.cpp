/*
 * Finds a row of the register's shared list by code or by name prefix while the user types, and
 * reports the row through `found`, which the register turns into goToRow. The panel floats over
 * the register page. open remembers the row shown when the panel opened. Esc hides the panel and
 * returns to that row, while Enter or the OK button searches once more and hides. The panel's grid
 * shows the same list and follows the register's current row.
 */
#include "ui/RegisterSearchPanel.h"
#include "ui/Failures.h"
#include "ui/ListGrid.h"
#include "ui/RegisterList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString SearchFailed = QStringLiteral("ไม่สามารถค้นหาข้อมูลได้ตอนนี้ กรุณาลองใหม่อีกครั้ง...");
}

RegisterSearchPanel::RegisterSearchPanel(const RegisterSpec& spec, const db::Connection& connection,
                                         RegisterListModel* list, QWidget* page)
    : QFrame(page), m_connection(connection), m_list(list), m_keyColumn(spec.keyColumn), m_nameColumn(spec.nameColumn)
{
    setObjectName(QStringLiteral("searchPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(spec.searchLabelName, this);
    // Without a choice of search, m_byCode stays null, so byCode() is false and every search is by
    // name. With the choice, searching by name is selected at the start.
    if (spec.searchChoice) {
        auto* choice = new QGroupBox(QStringLiteral("  ค้นหาโดย  "), this);
        auto* choiceLayout = new QHBoxLayout(choice);
        m_byCode = new QRadioButton(QStringLiteral("รหัส"), choice);
        auto* byName = new QRadioButton(QStringLiteral("ชื่อ"), choice);
        m_byCode->setObjectName(QStringLiteral("searchByCode"));
        byName->setObjectName(QStringLiteral("searchByName"));
        byName->setChecked(true);
        choiceLayout->addWidget(m_byCode);
        choiceLayout->addWidget(byName);
        layout->addWidget(choice);
        connect(m_byCode, &QRadioButton::toggled, this,
                [this, code = spec.searchLabelCode, name = spec.searchLabelName](bool byCode) {
                    // Switching the choice changes the label and returns the focus to the text
                    // box.
                    m_label->setText(byCode ? code : name);
                    m_text->setFocus();
                });
    }
    layout->addWidget(m_label);
    auto* textRow = new QHBoxLayout;
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("searchText"));
    if (spec.searchTextLimit > 0)
        m_text->setMaxLength(spec.searchTextLimit);
    m_ok = new QPushButton(spec.searchOkCaption, this);
    m_ok->setObjectName(QStringLiteral("searchOkButton"));
    textRow->addWidget(m_text, 1);
    textRow->addWidget(m_ok);
    layout->addLayout(textRow);
    m_grid = MakeRegisterGrid(m_list, this);
    m_grid->setObjectName(QStringLiteral("searchGrid"));
    layout->addWidget(m_grid, 1);
    // The panel has a fixed 430 by 330 size at the spec's position and starts hidden.
    setGeometry(spec.searchLeft, spec.searchTop, 430, 330);
    hide();

    // Every change to the text searches again, so the register follows as the user types.
    connect(m_text, &QLineEdit::textChanged, this, &RegisterSearchPanel::search);
    // Depending on the spec, Enter either moves to OK or searches and closes at once.
    connect(m_text, &QLineEdit::returnPressed, this, [this, toOk = spec.searchEnterFocusesOk] {
        if (toOk)
            m_ok->setFocus();
        else
            searchAndClose();
    });
    connect(m_ok, &QPushButton::clicked, this, &RegisterSearchPanel::searchAndClose);
    // A row of the grid puts its code or name into the text, which finds it.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        const QSqlRecord r = m_list->listed(index.row());
        m_text->setText(r.value(byCode() ? m_keyColumn : m_nameColumn).toString());
    });
}

// Null-safe, so panels without the choice search by name.
bool RegisterSearchPanel::byCode() const { return m_byCode && m_byCode->isChecked(); }

void RegisterSearchPanel::open(int row)
{
    m_openedAt = row;
    m_text->clear();
    show();
    raise();
    m_text->setFocus();
    follow(row);
}

void RegisterSearchPanel::follow(int row)
{
    // A negative row, as on an empty list, leaves the grid alone.
    if (row < 0)
        return;
    const QModelIndex index = m_grid->model()->index(row, 0);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

void RegisterSearchPanel::search(const QString& text)
{
    // A failed query shows its message and emits nothing; a negative result also emits nothing, so
    // the register stays where it is.
    int row = -1;
    try {
        row = byCode() ? registers::FindByCode(m_connection, *m_list, m_keyColumn, text)
                       : registers::FindByNamePrefix(m_connection, *m_list, m_nameColumn, text);
    } catch (const db::Error& e) {
        failures::Show(SearchFailed, e);
        return;
    }
    if (row >= 0)
        emit found(row);
}

void RegisterSearchPanel::searchAndClose()
{
    // The final search runs before hiding, so its result reaches the register while the panel is
    // still shown.
    search(m_text->text());
    hide();
}

void RegisterSearchPanel::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Esc is handled here; every other key goes to the frame.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    hide();
    // Returns the register to the row shown when the panel opened, unless it was opened on an
    // empty list.
    if (m_openedAt >= 0)
        emit found(m_openedAt);
}
