/*
 * A report window built entirely from a ReportSpec: criterion widgets in rows, an optional
 * one-pick panel, process, print and close buttons, a grid over ReportRowsModel and a totals bar.
 * criteria() gathers the widgets' values by flag. runQuery normalizes and checks them, then runs
 * the report whole or reads its first page, and refreshes the grid and totals. Printing goes
 * through the document registry with the same raw criteria, so the printed list is built by
 * BuildDocument rather than taken from the rows on screen. Reruns on a criterion change wait for
 * the first activation or the first process, as the spec says.
 */
#include "reports/ReportScreen.h"
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/Money.h"
#include "common/Preview.h"
#include "common/ThaiDate.h"
#include "documents/DocumentRegistry.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRowsModel.h"
#include "ui/DateBox.h"
#include "ui/Failures.h"
#include "ui/KeyboardFlow.h"
#include "ui/ListGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace reports;

namespace {
// The busy pointer while a query runs.
auto busy()
{
    // Returns a guard that keeps the wait cursor until it goes out of scope, on every way out of
    // the caller, exceptions included.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QApplication::restoreOverrideCursor(); });
}

// Pads to two digits, so 3 gives "03", the form monthProblem accepts.
QString monthText(int month) { return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')); }
} // namespace

// Buttons, model and body layout are created in the initializer list, so the build helpers and
// connections below can use them. m_body is parentless until it is added to the content layout.
ReportScreen::ReportScreen(ReportSpec spec, QWidget* parent)
    : ScreenWindow(spec.screenName, parent),
      m_spec(std::move(spec)),
      m_process(new QPushButton(m_spec.processCaption, this)),
      m_print(new QPushButton(m_spec.printCaption, this)),
      m_close(new QPushButton(m_spec.closeCaption, this)),
      m_model(new ReportRowsModel(m_spec.columns, this)),
      m_body(new QVBoxLayout)
{
    setWindowTitle(m_spec.caption);
    m_process->setObjectName(QStringLiteral("process"));
    m_print->setObjectName(QStringLiteral("print"));
    m_close->setObjectName(QStringLiteral("close"));

    auto* criteriaRows = new QVBoxLayout;
    auto* criteriaRow = new QHBoxLayout;
    criteriaRows->addLayout(criteriaRow);
    for (const ReportCriterion& c : m_spec.criteria) {
        // A row is closed with a stretch only if it already holds widgets, so a first criterion
        // marked startsRow leaves no empty row.
        if (c.startsRow && criteriaRow->count() > 0) {
            criteriaRow->addStretch(1);
            criteriaRow = new QHBoxLayout;
            criteriaRows->addLayout(criteriaRow);
        }
        criteriaRow->addWidget(buildCriterion(c));
    }
    // The pick box is built here because buildPick also creates m_pickPanel, which the content
    // layout places below the criteria.
    if (m_spec.onePick)
        criteriaRow->addWidget(buildPick());
    criteriaRow->addStretch(1);

    auto* commands = new QHBoxLayout;
    if (!m_spec.note.isEmpty()) {
        auto* note = new QLabel(m_spec.note, this);
        note->setObjectName(QStringLiteral("note"));
        commands->addWidget(note);
    }
    commands->addStretch(1);
    for (QPushButton* b : {m_process, m_print, m_close}) {
        b->setAutoDefault(true);
        b->setMinimumWidth(110);
        commands->addWidget(b);
    }

    QWidget* content = this;
    // With stacked pages, the window's own layout holds the stack and the report is its first
    // page. Otherwise the report is laid out directly on the window.
    if (m_spec.stackedPages) {
        m_pages = new QStackedWidget(this);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(m_pages);
        content = new QWidget(m_pages);
        m_pages->addWidget(content);
    }
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(criteriaRows);
    if (m_pickPanel)
        layout->addWidget(m_pickPanel);
    layout->addLayout(commands);
    layout->addLayout(m_body);
    // There is no grid without declared columns. A click on a row shows the spec's row message for
    // it when that message is non-empty.
    if (!m_spec.columns.isEmpty()) {
        m_grid = new QTableView(this);
        m_grid->setObjectName(QStringLiteral("grid"));
        m_grid->setModel(m_model);
        SetUpReportGrid(m_grid);
        int width = 0;
        for (int i = 0; i < m_spec.columns.size(); ++i) {
            m_grid->setColumnWidth(i, m_spec.columns.at(i).width);
            width += m_spec.columns.at(i).width;
        }
        // The minimum width is the columns' total width plus 24, capped at 940.
        m_grid->setMinimumWidth(qMin(width + 24, 940));
        layout->addWidget(m_grid, 1);
        connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& index) {
            if (!index.isValid() || !m_spec.rowMessage)
                return;
            if (const QString message = m_spec.rowMessage(m_model->rows().at(index.row())); !message.isEmpty())
                Dialogs().info(message);
        });
    }
    layout->addWidget(buildTotals());

    chainCriteria();
    connect(m_process, &QPushButton::clicked, this, &ReportScreen::process);
    connect(m_print, &QPushButton::clicked, this, &ReportScreen::print);
    connect(m_close, &QPushButton::clicked, this, &ScreenWindow::closeScreen);
    // With printAfterProcessing, printing stays disabled until process() enables it.
    m_print->setEnabled(!m_spec.printAfterProcessing);
    m_process->setVisible(m_spec.processCommand);
    // Shows the totals once with empty sums, using the before-run masks.
    showTotals();
    // extend runs last, on the finished window.
    if (m_spec.extend)
        m_spec.extend(*this);
}

