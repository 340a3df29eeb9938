#pragma once
#include <QFont>
#include <QString>

// The Thai face of the screens. Set explicitly: font fallback changes with
// whatever fonts a machine has, and Tlwg Mono draws Thai marks badly.
inline const QString ScreenFontFamily = QStringLiteral("Loma");
inline constexpr int ScreenFontPointSize = 10;

QFont ScreenFont();
