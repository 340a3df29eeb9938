/*
 * Declares the about box window and the address its link shows.
 */
#pragma once
#include "ui/ScreenWindow.h"

// The about box.
class TAboutMe : public ScreenWindow {
    Q_OBJECT
public:
    explicit TAboutMe(QWidget* parent = nullptr);
    static const QString WebAddress;
};
