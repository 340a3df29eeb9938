#pragma once
#include <QWidget>

// The about box.
class TAboutMe : public QWidget {
    Q_OBJECT
public:
    explicit TAboutMe(QWidget* parent = nullptr);
    static const QString WebAddress;
};
