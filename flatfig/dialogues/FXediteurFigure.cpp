/*
 * Opens, shows again and frees the one window where a figure's whole text is edited.
 * afficheEditeurFigure registers the window as the figure's annex, fills it with the text refused
 * earlier or with one written from the figure, and stores it in instance(). The window object then
 * answers the shared editor's requests: it finds its figure by number and hands the text on to be
 * applied, checked or saved. Applying can run host code that destroys the figure, so pointers to
 * it are not kept across that step.
 */
#include "flatfig/dialogues/FXediteurFigure.h"

#include <memory>
#include <string>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/langage/FXarbrePhrases.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXexeclig.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXservicesTexte.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "vcl/EditeurFigure.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr std::uint16_t contexteAideEditeur = 118;
constexpr int indentationArbre = 18, hauteurPoliceArbre = 8;

// Gathers what the shared window needs, so that it knows nothing of figures: the tree is copied
// node by node with its level and its text already made.
vcl::TdescriptionEditeurFigure description(const TfigureFlatfig& f) {
    vcl::TdescriptionEditeurFigure d;
    d.classe = "FXEditeurFigure";
    d.textes = vcl::textesEditeurFigure(std::string(f.titre.vue()),
                                        [](TnumeroPhrase n) { return std::string(textePhraseDeNumero(n)); });
    d.arbre.reserve(arbrePhrases.size());
    for (const auto& n : arbrePhrases) d.arbre.push_back({n.niveau, texteNoeudPhrase(n.phrase, n.mot)});
    d.filtre = "*.k2f|*.k2f";
    d.extension = "k2f";
    d.indentationArbre = indentationArbre;
    d.hauteurPoliceArbre = hauteurPoliceArbre;
    return d;
}

class TFenetreEditeur final : public vcl::EditeurFigure {
public:
    explicit TFenetreEditeur(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

private:
    vcl::TresultatEditeur applique(const std::string& texte) override {
        TfigureFlatfig* f = figureDeNumero(numeroFigure_);
        // The figure is gone: the answer is a value-initialised result, and the text is left
        // unapplied.
        if (f == nullptr) return {};
        // The window's background is the host's choice, which a new text keeps
        // (the text's own background colour, when it gives one, comes with it).
        const auto fond = f->fenetre.couleurFenetre;
        // Must exist before the text is applied: it is what tells, afterwards, whether f still
        // points to the same figure.
        const FigureSuivie suivie(*f);
        const ResultatApplication r = appliqueTexteFigure(*f, texte.c_str(), true);
        // The host may have destroyed the figure from a box or on its notice,
        // and put another in its slot, which keeps its own background.
        f = suivie.figure();
        // The outcome is still reported for a vanished figure, without touching it. The second
        // member carries r.resultat for a failure and 0 for a success.
        if (f == nullptr) return {r.succes, r.succes ? 0 : r.resultat};
        f->fenetre.couleurFenetre = fond;
        // FALSE leaves the background unerased; the repaint itself comes later, with the window's
        // next WM_PAINT.
        if (const HWND fenetre = fenetreFigure(*f); fenetre != nullptr) InvalidateRect(fenetre, nullptr, FALSE);
        return {r.succes, r.succes ? 0 : r.resultat};
    }
    // Works on the text alone, so it answers even when the figure no longer exists.
    int ligneEnErreur(const std::string& texte) override { return verifieTexteFigure(texte.c_str()); }
    std::string nomFichierFigure() const override {
        const TfigureFlatfig* f = figureDeNumero(numeroFigure_);
        return f != nullptr ? std::string(f->nomFichier.vue()) : std::string();
    }
    std::string titreFigure() const override {
        const TfigureFlatfig* f = figureDeNumero(numeroFigure_);
        return f != nullptr ? std::string(f->titre.vue()) : std::string();
    }
    void attache() override { attacheAFenetreHote(numeroFigure_, handle()); }
    void aide() override { AppelAideFX32(handle(), HELP_CONTEXT, contexteAideEditeur); }
    std::string fichierACharger(const std::string& filtre, const std::string& titre) override {
        return nomDuFichierACharger(filtre, titre);
    }
    bool enregistre(const std::string& texte, const std::string& nom) override {
        return enregistreTexte(texte.c_str(), nom);
    }
    std::string enregistreSous(const std::string& texte, const std::string& nom,
                               const std::string& extension) override {
        return enregistreTexteSous(texte.c_str(), nom, extension);
    }

    std::int32_t numeroFigure_;
};

std::unique_ptr<TFenetreEditeur>& instance() {
    static std::unique_ptr<TFenetreEditeur> fenetre;
    return fenetre;
}

}  // namespace

void afficheEditeurFigure(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    TtableDesVariablesPartagees* partage = tablePartagee();
    // Asked before the present editor is closed: a refusal leaves it, and the figure's refused
    // text, as they were.
    if (partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    fermeEditeurFigure();
    // Noted now, because texteRefuse is cleared below, before the second test of this flag.
    const bool refuse = !f->texteRefuse.empty();
    std::string texte;
    if (refuse)
        texte = f->texteRefuse;
    else
        ecritTexteFigure(*f, texte);
    auto fenetre = std::make_unique<TFenetreEditeur>(numeroFigure);
    // On failure the new window is destroyed on return; the shared table has not been given its
    // handle yet, and texteRefuse is still there for another attempt.
    if (!fenetre->initialise(description(*f), texte)) return;
    if (partage != nullptr) {
        partage->genreAnnexe = annexeEditeurFigure;
        partage->fenetreAnnexe = fenetre->handle();
    }
    // The object stays at the same address when its pointer moves to instance(), so this reference
    // remains good while fenetre becomes null.
    TFenetreEditeur& editeur = *fenetre;
    instance() = std::move(fenetre);
    if (refuse) {
        // The refused text is the editor's now; applied at once, it shows the
        // error and its line, and a later opening shows the figure's own text.
        f->texteRefuse.clear();
        // Last, and after instance() is set: applying may run the host's code, which can ask for
        // the open editor or destroy the figure, so f must not be used after this call.
        editeur.appliquer();
    }
}

void fermeEditeurFigure() { libereFenetreAnnexe(instance()); }

void remontreEditeurFigure() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreEditeurFigure() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig

void FX_STDCALL FXAfficheEditeurFigure(std::int16_t numeroFigure) {
    // The 16-bit number is widened with its sign, so the bits 0xFFFF arrive as -1 and are left to
    // numeroFigureValide.
    commun::appelGarde([numeroFigure] { flatfig::afficheEditeurFigure(numeroFigure); });
}
