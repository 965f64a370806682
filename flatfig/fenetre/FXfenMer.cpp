#include "flatfig/fenetre/FXfenMer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include <commdlg.h>

#include "flatfig/langage/FXexeTex.h"
#include "commun/GardeExport.h"
#include "flatfig/fenetre/FXactionsFenetre.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "flatfig/fenetre/FXfenetreExpression.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "vcl/Imprimante.h"
#include "vcl/Gdi.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

std::unique_ptr<TFenetreMereDLL> mere;

std::int32_t numeroDuParametre(UINT_PTR parametre) { return static_cast<std::int32_t>(parametre >> 16); }
std::uint16_t actionDuParametre(UINT_PTR parametre) { return static_cast<std::uint16_t>(parametre & 0xFFFF); }

// A hosted figure not active and not yet painted by its host: what it shows
// is not on screen yet.
bool attendPeintureHote(const TfigureFlatfig& f) {
    return f.fenetre.fenetreHote != nullptr && f.fenetre.fenetreDessin == f.fenetre.fenetreHote && !f.fenetre.peintParHote;
}

// The kind of the plane annex window open, 0 for none (or the space engine's).
TgenreAnnexe genreOuvert() {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr || !annexeInscrite(*partage)) return annexeAucune;
    const TgenreAnnexe genre = partage->genreAnnexe;
    if ((genre & annexeEspace) != 0 || genre > dernierGenreAnnexe) return annexeAucune;
    return genre;
}

void montreFenetreAnnexe() {
    const TgenreAnnexe genre = genreOuvert();
    if (genre == annexeAucune) return;
    const TtableDesVariablesPartagees& partage = *tablePartagee();
    demandeAnnexe({TgenreDemandeAnnexe::remontreAnnexe, {partage.figureAnnexe}, genre, partage.fenetreAnnexe});
}

}  // namespace

void prendImprimante(HDC imprimante) {
    TtableDesVariablesPartagees* partage = tablePartagee();
    const int largeurPage = GetDeviceCaps(imprimante, HORZRES), hauteurPage = GetDeviceCaps(imprimante, VERTRES);
    const int ppX = GetDeviceCaps(imprimante, LOGPIXELSX), ppY = GetDeviceCaps(imprimante, LOGPIXELSY);
    if (partage == nullptr || largeurPage <= 0 || hauteurPage <= 0 || ppX <= 0 || ppY <= 0) return;
    const double papierX = GetDeviceCaps(imprimante, PHYSICALWIDTH) * 25.4 / ppX;
    const double papierY = GetDeviceCaps(imprimante, PHYSICALHEIGHT) * 25.4 / ppY;
    const int margeX = GetDeviceCaps(imprimante, PHYSICALOFFSETX), margeY = GetDeviceCaps(imprimante, PHYSICALOFFSETY);
    partage->largeurImprimable =
        static_cast<std::int32_t>(std::nearbyint((largeurPage - 2.0 * margeX) * papierX / largeurPage));
    partage->hauteurImprimable =
        static_cast<std::int32_t>(std::nearbyint((hauteurPage - 2.0 * margeY) * papierY / hauteurPage));
}

IdentiteFigure* TFenetreMereDLL::figureDuTravail(UINT_PTR id) {
    const std::int32_t n = numeroDuParametre(id);
    const std::uint16_t action = actionDuParametre(id);
    if (n < 1 || n > nombreMaxFigures || action < actionLignesDifferees || action > actionRepeintJusquAuPeintre)
        return nullptr;
    return &figuresTravail_[static_cast<std::size_t>(n)][action];
}

void TFenetreMereDLL::travailDiffere(WPARAM serie, LPARAM parametre) {
    const auto id = static_cast<UINT_PTR>(parametre);
    const std::int32_t n = numeroDuParametre(id);
    TfigureFlatfig* f = figureDeNumero(n);
    IdentiteFigure* pour = figureDuTravail(id);
    if (f == nullptr || pour == nullptr) return;
    // Asked before the host destroyed the figure, or put another in its slot.
    const IdentiteFigure identite = identiteFigure(*f);
    if (serieTravailDiffere(identite.serie) != serie) return;
    switch (actionDuParametre(id)) {
        case actionLignesDifferees:
            *pour = identite;
            comptesARebours[static_cast<std::size_t>(n)] = ticksAvantLignesDifferees;
            demarreTimer(id);
            break;
        case actionRepeintJusquAuPeintre:
            if (!attendPeintureHote(*f)) break;
            *pour = identite;
            demarreTimer(id);
            break;
        default:
            break;
    }
}

void TFenetreMereDLL::tick(UINT_PTR id) {
    const std::int32_t n = numeroDuParametre(id);
    const IdentiteFigure* pour = figureDuTravail(id);
    TfigureFlatfig* f = pour != nullptr ? figureDIdentite(*pour) : nullptr;
    if (f == nullptr) {
        termineTimer(id);
        return;
    }
    switch (actionDuParametre(id)) {
        case actionLignesDifferees: {
            std::int32_t& c = comptesARebours[static_cast<std::size_t>(n)];
            // Start-up commands act on what the user sees: wait at 1 until
            // the host has painted a hosted figure once.
            if (c == 1 && attendPeintureHote(*f)) c = 2;
            --c;
            if (c <= 0) {
                // Ended first: a line may show a box whose loop delivers more ticks.
                termineTimer(id);
                const IdentiteFigure identite = *pour;
                executeLignesDifferees(n);
                // A line may have closed the figure.
                if (TfigureFlatfig* g = figureDIdentite(identite); g != nullptr) appliqueActionsFenetre(*g);
            }
            break;
        }
        case actionRepeintJusquAuPeintre:
            if (f->fenetre.fenetreHote == nullptr || f->fenetre.fenetreDessin != f->fenetre.fenetreHote) break;
            if (f->fenetre.peintParHote)
                termineTimer(id);
            else
                rafraichitFigure(*f);
            break;
        default:
            termineTimer(id);
            break;
    }
}