ReportScreen::~ReportScreen() = default;

// Enter moves through the dates and the month and year lists to
// "ประมวลผล", so the clerk types the criteria and runs the report by
// keyboard. A text criterion keeps its own Enter (it runs the report).
void ReportScreen::chainCriteria()
{
    // Each criterion's opening and closing flags are looked up among the date boxes, then among
    // the month and year lists. Choices and texts are not part of the chain.
    QList<QWidget*> boxes;
    for (const ReportCriterion& c : m_spec.criteria) {
        for (const QString& flag : {c.flag, c.secondFlag}) {
            if (QWidget* date = m_dates.value(flag))
                boxes << date;
            else if (QComboBox* list = m_lists.value(flag))
                boxes << list;
        }
    }
    if (boxes.isEmpty())
        return;
    boxes << m_process;
    keyflow::ChainEnter(boxes);
}

// Each criterion gets its own group box. Labels are kept by flag in m_captions, so firstActivation
// can reword the date captions.
QWidget* ReportScreen::buildCriterion(const ReportCriterion& c)
{
    auto* box = new QGroupBox(this);
    auto* row = new QHBoxLayout(box);
    auto label = [&](const QString& flag, const QString& text) {
        auto* l = new QLabel(text, box);
        m_captions.insert(flag, l);
        row->addWidget(l);
    };
    switch (c.kind) {
    case ReportCriterion::Kind::DateRange: {
        const QDate today = Today();
        // Uses the Buddhist-era year: a Gregorian year Y is shown as Y + 543.
        const int year = today.year() + 543;
        // Unless opensOnToday is set, the range opens on the first day of the current month and
        // closes on its last day.
        const QString opening = c.opensOnToday ? ThaiDateText(today) : MonthFirstDayText(today.month(), year);
        const QString closing = c.opensOnToday ? ThaiDateText(today) : MonthLastDayText(today.month(), year);
        for (const auto& [flag, caption, text] :
             {std::tuple{c.flag, c.caption, opening}, std::tuple{c.secondFlag, c.secondCaption, closing}}) {
            label(flag, caption);
            auto* date = new DateBox(box);
            // The object name is the flag without its first two characters.
            date->setObjectName(flag.mid(2));
            date->setCaption(caption);
            date->setDateText(text);
            // A row of many criteria widens the window rather than cutting the dates.
            date->setMinimumWidth(date->sizeHint().width());
            m_dates.insert(flag, date);
            row->addWidget(date);
        }
        // A date chosen in the first box moves the second to the end of its month.
        DateBox* first = m_dates.value(c.flag);
        DateBox* second = m_dates.value(c.secondFlag);
        // Reads the month from characters 3 and 4 and the year from characters 6 to 9 of the first
        // box's text, only once that text is a valid date.
        connect(first, &QLineEdit::editingFinished, this, [first, second] {
            const QString text = first->dateText();
            if (IsThaiDate(text))
                second->setDateText(MonthLastDayText(text.mid(3, 2).toInt(), text.mid(6, 4).toInt()));
        });
        if (c.rerunsOnChange)
            for (DateBox* date : {first, second})
                connect(date, &QLineEdit::editingFinished, this, &ReportScreen::criterionChanged);
        break;
    }
    case ReportCriterion::Kind::Choice: {
        box->setTitle(c.caption);
        auto* group = new QButtonGroup(box);
        // Button ids are choice indices: criteria() maps a checked id to values[id], and
        // firstActivation checks the button of initialChoice.
        for (int i = 0; i < c.choices.size(); ++i) {
            auto* button = new QRadioButton(c.choices.at(i), box);
            group->addButton(button, i);
            row->addWidget(button);
        }
        m_choices.insert(c.flag, group);
        if (c.rerunsOnChange)
            connect(group, &QButtonGroup::idClicked, this, &ReportScreen::criterionChanged);
        break;
    }
    case ReportCriterion::Kind::Month: {
        const QDate today = Today();
        label(c.flag, c.caption);
        auto* month = new QComboBox(box);
        for (int m = 1; m <= 12; ++m)
            month->addItem(monthText(m));
        label(c.secondFlag, c.secondCaption);
        auto* year = new QComboBox(box);
        // Years run from firstYear through next year, in the Buddhist era.
        for (int y = c.firstYear; y <= today.year() + 543 + 1; ++y)
            year->addItem(QString::number(y));
        // The lists are editable so the clerk can type a value. NoInsert keeps typed text out of
        // the list, and criteria() reads currentText, so a typed value goes through monthProblem.
        for (QComboBox* list : {month, year}) {
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
        }
        month->setCurrentText(monthText(today.month()));
        year->setCurrentText(QString::number(today.year() + 543));
        // Both labels are already in the row, so the month is inserted between them at index 1 and
        // the year goes last.
        row->insertWidget(1, month);
        row->addWidget(year);
        m_lists.insert(c.flag, month);
        m_lists.insert(c.secondFlag, year);
        if (c.rerunsOnChange)
            for (QComboBox* list : {month, year}) {
                connect(list, &QComboBox::activated, this, &ReportScreen::criterionChanged);
                connect(list->lineEdit(), &QLineEdit::editingFinished, this, &ReportScreen::criterionChanged);
            }
        break;
    }
    case ReportCriterion::Kind::Text: {
        label(c.flag, c.caption);
        auto* text = new QLineEdit(box);
        m_texts.insert(c.flag, text);
        row->addWidget(text);
        if (c.rerunsOnChange)
            connect(text, &QLineEdit::returnPressed, this, &ReportScreen::criterionChanged);
        break;
    }
    }
    return box;
}

