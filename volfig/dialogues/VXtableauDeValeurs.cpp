/*
 * Keeps one table of values window at a time and opens, shows again or frees it. Opening finds the
 * figure, then hands the window slot and a building function to vcl::ouvreFenetreAnnexe. The
 * builder computes the table first, creates the window around it, fills and sizes it, and shows it
 * last. A step that refuses yields no window and clears the shared annex kind.
 */
#include "volfig/dialogues/VXtableauDeValeurs.h"

#include <memory>
#include <string>

#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXredactionTexte.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/ecran/VXtableauValeurs.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "vcl/Annexe.h"
#include "vcl/FenetreTableauValeurs.h"

namespace volfig {

namespace {

constexpr commun::TnumeroPhrase phraseTableau = 11166, phraseCopier = 11167, phraseOption = 11168,
                                phraseVirgule = 11169;
constexpr int hauteurNormale = 300, hauteurGrande = 500;
constexpr int policeNormale = -16, policeGrande = -64;
constexpr int ligneNormale = 24, ligneGrande = 80;

class TFenetreDuTableauDeValeurs final : public vcl::FenetreTableauValeurs {
public:
    bool initialise(TfigureVolfig& f, int commande);
};

// The slot is a local static reached through this function, so it exists from the first call on,
// and one window serves all figures.
std::unique_ptr<TFenetreDuTableauDeValeurs>& instance() {
    static std::unique_ptr<TFenetreDuTableauDeValeurs> fenetre;
    return fenetre;
}

bool TFenetreDuTableauDeValeurs::initialise(TfigureVolfig& f, int commande) {
    // The values come before the window: an object that yields no table stops here, with nothing
    // created to undo.
    if (!initialiseTableauValeursVX(f, commande, tableau_)) return false;
    const bool grands = f.grandsCaracteres != 0;
    const vcl::TtextesTableau textes{std::string(f.legende.vue()) + textePhrase(phraseTableau),
                                     textePhrase(phraseCopier), textePhrase(phraseOption),
                                     textePhrase(phraseVirgule)};
    if (!creeTableau("VXTableauDeValeurs", textes, grands ? policeGrande : policeNormale, grands,
                     grands ? ligneGrande : ligneNormale))
        return false;
    // The grid must exist before it is filled, and the window is placed and given its parent
    // before montre makes it visible.
    remplitTableauValeursVX(f, tableau_);
    affiche();
    RECT limite{0, 0, 0, 0};
    rectangleClientFigure(f.numeroFigure, limite);
    dimensionne(grands ? hauteurGrande : hauteurNormale, limite);
    fixeParentFenetre(f.numeroFigure, handle());
    montre();
    return true;
}

}  // namespace

void ouvreTableauDeValeursVX(std::int32_t numeroFigure, std::int32_t commande) {
    TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    vcl::ouvreFenetreAnnexe(instance(), fenetreFigure(*f), numeroFigure, annexeTableauValeursVX, [&] {
        auto fenetre = std::make_unique<TFenetreDuTableauDeValeurs>();
        if (fenetre->initialise(*f, commande)) return fenetre;
        // Nothing shown: the annex slot taken for it is given back.
        if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee()) partage->genreAnnexe = 0;
        return std::unique_ptr<TFenetreDuTableauDeValeurs>();
    });
}

void fermeTableauDeValeurs() { vcl::libereFenetreAnnexe(instance()); }

void remontreTableauDeValeurs() {
    if (instance() != nullptr) instance()->montre();
}

// Asks the slot at each call, since the handle is valid only while the window lives.
HWND fenetreTableauDeValeursVX() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace volfig
