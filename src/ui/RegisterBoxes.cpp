/*
 * Builds a register's boxes from its declaration, one grid row per shown field, and keeps lookups
 * by upper-case column name for each box, its entry limit and its line layout. Each box's key
 * target carries a "registerColumn" property and the caller's event filter, so one filter handles
 * keys and focus for all of them. Text goes in and out through text and setText, which pick the
 * widget type at run time; show fills every box from a database row, and next and first walk the
 * Enter order, which only shown boxes join.
 */
#include "ui/RegisterBoxes.h"
#include "data/Schema.h"
#include "ui/NumberBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>

RegisterBoxes::RegisterBoxes(const RegisterSpec& spec, QGridLayout* layout, QWidget* page, QObject* keyFilter)
    : QObject(page), m_spec(spec)
{
    int row = 0;
    for (const RegisterField& f : spec.fields) {
        const QString column = f.column.toUpper();
        const int columnWidth = schema::TextWidth(spec.table, f.column);
        // The declaration's limit when positive, else the column width, and never above a known
        // width: entryLimit 10 on a 5-wide column gives 5; entryLimit 0 with an unknown (0) width
        // gives 0, which leaves the box unlimited.
        int limit = f.entryLimit > 0 ? f.entryLimit : columnWidth;
        if (columnWidth > 0 && limit > columnWidth)
            limit = columnWidth;

        QWidget* box = nullptr;
        QObject* keyTarget = nullptr;
        switch (f.kind) {
        case RegisterField::Kind::Memo: {
            auto* memo = new QPlainTextEdit(page);
            memo->setFixedHeight(70);
            keyTarget = box = memo;
            break;
        }
        case RegisterField::Kind::Choice: {
            auto* combo = new QComboBox(page);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->addItems(f.choices);
            if (limit > 0)
                combo->lineEdit()->setMaxLength(limit);
            // activated fires only when the user takes an item from the list, not on typing or
            // setText; the column is sent as declared.
            connect(combo, &QComboBox::activated, this, [this, column = f.column] { emit chosen(column); });
            box = combo;
            // Keys are watched on the combo's line edit, where the typing goes.
            keyTarget = combo->lineEdit();
            break;
        }
        case RegisterField::Kind::Text:
        case RegisterField::Kind::Number: {
            // A number box takes the whole of its text on focus, so that
            // typing replaces the default 0.
            QLineEdit* line = f.kind == RegisterField::Kind::Number ? new NumberBox(page) : new QLineEdit(page);
            if (limit > 0)
                line->setMaxLength(limit);
            keyTarget = box = line;
            break;
        }
        }
        // Limits are keyed by the upper-case name, as setText looks them up.
        m_limits.insert(column, limit);
        box->setObjectName(column);
        box->setFixedWidth(f.width);
        keyTarget->setProperty("registerColumn", f.column);
        keyTarget->installEventFilter(keyFilter);
        m_editors.insert(column, box);
        // A hidden box is still created, limited, filtered and registered, so text and setText
        // work on it, but it takes no grid row and no place in the Enter order.
        if (f.hidden) {
            box->hide();
            continue;
        }
        m_enterOrder << column;
        // An empty caption leaves column 0 blank, as for a second address line.
        if (!f.caption.isEmpty())
            layout->addWidget(new QLabel(f.caption, page), row, 0);
        // The box, its hint and any button after it, side by side.
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        layout->addLayout(line, row, 1);
        m_lines.insert(column, line);
        line->addWidget(box);
        if (!f.hint.isEmpty())
            line->addWidget(new QLabel(f.hint, page));
        // The "?" button follows the box whose column matches searchButtonAfter ignoring case;
        // with no match it stays null.
        if (f.column.compare(spec.searchButtonAfter, Qt::CaseInsensitive) == 0) {
            m_searchButton = new QPushButton(QStringLiteral("?"), page);
            m_searchButton->setObjectName(QStringLiteral("searchButton"));
            m_searchButton->setFixedWidth(28);
            line->addWidget(m_searchButton);
        }
        // The stretch keeps the fixed-width box and its hint at the left.
        line->addStretch(1);
        ++row;
    }
}

QString RegisterBoxes::text(const QString& column) const
{
    QWidget* box = editor(column);
    // An unknown column gives a null editor, every cast fails, and the text is empty.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        return memo->toPlainText();
    return {};
}

void RegisterBoxes::setText(const QString& column, const QString& text)
{
    // A box never cuts what it is given: a row written before the entry
    // limits (or by another program) is shown, and saved back, whole.
    QWidget* box = editor(column);
    // An unknown column has limit 0, which leaves the box's length alone.
    const int limit = m_limits.value(column.toUpper());
    auto fit = [&](QLineEdit* line) {
        if (limit > 0)
            line->setMaxLength(std::max(limit, int(text.size())));
        line->setText(text);
    };
    if (auto* line = qobject_cast<QLineEdit*>(box))
        fit(line);
    else if (auto* combo = qobject_cast<QComboBox*>(box))
        fit(combo->lineEdit());
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        memo->setPlainText(text);
}

void RegisterBoxes::show(const QSqlRecord& row)
{
    for (const RegisterField& f : m_spec.fields) {
        const QVariant value = row.value(f.column);
        // Values are read by column name; a column missing from the row gives an invalid QVariant,
        // shown as empty text.
        setText(f.column, f.kind == RegisterField::Kind::Number ? NumberText(value) : value.toString());
    }
}

QString RegisterBoxes::NumberText(const QVariant& value)
{
    if (value.isNull())
        return {};
    bool ok = false;
    const double d = value.toDouble(&ok);
    // Shortest form without exponent: 1500.50 gives "1500.5", 1500 gives "1500"; text that is no
    // number is shown as stored.
    return ok ? QString::number(d, 'f', QLocale::FloatingPointShortest) : value.toString();
}

QString RegisterBoxes::next(const QString& column) const
{
    // A hidden or unknown column is not found and gives empty, as the last shown box does.
    const qsizetype at = m_enterOrder.indexOf(column.toUpper());
    return at >= 0 && at + 1 < m_enterOrder.size() ? m_enterOrder.at(at + 1) : QString();
}
