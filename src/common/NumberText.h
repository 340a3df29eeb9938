#pragma once
#include <QString>

// Left-fills a trimmed text with "0" up to `width` characters (used for
// running numbers, width 6, and customer codes, width 5). Returns an empty
// text for a blank input: the caller keeps its own value.
QString PadZero(const QString& text, int width);

inline const QString NumberWrongMessage = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");

// True when the text is a finite decimal number; a screen shows
// NumberWrongMessage otherwise.
bool IsNumberText(const QString& text);

// The amount written out in Thai words, as printed on receipts, invoices and
// return slips, rounded once to the satang (common/Money.h). Amounts below
// one million begin with a blank.
QString BahtText(const QString& amount);
QString BahtText(double amount);

// Money as shown on screens: "##,###,##0.00", rounded once (common/Money.h).
QString MoneyText(double amount);
