#pragma once
#include <QGroupBox>
#include <QScrollArea>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QLineEdit;
class QMdiSubWindow;
class QWidget;
class ScreenWindow;

// A captioned group of radio buttons standing for one stored setting. The
// stored value is the position of the chosen button plus an offset (1 for
// the layout lists, 0 for the others). A stored value that is none of the
// choices leaves every button off and is written back unchanged.
class ChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    ChoiceGroup(const QString& title, const QStringList& choices, int offset, QWidget* parent = nullptr,
                bool vertical = true);
    // Shows a stored value (a number or a digit text).
    void setStored(const QVariant& value);
    // The value to store: the chosen position + offset, as decimal text.
    QString storedText() const;
    int position() const; // -1 when nothing is chosen
    void choose(int position);

private:
    QButtonGroup* m_buttons;
    int m_offset;
    QString m_loaded;
};

// Enter in each box moves the focus to the next one that takes typing (not
// read-only, shown, enabled); Enter in the last one goes back to the first.
void ChainEnter(const QList<QLineEdit*>& boxes);

// A scroll area that asks for room for its whole content: the window
// around it opens at full size where the screen has the room, and scrolls
// only where it does not (a 1024×768 screen).
class WholeContentScrollArea : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override;
};

// Keeps a child window wholly inside the main window's area: no larger than
// the area, and moved up or left only as far as it must.
void KeepInsideArea(QMdiSubWindow* frame);

// Puts a screen's child window at (left, top) of the main window's client
// area and keeps it from being resized. A window larger than the area is
// made as large as the area (a screen built to scroll then scrolls) and
// moved in so that all of it shows. Does nothing outside a child window.
void PlaceFixedChildWindow(ScreenWindow* screen, int left, int top);
