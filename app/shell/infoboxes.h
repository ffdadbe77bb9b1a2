// The fixed boxes of the "?" and "A propos" menus, and the small window
// about the author.
#pragma once

#include <QDialog>

namespace kalmora {

void showResolutionBox();
void showHelpBox();
void showAfasBox();
void showRushBox();
void showProgramBox();
void showBrenloBox();
void showCopyrightBox();

class Auteur : public QDialog {
    Q_OBJECT
public:
    explicit Auteur(QWidget *parent = nullptr);
};

} // namespace kalmora
