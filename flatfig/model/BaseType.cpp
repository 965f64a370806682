/*
 * Owns the record that both engines share and runs the protocol of the single annex window.
 * demarreBaseType must come before any use of the record, since tablePartagee gives null until
 * then and again after arreteBaseType. The functions do not touch the annex window themselves:
 * they look up the mother window for its kind and leave showing or closing to a message.
 */
#include "flatfig/model/BaseType.h"

#include <memory>

#include "flatfig/model/GardeExport.h"

namespace flatfig {

namespace {

std::unique_ptr<TtableDesVariablesPartagees> partageProcessus;
std::int32_t versionComprise = 1;

bool estProprietaire(const TtableDesVariablesPartagees& partage, HWND fenetre) {
    // The null test matters because proprietaireAnnexe is itself null at start, and a null window
    // must not pass for the owner.
    return annexeInscrite(partage) && fenetre != nullptr && partage.proprietaireAnnexe == fenetre;
}

}  // namespace

void (*liberationFenetreExpression)() = nullptr;

TtableDesVariablesPartagees* tablePartagee() { return partageProcessus.get(); }

HWND fenetreMereDuGenre(const TtableDesVariablesPartagees& partage, TgenreAnnexe genre) {
    // Kind 130 holds bit 128 and goes to the space mother, kind 2 to the plane one. Either handle
    // may be null, which callers test before sending.
    return (genre & annexeEspace) != 0 ? partage.fenetreMereEspace : partage.fenetreMerePlan;
}

bool annexeInscrite(const TtableDesVariablesPartagees& partage) { return partage.genreAnnexe != 0; }

void demandeAffichageAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre) {
    if (!estProprietaire(partage, fenetre)) return;
    if (HWND mere = fenetreMereDuGenre(partage, partage.genreAnnexe)) SendMessageA(mere, messageMontreAnnexe, 0, 0);
}

bool inscritAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre, std::int32_t numeroFigure) {
    if (estProprietaire(partage, fenetre)) {
        demandeAffichageAnnexe(partage, fenetre);
        return false;
    }
    // Only one annex window for all figures of both engines: close the other first.
    if (annexeInscrite(partage)) {
        // SendMessageA returns after the handler has run, so the closing code still finds the
        // former owner in the record; the new owner must be written afterwards.
        if (HWND mere = fenetreMereDuGenre(partage, partage.genreAnnexe)) SendMessageA(mere, messageFermeAnnexe, 0, 0);
    }
    // genreAnnexe is not set here, and the annex does not count as registered until it is
    // non-zero.
    partage.proprietaireAnnexe = fenetre;
    partage.figureAnnexe = numeroFigure;
    return true;
}

void demandeFermetureAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre) {
    // proprietaireAnnexe and fenetreAnnexe can be null, and a null argument would match them.
    if (fenetre == nullptr) return;
    HWND mere = fenetreMereDuGenre(partage, partage.genreAnnexe);
    if (fenetre == partage.proprietaireAnnexe) {
        if (mere != nullptr) SendMessageA(mere, messageFermeAnnexe, 0, 0);
    } else if (fenetre == partage.fenetreAnnexe) {
        // Posted: the annex window must not be destroyed inside its own handler.
        if (mere != nullptr) PostMessageA(mere, messageFermeAnnexe, 1, 0);
    }
}

bool existeListeInscrite(const TtableDesVariablesPartagees& partage) {
    for (int i = 1; i <= nombreEmplacementsListes; ++i)
        if (partage.listesInscrites[i] != nullptr) return true;
    return false;
}

void changeFigureActive(TtableDesVariablesPartagees& partage, HWND fenetre) {
    if (!partage.suiviActivation) return;
    if (partage.derniereFigureActive != nullptr) PostMessageA(partage.derniereFigureActive, messageDesactiveFigure, 0, 0);
    // A null fenetre leaves no figure recorded as active.
    partage.derniereFigureActive = fenetre;
}

void demarreBaseType() {
    auto partage = std::make_unique<TtableDesVariablesPartagees>();  // value-initialised: zeros, nulls, false
    partage->langue = 1;
    partage->langueSauvegardee = 1;
    partage->nonValidesParDefaut = true;
    partage->largeurCopie = 700;
    partage->hauteurCopie = 500;
    partage->pointsParPouce = 96;
    // Installed once filled, so tablePartagee shows either null or a complete record.
    partageProcessus = std::move(partage);
    versionComprise = 1;
}

void arreteBaseType() {
    // The hook runs first, while the record can still be read.
    if (liberationFenetreExpression != nullptr) liberationFenetreExpression();
    if (TtableDesVariablesPartagees* partage = partageProcessus.get()) {
        // Destroying the record does not release its raw pointers. The texts must come from new[]
        // to match delete[].
        delete[] partage->texteFigureNouvellePlan;
        delete[] partage->texteFigureNouvelleEspace;
        if (partage->imageCopie != nullptr) DeleteObject(partage->imageCopie);
    }
    partageProcessus.reset();
}

}  // namespace flatfig

// The space library reads the shared record and the version flag from its own
// start-up, maybe under its loader lock: these run nothing deferred.
extern "C" {
flatfig::TtableDesVariablesPartagees* FX_REGISTRE FXTableDesVariablesPartagees() {
    return flatfig::appelGarde(nullptr, [] { return flatfig::tablePartagee(); }, flatfig::EntreeGardee::sansDemarrage);
}
void FX_REGISTRE setVersionComprise(std::int32_t valeur) {
    flatfig::appelGarde([&] { flatfig::versionComprise = valeur; }, flatfig::EntreeGardee::sansDemarrage);
}
std::int32_t FX_REGISTRE getVersionComprise() {
    return flatfig::appelGarde(1, [] { return flatfig::versionComprise; }, flatfig::EntreeGardee::sansDemarrage);
}
void FX_REGISTRE setVersionCompriseFX0VX0Defaut() {
    flatfig::appelGarde([] { flatfig::versionComprise = 2; }, flatfig::EntreeGardee::sansDemarrage);
}
}
