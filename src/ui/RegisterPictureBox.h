#pragma once
#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;

// The picture of a register row: the JPEG named after the row's code in a
// folder of the data folder ("pict_map"), or the folder's placeholder
// "temp.jpg" when there is none, with the file name above it. Where the
// register allows it, a click on the picture (or on "คลิกเพื่อขยายรูป")
// asks for it at full size.
class RegisterPictureBox : public QWidget {
    Q_OBJECT
public:
    RegisterPictureBox(const QString& folder, const QString& hint, bool enlarge, QWidget* parent = nullptr);

    // Shows the picture of the row with `code`.
    void showCode(const QString& code);
    // The file named in the name box at full size (the placeholder when it
    // cannot be loaded).
    QPixmap fullSize() const;

signals:
    void enlargeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap load(const QString& code) const;

    QString m_folder;
    QLineEdit* m_name;
    QLabel* m_picture;
    QLabel* m_enlarge = nullptr;
};
