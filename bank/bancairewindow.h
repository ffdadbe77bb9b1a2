// The "Calculs bancaires" window.
#pragma once

#include "app/calcwindow.h"

namespace kalmora::bank {

class Bancaire : public CalcWindow {
    Q_OBJECT
public:
    explicit Bancaire(QWidget *parent = nullptr);
};

} // namespace kalmora::bank
