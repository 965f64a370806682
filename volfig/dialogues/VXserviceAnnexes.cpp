#include "volfig/dialogues/VXserviceAnnexes.h"

#include <memory>

#include "commun/InterfaceUtilisateur.h"
#include "commun/Messages.h"
#include "volfig/fenetre/VXfenMer.h"
#include "volfig/dialogues/VXediteurCommentaire.h"
#include "volfig/dialogues/VXediteurFigure.h"
#include "volfig/dialogues/VXfenCommentaire.h"
#include "volfig/dialogues/VXfenDialog.h"
#include "volfig/dialogues/VXrappels.h"
#include "volfig/dialogues/VXtableauDeValeurs.h"
#include "volfig/dialogues/VXfenetreValFon.h"
#include "volfig/modele/VXtableFigures.h"
#include "vcl/ServiceAnnexes.h"

namespace volfig {

namespace {

using vcl::TdemandeAnnexe;
using vcl::TgenreDemandeAnnexe;

constexpr vcl::AnnexeConstruite annexesConstruites[] = {
    {annexeCommentaireVX, fenetreCommentaireVX, fermeFenetreCommentaire, remontreFenetreCommentaire},
    {annexeRappelsVX, fenetreRappelsVX, fermeRappels, remontreRappels},
    {annexeTableauValeursVX, fenetreTableauDeValeursVX, fermeTableauDeValeurs, remontreTableauDeValeurs},
    {annexeValFonVX, fenetreValFonVX, fermeFenetreValFon, remontreFenetreValFon},
    {annexeDialogueVX, fenetreDialogueVX, fermeDialogueVX, remontreDialogueVX},
    {annexeEditeurFigureVX, fenetreEditeurFigureVX, fermeEditeurFigure, remontreEditeurFigure},
    {annexeEditeurCommentaireVX, fenetreEditeurCommentaireVX, fermeEditeurCommentaire, remontreEditeurCommentaire},
};

class TveilleMere final : public vcl::VeilleDemandesAnnexes {
private:
    void sert(const TdemandeAnnexe& d) override { sertDemandeAnnexeVX(d); }
};

std::unique_ptr<TveilleMere> veille;

}  // namespace

void sertDemandeAnnexeVX(const TdemandeAnnexe& d) {
    // A request of a figure the host took away, or replaced in its slot,
    // since it was made: the slot's figure now is not the one it was for.
    if (vcl::demandePourFigure(d.genre) && figureDIdentite(d.figure) == nullptr) return;
    const std::int32_t n = d.figure.numero;
    switch (d.genre) {
        case TgenreDemandeAnnexe::dialogueCommande:
            ouvreDialogueCommandeVX(n, d.argument);
            return;
        case TgenreDemandeAnnexe::redefinition:
            redefinitObjetDialogueVX(n);
            return;
        case TgenreDemandeAnnexe::rappels:
            afficheRappelsVX(n);
            return;
        case TgenreDemandeAnnexe::tableauValeurs:
            ouvreTableauDeValeursVX(n, d.argument);
            return;
        case TgenreDemandeAnnexe::fonctionParValeurs:
            ouvreFenetreValFonVX(n, d.argument);
            return;
        case TgenreDemandeAnnexe::commentaire:
            afficheCommentaireVX(n);
            return;
        case TgenreDemandeAnnexe::editeurFigure:
            afficheEditeurFigureVX(n);
            return;
        case TgenreDemandeAnnexe::editeurCommentaire:
            ouvreEditeurCommentaire(n);
            return;
        case TgenreDemandeAnnexe::fermeAnnexe:
        case TgenreDemandeAnnexe::remontreAnnexe:
            // A kind this layer has not built (the window layer's own, or
            // none) is left alone.
            vcl::sertFermetureOuRemontre(annexesConstruites, d);
            return;
        case TgenreDemandeAnnexe::choixRappels:
        case TgenreDemandeAnnexe::paletteStyles:
        case TgenreDemandeAnnexe::filtreMenus:
        case TgenreDemandeAnnexe::focaliseChamp:
            break;
    }
    // Never recorded by this library: its window layer opens the reminders
    // chooser, the styles palette and the menu filter itself, and its command
    // dialog focuses its own fields.
    commun::ecritJournal("volfig: annex request of a kind this library never records, ignored");
}

void demarreVXserviceAnnexesDiffere() {
    const TFenetreMereDLL* mere = fenetreMereVX();
    if (mere == nullptr || veille != nullptr) return;
    auto v = std::make_unique<TveilleMere>();
    if (!v->installe(mere->handle())) return;
    veille = std::move(v);
    // Requests recorded before the watch began (their message found no one).
    PostMessageA(mere->handle(), commun::messageDemandesAnnexes, 0, 0);
}

void arreteVXserviceAnnexes() {
    for (const vcl::AnnexeConstruite& a : annexesConstruites) a.ferme();
    vcl::prendDemandesAnnexes();
    veille.reset();
}

}  // namespace volfig
