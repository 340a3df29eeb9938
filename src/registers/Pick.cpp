#include "registers/Registers.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace registers {
namespace {
QPointer<RegisterScreen> openForPick(RegisterScreen* screen, QWidget* caller, PickedRow onPicked)
{
    screen->startPicking();
    QPointer<QWidget> guard(caller);
    // With the caller as the receiver's context the connection ends when the
    // caller is destroyed; the guard makes sure of it inside the call too.
    QObject::connect(screen, &RegisterScreen::picked, caller ? static_cast<QObject*>(caller) : screen,
                     [guard, hasCaller = caller != nullptr, onPicked](const QSqlRecord& record) {
                         if (hasCaller && !guard)
                             return;
                         if (onPicked)
                             onPicked(record);
                     });
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QMdiArea* area = nullptr;
    for (QWidget* w = caller; w && !area; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            area = sub->mdiArea();
    if (area) {
        QMdiSubWindow* sub = area->addSubWindow(screen);
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    screen->show();
    return screen;
}
} // namespace

QPointer<RegisterScreen> PickCustomer(QWidget* caller, PickedRow onPicked)
{
    return openForPick(new TRef_Cust_Sql, caller, std::move(onPicked));
}

QPointer<RegisterScreen> PickSupplier(QWidget* caller, PickedRow onPicked)
{
    return openForPick(new TRef_Supply_Sql, caller, std::move(onPicked));
}

} // namespace registers
