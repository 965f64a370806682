/*
 * Turns numeric style codes into changes of an object's 16-bit style word and colour bytes, and
 * gives the painter its readings of them. One bit serves several families: bit 9 is a thick line,
 * the thick points of a curve or half of a point's mark, so a reading makes sense only for the
 * right kind of object. appliqueCommandeStyle hands colour codes to fixeCouleurCode and edits the
 * word for the rest. A colour also carries three driving-object values, zero for none, which
 * couleurStandard consults. nomDeTouche stands apart and builds the name of a key.
 */
#include "flatfig/modele/FXstyleObjet.h"

#include "flatfig/catalogues/FxNumero.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

namespace {

// Bits 9 to 11, which the point codes 16..21 rewrite together.
constexpr std::uint16_t champMarqueEtNom = styleChampMarque | styleNomNonDessine;

constexpr std::uint16_t marque(int m) { return static_cast<std::uint16_t>(m << decalageMarque); }

// Fill patterns, values of styleChampMotif.
enum Motif : std::uint16_t {
    motifCouleurDuBord = 0,
    motifHachuresDiagonalesInverses = 1,
    motifHachuresCroisees = 2,
    motifHachuresCroiseesEnDiagonales = 3,
    motifHachuresDiagonales = 4,
    motifHachuresHorizontales = 5,
    motifHachuresVerticales = 6,
    motifCouleurDuFond = 7,
};

// Fill pattern set by the style codes 32..39.
constexpr Motif motifsDesCodes[] = {
    motifCouleurDuFond,      motifCouleurDuBord,      motifHachuresHorizontales,       motifHachuresVerticales,
    motifHachuresDiagonales, motifHachuresDiagonalesInverses, motifHachuresCroisees, motifHachuresCroiseesEnDiagonales,
};

// Platform hatch index of each fill pattern 0..15 (0 horizontal for the rest).
constexpr int hachuresDesMotifs[16] = {0, 3, 4, 5, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr TnumeroPhrase phraseEspace = 2378;
constexpr TnumeroPhrase phraseAucune = 10089;

bool bit(const TstyleObjet& style, std::uint16_t masque) { return (style.motStyle & masque) != 0; }

void fixe(TstyleObjet& style, std::uint16_t masque) { style.motStyle = static_cast<std::uint16_t>(style.motStyle | masque); }

void efface(TstyleObjet& style, std::uint16_t masque) {
    style.motStyle = static_cast<std::uint16_t>(style.motStyle & ~masque);
}

// Bits 4 to 7 as a number: a word of 0x2050 gives 5, horizontal hatching. On a point the same bits
// hold the name position, so the result has no meaning there.
int motif(const TstyleObjet& style) { return (style.motStyle & styleChampMotif) >> decalageMotif; }

bool codeDeCouleur(int code) { return (code >= 0 && code <= 15) || (code >= 101 && code <= 120); }

// Next name position round a point (code 22): left, above-left, above,
// above-right, right, below-right, below, below-left; any other combination
// joins that cycle.
void tourneNom(TstyleObjet& style) {
    // Each call changes a single bit, so a corner is always passed between two sides. From left
    // (bit 6) the calls give 6+4, 4, 4+7, 7, 7+5, 5, 5+6, then 6 again.
    if (bit(style, styleNomDessus)) {
        if (bit(style, styleNomGauche))
            efface(style, styleNomGauche);
        else if (!bit(style, styleNomDroite))
            fixe(style, styleNomDroite);
        else
            efface(style, styleNomDessus);
    } else if (bit(style, styleNomDessous)) {
        // The lower half runs the other way, from right to left: the right bit is dropped first,
        // then left is added, and dropping "below" leaves left alone.
        if (bit(style, styleNomGauche))
            efface(style, styleNomDessous);
        else if (!bit(style, styleNomDroite))
            fixe(style, styleNomGauche);
        else
            efface(style, styleNomDroite);
    } else {
        // Neither above nor below: left climbs, right descends, and a word with no position bit
        // starts at left.
        if (bit(style, styleNomGauche))
            fixe(style, styleNomDessus);
        else if (bit(style, styleNomDroite))
            fixe(style, styleNomDessous);
        else
            fixe(style, styleNomGauche);
    }
}

// Clears the mark and the hidden-name bit before setting the new ones, so codes 16..18 also bring
// a hidden name back. The value must stay within champMarqueEtNom, since other bits would be added
// to the word and not replaced.
void fixeMarqueEtNom(TstyleObjet& style, std::uint16_t valeur) {
    style.motStyle = static_cast<std::uint16_t>((style.motStyle & ~champMarqueEtNom) | valeur);
}

void texteDuNumero(TnumeroPhrase numero, Chaine255& texte) {
    texte = textePhraseDeNumero(numero);
}

}  // namespace

// Only the curve flag is looked at here; the object's family is otherwise the caller's concern.
// Code 24 on a point, for example, would set bit 9 and so alter its mark.
void appliqueCommandeStyle(TstyleObjet& style, int code) {
    const bool f = style.estCourbe;
    if (codeDeCouleur(code)) {
        fixeCouleurCode(style, code);
        return;
    }
    // Codes 23..26 set the look of a line, or of the points of a curve (f);
    // 27..31 the graduation of a frame; 32..39 the filling of a surface.
    switch (code) {
    case 16: fixeMarqueEtNom(style, marque(marqueNonDessinee)); break;
    case 17: fixeMarqueEtNom(style, marque(marqueNormale)); break;
    case 18: fixeMarqueEtNom(style, marque(marqueEpaisse)); break;
    case 19: fixeMarqueEtNom(style, marque(marqueFine) | styleNomNonDessine); break;
    case 20: fixeMarqueEtNom(style, marque(marqueNormale) | styleNomNonDessine); break;
    case 21: fixeMarqueEtNom(style, marque(marqueEpaisse) | styleNomNonDessine); break;
    case 22: tourneNom(style); break;
    // On a curve styleTraitEpais is the same bit as stylePointsEpais, so one clearing serves both.
    // Bit 11 is set only for a curve because it means something else in other families.
    case 23:  // solid thin line; thin points, joined
        efface(style, styleTirete | styleTraitEpais);
        if (f) fixe(style, stylePointsLies);
        break;
    case 24:  // solid thick line; thick points, joined
        efface(style, styleTirete);
        fixe(style, styleTraitEpais);
        if (f) fixe(style, stylePointsLies);
        break;
    case 25:  // dashed line; thin points, not joined
        if (f) {
            efface(style, styleTirete | stylePointsEpais | stylePointsLies);
        } else {
            // A dashed line is always thin: the thick bit goes as the dashed one comes.
            efface(style, styleTraitEpais);
            fixe(style, styleTirete);
        }
        break;
    case 26:  // thick points, not joined; nothing for a line
        if (f) {
            // The dashed bit must go, because epaisseurDuTrait gives a curve with both bits a pen
            // of 1, which would undo the thick points.
            efface(style, styleTirete | stylePointsLies);
            fixe(style, stylePointsEpais);
        }
        break;
    // Without the grid bit, styleNonGradue means a bare frame; with it, the pair means a grid.
    // Both codes 27 and 28 therefore clear the grid bit.
    case 27:
        efface(style, styleQuadrillage | styleMarquesNumeriques);
        fixe(style, styleNonGradue);
        break;
    case 28: efface(style, styleNonGradue | styleQuadrillage | styleMarquesNumeriques); break;
    case 29:
        fixe(style, styleMarquesNumeriques);
        // Numeric marks bring the graduation back on a bare frame. With a grid the bit has to
        // stay, since a grid is coded by both bits together.
        if (!bit(style, styleQuadrillage)) efface(style, styleNonGradue);
        break;
    case 30: fixe(style, styleNonGradue | styleQuadrillage); break;
    case 31: efface(style, styleMarquesNumeriques); break;
    case 32: case 33: case 34: case 35: case 36: case 37: case 38: case 39:
        // Code 36 takes entry 4, diagonal hatching, and stores 4 << 4 = 0x40 after the old pattern
        // is cleared; without that clearing the two patterns would merge.
        style.motStyle = static_cast<std::uint16_t>((style.motStyle & ~styleChampMotif) |
                                                    (motifsDesCodes[code - 32] << decalageMotif));
        // Pattern 0 is a real filling, so a zero field cannot mean "not filled"; this separate bit
        // tells them apart.
        fixe(style, styleRempli);
        break;
    case 40: fixe(style, styleCache); break;
    case 41: efface(style, styleCache); break;
    default: break;
    }
}

void fixeCouleurCode(TstyleObjet& style, int code) {
    efface(style, styleCouleurIndefinie | styleCouleurStandard);
    // A colour given by code no longer follows the driving objects; any other
    // code drops them too, leaving the colour as it was.
    style.piloteRouge = style.piloteVert = style.piloteBleu = 0;
    if (!codeDeCouleur(code)) return;
    // Code 0 is black, stored as 1, 0, 0: couleurDeNumero gives it for any code outside the table.
    const COLORREF c = couleurDeNumero(static_cast<TcodeCouleur>(code));
    style.rouge = GetRValue(c);
    style.vert = GetGValue(c);
    style.bleu = GetBValue(c);
}

// Stores the colour with its driving objects as given. styleCouleurIndefinie is left as it stands;
// fixeStyleBit0 changes it.
void fixeCouleurEtPilotes(TstyleObjet& style, std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu,
                          std::uint8_t piloteRouge, std::uint8_t piloteVert, std::uint8_t piloteBleu) {
    style.rouge = rouge;
    style.vert = vert;
    style.bleu = bleu;
    style.piloteRouge = piloteRouge;
    style.piloteVert = piloteVert;
    style.piloteBleu = piloteBleu;
    // couleurStandard tests this flag before the driving objects, so leaving it set would make a
    // driven colour count as standard.
    efface(style, styleCouleurStandard);
}

COLORREF couleurRGB(const TstyleObjet& style) { return RGB(style.rouge, style.vert, style.bleu); }

// The order of the tests matters: the flag wins over everything, and a driven colour is refused
// even if its present value happens to match a standard one.
bool couleurStandard(const TstyleObjet& style) {
    if (bit(style, styleCouleurStandard)) return true;
    if (style.piloteRouge != 0 || style.piloteVert != 0 || style.piloteBleu != 0) return false;
    const COLORREF c = couleurRGB(style);
    if (c == couleurNoire) return true;
    // Starts at 1 because code 0, black, has just been tested.
    for (int code = 1; code <= 15; ++code)
        if (couleurDeNumero(static_cast<TcodeCouleur>(code)) == c) return true;
    const TcodeCouleur palette = numeroDeCouleur(style.rouge, style.vert, style.bleu);
    return palette >= 101 && palette <= 120;
}

// Patterns 0 and 7 also give 0, the index of horizontal hatching, so styleTraitDefini is needed to
// know whether the index applies.
int rangStyleTrait(const TstyleObjet& style) { return hachuresDesMotifs[motif(style)]; }
bool styleTraitSept(const TstyleObjet& style) { return motif(style) == motifCouleurDuFond; }
// Relies on the hatched patterns being numbered without a gap from 1 to 6.
bool styleTraitDefini(const TstyleObjet& style) {
    return motif(style) >= motifHachuresDiagonalesInverses && motif(style) <= motifHachuresVerticales;
}

// A curve is never drawn dashed; on a curve the dashed bit with the thick
// points bit still gives a thin pen.
int traitEpaisSimple(const TstyleObjet& style) { return bit(style, styleTirete) && !style.estCourbe ? 2 : 0; }
int epaisseurDuTrait(const TstyleObjet& style) {
    if (!bit(style, styleTraitEpais)) return 1;
    // A word of 0x0300 has both bits: the pen is 2 for a line and 1 for a curve.
    return style.estCourbe && bit(style, styleTirete) ? 1 : 2;
}

// The mask keeps the hidden-name bit out: 0x0C00 gives 2, a normal mark, not 6.
int champPointStyle(const TstyleObjet& style) { return (style.motStyle & styleChampMarque) >> decalageMarque; }
bool champPointStyleNonNul(const TstyleObjet& style) { return champPointStyle(style) != 0; }
bool champPointStyleUn(const TstyleObjet& style) { return champPointStyle(style) == marqueFine; }
bool champPointStyleTrois(const TstyleObjet& style) { return champPointStyle(style) == marqueEpaisse; }
bool styleSansBit9(const TstyleObjet& style) { return !bit(style, styleTraitEpais); }
bool styleSansBit10(const TstyleObjet& style) { return !bit(style, styleNonGradue); }
// This reading, styleSansBit11Bis and styleBit11 all test bit 11, under its meaning for points,
// curves and frames in turn. styleBit13 and styleBit13Bis share bit 13 likewise.
bool styleSansBit11(const TstyleObjet& style) { return !bit(style, styleNomNonDessine); }
bool styleSansBit11Bis(const TstyleObjet& style) { return !bit(style, stylePointsLies); }
bool styleBit11(const TstyleObjet& style) { return bit(style, styleQuadrillage); }
bool styleBit12(const TstyleObjet& style) { return bit(style, styleTrace); }
bool styleBit13(const TstyleObjet& style) { return bit(style, styleMarquesNumeriques); }
bool styleBit13Bis(const TstyleObjet& style) { return bit(style, styleGrosNom); }
bool objetVisible(const TstyleObjet& style) { return !bit(style, styleCache); }
bool styleOctetBit4(const TstyleObjet& style) { return bit(style, styleNomDessus); }
bool styleOctetBit5(const TstyleObjet& style) { return bit(style, styleNomDessous); }
bool styleOctetBit6(const TstyleObjet& style) { return bit(style, styleNomGauche); }
bool styleOctetBit7(const TstyleObjet& style) { return bit(style, styleNomDroite); }
bool styleOctetBit0(const TstyleObjet& style) { return bit(style, styleCouleurIndefinie); }
bool styleBit1(const TstyleObjet& style) { return bit(style, styleCouleurStandard); }

void fixeStyleBit0(TstyleObjet& style, bool actif) {
    if (actif) fixe(style, styleCouleurIndefinie); else efface(style, styleCouleurIndefinie);
}

// Changes the flag alone; the colour and its driving objects stay, and count again once the flag
// is cleared.
void fixeStyleBit1(TstyleObjet& style, bool actif) {
    if (actif) fixe(style, styleCouleurStandard); else efface(style, styleCouleurStandard);
}

void nomDeTouche(const TobjetFlatfig& objet, ChaineCourte<10>& nom) {
    const std::uint8_t touche = toucheObjet(objet);
    Chaine255 texte;
    if (touche == 32) {
        texteDuNumero(phraseEspace, texte);
    } else if (touche >= 129 && touche <= 154) {
        // 129 - 64 = 65 is "A" and 154 - 64 = 90 is "Z".
        texte = "CTRL-";
        texte += static_cast<char>(touche - 64);
    } else if (touche == 255) {
        // The phrase goes through a second string because it is put in capitals on its way to
        // texte.
        Chaine255 aucune;
        texteDuNumero(phraseAucune, aucune);
        majuscules(aucune, texte);
    } else {
        texte += static_cast<char>(touche);
    }
    nom = texte.vue();  // cut to 10
}

}  // namespace flatfig
