/*
 * Turns the requests queued for annex windows into calls that open, close or show them.
 * TveilleMere, installed on the mother window, passes each request to sertDemandeAnnexe, which
 * drops it if its figure has changed and otherwise picks the window by the request's kind. Closing
 * and showing again go through annexesConstruites, the table that ties each annex kind to its
 * functions; the shutdown walks the same table. The watch can start once the mother window exists,
 * and it is the last thing the shutdown releases.
 */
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
#include "flatfig/modele/FXtableFigures.h"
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

// Kinds without a row here write nothing: signaleNonConstruite looks for the kind and finds no
// match.
constexpr TentreeNonConstruite entreesNonConstruites[] = {
    {TgenreDemandeAnnexe::fermeAnnexe, "fermeAnnexe", "annex window of that kind"},
    {TgenreDemandeAnnexe::remontreAnnexe, "remontreAnnexe", "annex window of that kind"},
};

void signaleNonConstruite(TgenreDemandeAnnexe genre) {
    for (const TentreeNonConstruite& e : entreesNonConstruites)
        if (e.genre == genre) journalCoutureVide("flatfig", e.fenetre, e.entree);
}

using TannexeConstruite = vcl::AnnexeConstruite;

// Each row gives the annex kind, then the functions that return its handle, close it and show it
// again, in that order. A new annex window of this layer needs a row: without one, close and
// show-again requests do not find it and arreteFXserviceAnnexes leaves it open.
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

// Links the watch to the dispatcher: the base class takes the requests and calls sert for each.
class TveilleMere final : public vcl::VeilleDemandesAnnexes {
private:
    void sert(const TdemandeAnnexe& d) override { sertDemandeAnnexe(d); }
};

// Non-null while the watch is installed; demarreFXserviceAnnexesDiffere relies on this to start it
// once.
std::unique_ptr<TveilleMere> veille;

}  // namespace

void sertDemandeAnnexe(const TdemandeAnnexe& d) {
    // A request of a figure the host took away, or replaced in its slot,
    // since it was made: the slot's figure now is not the one it was for.
    if (demandePourFigure(d.genre) && figureDIdentite(d.figure) == nullptr) return;
    // The slot number is enough from here on: for a request tied to a figure, the identity test
    // above has just shown that the slot still holds that figure.
    const std::int32_t n = d.figure.numero;
    switch (d.genre) {
        case TgenreDemandeAnnexe::filtreMenus:
            ouvreFiltreMenus(n);
            return;
        case TgenreDemandeAnnexe::dialogueCommande:
            ouvreDialogueCommande(n, d.argument);
            return;
        // The argument depends on the kind: here it is the field to focus, for the command dialog
        // and the table of values it is the command.
        case TgenreDemandeAnnexe::focaliseChamp:
            focaliseChampDialogue(n, d.argument);
            return;
        case TgenreDemandeAnnexe::rappels:
            afficheRappels(n);
            return;
        case TgenreDemandeAnnexe::paletteStyles:
            ouvreFenetreStyle(n);
            return;
        case TgenreDemandeAnnexe::editeurFigure:
            afficheEditeurFigure(n);
            return;
        case TgenreDemandeAnnexe::tableauValeurs:
            ouvreTableauDeValeurs(n, d.argument);
            return;
        case TgenreDemandeAnnexe::fonctionParValeurs:
            ouvreFenetreValFon(n);
            return;
        case TgenreDemandeAnnexe::choixRappels:
            // From the figure's menu: the chooser is the figure's annex window.
            ouvreFenetreRappels(n, nullptr, d.argument, 0, genreDemandeSelonCommande(d.argument));
            return;
        case TgenreDemandeAnnexe::commentaire:
            afficheCommentaire(n);
            return;
        case TgenreDemandeAnnexe::editeurCommentaire:
            ouvreEditeurCommentaire(n);
            return;
        // Both kinds are looked up in the table by the same call. When it answers false, the
        // request leaves the switch and is reported below.
        case TgenreDemandeAnnexe::fermeAnnexe:
        case TgenreDemandeAnnexe::remontreAnnexe:
            if (vcl::sertFermetureOuRemontre(annexesConstruites, d)) return;
            break;
        default:
            break;
    }
    // Reached by a close or show-again that was not served and by kinds without a case; every
    // other case has returned.
    signaleNonConstruite(d.genre);
}

// Does nothing while there is no mother window or when the watch already runs, so it can be called
// again. The watch is stored after installe succeeds; a failure leaves veille null and a later
// call can try again.
void demarreFXserviceAnnexesDiffere() {
    const TFenetreMereDLL* mere = fenetreMere();
    if (mere == nullptr || veille != nullptr) return;
    auto v = std::make_unique<TveilleMere>();
    if (!v->installe(mere->handle())) return;
    veille = std::move(v);
    // Requests recorded before the watch began (their message found no one).
    PostMessageA(mere->handle(), messageDemandesAnnexes, 0, 0);
}

// The windows are closed first, so that a request recorded while they close is dropped with the
// others when the queue is taken and its content ignored. The watch goes last.
void arreteFXserviceAnnexes() {
    for (const TannexeConstruite& a : annexesConstruites) a.ferme();
    prendDemandesAnnexes();
    veille.reset();
}

}  // namespace flatfig
