#include "flatfig/dialogs/FXserviceAnnexes.h"

#include <memory>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/FXmessages.h"
#include "commun/InterfaceUtilisateur.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/dialogs/FXfenDialog.h"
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
    {TgenreDemandeAnnexe::choixRappels, "ouvreFenetreRappels", "reminders chooser"},
    {TgenreDemandeAnnexe::rappels, "afficheRappels", "reminders window"},
    {TgenreDemandeAnnexe::commentaire, "afficheCommentaire", "comment window"},
    {TgenreDemandeAnnexe::editeurFigure, "afficheEditeurFigure", "figure-text editor"},
    {TgenreDemandeAnnexe::paletteStyles, "ouvreFenetreStyle", "styles palette"},
    {TgenreDemandeAnnexe::editeurCommentaire, "ouvreEditeurCommentaire", "comment editor"},
    {TgenreDemandeAnnexe::fonctionParValeurs, "ouvreFenetreValFon", "function by values window"},
    {TgenreDemandeAnnexe::tableauValeurs, "ouvreTableauDeValeurs", "table of values window"},
    {TgenreDemandeAnnexe::fermeAnnexe, "fermeAnnexe", "annex window of that kind"},
    {TgenreDemandeAnnexe::remontreAnnexe, "remontreAnnexe", "annex window of that kind"},
};

void signaleNonConstruite(TgenreDemandeAnnexe genre) {
    for (const TentreeNonConstruite& e : entreesNonConstruites)
        if (e.genre == genre) journalCoutureVide("flatfig", e.fenetre, e.entree);
}

// The window of this layer that a close or show-again request names, when
// it is still the open one of that kind; null otherwise.
HWND fenetreDemandee(const TdemandeAnnexe& d) {
    HWND ouverte = nullptr;
    if (d.argument == annexeFiltreMenus) ouverte = fenetreFiltreMenus();
    if (d.argument == annexeDialogue) ouverte = fenetreDialogue();
    return d.fenetre != nullptr && d.fenetre == ouverte ? ouverte : nullptr;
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
        case TgenreDemandeAnnexe::dialogueCommande:
            ouvreDialogueCommande(d.numeroFigure, d.argument);
            return;
        case TgenreDemandeAnnexe::focaliseChamp:
            focaliseChampDialogue(d.numeroFigure, d.argument);
            return;
        case TgenreDemandeAnnexe::fermeAnnexe:
            if (d.argument != annexeFiltreMenus && d.argument != annexeDialogue) break;
            // A window already gone, or replaced by a new one, stays as it is.
            if (fenetreDemandee(d) != nullptr) {
                TtableDesVariablesPartagees* partage = tablePartagee();
                bool sansPartage = false;
                const ValeurProvisoire fermeture(partage != nullptr ? partage->fermetureAnnexeEnCours : sansPartage, true);
                if (d.argument == annexeFiltreMenus)
                    fermeFiltreMenus();
                else
                    fermeDialogue();
            }
            return;
        case TgenreDemandeAnnexe::remontreAnnexe:
            if (d.argument != annexeFiltreMenus && d.argument != annexeDialogue) break;
            if (fenetreDemandee(d) == nullptr) return;
            if (d.argument == annexeFiltreMenus)
                remontreFiltreMenus();
            else
                remontreDialogue();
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
    fermeDialogue();
    prendDemandesAnnexes();
    veille.reset();
}

}  // namespace flatfig
