#pragma once
#include "ui/ScreenWindow.h"

#include <QHash>

class ChoiceGroup;
class EditState;
class QAction;
class QLabel;
class QLineEdit;

// The shop data screen: the one shopsys row (name, address, tax ID and
// contact numbers printed at the head of every document, and the PromptPay
// target printed as a payment QR on the documents the shop chooses).
class TRef_Office_Sql : public ScreenWindow {
    Q_OBJECT
public:
    explicit TRef_Office_Sql(QWidget* parent = nullptr);

    QLineEdit* box(const QString& column) const { return m_boxes.value(column); }
    ChoiceGroup* choice(const QString& column) const { return m_choices.value(column); }
    EditState* editState() const { return m_state; }

protected:
    void firstActivation() override;

private:
    void refresh();
    void edit();
    void cancel();
    void save();
    void showLogo();

    EditState* m_state;
    QHash<QString, QLineEdit*> m_boxes; // column -> box
    QHash<QString, ChoiceGroup*> m_choices; // column -> the documents that print the PromptPay QR
    QLabel* m_logo;
    QString m_oldOfNo; // key of the row being edited
};