// Button id 0 means all names and id 1 means one name. The name list lives on m_pickPanel, which
// is returned separately through the member and starts hidden. Picking a name reruns through
// criterionChanged.
QWidget* ReportScreen::buildPick()
{
    const OnePick& p = *m_spec.onePick;
    auto* box = new QGroupBox(p.caption, this);
    auto* row = new QHBoxLayout(box);
    m_pickChoice = new QButtonGroup(box);
    for (const auto& [id, text] : {std::pair{0, p.allCaption}, std::pair{1, p.oneCaption}}) {
        auto* button = new QRadioButton(text, box);
        m_pickChoice->addButton(button, id);
        row->addWidget(button);
    }
    connect(m_pickChoice, &QButtonGroup::idClicked, this, &ReportScreen::pickChosen);

    m_pickPanel = new QWidget(this);
    m_pickPanel->setObjectName(QStringLiteral("pickPanel"));
    auto* panelRow = new QHBoxLayout(m_pickPanel);
    panelRow->setContentsMargins(0, 0, 0, 0);
    panelRow->addWidget(new QLabel(p.listCaption, m_pickPanel));
    m_pickList = new QComboBox(m_pickPanel);
    m_pickList->setObjectName(QStringLiteral("pickList"));
    m_pickList->setMinimumWidth(320);
    panelRow->addWidget(m_pickList);
    panelRow->addStretch(1);
    m_pickPanel->setVisible(false);
    connect(m_pickList, &QComboBox::activated, this, &ReportScreen::criterionChanged);
    return box;
}

// Makes one value label per shown sum, named total.<field in lower case> and captioned when the
// sum has a caption. The whole bar hides when no sum is shown.
QWidget* ReportScreen::buildTotals()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("totals"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    for (const ReportSum& s : m_spec.sums) {
        if (!s.shown)
            continue;
        if (!s.caption.isEmpty()) {
            auto* caption = new QLabel(s.caption, bar);
            m_totalCaptions.insert(s.field, caption);
            row->addWidget(caption);
        }
        auto* value = new QLabel(bar);
        value->setObjectName(QStringLiteral("total.") + s.field.toLower());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameShape(QFrame::StyledPanel);
        value->setMinimumWidth(140);
        m_totals.insert(s.field, value);
        row->addWidget(value);
    }
    bar->setVisible(!m_totals.isEmpty());
    return bar;
}

