/*
 * Runs the single comment editor window of the space engine by filling in the hooks of the editor
 * both engines share. The window keeps the number of its figure and not a pointer, so checking and
 * storing look the figure up again and cope with its having gone. Measuring and drawing are handed
 * to the plane library's math writing. instance() owns the window: opening fills it through a
 * factory, and a release asked for by the window itself ends in the same closing function as one
 * asked for from outside.
 */
#include "volfig/dialogues/VXediteurCommentaire.h"

#include <memory>
#include <string>
#include <utility>

#include "commun/ChaineCourte.h"
#include "commun/ModelesEditeur.h"
#include "volfig/dialogues/VXfenCommentaire.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXredactionTexte.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "vcl/Annexe.h"
#include "vcl/EditeurCommentaire.h"

namespace volfig {

namespace {

constexpr std::uint16_t contexteAide = 120;
constexpr COLORREF marine = RGB(0, 0, 128);

class TEditeurCommentaireVX final : public vcl::EditeurCommentaire {
public:
    explicit TEditeurCommentaireVX(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

private:
    vcl::TmesureTexte mesure(const std::string& texte) override {
        vcl::TmesureTexte m;
        mesureCommentaireVX(texte.c_str(), m.dessus, m.dessous, m.largeur);
        return m;
    }
    void peintTexte(HDC dc, const std::string& texte, std::int32_t dessus) override {
        dessineCommentaireVX(dc, texte.c_str(), dessus);
    }
    void peintModeles(HDC dc, std::int32_t hautPalette) override;
    // Tests whether the whole figure text can still be written with this comment; ecritTexteFigure
    // answers 0 on success, and the text it produces is thrown away. A figure that has gone
    // answers true here, and stocke is then the one to refuse.
    bool ecrivable(const std::string& commentaire) override {
        TfigureVolfig* f = figureDeNumero(numeroFigure_);
        std::string texte;
        return f == nullptr || commun::commentaireEcrivable(f->commentaire, commentaire,
                                                            [&] { return ecritTexteFigure(*f, texte) == 0; });
    }
    bool stocke(const std::string& commentaire) override;
    void attache() override { fixeParentFenetre(numeroFigure_, handle()); }
    void aide() override { AppelAideVX32(handle(), HELP_CONTEXT, contexteAide); }
    void copieDessin(const std::string& texte) override {
        if (exportsPlans().copieDessinTexte != nullptr) exportsPlans().copieDessinTexte(texte.c_str());
    }
    void libere() override;

    std::int32_t numeroFigure_;
};

std::unique_ptr<TEditeurCommentaireVX>& instance() {
    static std::unique_ptr<TEditeurCommentaireVX> fenetre;
    return fenetre;
}

// Each template in navy, size 1, style 0, centred across its cell.
void TEditeurCommentaireVX::peintModeles(HDC dc, std::int32_t hautPalette) {
    const TecritureMath& m = exportsPlans().math;
    if (m.setFontTailleEtType == nullptr || m.encombrementExpG == nullptr || m.vxExpform == nullptr) return;
    // Cells are counted from 1 and the array from 0: cell 1 shows modelesEditeur[0].
    for (std::size_t i = 1; i <= commun::nombreModelesEditeur; ++i) {
        const commun::TcelluleModele c = commun::celluleModele(hautPalette, i);
        const commun::Chaine255 texte(commun::texteDessineModele(commun::modelesEditeur[i - 1]));
        // Set again for each template, before the measure, so that the measured width and the
        // drawn text use the same size and style.
        m.setFontTailleEtType(1, 0);
        std::int32_t dessus = 0, dessous = 0, largeur = 0;
        std::uint8_t resultat = 0;
        m.encombrementExpG(commun::versHote(&texte), &dessus, &dessous, FX_PILE(&largeur, &resultat));
        const double l = m.larg(), h = m.haut();
        const std::int32_t x = commun::gaucheTexteModele(c, largeur);
        const std::int32_t y = commun::hautTexteModele(c, static_cast<std::int32_t>(h));
        // The position is passed as a fraction of m.larg() and m.haut(). l and h are doubles for
        // that reason: x = 50 with l = 400 gives 0.125, where an integer division would give 0.
        m.vxExpform(dc, commun::versHote(&texte), 1, FX_PILE(x / l, y / h, 0, marine));
    }
    // Size and style are put back to 0 after the last cell. The early return above comes before
    // the first change, so it has nothing to put back.
    m.setFontTailleEtType(0, 0);
}

// The comment stored as the plane editor stores it: the figure marked
// modified and the host told, no undo step.
bool TEditeurCommentaireVX::stocke(const std::string& commentaire) {
    TfigureVolfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return false;
    f->commentaire = commentaire;
    f->modifiee = 1;
    // The host is told last, once the comment and the modified mark are both in place, and f is
    // not used after the call.
    previentHote(numeroFigure_, true);
    return true;
}

void TEditeurCommentaireVX::libere() {
    // Only the window held by instance() may close it; without the test, a window owned elsewhere
    // would close the held one. Nothing should follow the call, which can destroy this object.
    if (instance().get() == this) fermeEditeurCommentaire();
}

}  // namespace

void ouvreEditeurCommentaire(std::int32_t numeroFigure) {
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    vcl::ouvreFenetreAnnexe(instance(), fenetreFigure(*f), numeroFigure, annexeEditeurCommentaireVX, [&] {
        auto fenetre = std::make_unique<TEditeurCommentaireVX>(numeroFigure);
        vcl::TdescriptionEditeurCommentaire d;
        d.classe = "VXEditeurCommentaire";
        d.textes = vcl::textesEditeurCommentaire(std::string(f->legende.vue()), textePhrase);
        d.ctrlASelectionneTout = false;
        if (fenetre->initialise(d, f->commentaire)) return fenetre;
        // Nothing shown: the annex slot taken for it is given back.
        if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee()) partage->genreAnnexe = 0;
        // The window that failed to initialise is destroyed with the local pointer, and the empty
        // pointer returned says that no editor was made.
        return std::unique_ptr<TEditeurCommentaireVX>();
    });
}

void fermeEditeurCommentaire() { vcl::libereFenetreAnnexe(instance()); }

void remontreEditeurCommentaire() {
    if (instance() != nullptr) instance()->remontre();
}

HWND fenetreEditeurCommentaireVX() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace volfig
