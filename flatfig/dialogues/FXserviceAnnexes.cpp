#include "flatfig/dialogues/FXserviceAnnexes.h"

#include <memory>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "commun/InterfaceUtilisateur.h"
#include "commun/ValeurProvisoire.h"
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
#include "vcl/VeilleMessage.h"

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

// The annex windows this layer has, by kind: the open one, and how it is
// closed and shown again.
struct TannexeConstruite {
    TgenreAnnexe genre;
    HWND (*fenetre)();
    void (*ferme)();
    void (*remontre)();
};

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

// The window a close or show-again request names, when it is still the open
// one of its kind: a window already gone, or replaced by a new one, stays.
const TannexeConstruite* annexeDemandee(const TdemandeAnnexe& d) {
    for (const TannexeConstruite& a : annexesConstruites)
        if (d.argument == a.genre) return d.fenetre != nullptr && d.fenetre == a.fenetre() ? &a : nullptr;
    return nullptr;
}

bool annexeConstruite(std::int32_t genre) {
    for (const TannexeConstruite& a : annexesConstruites)
        if (genre == a.genre) return true;
    return false;
}

// Taken whole: a request a served one records waits for the next message.
void sertDemandesAnnexes() {
    for (const TdemandeAnnexe& d : prendDemandesAnnexes()) sertDemandeAnnexe(d);
}

std::unique_ptr<vcl::VeilleMessage> veille;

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
            if (!annexeConstruite(d.argument)) break;
            if (const TannexeConstruite* a = annexeDemandee(d)) {
                TtableDesVariablesPartagees* partage = tablePartagee();
                bool sansPartage = false;
                const ValeurProvisoire fermeture(partage != nullptr ? partage->fermetureAnnexeEnCours : sansPartage, true);
                a->ferme();
            }
            return;
        case TgenreDemandeAnnexe::remontreAnnexe:
            if (!annexeConstruite(d.argument)) break;
            if (const TannexeConstruite* a = annexeDemandee(d)) a->remontre();
            return;
        default:
            break;
    }
    signaleNonConstruite(d.genre);
}

void demarreFXserviceAnnexesDiffere() {
    const TFenetreMereDLL* mere = fenetreMere();
    if (mere == nullptr || veille != nullptr) return;
    auto v = std::make_unique<vcl::VeilleMessage>(messageDemandesAnnexes, sertDemandesAnnexes);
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