// A date range's caption is replaced by the one for the shop's category, if any, and its date box
// gets the same caption. A choice whose initialChoice is beyond its choices is skipped. Otherwise
// its button comes from initialFrom when set, falling back to initialChoice after a shown read
// failure. fixed disables every button of the group.
void ReportScreen::firstActivation()
{
    const QString category = Category(connection());
    for (const ReportCriterion& c : m_spec.criteria) {
        if (c.kind == ReportCriterion::Kind::DateRange && m_captions.contains(c.flag)) {
            const QString caption = c.captionByCategory.value(category, c.caption);
            m_captions.value(c.flag)->setText(caption);
            m_dates.value(c.flag)->setCaption(caption);
        }
        if (c.kind == ReportCriterion::Kind::Choice && c.initialChoice < c.choices.size()) {
            int chosen = c.initialChoice;
            if (c.initialFrom) {
                try {
                    chosen = c.initialFrom(connection());
                } catch (const db::Error& e) {
                    failures::Show(failures::ReadFailed, e);
                }
            }
            QButtonGroup* group = m_choices.value(c.flag);
            // An index with no button leaves the group unchecked.
            if (QAbstractButton* button = group->button(chosen))
                button->setChecked(true);
            if (c.fixed)
                for (QAbstractButton* button : group->buttons())
                    button->setEnabled(false);
        }
    }
    showTotals();
    // The one-pick starts at all names.
    if (m_pickChoice)
        m_pickChoice->button(0)->setChecked(true);
    // From here on, FromFirstActivation reports rerun on criterion changes.
    m_activated = true;
    if (QMdiSubWindow* f = frame())
        connect(f, &QMdiSubWindow::aboutToActivate, this, &ReportScreen::resetChoices);
    placeFrame(QPoint(m_spec.placeLeft, m_spec.placeTop));
}

void ReportScreen::resetChoices()
{
    for (const ReportCriterion& c : m_spec.criteria)
        if (c.resetOnActivation && c.initialChoice < c.choices.size())
            m_choices.value(c.flag)->button(c.initialChoice)->setChecked(true);
}

// An unchecked choice group adds nothing, so Normalized gives it its initial value. The one-pick
// name is added only when "one" is chosen and a name is selected.
Criteria ReportScreen::criteria() const
{
    Criteria c;
    for (auto it = m_dates.begin(); it != m_dates.end(); ++it)
        c.insert(it.key(), it.value()->dateText());
    for (const ReportCriterion& criterion : m_spec.criteria)
        if (QButtonGroup* g = m_choices.value(criterion.flag); g && g->checkedId() >= 0)
            c.insert(criterion.flag, criterion.values.value(g->checkedId()));
    for (auto it = m_lists.begin(); it != m_lists.end(); ++it)
        c.insert(it.key(), it.value()->currentText());
    for (auto it = m_texts.begin(); it != m_texts.end(); ++it)
        c.insert(it.key(), it.value()->text());
    if (m_pickChoice && m_pickChoice->checkedId() == 1 && m_pickList->currentIndex() >= 0)
        c.insert(m_spec.onePick->flag, m_pickList->currentText());
    return c;
}

bool ReportScreen::rerunAllowed() const
{
    // FromFirstActivation specs rerun after firstActivation; all others rerun only after process
    // has been pressed once.
    return m_spec.rerun == ReportSpec::Rerun::FromFirstActivation ? m_activated : m_processed;
}

void ReportScreen::criterionChanged()
{
    if (rerunAllowed())
        runQuery();
}

void ReportScreen::process()
{
    m_processed = true;
    m_print->setEnabled(true);
    runQuery();
}

// Choosing a single name before a run has found rows is refused, and the choice reverts to all
// names.
void ReportScreen::pickChosen(int id)
{
    if (id == 1 && !m_dataFound) {
        Dialogs().info(m_spec.onePick->refusedMessage);
        m_pickChoice->button(0)->setChecked(true);
        id = 0;
    }
    m_pickPanel->setVisible(id == 1);
    if (rerunAllowed())
        runQuery();
}

