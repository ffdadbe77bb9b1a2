/*
 * Holds the program's fixed notices and its author window. Seven functions each join literal lines
 * into one text and pass it to messageBox() with an icon and a title; they take no parameters and
 * return nothing. Auteur is a dialog of its own instead, built whole in its constructor and left
 * for the caller to show.
 */
#include "app/shell/infoboxes.h"

#include "common/ui/messages.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalmora {

void showResolutionBox()
{
    // Sentences run on from one entry to the next and no entry ends with a space, so the words on
    // either side of a break are kept apart only by what joinLines() puts between them. A reworded
    // text has to be broken again by hand.
    messageBox(joinLines({
                   QStringLiteral("Comme les panneaux des applications sont larges, le programme"),
                   QStringLiteral("est enregistré sous une résolution d'écran de 800 × 600"),
                   QStringLiteral("en 65536 couleurs."),
                   QStringLiteral("Pour un meilleur confort visuel, veuillez régler votre résolution"),
                   QStringLiteral("dans cette configuration."),
                   QStringLiteral("Avec \"©QUICKRES\" de Microsoft®, c'est 800×600 HiColor (16 bit)."),
                   QStringLiteral("Merci !"),
               }),
               IconInformation, QStringLiteral(" Kalmora 96 v. 1.00. - Résolution."));
}

void showHelpBox()
{
    // The one box here with the question icon; the other six use the information icon.
    messageBox(joinLines({QStringLiteral("L'aide existera si j'ai des demandes."), QStringLiteral("Merci.")}),
               IconQuestion, QStringLiteral(" Kalmora 96 v. 1.00. - Aide."));
}

void showAfasBox()
{
    // Three entries, not four: the last two literals have no comma between them, so the compiler
    // joins them into a single line. The empty QString() sets the first line apart.
    messageBox(joinLines({
                   QStringLiteral("L'Association Française des Auteurs de \"Shareware\"."),
                   QString(),
                   QStringLiteral("Pour plus de renseignements, veuillez lire le texte (sous \"DOS\") "
                                  "dans le répertoire «Afas»."),
               }),
               IconInformation, QStringLiteral(" Kalmora 96 v. 1.00. - L'AFAS."));
}

void showRushBox()
{
    // Laid out like showAfasBox(), but nothing is shared between the two: a change of wording or
    // layout has to be made in both.
    messageBox(joinLines({
                   QStringLiteral("Le Regroupement des Utilisateurs du \"Shareware\"."),
                   QString(),
                   QStringLiteral("Pour plus de renseignements, veuillez lire le texte (sous \"DOS\") "
                                  "dans le répertoire «Rush»."),
               }),
               IconInformation, QStringLiteral(" Kalmora 96 v. 1.00. - Le «R.U.Sh.»."));
}

void showProgramBox()
{
    // Eleven entries: four paragraphs of two lines, with an empty entry between one and the next.
    // The title differs from the other boxes' by its "(32 bits)".
    messageBox(joinLines({
                   QStringLiteral("Kalmora 96 rassemble des calculs commerciaux, bancaires, financiers,"),
                   QStringLiteral("statistiques et utilitaires de la vie administrative courante."),
                   QString(),
                   QStringLiteral("Il s'adresse aux élèves et étudiants des sections commerciales et"),
                   QStringLiteral("comptables, aux entreprises et aux particuliers."),
                   QString(),
                   QStringLiteral("Deux de ses applications (les tableaux statistiques et les pensions"),
                   QStringLiteral("alimentaires) utilisent un tableur extérieur."),
                   QString(),
                   QStringLiteral("Ce programme est protégé par les droits d'auteur : toute copie ou"),
                   QStringLiteral("diffusion modifiée est interdite sans l'accord de l'auteur."),
               }),
               IconInformation, QStringLiteral(" Kalmora 96 v. 1.00 (32 bits). - Programme."));
}

void showBrenloBox()
{
    messageBox(joinLines({
                   QStringLiteral("Brenlo est le nom commercial sous lequel l'auteur diffuse ses"),
                   QStringLiteral("programmes."),
                   QString(),
                   QStringLiteral("Ce nom désigne l'éditeur de Kalmora 96 ; il ne s'agit pas"),
                   QStringLiteral("d'une société."),
               }),
               IconInformation, QStringLiteral(" Kalmora 96 v. 1.00. - Brenlo."));
}

void showCopyrightBox()
{
    messageBox(joinLines({
                   QStringLiteral("Kalmora 96 et Brenlo sont des marques de leur auteur."),
                   QStringLiteral("Les autres noms de produits cités sont des marques de leurs"),
                   QStringLiteral("propriétaires respectifs."),
                   QString(),
                   QStringLiteral("© Kalmora 96. Tous droits réservés à l'auteur."),
               }),
               IconInformation, QStringLiteral(" Kalmora 96 v. 1.00. - Droits d'auteur."));
}

// Naming the hints one by one replaces Qt's default set: the title bar gets a system menu and a
// close button, but no minimise or maximise button.
Auteur::Auteur(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Auteur"));
    setWindowTitle(QStringLiteral(" Kalmora 96 v. 1.00. - Auteur."));
    // The dialog deletes itself once closed, so it must be created with new, and a pointer kept to
    // it is not valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(QStringLiteral(
                                "Kalmora 96\n"
                                "Calculs commerciaux, bancaires, financiers, statistiques et utilitaires.\n\n"
                                "Auteur : l'équipe Brenlo.\n"
                                "Écrit pour les élèves, les entreprises et les particuliers."),
                            this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setAlignment(Qt::AlignCenter);
    auto *close = new QPushButton(QStringLiteral("&Fermer"), this);
    close->setObjectName(QStringLiteral("Command1"));
    // The button closes the window the way the title bar does, so the deletion set up above
    // follows here too.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(text);
    // The alignment keeps the button at its own width; without it the layout would stretch it
    // across the window.
    layout->addWidget(close, 0, Qt::AlignHCenter);
    // Comes last because sizeHint() counts what the layout holds at that moment: fixed before the
    // label and the button were added, the window would be too small for them. A longer text makes
    // it larger by itself.
    setFixedSize(sizeHint());
}

} // namespace kalmora
