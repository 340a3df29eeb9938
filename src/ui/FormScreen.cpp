/*
 * Helpers for toolbar screens: AddCommand makes a toolbar action keyed by its caption and runs a
 * callback when triggered, and LayOutScrolling fixes the toolbar above a scroll area that holds
 * the form, body and totals.
 */
#include "ui/FormScreen.h"

#include <QAction>
#include <QFrame>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace formscreen {

QAction* AddCommand(QToolBar* toolbar, QHash<QString, QAction*>& commands, const QString& caption, QObject* receiver,
                    std::function<void()> run)
{
    QAction* a = toolbar->addAction(caption);
    a->setObjectName(caption);
    // The receiver is the connection's context, so the callback stops running once it is
    // destroyed. A repeated caption replaces the map entry, while both actions stay on the
    // toolbar.
    QObject::connect(a, &QAction::triggered, receiver, [run = std::move(run)] { run(); });
    commands.insert(caption, a);
    return a;
}

void LayOutScrolling(QWidget* screen, QWidget* toolbar, QWidget* form, QWidget* body, QLayout* totals)
{
    auto* content = new QWidget(screen);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(form);
    // The body takes the spare height; with setWidgetResizable the content follows the viewport
    // and scrolls only below its minimum size.
    contentLayout->addWidget(body, 1);
    contentLayout->addLayout(totals);
    auto* scroll = new QScrollArea(screen);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(4, 4, 4, 4);
    // The toolbar sits outside the scroll area, so it stays in view while the content scrolls.
    layout->addWidget(toolbar);
    layout->addWidget(scroll, 1);
}

} // namespace formscreen
