/*
 * Runs the single window in which a function is entered as a table of values, new or redefined.
 * The base class vcl::FenetreValFon holds the entry; the class here supplies the phrases, the
 * help, the error messages and the link with the figure. Opening registers the annex and loads the
 * function to redefine, if there is one. valide applies the table to the figure, refreshes what
 * depends on it and ends through termine, which asks for the closing, while fermeFenetreValFon
 * does the freeing.
 */
#include "flatfig/dialogues/FXfenetreValFon.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commun/BaseType.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXchoixRappels.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/langage/FXcouplesValeurs.h"
#include "flatfig/langage/FXcreationFonctionValeurs.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXfenetreExpression.h"
#include "flatfig/fenetre/FXinterf.h"
#include "flatfig/fenetre/FXapresChangement.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "vcl/FenetreValFon.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseTitre = 4628, phraseNom = 11173, phraseInterpolation = 11178, phraseAnteIm = 11174,
                        phraseAjouter = 11175, phraseAnnuler = 11252, phraseAide = 11251, phraseAntecedents = 11176,
                        phraseImages = 11177, phraseEditer = 231, phraseDefaire = 11015, phraseRefaire = 11003,
                        phraseSelectionnerTout = 11002, phraseCopier = 11011, phraseColler = 11012,
                        phraseSupprimer = 11014;
constexpr TnumeroPhrase erreurValeurIncorrecte = 608;
constexpr std::int32_t commandeValFon = 128;
constexpr std::uint16_t contexteAide = 128;

std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

class TFenetreValFon final : public vcl::FenetreValFon {
public:
    explicit TFenetreValFon(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(TfigureFlatfig& f);

private:
    void valide() override;
    void termine() override;
    void aide() override { AppelAideFX32(handle(), HELP_CONTEXT, contexteAide); }
    // argumentMessage1 is shared by the messages, so it is filled just before the one that needs
    // it is shown.
    void signale(TnumeroPhrase erreur, const std::string& argument) override {
        argumentMessage1 = argument;
        afficheErreurParNumero(handle(), erreur);
    }

    std::int32_t numeroFigure_;
};

std::unique_ptr<TFenetreValFon>& instance() {
    static std::unique_ptr<TFenetreValFon> fenetre;
    return fenetre;
}

// Returns false when the window cannot be created; objetParValeursARedefinir is then still
// untouched.
bool TFenetreValFon::initialise(TfigureFlatfig& f) {
    f.commandeCourante = commandeValFon;
    // Matched by position with the fields of TtextesValFon: a phrase moved here lands on another
    // control or menu entry.
    const vcl::TtextesValFon textes{
        phrase(phraseTitre),       phrase(phraseNom),      phrase(phraseInterpolation),     phrase(phraseAnteIm),
        phrase(phraseAjouter),     phrase(phraseAnnuler),  phrase(phraseAide),              phrase(phraseAntecedents),
        phrase(phraseImages),      phrase(phraseEditer),   phrase(phraseDefaire),           phrase(phraseRefaire),
        phrase(phraseSelectionnerTout), phrase(phraseCopier), phrase(phraseColler),          phrase(phraseSupprimer)};
    if (!creeValFon("FXFenetreValFon", textes, /*maximisable=*/false)) return false;
    // The function the redefinition command chose, taken once.
    const int redefini = std::exchange(f.objetParValeursARedefinir, 0);
    ChaineCourte<80> nomRedefini;
    if (redefini != 0) {
        nomObjet(f, redefini, nomRedefini);
        // The table is loaded before ouvre is called. With redefini at 0 neither name nor table is
        // loaded, and ouvre receives false.
        if (const TfonctionNumerique* fonction = fonctionDeObjet(f, redefini)) edition_.charge(*fonction);
    }
    attacheAFenetreHote(numeroFigure_, handle());
    ouvre(nomRedefini.texte(), redefini != 0);
    return true;
}

// Applies the entry. On an error the window stays open with what was typed, so the user can
// correct it.
void TFenetreValFon::valide() {
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    const TresultatFonctionValeurs r =
        appliqueFonctionParValeurs(*f, nom(), edition_.table(), interpolation());
    // Error 518 ends the attempt without a message from here; other errors are shown by number.
    if (r.erreur == 518) return;
    if (r.erreur != 0) {
        afficheErreurParNumero(handle(), r.erreur);
        return;
    }
    // Hidden and not destroyed, since termine still needs the handle.
    ShowWindow(handle(), SW_HIDE);
    // The update starts from a set holding just the object that was created or changed, and only
    // when the result says others follow it.
    if (r.suivants) {
        TensembleObjets objet;
        objet.set(static_cast<std::size_t>(r.objet));
        metAjourDependants(*f, objet);
    }
    if (f->importationActive && f->listeVariablesPartagees == nullptr) inscritVariablesFigure(*f);
    termine();
    // After termine only f is used and no member of this window, whose closing has been asked for.
    publieVariablesPartagees(*f);
}

// Records the last command if the figure still exists; the closing is requested even when it does
// not.
void TFenetreValFon::termine() {
    if (TfigureFlatfig* f = figureDeNumero(numeroFigure_)) f->fenetre.etat.derniereCommande = f->commandeCourante;
    if (TtableDesVariablesPartagees* partage = tablePartagee(); partage != nullptr)
        demandeFermetureAnnexe(*partage, handle());
}

}  // namespace

void ouvreFenetreValFon(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    // Must come before the flag is raised, because closing an earlier window lowers it.
    fermeFenetreValFon();
    auto fenetre = std::make_unique<TFenetreValFon>(numeroFigure);
    fenetreValFonOuverte() = true;
    if (!fenetre->initialise(*f)) {
        fenetreValFonOuverte() = false;
        // Undoes the registration made by inscritAnnexe, so that the table does not announce an
        // annex that was never created.
        if (partage != nullptr) partage->genreAnnexe = annexeAucune;
        return;
    }
    if (partage != nullptr) {
        partage->genreAnnexe = annexeValFon;
        partage->fenetreAnnexe = fenetre->handle();
    }
    instance() = std::move(fenetre);
}

// Does nothing without a window, and then leaves the open flag alone. Otherwise the helper windows
// go first, each only if the table says it is open, and the flag is lowered once the window is
// freed.
void fermeFenetreValFon() {
    if (instance() == nullptr) return;
    // The windows that served the entry go with it.
    if (const TtableDesVariablesPartagees* partage = tablePartagee(); partage != nullptr) {
        if (partage->fenetreExpressionOuverte) fermeFenetreExpression();
        if (partage->rappelsEnChoix) fermeFenetreRappels();
    }
    libereFenetreAnnexe(instance());
    fenetreValFonOuverte() = false;
}

void remontreFenetreValFon() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreValFon() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig
