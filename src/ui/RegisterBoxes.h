#pragma once
#include "ui/RegisterDeclaration.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QSqlRecord;
class QWidget;

// The boxes of a register row, one line each in Enter order: the caption,
// the box, its hint and, after the box the declaration names, the "?"
// search button. A box takes the declaration's entry limit, capped by its
// column's width, yet shows (and gives back) a longer stored value whole.
// Hidden boxes hold their values for the save without being shown.
class RegisterBoxes : public QObject {
    Q_OBJECT
public:
    // Builds the boxes into `layout` on `page`; `keyFilter` watches the keys
    // and focus of every box, whose column its "registerColumn" property names.
    RegisterBoxes(const RegisterSpec& spec, QGridLayout* layout, QWidget* page, QObject* keyFilter);

    QWidget* editor(const QString& column) const { return m_editors.value(column.toUpper()); }
    QList<QWidget*> editors() const { return m_editors.values(); }
    QString text(const QString& column) const;
    void setText(const QString& column, const QString& text);
    // Fills every box from `row` (numbers in their shortest form).
    void show(const QSqlRecord& row);
    static QString NumberText(const QVariant& value);

    // The line of the box of `column` (box, hint, buttons).
    QHBoxLayout* line(const QString& column) const { return m_lines.value(column.toUpper()); }
    // The shown box after `column` in Enter order; empty after the last.
    QString next(const QString& column) const;
    QString first() const { return m_enterOrder.value(0); }
    // The "?" button, or null when the declaration places none.
    QPushButton* searchButton() const { return m_searchButton; }

signals:
    // A choice was taken from a drop-down list (it moves on as Enter does).
    void chosen(const QString& column);

private:
    const RegisterSpec& m_spec;
    QHash<QString, QWidget*> m_editors;
    QHash<QString, int> m_limits;
    QHash<QString, QHBoxLayout*> m_lines;
    QStringList m_enterOrder;
    QPushButton* m_searchButton = nullptr;
};
