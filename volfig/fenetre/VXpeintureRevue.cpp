/*
 * Draws two additions on a figure's context through the math-writing functions of exportsPlans():
 * a framed keyboard notice and a band along the bottom edge. Both set the font through the shared
 * painter and put it in place at once, because the box and the band are sized from that font's
 * cells. Since the math functions change the context themselves, each ends by making the painter
 * forget its font, text colour and selections.
 */
#include "volfig/fenetre/VXpeintureRevue.h"

#include <algorithm>
#include <string>

#include "commun/ChaineCourte.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/modele/VXetapesRevue.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXprimitivesDessin.h"

namespace volfig {

namespace {

constexpr COLORREF noir = 1;  // the stored black
constexpr COLORREF blanc = RGB(255, 255, 255);
constexpr COLORREF bleu = 0xFF0000;
constexpr COLORREF jaune = 0x00FFFF;
constexpr COLORREF jauneBande = 0xC0FFFF;

// The math writing set its own font and text colour: the painter's record
// of them is no longer true.
void contexteChangeAilleurs() {
    oublieFonte();
    peintre().couleurTexteFixee = false;
    contexteModifieAilleurs();
}

commun::Chaine255 enChaine(std::string_view texte) {
    commun::Chaine255 c;
    // Cut at 255 characters, the most the short string is given here.
    c = texte.substr(0, std::min<std::size_t>(texte.size(), 255));
    return c;
}

}  // namespace

void peintNoticeClavier(TfigureVolfig& f, HDC dc) {
    f.noticeAffichee = 0;
    const bool aFaire = f.noticeAFaire != 0;
    // The request is used up before the tests below, so a notice that can't be drawn now isn't
    // kept for a later paint.
    f.noticeAFaire = 0;
    const TecritureMath& m = exportsPlans().math;
    if (!aFaire || peintre().metafileEnCours || dc == nullptr || m.emessStylePave == nullptr) return;
    fixeFonte(0, 0);
    ecritureEnPlace();
    const commun::Chaine255 texte = enChaine(f.noticeTexte.vue());
    // One cell per character plus 10 pixels: 6 characters in cells 8 wide give 58.
    const double largeur = static_cast<double>(m.larg()) * static_cast<double>(f.noticeTexte.vue().size()) + 10;
    const double hauteur = static_cast<double>(m.haut()) + 10;
    const bool rotation = f.noticeStyle != 0;
    m.emessStylePave(dc, commun::versHote(&texte), rotation ? bleu : jaune,
                     FX_PILE(0.0, 0.0, largeur, hauteur, rotation ? jaune : noir, std::uint8_t{0}));
    contexteChangeAilleurs();
    f.noticeAffichee = 1;
}

void peintBandeEtape(TfigureVolfig& f, HDC dc) {
    const std::uint8_t objet = objetEtapeRevue(f);
    const TecritureMath& m = exportsPlans().math;
    if (objet == 0 || objet > f.nombreObjets || dc == nullptr || m.encombrementExpG == nullptr || m.expForm == nullptr)
        return;
    const int W = f.fenetre.largeurFenetre, H = f.fenetre.hauteurFenetre;
    std::string description;
    texteDescriptionObjet(f, objet, description);
    const commun::Chaine255 texte = enChaine(description);
    const bool grand = f.grandsCaracteres != 0;
    // The same size goes to the measure and to expForm, so the text fits the band computed for it.
    const std::uint8_t taille = grand ? 3 : 0;
    fixeFonte(taille, grand ? 2 : 0);
    ecritureEnPlace();
    std::int32_t dessus = 0, dessous = 0, largeur = 0;
    std::uint8_t resultat = 1;
    m.encombrementExpG(commun::versHote(&texte), &dessus, &dessous, FX_PILE(&largeur, &resultat));
    // The measure's top is 0 or negative, its bottom below the first row's top.
    const int hauteurBande = dessous - dessus + 8;
    // With a top of 0, a bottom of 15 and H = 400, the band is 23 high and starts at row 377.
    const int sommet = H - hauteurBande;
    const RECT bande{0, sommet, W + 1, H};
    remplitRectangle(dc, bande, jauneBande);
    choisitPlumeFixe(1, echangeNoirBlanc() ? blanc : noir);
    traceLigne(dc, 0, sommet, W, sommet);
    COLORREF couleurFormule = bleu, couleurTexte = bleu;
    std::uint8_t styleFormule = 2, styleTexte = 0;
    const double l = m.larg(), h = m.haut();
    // expForm takes its position in cells, hence the divisions by the cell size.
    if (l > 0 && h > 0)
        m.expForm(dc, commun::versHote(&texte), &couleurFormule,
                  FX_PILE(4 / l, (sommet + 4 - dessus) / h, &couleurTexte, &styleFormule, &styleTexte, taille));
    contexteChangeAilleurs();
}

}  // namespace volfig
