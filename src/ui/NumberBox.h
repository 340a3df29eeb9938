#pragma once
#include <QLineEdit>
#include <optional>

// A box for a money amount or quantity, read strictly: value() is empty when
// the text is not a finite decimal number. Taking the focus (by Tab, Enter,
// a click or the program) selects the whole text, so that typing replaces
// what the box held, such as its default 0.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);
    std::optional<double> value() const;
    // Shows `number` in its shortest decimal form ("12", "12.5").
    void setValue(double number);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The click that gave the focus would otherwise place the cursor.
    bool m_selectOnPress = false;
};
