/*
 * Builds the shared widgets and helpers of the panels that add part lines: the quantity, price and
 * discount boxes, the code-or-name search choice, the picture with its note, the paged part list
 * and its pick view, and the Esc and permission guards. A search runs from FindPartRow, which asks
 * the database for the first matching part and turns its code into a list position through the
 * model's rowOf, to ShowPickRow, which selects and scrolls to that row. Pictures are read from
 * "pict_part" under DataFolder, with the part code as the file stem, and ShowPicture loads no stem
 * that could leave that folder.
 */
#include "ui/PartEntry.h"
#include "common/Dialogs.h"
#include "common/Globals.h"
#include "common/UserSession.h"
#include "ui/ListGrid.h"
#include "ui/NumberBox.h"
#include "ui/RegisterDeclaration.h"
#include "ui/RegisterList.h"

#include <QDir>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QShortcut>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace partentry {
namespace {
// A part code used as a picture file name must stay inside its folder.
bool isPlainFileName(const QString& code)
{
    // Empty, "." and "..", and any slash, backslash or drive colon are refused, so "..\x" or "C:x"
    // never reaches the loader; a code such as "AB-01" passes.
    return !code.isEmpty() && code != QLatin1String(".") && code != QLatin1String("..")
        && !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('\\')) && !code.contains(QLatin1Char(':'));
}
} // namespace

// Same format as NumberBox::setValue, up to 15 significant digits: 12.5 gives "12.5", 1500 gives
// "1500", 1e20 gives "1e+20".
QString NumberText(double value) { return QString::number(value, 'g', 15); }

// The three boxes come back through the reference arguments and are owned by `parent`.
void MakeFigureBoxes(QWidget* parent, NumberBox*& qty, NumberBox*& price, NumberBox*& discount)
{
    qty = new NumberBox(parent);
    qty->setObjectName(QStringLiteral("qty"));
    price = new NumberBox(parent);
    price->setObjectName(QStringLiteral("price"));
    discount = new NumberBox(parent);
    discount->setObjectName(QStringLiteral("discount"));
}

SearchChoice MakeSearchChoice(const QString& caption, QWidget* parent)
{
    SearchChoice s;
    s.box = new QWidget(parent);
    s.byCode = new QRadioButton(QStringLiteral("รหัส"), s.box);
    s.byName = new QRadioButton(QStringLiteral("ชื่อ"), s.box);
    s.byName->setObjectName(QStringLiteral("searchByName"));
    // Code is checked from the start, so a new panel searches by code until the clerk picks name.
    s.byCode->setChecked(true);
    auto* row = new QHBoxLayout(s.box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(caption, s.box));
    row->addWidget(s.byCode);
    row->addWidget(s.byName);
    return s;
}

Picture MakePicture(int width, int height, QWidget* parent)
{
    Picture p;
    p.picture = new QLabel(parent);
    p.picture->setObjectName(QStringLiteral("partPicture"));
    p.picture->setFixedSize(width, height);
    // Any picture is stretched to width x height; the note gets the same fixed width so a long
    // file name cannot widen the column.
    p.picture->setScaledContents(true);
    p.picture->setFrameShape(QFrame::Box);
    p.note = new QLabel(parent);
    p.note->setObjectName(QStringLiteral("pictureNote"));
    p.note->setFixedWidth(width);
    return p;
}

QVBoxLayout* PictureColumn(const Picture& picture)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(picture.picture);
    column->addWidget(picture.note);
    // The stretch keeps picture and note together at the top of a taller cell.
    column->addStretch();
    return column;
}

void ShowPicture(const Picture& picture, const QString& stem)
{
    const QDir pictures(DataFolder + QStringLiteral("pict_part"));
    QPixmap pixmap;
    const QString file = stem + QStringLiteral(".jpg");
    // A missing picture is said under it, not in a box for every line.
    if (!isPlainFileName(stem) || !pixmap.load(pictures.filePath(file))) {
        // A refused stem is never passed to the loader; temp.jpg is shown in its place, and if
        // that too fails the pixmap stays null and the label shows nothing.
        picture.note->setText(registers::PictureMissing);
        pixmap.load(pictures.filePath(QStringLiteral("temp.jpg")));
    } else {
        picture.note->setText(file);
    }
    picture.picture->setPixmap(pixmap);
}

RegisterListModel* MakePartList(const db::Connection& connection, const QStringList& orderColumns,
                                const QString& codeCaption, const QString& nameCaption, QWidget* parent)
{
    // The list shows PRO_NO and PRO_NAME under the given captions; `orderColumns` decides both the
    // row order and how pages are read.
    return new RegisterListModel(connection, QStringLiteral("part"), orderColumns,
                                 {{QStringLiteral("PRO_NO"), codeCaption}, {QStringLiteral("PRO_NAME"), nameCaption}},
                                 parent);
}

QTableView* MakePickList(RegisterListModel* model, const QString& objectName, int minimumWidth, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    view->setModel(model);
    SetUpRowList(view);
    view->setMinimumWidth(minimumWidth);
    return view;
}

int FindPartRow(const db::Connection& connection, const RegisterListModel& model, bool byName, const QString& wanted)
{
    // By name the search is FindByNamePrefix's: among the first rows in list order, then through
    // the whole table.
    if (byName)
        return registers::FindByNamePrefix(connection, model, QStringLiteral("PRO_NAME"), wanted);
    // Codes that begin with `wanted` all sort at or after it, so the first code not below it is
    // the only candidate: with codes "A0", "A12", "A2" and wanted "A1" it finds "A12".
    QSqlQuery q = db::Run(connection, QStringLiteral("select PRO_NO from part where PRO_NO >= :t order by PRO_NO limit 1"),
                          {{QStringLiteral(":t"), wanted}});
    // If even that first code does not begin with `wanted`, none does; the compare is
    // case-sensitive.
    if (q.next() && q.value(0).toString().startsWith(wanted))
        return model.rowOf(QVariantList{q.value(0)});
    return -1;
}

void ShowPickRow(QTableView* pickList, int row)
{
    pickList->selectRow(row);
    pickList->scrollTo(pickList->model()->index(row, 0));
}

int SelectedOrLastRow(const QTableWidget* grid, int rowCount)
{
    const auto rows = grid->selectionModel()->selectedRows();
    // The first selected row wins; with no selection an empty grid gives -1.
    return rows.isEmpty() ? rowCount - 1 : rows.first().row();
}

bool MayChangeLine(bool hasLines, const QString& noneMessage)
{
    // The level is checked first and refuses silently; only a permitted user with no lines is told
    // `noneMessage`.
    if (!LevelMayEdit(UserLevel))
        return false;
    if (!hasLines) {
        Dialogs().info(noneMessage);
        return false;
    }
    return true;
}

bool ConfirmDelete() { return Dialogs().question(QStringLiteral("ต้องการลบข้อมูลนี้ ?")); }

void CloseOnEscape(QWidget* entry, std::function<void()> close)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), entry);
    // Esc fires while the focus is in the entry or any of its children, not elsewhere in the
    // window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    // With `entry` as context the connection ends when the entry panel is destroyed.
    QObject::connect(escape, &QShortcut::activated, entry, std::move(close));
}

} // namespace partentry
