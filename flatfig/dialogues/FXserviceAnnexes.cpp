#include "flatfig/dialogues/FXserviceAnnexes.h"

#include <memory>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "commun/InterfaceUtilisateur.h"
#include "flatfig/dialogues/FXchoixRappels.h"
#include "flatfig/dialogues/FXediteurCommentaire.h"
#include "flatfig/dialogues/FXediteurFigure.h"
#include "flatfig/dialogues/FXfenCommentaire.h"
#include "flatfig/dialogues/FXfenDialog.h"
#include "flatfig/dialogues/FXfenetreStyle.h"
#include "flatfig/dialogues/FXfenetreValFon.h"
#include "flatfig/dialogues/FXfiltreMenus.h"
#include "flatfig/dialogues/FXrappels.h"
#include "flatfig/dialogues/FXtableauDeValeurs.h"
#include "flatfig/modele/FXdemandesSelection.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "vcl/ServiceAnnexes.h"

namespace flatfig {

using namespace commun;

namespace {

// The entry each request names in the debugger's output while the library
// has no window for it, and the window it belongs to.
struct TentreeNonConstruite {
    TgenreDemandeAnnexe genre;
    std::string_view entree;
    std::string_view fenetre;
};

constexpr TentreeNonConstruite entreesNonConstruites[] = {
    {TgenreDemandeAnnexe::fermeAnnexe, "fermeAnnexe", "annex window of that kind"},
    {TgenreDemandeAnnexe::remontreAnnexe, "remontreAnnexe", "annex window of that kind"},
};

void signaleNonConstruite(TgenreDemandeAnnexe genre) {
    for (const TentreeNonConstruite& e : entreesNonConstruites)
        if (e.genre == genre) journalCoutureVide("flatfig", e.fenetre, e.entree);
}

using TannexeConstruite = vcl::AnnexeConstruite;

constexpr TannexeConstruite annexesConstruites[] = {
    {annexeChoixRappels, fenetreChoixRappels, fermeFenetreRappels, remontreFenetreRappels},
    {annexeRappels, fenetreRappels, fermeRappels, remontreRappels},
    {annexeStyle, fenetreStyle, fermeFenetreStyle, remontreFenetreStyle},
    {annexeFiltreMenus, fenetreFiltreMenus, fermeFiltreMenus, remontreFiltreMenus},
    {annexeDialogue, fenetreDialogue, fermeDialogue, remontreDialogue},
    {annexeCommentaire, fenetreCommentaire, fermeFenetreCommentaire, montreFenetreCommentaire},
    {annexeEditeurCommentaire, fenetreEditeurCommentaire, fermeEditeurCommentaire, remontreEditeurCommentaire},
    {annexeEditeurFigure, fenetreEditeurFigure, fermeEditeurFigure, remontreEditeurFigure},
    {annexeTableauValeurs, fenetreTableauDeValeurs, fermeTableauDeValeurs, montreTableauDeValeurs},
    {annexeValFon, fenetreValFon, fermeFenetreValFon, remontreFenetreValFon},
};

class TveilleMere final : public vcl::VeilleDemandesAnnexes {
private:
    void sert(const TdemandeAnnexe& d) override { sertDemandeAnnexe(d); }
};

std::unique_ptr<TveilleMere> veille;

}  // namespace

void sertDemandeAnnexe(const TdemandeAnnexe& d) {
    switch (d.genre) {
        case TgenreDemandeAnnexe::filtreMenus:
            ouvreFiltreMenus(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::dialogueCommande:
            ouvreDialogueCommande(d.numeroFigure, d.argument);
            return;
        case TgenreDemandeAnnexe::focaliseChamp:
            focaliseChampDialogue(d.numeroFigure, d.argument);
            return;
        case TgenreDemandeAnnexe::rappels:
            afficheRappels(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::paletteStyles:
            ouvreFenetreStyle(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::editeurFigure:
            afficheEditeurFigure(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::tableauValeurs:
            ouvreTableauDeValeurs(d.numeroFigure, d.argument);
            return;
        case TgenreDemandeAnnexe::fonctionParValeurs:
            ouvreFenetreValFon(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::choixRappels:
            // From the figure's menu: the chooser is the figure's annex window.
            ouvreFenetreRappels(d.numeroFigure, nullptr, d.argument, 0, genreDemandeSelonCommande(d.argument));
            return;
        case TgenreDemandeAnnexe::commentaire:
            afficheCommentaire(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::editeurCommentaire:
            ouvreEditeurCommentaire(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::fermeAnnexe:
        case TgenreDemandeAnnexe::remontreAnnexe:
            if (vcl::sertFermetureOuRemontre(annexesConstruites, d)) return;
            break;
        default:
            break;
    }
    signaleNonConstruite(d.genre);
}

void demarreFXserviceAnnexesDiffere() {
    const TFenetreMereDLL* mere = fenetreMere();
    if (mere == nullptr || veille != nullptr) return;
    auto v = std::make_unique<TveilleMere>();
    if (!v->installe(mere->handle())) return;
    veille = std::move(v);
    // Requests recorded before the watch began (their message found no one).
    PostMessageA(mere->handle(), messageDemandesAnnexes, 0, 0);
}

void arreteFXserviceAnnexes() {
    for (const TannexeConstruite& a : annexesConstruites) a.ferme();
    prendDemandesAnnexes();
    veille.reset();
}

}  // namespace flatfig
