#pragma once
#include "service/TServ_Pro.h"

// The repair quotation screen: the job screen's engine and widgets declared
// for quotations (JobScreenDeclaration::Quotations). It shows the
// flat-rate series (mode 7, QUOT1) or the VAT series (mode 8, QUOT2) as the
// settings' F_PER1 says when it first opens.
class TService : public TServ_Pro {
    Q_OBJECT
public:
    explicit TService(QWidget* parent = nullptr);
};
