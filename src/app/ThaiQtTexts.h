#pragma once
#include <QTranslator>

// Qt's own texts that a clerk meets (message-box and dialog buttons, the
// folder and file choosers, the print dialog and the print preview's tool
// bar, a text box's context menu) in Thai. Debian ships no Thai
// translation of Qt, so the program carries these few itself. Looked up by
// the English text alone: the program's own captions are Thai already and
// never pass through here.
class ThaiQtTexts : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs the Thai texts on the application, once.
void InstallThaiQtTexts();
