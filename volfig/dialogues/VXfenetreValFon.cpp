/*
 * Lets the user enter or edit a function given by pairs of values and stores it in a space figure.
 * ouvreFenetreValFonVX builds the window through the annex service, and initialise fills it from
 * the object when there is one to edit. Ok runs valide, which stores the table, updates the
 * dependent objects, then calls termine. termine merely asks for the closing: the object stays in
 * instance() until fermeFenetreValFon frees it.
 */
#include "volfig/dialogues/VXfenetreValFon.h"

#include <memory>
#include <string>

#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXredactionTexte.h"
#include "volfig/langage/VXfonctionParValeurs.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/fenetre/VXmobile.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXvariablesPartagees.h"
#include "volfig/fenetre/VXvue.h"
#include "vcl/Annexe.h"
#include "vcl/FenetreValFon.h"

namespace volfig {

namespace {

constexpr commun::TnumeroPhrase phraseTitre = 4628, phraseNom = 11173, phraseInterpolation = 11178,
                                phraseAnteIm = 11174, phraseAjouter = 11175, phraseAnnuler = 11252,
                                phraseAide = 11251, phraseAntecedents = 11176, phraseImages = 11177,
                                phraseEditer = 231, phraseDefaire = 11015, phraseRefaire = 11003,
                                phraseSelectionnerTout = 11002, phraseCopier = 11011, phraseColler = 11012,
                                phraseSupprimer = 11014;
constexpr std::uint16_t commandeValFon = 128;
// The one error on which valide returns without showing a message itself.
constexpr commun::TnumeroPhrase erreurRefusee = 518;

class TFenetreValFon final : public vcl::FenetreValFon {
public:
    explicit TFenetreValFon(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(TfigureVolfig& f, int objet);

private:
    void valide() override;
    void termine() override;
    void aide() override { AppelAideVX32(handle(), HELP_CONTEXT, commandeValFon); }
    void signale(commun::TnumeroPhrase erreur, const std::string& argument) override {
        // Stored first, because the call below passes on the error number alone.
        argumentMessage1 = argument;
        afficheErreurParNumero(erreur);
    }

    // The number is kept, not a pointer: valide and termine look the figure up again and cope with
    // its having gone.
    std::int32_t numeroFigure_;
};

std::unique_ptr<TFenetreValFon>& instance() {
    static std::unique_ptr<TFenetreValFon> fenetre;
    return fenetre;
}

bool TFenetreValFon::initialise(TfigureVolfig& f, int objet) {
    // termine later copies this value into derniereCommande.
    f.commandeEnCours = commandeValFon;
    // Matched by position: two swapped phrases would compile and show the wrong texts.
    const vcl::TtextesValFon textes{textePhrase(phraseTitre),        textePhrase(phraseNom),
                                    textePhrase(phraseInterpolation), textePhrase(phraseAnteIm),
                                    textePhrase(phraseAjouter),       textePhrase(phraseAnnuler),
                                    textePhrase(phraseAide),          textePhrase(phraseAntecedents),
                                    textePhrase(phraseImages),        textePhrase(phraseEditer),
                                    textePhrase(phraseDefaire),       textePhrase(phraseRefaire),
                                    textePhrase(phraseSelectionnerTout), textePhrase(phraseCopier),
                                    textePhrase(phraseColler),        textePhrase(phraseSupprimer)};
    if (!creeValFon("VXFenetreValFon", textes, /*maximisable=*/true)) return false;
    // With 12 objects, 12 is edited, while 0 or 13 opens an empty window for a new function.
    const bool edite = objet > 0 && objet <= f.nombreObjets;
    std::string nom;
    if (edite) {
        nom = nomObjet(f, static_cast<std::uint8_t>(objet)).texte();
        if (const TfonctionNumerique* fonction = fonctionDeObjet(f, objet)) edition_.charge(*fonction);
    }
    fixeParentFenetre(numeroFigure_, handle());
    ouvre(nom, edite);
    return true;
}

void TFenetreValFon::valide() {
    TfigureVolfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    // The view's animated turn under way first ends at its target, as for
    // a click: the undo snapshot holds the view the turn was bringing.
    termineTourAnime(*f);
    // The object's number is not passed on: the name, the pairs and the interpolation are all that
    // say what to store. On either error return below the window stays open with what was typed.
    const commun::TresultatFonctionValeurs r =
        appliqueFonctionParValeursVX(*f, nom(), edition_.table(), interpolation());
    if (r.erreur == erreurRefusee) return;
    if (r.erreur != 0) {
        afficheErreurParNumero(r.erreur);
        return;
    }
    ShowWindow(handle(), SW_HIDE);
    if (r.suivants) {
        TensembleObjets objet;
        // The set holds just the stored object: r.objet = 5 puts in 5 alone.
        objet.set(static_cast<std::size_t>(r.objet));
        metAjourDependants(*f, objet);
    }
    if (f->importationActive != 0 && f->variablesPartagees == nullptr) inscritVariablesPartagees(*f);
    termine();
    // Uses the local f and no member, as termine has already asked for this window's closing.
    publieVariablesPartagees(*f);
}

void TFenetreValFon::termine() {
    if (TfigureVolfig* f = figureDeNumero(numeroFigure_)) f->derniereCommande = f->commandeEnCours;
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee())
        commun::demandeFermetureAnnexe(*partage, handle());
}

}  // namespace

void ouvreFenetreValFonVX(std::int32_t numeroFigure, std::int32_t objet) {
    TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    // The lambda captures f and the arguments by reference, so it must run before this function
    // returns.
    vcl::ouvreFenetreAnnexe(instance(), fenetreFigure(*f), numeroFigure, annexeValFonVX, [&] {
        auto fenetre = std::make_unique<TFenetreValFon>(numeroFigure);
        if (fenetre->initialise(*f, objet)) return fenetre;
        // Nothing shown: the annex slot taken for it is given back.
        if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee()) partage->genreAnnexe = 0;
        // A typed null, since both returns must agree for the lambda's deduced return type.
        return std::unique_ptr<TFenetreValFon>();
    });
}

void fermeFenetreValFon() {
    // arreteVXserviceAnnexes calls this even when no such window is open; the expression window
    // must then be left alone.
    if (instance() == nullptr) return;
    // The plane library's expression window, which served the entry, goes with it.
    fermeFenetreExpressionPlane();
    vcl::libereFenetreAnnexe(instance());
}

void remontreFenetreValFon() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreValFonVX() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace volfig
