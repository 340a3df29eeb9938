#pragma once
#include "ui/ScreenWindow.h"

#include <QHash>

class ChoiceGroup;
class EditState;
class NumberBox;
class QLineEdit;

// The service settings screen: the sevrsys row (document prefixes, layouts,
// titles, remarks, tax system, print offsets, cash-drawer port) and the
// shopsys columns that follow the same choices.
class TRef_Sys_Sql : public ScreenWindow {
    Q_OBJECT
public:
    explicit TRef_Sys_Sql(QWidget* parent = nullptr);

    // Controls by the column they edit. The parts-intake prefixes are
    // "shop.PREFIX3" and "shop.PREFIX4".
    QLineEdit* box(const QString& column) const { return m_boxes.value(column); }
    ChoiceGroup* choice(const QString& column) const { return m_choices.value(column); }
    EditState* editState() const { return m_state; }

    // Prefixes that must hold exactly this many characters once trimmed.
    static constexpr int PrefixLength = 4;

protected:
    void firstActivation() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void reload();
    void edit();
    void cancel();
    void save();

    EditState* m_state;
    QHash<QString, QLineEdit*> m_boxes;
    QHash<QString, ChoiceGroup*> m_choices;
    NumberBox* m_top;
    NumberBox* m_left;
    QString m_servNo; // key of the sevrsys row
    bool m_closing = false;
};
