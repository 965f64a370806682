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
    switch (d.genre) {
        case TgenreDemandeAnnexe::dialogueCommande:
            ouvreDialogueCommandeVX(d.numeroFigure, d.argument);
            return;
        case TgenreDemandeAnnexe::redefinition:
            redefinitObjetDialogueVX(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::rappels:
            afficheRappelsVX(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::tableauValeurs:
            ouvreTableauDeValeursVX(d.numeroFigure, d.argument);
            return;
        case TgenreDemandeAnnexe::fonctionParValeurs:
            ouvreFenetreValFonVX(d.numeroFigure, d.argument);
            return;
        case TgenreDemandeAnnexe::commentaire:
            afficheCommentaireVX(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::editeurFigure:
            afficheEditeurFigureVX(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::editeurCommentaire:
            ouvreEditeurCommentaire(d.numeroFigure);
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