// Returns false for bad criteria, which are shown while nothing else changes, or for a failed
// read, which clears the rows and totals. m_ran is set before the run, so the totals switch to
// their run masks even after a failure.
bool ReportScreen::runQuery()
{
    const auto restore = busy();
    const Criteria chosen = Normalized(m_spec, criteria());
    if (const QString problem = CheckCriteria(m_spec, chosen); !problem.isEmpty()) {
        Dialogs().info(problem);
        return false;
    }
    m_ran = true;
    // A paged report reads only its first page here; further pages come as the grid scrolls.
    if (m_spec.pageStatement)
        return runFirstPage(chosen);
    try {
        m_result = Run(connection(), m_spec, chosen);
        m_dataFound = !m_result.rows.isEmpty();
        // The pick list is refilled only by a run over all names, so choosing one name does not
        // shrink the list to that name.
        if (m_spec.onePick && !chosen.contains(m_spec.onePick->flag))
            fillPickList();
    } catch (const db::Error& e) {
        m_result = {};
        m_dataFound = false;
        m_model->setRows({});
        showTotals();
        failures::Show(failures::ReadFailed, e);
        emit ran();
        return false;
    }
    // The model gets its own copy of the rows, and m_result keeps the rows used by fillPickList.
    m_model->setRows(m_result.rows);
    if (m_grid && !m_result.rows.isEmpty())
        m_grid->selectRow(0);
    showTotals();
    emit ran();
    return true;
}

bool ReportScreen::runFirstPage(const Criteria& chosen)
{
    try {
        m_result = {};
        m_result.rows = RunPage(connection(), m_spec, chosen, nullptr, ReportPageRows);
    } catch (const db::Error& e) {
        m_result = {};
        m_model->setRows({});
        failures::Show(failures::ReadFailed, e);
        return false;
    }
    m_dataFound = !m_result.rows.isEmpty();
    // The callback captures the checked criteria, so later pages follow this run's criteria even
    // if the widgets change.
    m_model->setFirstPage(m_result.rows, ReportPageRows, [this, chosen](const print::Row& last) {
        return RunPage(connection(), m_spec, chosen, &last, ReportPageRows);
    });
    if (m_grid && !m_result.rows.isEmpty())
        m_grid->selectRow(0);
    return true;
}

void ReportScreen::fillPickList()
{
    const OnePick& pick = *m_spec.onePick;
    // Names come from the spec's names() query with the current criteria or, when namesField is
    // set, from that field's distinct values in the rows just read.
    const QStringList names = pick.namesField.isEmpty() ? pick.names(connection(), Normalized(m_spec, criteria()))
                                                        : m_result.rows.distinct(pick.namesField);
    // Signals are blocked so that refilling the list emits nothing from it.
    const QSignalBlocker block(m_pickList);
    m_pickList->clear();
    m_pickList->addItems(names);
    // An index of -1 leaves no name chosen, so criteria() then adds no name.
    m_pickList->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void ReportScreen::showTotals()
{
    // Criteria are normalized only when there are sums, for the shownFor checks.
    const Criteria chosen = m_spec.sums.isEmpty() ? Criteria() : Normalized(m_spec, criteria());
    for (const ReportSum& s : m_spec.sums)
        if (QLabel* label = m_totals.value(s.field)) {
            // Before the first run, a sum with a maskBeforeRun uses that mask. After the run, and
            // for sums without one, the normal mask is used.
            label->setText(money::FormatUnits(m_result.sums.value(s.field),
                                              m_ran || s.maskBeforeRun.isEmpty() ? s.mask : s.maskBeforeRun));
            if (s.shownFor) {
                const bool shown = s.shownFor(chosen);
                label->setVisible(shown);
                if (QLabel* caption = m_totalCaptions.value(s.field))
                    caption->setVisible(shown);
            }
        }
}

void ReportScreen::print() { printDocument(m_spec.documentName); }

void ReportScreen::printDocument(const QString& documentName)
{
    // Registration happens only once, so calling it on every print is harmless.
    RegisterDocuments();
    documents::Request request;
    // These are the raw widget values; BuildDocument fills defaults, normalizes and checks them
    // itself.
    request.options = criteria();
    // Built and laid out under the busy pointer; the preview itself is the
    // clerk's.
    documents::Built built;
    std::optional<print::Document> document;
    {
        const auto restore = busy();
        built = documents::Build(connection(), documentName, request);
        document = built.whole();
    }
    // When whole() gives no document, the build's problem is shown instead.
    if (!document) {
        Dialogs().info(built.problem);
        return;
    }
    // Without a preview sink nothing is presented.
    if (PreviewSink* preview = Preview())
        preview->present(*document);
}
