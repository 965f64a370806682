#include "volfig/dialogues/VXrappels.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "commun/GardeExport.h"
#include "commun/LignesRappels.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXredactionTexte.h"
#include "volfig/modele/VXselectionObjets.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/ecran/VXlignesRappels.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "vcl/Annexe.h"
#include "vcl/FenetreRappels.h"
#include "vcl/ListeLignes.h"
#include "vcl/Controles.h"

namespace volfig {

namespace {

constexpr commun::TnumeroPhrase phraseObjetsFigure = 11163, phraseAucunObjet = 11164, phraseErreur = 11291,
                                phraseIndisponible = 2541, phraseNonValide = 2542;
constexpr TgenreDemande demandeNonInterdits = 81;
constexpr int largeurMin = 200;
constexpr POINT coinRappels{25, 25};

// A line as the math writing measures it.
struct TligneMesuree {
    std::string texte;
    std::int32_t dessus = 0, dessous = 0, largeur = 0;
    int hauteur() const { return std::clamp(dessous - dessus, 1, vcl::ListeDessinee::hauteurLigneMax); }
};

class TVXrappels final : public vcl::FenetreRappels {
public:
    bool initialise(const TfigureVolfig& f);

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;

    // One per line of the list, as many as the figure needs.
    std::vector<TligneMesuree> lignes_;
    std::vector<int> hauteurs_;
};

std::unique_ptr<TVXrappels>& instance() {
    static std::unique_ptr<TVXrappels> fenetre;
    return fenetre;
}

bool TVXrappels::initialise(const TfigureVolfig& f) {
    const TecritureMath& m = exportsPlans().math;
    if (m.encombrementTexteG == nullptr || m.expformTexteCouleurs == nullptr) return false;
    const commun::TlignesFigure lignes = lignesRappelsFigureVX(f);
    // Measured in the size they are drawn in, before the list asks their heights.
    m.setFontTailleEtType(0, 0);
    int largeur = largeurMin, hauteur = 0;
    std::vector<std::string> textes;
    for (const commun::TligneRappel& l : lignes.lignes) {
        TligneMesuree mesuree{l.texte};
        m.encombrementTexteG(mesuree.texte.c_str(), &mesuree.dessus, &mesuree.dessous, FX_PILE(&mesuree.largeur));
        hauteur += mesuree.hauteur() + 1;
        hauteurs_.push_back(mesuree.hauteur());
        largeur = std::max(largeur, static_cast<int>(mesuree.largeur));
        lignes_.push_back(std::move(mesuree));
        textes.push_back(l.texte);
    }
    const std::string titre = std::string(f.legende.vue()) + textePhrase(phraseObjetsFigure);
    if (!creeRappels("VXrappels", titre.c_str(), textePhrase(phraseIndisponible), lignes.indisponible,
                     textePhrase(phraseNonValide), lignes.nonValide, textes))
        return false;
    // Bounded by the client area of the window it opens in (the host's, or
    // the application's for a figure without host), as the chooser is: a
    // list cut by the host's edge would hide its last lines and its lower
    // scroll arrow. The screen bounds it only when there is no such window.
    RECT limite{};
    if (!rectangleClientFigure(f.numeroFigure, limite))
        limite = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    fixeParentFenetre(f.numeroFigure, handle());
    place(limite, coinRappels, largeur, hauteur);
    montre(lignes.ligneObjetsCrees);
    return true;
}

bool TVXrappels::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    const auto dessine = [this](HDC dc, std::size_t ligne, const RECT& r, COLORREF couleur) {
        const TecritureMath& m = exportsPlans().math;
        const TligneMesuree& mesuree = lignes_[ligne];
        m.setFontTailleEtType(0, 0);
        const double x = r.left + vcl::retraitLigneListe, y = r.top - mesuree.dessus;
        m.expformTexteCouleurs(dc, mesuree.texte.c_str(), couleur,
                               FX_PILE(x / m.larg(), y / m.haut(), couleur, std::uint8_t{2}, std::uint8_t{0},
                                       std::uint8_t{0}));
    };
    // Read-only: the selection is not shown.
    if (vcl::traiteListeLignes(message, l, hauteurs_, false, dessine, resultat)) return true;
    return FenetreRappels::traite(message, w, l, resultat);
}

}  // namespace

void afficheRappelsVX(std::int32_t numeroFigure) {
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    if (ensembleSelectionVide(*f, demandeNonInterdits)) {
        messagePhrases(phraseAucunObjet, phraseErreur, MB_OK);
        return;
    }
    vcl::ouvreFenetreAnnexe(instance(), fenetreFigure(*f), numeroFigure, annexeRappelsVX, [&] {
        auto fenetre = std::make_unique<TVXrappels>();
        return fenetre->initialise(*f) ? std::move(fenetre) : nullptr;
    });
}

void fermeRappels() { vcl::libereFenetreAnnexe(instance()); }

void remontreRappels() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreRappelsVX() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace volfig

void FX_STDCALL VXAfficheRappels(std::uint32_t numeroFigure) {
    commun::appelGarde([numeroFigure] { volfig::afficheRappelsVX(static_cast<std::int32_t>(numeroFigure & 0xFFFF)); });
}
