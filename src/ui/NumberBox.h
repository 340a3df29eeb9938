#pragma once
#include <QLineEdit>
#include <optional>

// A box for a money amount or quantity, read strictly: value() is empty when
// the text is not a finite decimal number.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);
    std::optional<double> value() const;
    // Shows `number` in its shortest decimal form ("12", "12.5").
    void setValue(double number);
};
