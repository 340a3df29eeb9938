/*
 * Adds to a parts report window the buttons for the other three printed forms and an export
 * command, and handles that export. ExtendPartsWindow finds the layout row that holds the print
 * button and inserts each new button just after it. It then ties the visibility of the print
 * button and the three form buttons, and the export button's enabled state, to whether the last
 * run returned rows. ExportPartsLines writes the rows held in screen.result() to a CSV file and
 * reports the outcome through dialogs.
 */
#include "reports/PartsPeriodWindow.h"
#include "common/Dialogs.h"
#include "common/Globals.h"
#include "common/Log.h"
#include "reports/PartsExport.h"

#include <QBoxLayout>
#include <QPushButton>

namespace reports {

namespace {
// The row of commands that holds `button`.
QBoxLayout* rowOf(QWidget* button, QLayout* layout)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i)
        if (auto* inner = qobject_cast<QBoxLayout*>(layout->itemAt(i)->layout())) {
            // The search is depth first and looks only into nested box layouts: widget items and
            // other layout kinds are skipped.
            if (inner->indexOf(button) >= 0)
                return inner;
            if (QBoxLayout* found = rowOf(button, inner))
                return found;
        }
    return nullptr;
}
} // namespace

void ExtendPartsWindow(PartsSource source, ReportScreen& screen)
{
    QList<QPushButton*> shownWithLines = {screen.printButton()};
    QBoxLayout* row = rowOf(screen.printButton(), screen.layout());
    // The insert position advances with each button. For example, with the print button at index
    // 2, the form buttons go to 3, 4 and 5 and the export button to 6. When no row is found, the
    // buttons are made as children of the screen but placed in no layout.
    int at = row ? row->indexOf(screen.printButton()) + 1 : 0;
    auto add = [&](const QString& caption, const QString& name) {
        auto* button = new QPushButton(caption, &screen);
        button->setObjectName(name);
        button->setAutoDefault(true);
        if (row)
            row->insertWidget(at++, button);
        shownWithLines << button;
        return button;
    };
    for (PartsForm form : {PartsForm::Summary1, PartsForm::Detail2, PartsForm::Summary2}) {
        const QString document = PartsFormDocument(source, form);
        QPushButton* b = add(PartsFormCaption(form), document);
        // The document name is captured by value because `document` is a per-iteration local.
        // Giving &screen as the context ties the connection to the screen's lifetime.
        QObject::connect(b, &QPushButton::clicked, &screen, [&screen, document] { screen.printDocument(document); });
    }
    QPushButton* exportButton = add(QStringLiteral("Export"), QStringLiteral("export"));
    QObject::connect(exportButton, &QPushButton::clicked, &screen,
                     [&screen, source] { ExportPartsLines(source, screen); });

    // The list is captured by copy because `follow` outlives this call. It runs once now, so every
    // button starts hidden before any run, and again after each `ran` signal.
    auto follow = [&screen, shownWithLines, exportButton] {
        const bool lines = !screen.result().rows.isEmpty();
        for (QPushButton* b : shownWithLines)
            b->setVisible(lines);
        exportButton->setEnabled(lines);
    };
    follow();
    QObject::connect(&screen, &ReportScreen::ran, &screen, follow);
}

void ExportPartsLines(PartsSource source, ReportScreen& screen)
{
    // With no rows there is nothing to write; the export button is also disabled in that state.
    if (screen.result().rows.isEmpty())
        return;
    QString path = DataFolder + PartsExportFileName(source);
    if (!Dialogs().saveFile(QStringLiteral("Export"), QStringLiteral("CSV (*.csv)"), path))
        return;
    const ExportWritten written = WritePartsExport(path, source, screen.result().rows);
    if (!written.error.isEmpty()) {
        qCWarning(lcBenchkeep) << "writing the export" << path << "failed:" << written.error;
        Dialogs().info(ExportFailedMessage(path, written.error));
        return;
    }
    // Characters that could not be encoded are reported, but the file is still written and the
    // done message follows.
    if (!written.unencodable.isEmpty())
        Dialogs().info(UnencodableMessage(written.unencodable));
    Dialogs().info(ExportDoneMessage(path));
}

} // namespace reports