bool TFenetreMereDLL::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    resultat = 0;
    switch (message) {
        case messageTravailDiffere:
            travailDiffere(w, l);
            return true;
        case messageFermeAnnexe: {
            // A request that arrives after the annex was closed does nothing.
            if (const TtableDesVariablesPartagees* ouverte = tablePartagee();
                ouverte == nullptr || !annexeInscrite(*ouverte))
                return true;
            if (w != 1) {
                fermeFenetreAnnexe();
                return true;
            }
            // The annex window asked itself: bring its figure back after.
            const TtableDesVariablesPartagees* partage = tablePartagee();
            const std::int32_t n = partage != nullptr ? partage->figureAnnexe : 0;
            TfigureFlatfig* f = figureDeNumero(n);
            const bool hebergee = f != nullptr && f->fenetre.fenetreHote != nullptr;
            if (hebergee) activeFenetreHote(n);
            fermeFenetreAnnexe();
            if (hebergee) {
                if (HWND fenetre = fenetreFigure(*f)) PostMessageA(fenetre, messageActiveFigure, 0, 0);
            }
            return true;
        }
        case messageMontreAnnexe:
            montreFenetreAnnexe();
            return true;
        case messageFermeExpression:
            fermeFenetreExpression();
            montreFenetreAnnexe();
            return true;
        case WM_TIMER:
            tick(static_cast<UINT_PTR>(w));
            return true;
        default:
            return false;
    }
}

TFenetreMereDLL* fenetreMere() { return mere.get(); }

void fermeFenetreAnnexe(TmomentFermeture moment) {
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr || !annexeInscrite(*partage)) return;
    // The window itself goes when the dialogs layer serves the request: its
    // handle names it, so that a window of the same kind opened meanwhile
    // stays. From here on the shared record knows no annex window.
    const TgenreAnnexe genre = genreOuvert();
    const TdemandeAnnexe demande{TgenreDemandeAnnexe::fermeAnnexe, {partage->figureAnnexe}, genre,
                                 partage->fenetreAnnexe};
    partage->genreAnnexe = 0;
    if (genre == annexeAucune) return;
    if (moment == TmomentFermeture::immediate && sertDemandeAnnexeMaintenant(demande)) return;
    demandeAnnexe(demande);
}

void demarreFXfenMerDiffere() {
    auto fenetre = std::make_unique<TFenetreMereDLL>();
    if (!fenetre->cree("FenetreMereDLL")) return;
    if (TtableDesVariablesPartagees* partage = tablePartagee()) partage->fenetreMerePlan = fenetre->handle();
    mere = std::move(fenetre);
    fixeDestinataireDemandes(mere->handle());
}

void arreteFXfenMer() {
    if (mere != nullptr) {
        mere->termineTousLesTimers();
        if (TtableDesVariablesPartagees* partage = tablePartagee();
            partage != nullptr && partage->fenetreMerePlan == mere->handle())
            partage->fenetreMerePlan = nullptr;
        fixeDestinataireDemandes(nullptr);
        mere.reset();
    }
    // A library loaded again must not find its old classes with a procedure
    // of the unloaded image.
    vcl::desinscritClasses();
}

std::int32_t largeurComboTexte(std::string_view items) {
    vcl::Police police(CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return 1;
    std::int32_t w = 0;
    const auto unites = [dc](std::string_view texte) {
        SIZE taille{};
        GetTextExtentPoint32A(dc, texte.data(), static_cast<int>(texte.size()), &taille);
        return static_cast<std::int32_t>(std::nearbyint(taille.cx / 7.5));  // halves to even
    };
    {
        const vcl::Selection selection(dc, police.get());
        while (true) {
            const std::size_t fin = items.find(';');
            w = std::max(w, unites(items.substr(0, fin)));
            if (fin == std::string_view::npos) break;
            items.remove_prefix(fin + 1);
        }
        // Small system fonts draw the dialog narrower than measured here.
        if (unites("bonjour madame") < 15) w = static_cast<std::int32_t>(std::nearbyint(w * 1.08));
    }
    DeleteDC(dc);
    return w + 1;
}

}  // namespace flatfig

extern "C" {

void FX_STDCALL FXconfigureImprimante() {
    commun::appelGarde([] {
        const HWND proprietaire = flatfig::fenetreMere() != nullptr ? flatfig::fenetreMere()->handle() : nullptr;
        // The choice (device mode and names) stays the printer of the later
        // prints; its page size goes to the shared record.
        if (!vcl::configureImprimante(proprietaire)) return;
        if (const vcl::ContexteImprimante imprimante = vcl::contexteImprimante())
            flatfig::prendImprimante(imprimante.dc());
    });
}

std::int32_t FX_REGISTRE largeurCombo(const FXChaine255* items) {
    return commun::appelGarde(std::int32_t{0}, [&] {
        return flatfig::largeurComboTexte(commun::vue(items));
    });
}
}
