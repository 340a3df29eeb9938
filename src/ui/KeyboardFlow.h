#pragma once
#include <QList>

class QEvent;
class QWidget;

// How Enter and Esc behave at the counter, where the clerk works by keyboard.
namespace keyflow {

// Enter in each box moves the focus to the next box of the list that can
// take it (shown, enabled, not read-only), so the clerk types straight
// through a form. Boxes that check what was typed before moving on keep
// their own Enter handling and stay out of the list (or end it).
void ChainEnter(const QList<QWidget*>& boxes);

// True for Enter on the main keyboard or the keypad, without Shift.
bool IsEnter(const QEvent* event);

// Program-wide rules, installed once on the application:
// - Enter on a focused button presses it, as Space does;
// - Enter on a closed drop-down list moves on to the next box instead of
//   being swallowed, so typed text never piles into the list.
// Boxes in a ChainEnter list follow their list instead.
void InstallProgramRules();

} // namespace keyflow
