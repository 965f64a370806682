#include "flatfig/dialogs/FXserviceAnnexes.h"

#include <memory>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/FXmessages.h"
#include "commun/InterfaceUtilisateur.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/dialogs/FXfiltreMenus.h"
#include "flatfig/window/FXfenMer.h"
#include "vcl/SousClasseFenetre.h"

namespace flatfig {

namespace {

// The entry each request names in the debugger's output while the library
// has no window for it, and the window it belongs to.
struct TentreeNonConstruite {
    TgenreDemandeAnnexe genre;
    std::string_view entree;
    std::string_view fenetre;
};

constexpr TentreeNonConstruite entreesNonConstruites[] = {
    {TgenreDemandeAnnexe::dialogueCommande, "ouvreDialogueCommande", "command dialog window"},
    {TgenreDemandeAnnexe::choixRappels, "ouvreFenetreRappels", "reminders chooser"},
    {TgenreDemandeAnnexe::rappels, "afficheRappels", "reminders window"},
    {TgenreDemandeAnnexe::commentaire, "afficheCommentaire", "comment window"},
    {TgenreDemandeAnnexe::editeurFigure, "afficheEditeurFigure", "figure-text editor"},
    {TgenreDemandeAnnexe::paletteStyles, "ouvreFenetreStyle", "styles palette"},
    {TgenreDemandeAnnexe::editeurCommentaire, "ouvreEditeurCommentaire", "comment editor"},
    {TgenreDemandeAnnexe::fonctionParValeurs, "ouvreFenetreValFon", "function by values window"},
    {TgenreDemandeAnnexe::tableauValeurs, "ouvreTableauDeValeurs", "table of values window"},
    {TgenreDemandeAnnexe::focaliseChamp, "focaliseChampDialogue", "command dialog window"},
    {TgenreDemandeAnnexe::fermeAnnexe, "fermeAnnexe", "annex window of that kind"},
    {TgenreDemandeAnnexe::remontreAnnexe, "remontreAnnexe", "annex window of that kind"},
};

void signaleNonConstruite(TgenreDemandeAnnexe genre) {
    for (const TentreeNonConstruite& e : entreesNonConstruites)
        if (e.genre == genre) journalCoutureVide("flatfig", e.fenetre, e.entree);
}

// The filter window named by a close or show-again request: still the open one.
bool filtreDemande(const TdemandeAnnexe& d) {
    return d.argument == annexeFiltreMenus && d.fenetre != nullptr && d.fenetre == fenetreFiltreMenus();
}

class TveilleMere final : public vcl::SousClasseFenetre {
private:
    bool traite(UINT message, WPARAM, LPARAM, LRESULT& resultat) override {
        if (message != messageDemandesAnnexes) return false;
        // Taken whole: a request a served one records waits for the next message.
        for (const TdemandeAnnexe& d : prendDemandesAnnexes()) sertDemandeAnnexe(d);
        resultat = 0;
        return true;
    }
};

std::unique_ptr<TveilleMere> veille;

}  // namespace

void sertDemandeAnnexe(const TdemandeAnnexe& d) {
    switch (d.genre) {
        case TgenreDemandeAnnexe::filtreMenus:
            ouvreFiltreMenus(d.numeroFigure);
            return;
        case TgenreDemandeAnnexe::fermeAnnexe:
            if (d.argument != annexeFiltreMenus) break;
            // A window already gone, or replaced by a new filter, stays as it is.
            if (filtreDemande(d)) {
                TtableDesVariablesPartagees* partage = tablePartagee();
                bool sansPartage = false;
                const ValeurProvisoire fermeture(partage != nullptr ? partage->fermetureAnnexeEnCours : sansPartage, true);
                fermeFiltreMenus();
            }
            return;
        case TgenreDemandeAnnexe::remontreAnnexe:
            if (d.argument != annexeFiltreMenus) break;
            if (filtreDemande(d)) remontreFiltreMenus();
            return;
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
    fermeFiltreMenus();
    prendDemandesAnnexes();
    veille.reset();
}

}  // namespace flatfig
