/*
 * Builds the screen font from the fixed family and size, with antialiasing preferred.
 */
#include "ui/ThaiFont.h"

QFont ScreenFont()
{
    QFont font(ScreenFontFamily, ScreenFontPointSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
