#pragma once
#include "data/Database.h"

#include <QList>
#include <QString>

#include <functional>

class NumberBox;
class QLabel;
class QRadioButton;
class QTableView;
class QTableWidget;
class QVBoxLayout;
class QWidget;
class RegisterListModel;

// Pieces of the panels that add part lines to a document (job lines,
// purchase lines): the search choice, the part pick list, the part's
// picture, and the keys of the entry.
namespace partentry {

// A number as a box shows it: no trailing zeros, no grouping.
QString NumberText(double value);

// The quantity, price and discount boxes of a line (object names "qty",
// "price", "discount").
void MakeFigureBoxes(QWidget* parent, NumberBox*& qty, NumberBox*& price, NumberBox*& discount);

// "ค้นหาโดย" with the choice of code or name, on one row without margins.
struct SearchChoice {
    QWidget* box;
    QRadioButton* byCode;
    QRadioButton* byName; // object name "searchByName"
};
SearchChoice MakeSearchChoice(const QString& caption, QWidget* parent);

// The part's picture and under it the note that names its file (or says
// none was found), `width` wide.
struct Picture {
    QLabel* picture; // object name "partPicture"
    QLabel* note;    // object name "pictureNote"
};
Picture MakePicture(int width, int height, QWidget* parent);
// The picture above its note, for a grid cell.
QVBoxLayout* PictureColumn(const Picture& picture);
// Shows <stem>.jpg from the parts' picture folder; a stem that is not a
// plain file name, or a file that does not load, shows temp.jpg and says
// the picture is missing.
void ShowPicture(const Picture& picture, const QString& stem);

// The pick list of every part (code, name), read a page at a time, in the
// order of `orderColumns`.
RegisterListModel* MakePartList(const db::Connection& connection, const QStringList& orderColumns,
                                const QString& codeCaption, const QString& nameCaption, QWidget* parent);
QTableView* MakePickList(RegisterListModel* model, const QString& objectName, int minimumWidth, QWidget* parent);
// The row of the pick list whose code (or name, `byName`) begins with
// `wanted`: the first in code order; -1 when none. Throws db::Error.
int FindPartRow(const db::Connection& connection, const RegisterListModel& model, bool byName, const QString& wanted);
// Selects `row` of the pick list and scrolls it into sight.
void ShowPickRow(QTableView* pickList, int row);

// The selected row of a list grid, or its last row when none is selected.
int SelectedOrLastRow(const QTableWidget* grid, int rowCount);

// Whether a line may be changed or removed: the user's level allows it and
// there is a line (else `noneMessage` is said).
bool MayChangeLine(bool hasLines, const QString& noneMessage);
// The clerk's yes to removing the chosen line.
bool ConfirmDelete();

// Esc anywhere in the entry panel does `close`.
void CloseOnEscape(QWidget* entry, std::function<void()> close);

} // namespace partentry
