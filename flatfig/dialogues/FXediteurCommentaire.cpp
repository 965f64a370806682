/*
 * Opens, shows again and frees the one editor window for a figure's comment. The window object
 * keeps the figure's number and looks the figure up again at each check or store, so a figure gone
 * since the opening is met as a null pointer. ouvreEditeurCommentaire builds the window in the
 * function it passes to ouvreFenetreAnnexe, and the other functions reach that window through
 * instance().
 */
#include "flatfig/dialogues/FXediteurCommentaire.h"

#include <memory>
#include <string>
#include <utility>

#include "commun/BaseType.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/desText.h"
#include "flatfig/langage/FXcommentaireFigure.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXformeEditeurMaths.h"
#include "flatfig/fenetre/FXservicesTexte.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "vcl/EditeurCommentaire.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr std::uint16_t contexteAide = 120;
constexpr COLORREF noir = 1;  // black in texts

class TFenEditCom final : public vcl::EditeurCommentaire {
public:
    explicit TFenEditCom(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

private:
    vcl::TmesureTexte mesure(const std::string& texte) override {
        // The same size as in peintTexte: measuring in another one would give an extent that does
        // not match the drawing.
        appliqueTailleEtType(0, 0);
        const Encombrement e = encombrementTexteZ(texte.c_str());
        return {e.dessus, e.dessous, e.largeur};
    }
    void peintTexte(HDC dc, const std::string& texte, std::int32_t dessus) override {
        appliqueTailleEtType(0, 0);
        // The vertical offset is in cells, hence the division. With dessus = -12 the text's origin
        // lies 17 pixels down, so its highest point is 5 pixels from the top; the cast to double
        // keeps the fraction of a cell.
        expformTexteLignes(dc, texte.c_str(), noir, 0, static_cast<double>(5 - dessus) / hauteurCellule(), noir, 0,
                           0, 0);
        appliqueTailleEtType(0, 0);
    }
    void peintModeles(HDC dc, std::int32_t hautPalette) override {
        dessineTextesModeles(dc, hautPalette);
        appliqueTailleEtType(0, 0);
    }
    bool ecrivable(const std::string& commentaire) override {
        TfigureFlatfig* f = figureDeNumero(numeroFigure_);
        // A missing figure does not block the text here; stocke is the one that answers false for
        // it.
        return f == nullptr || commentaireEcrivable(*f, commentaire);
    }
    bool stocke(const std::string& commentaire) override {
        TfigureFlatfig* f = figureDeNumero(numeroFigure_);
        if (f == nullptr) return false;
        installeCommentaire(*f, commentaire);
        // After the comment is in place, so that a host reading the figure in answer to the notice
        // finds the new one.
        previentHote(numeroFigure_, true);
        return true;
    }
    void attache() override { attacheAFenetreHote(numeroFigure_, handle()); }
    void aide() override { AppelAideFX32(handle(), HELP_CONTEXT, contexteAide); }
    void copieDessin(const std::string& texte) override { copieDessinTexteVersPressePapiers(texte.c_str()); }
    void libere() override;

    std::int32_t numeroFigure_;
};

std::unique_ptr<TFenEditCom>& instance() {
    static std::unique_ptr<TFenEditCom> fenetre;
    return fenetre;
}

void TFenEditCom::libere() {
    // The test keeps a window that is not the one held, such as one whose initialise has not
    // succeeded yet, from closing the editor that is.
    if (instance().get() == this) fermeEditeurCommentaire();
}

}  // namespace

void ouvreEditeurCommentaire(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    ouvreFenetreAnnexe(instance(), *f, annexeEditeurCommentaire, [&] {
        auto fenetre = std::make_unique<TFenEditCom>(numeroFigure);
        vcl::TdescriptionEditeurCommentaire d;
        d.classe = "FXEditeurCommentaire";
        d.textes = vcl::textesEditeurCommentaire(std::string(f->titre.vue()), textePhraseDeNumero);
        // When initialise fails, null is returned and the local pointer destroys the half-built
        // window.
        return fenetre->initialise(d, f->texteCommentaire) ? std::move(fenetre) : nullptr;
    });
}

void fermeEditeurCommentaire() { libereFenetreAnnexe(instance()); }

void remontreEditeurCommentaire() {
    if (instance() != nullptr) instance()->remontre();
}

HWND fenetreEditeurCommentaire() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig
