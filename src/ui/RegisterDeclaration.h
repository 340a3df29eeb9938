#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class RegisterScreen;

// What one register screen declares: its table and key, its boxes in Enter
// order, its search panel, its save checks and its messages. RegisterScreen
// supplies the behaviour that all registers share.

struct RegisterField {
    enum class Kind {
        Text,   // plain edit box, stored as typed
        Number, // edit box read strictly as a number; a bad one stops the save naming the box
        Choice, // drop-down list that also accepts typing, stored as text
        Memo    // several lines
    };
    QString column;           // table column, upper case ("CUST_NO")
    QString caption;          // label before the box; empty for a second line
    Kind kind = Kind::Text;
    int entryLimit = 0;       // characters the box accepts (capped by the column width)
    int width = 120;          // box width in pixels
    QString hint;             // text after the box ("( ไม่เกิน 5 หลัก )")
    QStringList choices;      // Choice: offered values, in order
    QString defaultValue;     // value a new row starts with
    bool keepOnAdd = false;   // Add keeps the shown row's value instead of the default
    // Held for the save but not shown. A hidden number that is not a number
    // keeps the stored value (or the default for a new row): the user
    // cannot see it, so it never stops a save.
    bool hidden = false;
};

// One check made before saving: the box `column` must satisfy `passes`,
// otherwise `message` is shown and the focus goes to the box. All failing
// checks of one stage are shown together, then the save stops.
struct RegisterCheck {
    QString column;
    std::function<bool(const QString&)> passes;
    QString message;
    int stage = 0;
};

// A place where the register's key is still used; deleting the row or
// changing its key is refused while any row there holds it.
struct KeyUse {
    QString table;
    QString column;
};

struct RegisterSpec {
    enum class AfterLastEnter { ToFirst, Stay };

    QString screenName;       // window class name ("TRef_Cust_Sql")
    QString caption;          // window caption
    QString table;
    QString keyColumn;        // the code the user types; unique
    QString nameColumn;       // searched "begins with"
    QString rowIdColumn;      // when set, updates and deletes find the row by it
    QStringList orderColumns; // list order

    QList<RegisterField> fields; // in Enter order
    QList<RegisterCheck> checks; // in the order they are made
    QList<KeyUse> keyUses;

    // Search panel.
    bool searchChoice = true;            // "รหัส" / "ชื่อ" choice; without it, name only
    QString searchLabelCode;             // label over the text when searching by code
    QString searchLabelName;             // ... by name
    QString searchOkCaption = QStringLiteral("ตกลง");
    int searchTextLimit = 0;             // 0: no limit
    int searchTop = 55, searchLeft = 53; // panel position on the page
    QString searchGridCodeCaption;
    QString searchGridNameCaption;
    QString searchButtonAfter;           // the "?" button stands after this box
    bool searchEnterFocusesOk = false;   // Enter in the text goes to OK instead of closing

    // The grid of the list under the boxes (short registers).
    bool listUnderFields = false;
    QStringList listCaptions;            // its column titles (code, name)

    // Commands.
    bool addCopy = false;                 // "เพิ่ม Copy ข้อมูล"
    // "ซอง จม.": prints the envelope of the shown row; none when empty.
    std::function<void(RegisterScreen&)> printEnvelope;
    bool closeWhileEditing = true;        // the close button stays enabled while editing
    QString closeCaption = QStringLiteral("เ&ลิก");
    QString cancelMessage;                // shown by Cancel; empty for none
    // Cancel returns to the row of the most recent Edit in this window (the
    // current row when no Edit came before) instead of the row shown.
    bool cancelToLastEdit = false;
    AfterLastEnter afterLastEnter = AfterLastEnter::ToFirst;

    // Where the window stands in the main window's area; (-1, -1): where
    // the area places it.
    int placeLeft = -1, placeTop = -1;

    // Pictures from the data folder ("pict_map"); empty for none.
    QString pictureFolder;
    QString pictureHint;
    bool pictureEnlarge = false;

    // Envelope address: name, two address lines, province, postcode.
    QStringList envelopeColumns;

    const RegisterField* field(const QString& column) const
    {
        for (const RegisterField& f : fields)
            if (f.column.compare(column, Qt::CaseInsensitive) == 0)
                return &f;
        return nullptr;
    }
};

// Texts every register shares.
namespace registers {
inline const QString DuplicateMessage = QStringLiteral("รหัสข้อมูลซ้ำ ...");
inline const QString DeleteQuestion = QStringLiteral("ต้องการลบข้อมูลนี้ ?");
inline const QString InUseDeleteMessage = QStringLiteral("ลบไม่ได้ มีการใช้ข้อมูลนี้อยู่...");
inline const QString InUseRecodeMessage = QStringLiteral("แก้ไขรหัสไม่ได้ มีการใช้ข้อมูลนี้อยู่...");
inline const QString CancelledMessage = QStringLiteral("ข้อมูล ถูกยกเลิก... ");
inline const QString PictureMissing = QStringLiteral("ไม่พบรูป ...");
// A number box whose text is not a number, named by its caption.
inline QString NotANumberMessage(const QString& caption)
{
    return QStringLiteral("ช่อง \"%1\" ต้องเป็นตัวเลข เช่น 1500 หรือ 1500.50 (ไม่มีจุลภาคหรือตัวอักษร)")
        .arg(caption.trimmed());
}
} // namespace registers
