/*
 * Shows a figure's comment in a window of its own, of which instance() holds at most one. Opening
 * copies the comment, measures it and builds the window from those measures; each painting then
 * draws the copy again with the height found at opening. The measuring and drawing functions are
 * also exported for callers that show a comment elsewhere. Both go through the plane library's
 * math writing, whose size and style are shared state that they set before use.
 */
#include "volfig/dialogues/VXfenCommentaire.h"

#include <memory>
#include <string>

#include "commun/GardeExport.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "vcl/Annexe.h"
#include "vcl/FenetreCommentaire.h"

namespace volfig {

namespace {

constexpr commun::TnumeroPhrase phraseCommentaire = 2251;
// The engines' black: the math writing takes RGB(0, 0, 0) for "no colour".
constexpr COLORREF noirMath = RGB(1, 0, 0);

class TVXFenCommentaire {
public:
    explicit TVXFenCommentaire(std::string commentaire) : commentaire_(std::move(commentaire)) {}

    bool initialise(const TfigureVolfig& f);
    HWND handle() const { return fenetre_.handle(); }
    void montre() { fenetre_.montre(true); }

private:
    void peint(HDC dc) const;

    // The window's own copy of the comment.
    std::string commentaire_;
    // Measured once by initialise; peint passes dessus_ back, so the drawing agrees with the size
    // the window was given.
    std::int32_t dessus_ = 0, dessous_ = 0, largeur_ = 0;
    vcl::FenetreCommentaire fenetre_;
};

std::unique_ptr<TVXFenCommentaire>& instance() {
    static std::unique_ptr<TVXFenCommentaire> fenetre;
    return fenetre;
}

// False without the plane library's measuring exports or when the window cannot be created.
bool TVXFenCommentaire::initialise(const TfigureVolfig& f) {
    const TecritureMath& m = exportsPlans().math;
    if (m.encombrementTexteG == nullptr || m.setFontTailleEtType == nullptr) return false;
    mesureCommentaireVX(commentaire_.c_str(), dessus_, dessous_, largeur_);
    commun::Chaine255 titre;
    phraseDeNumero(phraseCommentaire, titre);
    const std::string legende = std::string(f.legende.vue()) + std::string(titre.vue());
    if (!fenetre_.initialise("VXFenCommentaire", legende.c_str(), dessus_, dessous_, largeur_,
                             [this](HDC dc) { peint(dc); }))
        return false;
    fixeParentFenetre(f.numeroFigure, handle());
    montre();
    return true;
}

void TVXFenCommentaire::peint(HDC dc) const { dessineCommentaireVX(dc, commentaire_.c_str(), dessus_); }

}  // namespace

void mesureCommentaireVX(const char* texte, std::int32_t& dessus, std::int32_t& dessous, std::int32_t& largeur) {
    // Cleared before the exports are tested, so that the early return leaves zeros and no stale
    // values.
    dessus = dessous = largeur = 0;
    const TecritureMath& m = exportsPlans().math;
    if (m.encombrementTexteG == nullptr || m.setFontTailleEtType == nullptr) return;
    // Measured in the size it is drawn in.
    m.setFontTailleEtType(0, 0);
    m.encombrementTexteG(texte, &dessus, &dessous, FX_PILE(&largeur));
}

void dessineCommentaireVX(HDC dc, const char* texte, std::int32_t dessus) {
    const TecritureMath& m = exportsPlans().math;
    if (m.expformTexte == nullptr) return;
    m.setTexteCoul(dc, noirMath);
    m.setFontTailleEtType(0, 0);
    // The comment's drawing has no state of its own to save in this context.
    m.setSaveDCautorise(0);
    // The position is in cells of the current size, hence the division by haut(). With dessus =
    // -12 the base line goes to pixel 17 and the top to 17 - 12 = 5.
    m.expformTexte(dc, texte, FX_PILE(0.0, static_cast<double>(5 - dessus) / m.haut()));
    m.setSaveDCautorise(1);
    m.setFontTailleEtType(0, 0);
}

void afficheCommentaireVX(std::int32_t numeroFigure) {
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    vcl::ouvreFenetreAnnexe(instance(), fenetreFigure(*f), numeroFigure, annexeCommentaireVX, [&] {
        auto fenetre = std::make_unique<TVXFenCommentaire>(f->commentaire);
        // On failure the local pointer frees the half-built window and the opener receives null.
        return fenetre->initialise(*f) ? std::move(fenetre) : nullptr;
    });
}

void fermeFenetreCommentaire() { vcl::libereFenetreAnnexe(instance()); }

void remontreFenetreCommentaire() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreCommentaireVX() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace volfig

void FX_STDCALL VXAfficheCommentaire(std::uint32_t numeroFigure) {
    commun::appelGarde(
        [numeroFigure] { volfig::afficheCommentaireVX(static_cast<std::int32_t>(numeroFigure & 0xFFFF)); });
}
