#include "commun/BaseType.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "commun/InterfaceUtilisateur.h"
#include "commun/GardeExport.h"

namespace commun {

namespace {

// The record the units read: the plane library's own, or the one the space
// library got from it.
TtableDesVariablesPartagees* partageLu = nullptr;

void envoie(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    if (InterfaceUtilisateur* ui = interfaceUtilisateur()) ui->envoieMessage(fenetre, message, w, l);
}

void poste(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    if (InterfaceUtilisateur* ui = interfaceUtilisateur()) ui->posteMessage(fenetre, message, w, l);
}

bool estProprietaire(const TtableDesVariablesPartagees& partage, HWND fenetre) {
    return annexeInscrite(partage) && fenetre != nullptr && partage.proprietaireAnnexe == fenetre;
}

}  // namespace

TtableDesVariablesPartagees* tablePartagee() { return partageLu; }

void fixeTablePartagee(TtableDesVariablesPartagees* partage) { partageLu = partage; }

std::uint8_t& interrupteurEchangeNoirBlanc() {
    static std::uint8_t sansPartage = 0;
    return partageLu != nullptr ? partageLu->echangeNoirBlanc : sansPartage;
}

void remplaceTextePartage(char*& champ, std::string_view texte) {
    char* nouveau = alloueTextePartage(texte.size() + 1);
    if (nouveau != nullptr && !texte.empty()) std::memcpy(nouveau, texte.data(), texte.size());
    libereTextePartage(champ);
    champ = nouveau;
}

HWND fenetreMereDuGenre(const TtableDesVariablesPartagees& partage, TgenreAnnexe genre) {
    return (genre & annexeEspace) != 0 ? partage.fenetreMereEspace : partage.fenetreMerePlan;
}

bool annexeInscrite(const TtableDesVariablesPartagees& partage) { return partage.genreAnnexe != 0; }

void demandeAffichageAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre) {
    if (!estProprietaire(partage, fenetre)) return;
    if (HWND mere = fenetreMereDuGenre(partage, partage.genreAnnexe)) envoie(mere, messageMontreAnnexe, 0, 0);
}

bool inscritAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre, std::int32_t numeroFigure) {
    if (estProprietaire(partage, fenetre)) {
        demandeAffichageAnnexe(partage, fenetre);
        return false;
    }
    // Only one annex window for all figures of both engines: close the other first.
    if (annexeInscrite(partage)) {
        if (HWND mere = fenetreMereDuGenre(partage, partage.genreAnnexe)) envoie(mere, messageFermeAnnexe, 0, 0);
    }
    partage.proprietaireAnnexe = fenetre;
    partage.figureAnnexe = numeroFigure;
    return true;
}

void demandeFermetureAnnexe(TtableDesVariablesPartagees& partage, HWND fenetre) {
    // With no annex open, a late request (a stale annex handle) must not
    // bring its figure back.
    if (fenetre == nullptr || !annexeInscrite(partage)) return;
    HWND mere = fenetreMereDuGenre(partage, partage.genreAnnexe);
    if (fenetre == partage.proprietaireAnnexe) {
        if (mere != nullptr) envoie(mere, messageFermeAnnexe, 0, 0);
    } else if (fenetre == partage.fenetreAnnexe) {
        // Posted: the annex window must not be destroyed inside its own handler.
        if (mere != nullptr) poste(mere, messageFermeAnnexe, 1, 0);
    }
}

bool existeListeInscrite(const TtableDesVariablesPartagees& partage) {
    for (int i = 1; i <= nombreEmplacementsListes; ++i)
        if (partage.listesInscrites[i] != nullptr) return true;
    return false;
}

void signaleImportationsAintegrer(TtableDesVariablesPartagees& partage, HWND fenetre) {
    const int nombrePartages = std::min<int>(partage.nombrePartages, capaciteTablePartagee);
    for (int s = 1; s <= nombreEmplacementsListes; ++s) {
        TlisteVariablesPartagees* liste = partage.listesInscrites[static_cast<std::size_t>(s)];
        // A figure is never told of its own change.
        if (liste == nullptr || (fenetre != nullptr && liste->fenetreListe == fenetre)) continue;
        // The space engine registers lists of its own: their count is not trusted.
        const int nombre = std::min<int>(liste->nombreListe, capaciteListePartagee);
        for (int i = 1; i <= nombre; ++i) {
            const std::size_t e = static_cast<std::size_t>(i);
            const int k = liste->indicesListe[e];
            if (k < 1 || k > nombrePartages) continue;  // an entry the full table left out
            const std::size_t v = static_cast<std::size_t>(k);
            const bool indefini = partage.indefinisPartages[v];
            // The value of an undefined variable is stale and carries no change.
            if (indefini == liste->indefinisListe[e] && (indefini || partage.valeursPartagees[v] == liste->valeursListe[e]))
                continue;
            liste->indefinisListe[e] = indefini;
            if (!indefini) liste->valeursListe[e] = partage.valeursPartagees[v];
            liste->objetsModifies.set(liste->objetsListe[e]);
        }
        // Changes of earlier calls not yet taken over wake the figure again.
        if (liste->objetsModifies.any() && liste->fenetreListe != nullptr)
            poste(liste->fenetreListe, messageFigureImportations, 0, 0);
    }
}

void changeFigureActive(TtableDesVariablesPartagees& partage, HWND fenetre) {
    if (!partage.suiviActivation) return;
    if (partage.derniereFigureActive != nullptr) poste(partage.derniereFigureActive, messageDesactiveFigure, 0, 0);
    partage.derniereFigureActive = fenetre;
}

}  // namespace commun
