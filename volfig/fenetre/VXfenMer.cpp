#include "volfig/fenetre/VXfenMer.h"

#include <memory>

#include "commun/BaseType.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/langage/VXtexteFigure.h"
#include "commun/ValeurProvisoire.h"
#include "volfig/fenetre/VXfiltreMenus.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXchoixRappels.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXfenetreStyle.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/fenetre/VXmobile.h"
#include "vcl/DemandesAnnexes.h"

namespace volfig {

namespace {

std::unique_ptr<TFenetreMereDLL> mere;

std::int32_t numeroDuParametre(UINT_PTR parametre) { return static_cast<std::int32_t>((parametre >> 16) & 0xFFFF); }
std::uint16_t actionDuParametre(UINT_PTR parametre) { return static_cast<std::uint16_t>(parametre & 0xFFFF); }

// The kind of the open space annex window, 0 when none is open or the plane
// library's is.
commun::TgenreAnnexe genreAnnexeEspace() {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage == nullptr || !commun::annexeInscrite(*partage)) return 0;
    return (partage->genreAnnexe & commun::annexeEspace) != 0 ? partage->genreAnnexe : 0;
}

// A close or show-again of the open annex window, of a kind the dialogs
// layer has, recorded for that layer: the window's handle names it.
void demandeAuxDialogues(vcl::TgenreDemandeAnnexe action, commun::TgenreAnnexe genre,
                         TmomentFermeture moment = TmomentFermeture::differee) {
    const commun::TtableDesVariablesPartagees& partage = *commun::tablePartagee();
    const vcl::TdemandeAnnexe demande{action, {partage.figureAnnexe}, genre, partage.fenetreAnnexe};
    if (moment == TmomentFermeture::immediate && vcl::sertDemandeAnnexeMaintenant(demande)) return;
    vcl::demandeAnnexe(demande);
}

void montreFenetreAnnexe() {
    const commun::TgenreAnnexe genre = genreAnnexeEspace();
    if (genre == 0) return;
    if (genre == annexeFiltreMenusVX) remontreFiltreMenus();
    else if (genre == annexeChoixRappelsVX) remontreFenetreRappels();
    else if (genre == annexePaletteStylesVX) remontreFenetreStyle();
    else demandeAuxDialogues(vcl::TgenreDemandeAnnexe::remontreAnnexe, genre);
}

// The owner figure asks (wParam 0), or the annex window itself (wParam 1),
// after which its figure gets the activation back.
void demandeFermeture(WPARAM w) {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (w != 1 || partage == nullptr) {
        fermeFenetreAnnexe();
        return;
    }
    const TfigureVolfig* f = figureDeNumero(partage->figureAnnexe);
    const bool hebergee = f != nullptr && f->fenetre.fenetreHote != nullptr;
    if (partage->suiviActivation && partage->derniereFigureActive != nullptr)
        SetActiveWindow(partage->derniereFigureActive);
    else if (hebergee)
        activeFenetreHote(f->numeroFigure);
    const bool suiviFocus = partage->suiviActivation;
    fermeFenetreAnnexe();
    if (!suiviFocus && hebergee)
        if (HWND fenetre = fenetreFigure(*f)) PostMessageA(fenetre, commun::messageActiveFigure, 0, 0);
}

}  // namespace

void TFenetreMereDLL::travailDiffere(WPARAM serie, LPARAM parametre) {
    const auto identifiant = static_cast<UINT_PTR>(static_cast<std::uint32_t>(parametre));
    const std::int32_t n = numeroDuParametre(identifiant);
    const TfigureVolfig* f = figureDeNumero(n);
    if (actionDuParametre(identifiant) != commun::actionLignesDifferees || f == nullptr) return;
    // Asked before the host destroyed the figure, or put another in its slot.
    const commun::IdentiteFigure identite = identiteFigure(*f);
    if (commun::serieTravailDiffere(identite.serie) != serie) return;
    figuresLignes_[static_cast<std::size_t>(n)] = identite;
    comptesARebours[static_cast<std::size_t>(n)] = ticksAvantLignesDifferees;
    ajouteTemps(identifiant, periodeTravailDiffere);
}

