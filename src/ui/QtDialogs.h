#pragma once
#include "common/Dialogs.h"

// The Qt implementation of the dialog seam: modal boxes over the active
// window, with Thai button captions.
class QtDialogService : public DialogService {
public:
    void info(const QString& text) override;
    bool question(const QString& text) override;
    Answer questionOrCancel(const QString& text) override;
    bool input(const QString& caption, const QString& prompt, QString& value) override;
    bool password(const QString& caption, const QString& prompt, QString& value) override;
    bool saveFile(const QString& caption, const QString& filter, QString& path) override;
};
