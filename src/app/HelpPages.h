#pragma once
#include <QString>

// The local pages the menu opens; they ship in share/benchkeep/help/ beside
// the program's bin folder.
namespace HelpPage {
inline const QString Product = QStringLiteral("Product/product.html");
inline const QString ThaiFonts = QStringLiteral("Thai_Langque/index.html");
inline const QString Manual = QStringLiteral("HB_benchkeep70.html");
} // namespace HelpPage

// The full path of a page.
QString HelpPagePath(const QString& relativePath);
// Hands the page to the desktop's browser.
void OpenHelpPage(const QString& relativePath);