void TFenetreMereDLL::tick(UINT_PTR identifiant) {
    const std::int32_t n = numeroDuParametre(identifiant);
    TfigureVolfig* f = actionDuParametre(identifiant) == commun::actionLignesDifferees && numeroFigureValide(n)
                           ? figureDIdentite(figuresLignes_[static_cast<std::size_t>(n)])
                           : nullptr;
    // A figure destroyed, or replaced in its slot, during its countdown
    // leaves nothing ticking.
    if (f == nullptr) {
        oteTemps(identifiant);
        return;
    }
    std::int32_t& compte = comptesARebours[static_cast<std::size_t>(n)];
    --compte;
    if (compte > 0) return;
    // Ended first: a line may show a box whose loop delivers more ticks.
    oteTemps(identifiant);
    const commun::IdentiteFigure identite = figuresLignes_[static_cast<std::size_t>(n)];
    executeLignesDifferees(*f);
    // A line may have ended the figure.
    if (TfigureVolfig* g = figureDIdentite(identite)) appliqueDemandesFenetre(*g);
}

bool TFenetreMereDLL::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    resultat = 0;
    switch (message) {
        case commun::messageTravailDiffere:
            travailDiffere(w, l);
            return true;
        case commun::messageFermeAnnexe:
            demandeFermeture(w);
            return true;
        case commun::messageMontreAnnexe:
            montreFenetreAnnexe();
            return true;
        case commun::messageRelitPartagesEspace:
            actualiseVariablesPartagees();
            return true;
        case commun::messageAppliqueLangue:
            appliqueLangueVX(static_cast<commun::TcodeLangue>(l & 0xFFFF));
            return true;
        case WM_TIMER:
            tick(static_cast<UINT_PTR>(w));
            return true;
        default:
            return false;
    }
}

TFenetreMereDLL* fenetreMereVX() { return mere.get(); }

void demandeLignesDifferees(const TfigureVolfig& f) {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage == nullptr || partage->fenetreMereEspace == nullptr) return;
    const commun::IdentiteFigure id = identiteFigure(f);
    PostMessageA(partage->fenetreMereEspace, commun::messageTravailDiffere, commun::serieTravailDiffere(id.serie),
                 commun::parametreTravailDiffere(id.numero, commun::actionLignesDifferees));
}

void fermeFenetreAnnexe(TmomentFermeture moment) {
    // The kinds of this layer have their close routine in the unit of their
    // window. The others are the dialogs layer's: their window goes when that
    // layer serves the request, which names it by its handle so that a window
    // of the same kind opened meanwhile stays (a kind no unit has is reported
    // there). From here on the shared record knows no annex window.
    const commun::TgenreAnnexe genre = genreAnnexeEspace();
    if (genre == 0) return;
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (genre != annexeFiltreMenusVX && genre != annexeChoixRappelsVX && genre != annexePaletteStylesVX) {
        partage->genreAnnexe = 0;
        demandeAuxDialogues(vcl::TgenreDemandeAnnexe::fermeAnnexe, genre, moment);
        return;
    }
    // The window's close query lets it go while the closing is under way.
    partage->genreAnnexe = 0;
    const ValeurProvisoire fermeture(partage->fermetureAnnexeEnCours, true);
    if (genre == annexeFiltreMenusVX) fermeFiltreMenus();
    else if (genre == annexeChoixRappelsVX) fermeFenetreRappels();
    else fermeFenetreStyle();
}

void demarreVXfenMerDiffere() {
    auto fenetre = std::make_unique<TFenetreMereDLL>();
    if (fenetre->cree("FenetreMereDLL")) {
        if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee())
            partage->fenetreMereEspace = fenetre->handle();
        mere = std::move(fenetre);
        vcl::fixeDestinataireDemandes(mere->handle());
    }
    // Until now the plane library changed the language alone: the engine
    // takes the one of the shared record. From now on a change reaches it
    // through the window (0x822).
    suitLangueCouranteEspace();
}

void arreteVXfenMer() {
    // The annex windows go with the library.
    fermeFiltreMenus();
    fermeFenetreRappels();
    fermeFenetreStyle();
    if (mere != nullptr) {
        mere->tueTousLesTemps();
        if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
            partage != nullptr && partage->fenetreMereEspace == mere->handle())
            partage->fenetreMereEspace = nullptr;
        vcl::fixeDestinataireDemandes(nullptr);
        mere.reset();
    }
    // A library loaded again must not meet its old classes with a procedure
    // of the unloaded image.
    vcl::desinscritClasses();
}

}  // namespace volfig
