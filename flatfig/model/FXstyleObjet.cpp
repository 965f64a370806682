#include "flatfig/model/FXstyleObjet.h"

#include "flatfig/language/FxNumero.h"
#include "flatfig/model/baseProc.h"

namespace flatfig {

namespace {

// Bits by number: their meaning depends on the family of the object.
constexpr std::uint16_t bit4 = 1u << 4, bit5 = 1u << 5, bit6 = 1u << 6, bit7 = 1u << 7;
constexpr std::uint16_t bit8 = 1u << 8, bit9 = 1u << 9, bit10 = 1u << 10, bit11 = 1u << 11;
constexpr std::uint16_t bit12 = 1u << 12, bit13 = 1u << 13;

// Name positions round a point.
constexpr std::uint16_t nomDessus = bit4, nomDessous = bit5, nomGauche = bit6, nomDroite = bit7;
constexpr std::uint16_t champMarqueEtNom = bit9 | bit10 | bit11;  // point mark and name hidden
constexpr std::uint16_t champMotif = bit4 | bit5 | bit6 | bit7;    // fill pattern of a surface
constexpr int decalageMotif = 4;

// Fill pattern set by the style codes 32..39.
constexpr std::uint16_t motifsDesCodes[] = {7, 0, 5, 6, 4, 1, 2, 3};

// Platform hatch index of each fill pattern 0..15 (0 horizontal for the rest).
constexpr int hachuresDesMotifs[16] = {0, 3, 4, 5, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr TnumeroPhrase phraseEspace = 2378;
constexpr TnumeroPhrase phraseAucune = 10089;

bool bit(const TstyleObjet& style, std::uint16_t masque) { return (style.motStyle & masque) != 0; }

void fixe(TstyleObjet& style, std::uint16_t masque) { style.motStyle = static_cast<std::uint16_t>(style.motStyle | masque); }

void efface(TstyleObjet& style, std::uint16_t masque) {
    style.motStyle = static_cast<std::uint16_t>(style.motStyle & ~masque);
}

int motif(const TstyleObjet& style) { return (style.motStyle & champMotif) >> decalageMotif; }

bool codeDeCouleur(int code) { return (code >= 0 && code <= 15) || (code >= 101 && code <= 120); }

// Next name position round a point (code 22): left, above-left, above,
// above-right, right, below-right, below, below-left; any other combination
// joins that cycle.
void tourneNom(TstyleObjet& style) {
    if (bit(style, nomDessus)) {
        if (bit(style, nomGauche))
            efface(style, nomGauche);
        else if (!bit(style, nomDroite))
            fixe(style, nomDroite);
        else
            efface(style, nomDessus);
    } else if (bit(style, nomDessous)) {
        if (bit(style, nomGauche))
            efface(style, nomDessous);
        else if (!bit(style, nomDroite))
            fixe(style, nomGauche);
        else
            efface(style, nomDroite);
    } else {
        if (bit(style, nomGauche))
            fixe(style, nomDessus);
        else if (bit(style, nomDroite))
            fixe(style, nomDessous);
        else
            fixe(style, nomGauche);
    }
}

void fixeMarqueEtNom(TstyleObjet& style, std::uint16_t valeur) {
    style.motStyle = static_cast<std::uint16_t>((style.motStyle & ~champMarqueEtNom) | valeur);
}

void texteDuNumero(TnumeroPhrase numero, Chaine255& texte) {
    texte = textePhraseDeNumero(numero);
}

}  // namespace

void appliqueCommandeStyle(TstyleObjet& style, int code) {
    const bool f = style.estCourbe;
    if (codeDeCouleur(code)) {
        fixeCouleurCode(style, code);
        return;
    }
    switch (code) {
    case 16: fixeMarqueEtNom(style, 0); break;
    case 17: fixeMarqueEtNom(style, bit10); break;
    case 18: fixeMarqueEtNom(style, bit9 | bit10); break;
    case 19: fixeMarqueEtNom(style, bit9 | bit11); break;
    case 20: fixeMarqueEtNom(style, bit10 | bit11); break;
    case 21: fixeMarqueEtNom(style, champMarqueEtNom); break;
    case 22: tourneNom(style); break;
    case 23:
        efface(style, bit8 | bit9);
        if (f) fixe(style, bit11);
        break;
    case 24:
        efface(style, bit8);
        fixe(style, bit9);
        if (f) fixe(style, bit11);
        break;
    case 25:
        if (f) {
            efface(style, bit8 | bit9 | bit11);
        } else {
            efface(style, bit9);
            fixe(style, bit8);
        }
        break;
    case 26:
        if (f) {
            efface(style, bit8 | bit11);
            fixe(style, bit9);
        }
        break;
    case 27:
        efface(style, bit11 | bit13);
        fixe(style, bit10);
        break;
    case 28: efface(style, bit10 | bit11 | bit13); break;
    case 29:
        fixe(style, bit13);
        if (!bit(style, bit11)) efface(style, bit10);
        break;
    case 30: fixe(style, bit10 | bit11); break;
    case 31: efface(style, bit13); break;
    case 32: case 33: case 34: case 35: case 36: case 37: case 38: case 39:
        style.motStyle = static_cast<std::uint16_t>((style.motStyle & ~champMotif) |
                                                    (motifsDesCodes[code - 32] << decalageMotif));
        fixe(style, bit13);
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

void fixeCouleurEtPilotes(TstyleObjet& style, std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu,
                          std::uint8_t piloteRouge, std::uint8_t piloteVert, std::uint8_t piloteBleu) {
    style.rouge = rouge;
    style.vert = vert;
    style.bleu = bleu;
    style.piloteRouge = piloteRouge;
    style.piloteVert = piloteVert;
    style.piloteBleu = piloteBleu;
    efface(style, styleCouleurStandard);
}

COLORREF couleurRGB(const TstyleObjet& style) { return RGB(style.rouge, style.vert, style.bleu); }

bool couleurStandard(const TstyleObjet& style) {
    if (bit(style, styleCouleurStandard)) return true;
    if (style.piloteRouge != 0 || style.piloteVert != 0 || style.piloteBleu != 0) return false;
    const COLORREF c = couleurRGB(style);
    if (c == couleurNoire) return true;
    for (int code = 1; code <= 15; ++code)
        if (couleurDeNumero(static_cast<TcodeCouleur>(code)) == c) return true;
    const TcodeCouleur palette = numeroDeCouleur(style.rouge, style.vert, style.bleu);
    return palette >= 101 && palette <= 120;
}

int rangStyleTrait(const TstyleObjet& style) { return hachuresDesMotifs[motif(style)]; }
bool styleTraitSept(const TstyleObjet& style) { return motif(style) == 7; }
bool styleTraitDefini(const TstyleObjet& style) { return motif(style) >= 1 && motif(style) <= 6; }

// A curve uses bit 8 with bit 9 for its points, never as a dashed or thick line.
int traitEpaisSimple(const TstyleObjet& style) { return bit(style, bit8) && !style.estCourbe ? 2 : 0; }
int epaisseurDuTrait(const TstyleObjet& style) {
    if (!bit(style, bit9)) return 1;
    return style.estCourbe && bit(style, bit8) ? 1 : 2;
}

int champPointStyle(const TstyleObjet& style) { return (style.motStyle >> 9) & 3; }
bool champPointStyleNonNul(const TstyleObjet& style) { return champPointStyle(style) != 0; }
bool champPointStyleUn(const TstyleObjet& style) { return champPointStyle(style) == 1; }
bool champPointStyleTrois(const TstyleObjet& style) { return champPointStyle(style) == 3; }
bool styleSansBit9(const TstyleObjet& style) { return !bit(style, bit9); }
bool styleSansBit10(const TstyleObjet& style) { return !bit(style, bit10); }
bool styleSansBit11(const TstyleObjet& style) { return !bit(style, bit11); }
bool styleSansBit11Bis(const TstyleObjet& style) { return !bit(style, bit11); }
bool styleBit11(const TstyleObjet& style) { return bit(style, bit11); }
bool styleBit12(const TstyleObjet& style) { return bit(style, bit12); }
bool styleBit13(const TstyleObjet& style) { return bit(style, bit13); }
bool styleBit13Bis(const TstyleObjet& style) { return bit(style, bit13); }
bool objetVisible(const TstyleObjet& style) { return !bit(style, styleCache); }
bool styleOctetBit4(const TstyleObjet& style) { return bit(style, bit4); }
bool styleOctetBit5(const TstyleObjet& style) { return bit(style, bit5); }
bool styleOctetBit6(const TstyleObjet& style) { return bit(style, bit6); }
bool styleOctetBit7(const TstyleObjet& style) { return bit(style, bit7); }
bool styleOctetBit0(const TstyleObjet& style) { return bit(style, styleCouleurIndefinie); }
bool styleBit1(const TstyleObjet& style) { return bit(style, styleCouleurStandard); }

void fixeStyleBit0(TstyleObjet& style, bool actif) {
    if (actif) fixe(style, styleCouleurIndefinie); else efface(style, styleCouleurIndefinie);
}

void fixeStyleBit1(TstyleObjet& style, bool actif) {
    if (actif) fixe(style, styleCouleurStandard); else efface(style, styleCouleurStandard);
}

void nomDeTouche(const TobjetFlatfig& objet, ChaineCourte<10>& nom) {
    const std::uint8_t touche = toucheObjet(objet);
    Chaine255 texte;
    if (touche == 32) {
        texteDuNumero(phraseEspace, texte);
    } else if (touche >= 129 && touche <= 154) {
        texte = "CTRL-";
        texte += static_cast<char>(touche - 64);
    } else if (touche == 255) {
        Chaine255 aucune;
        texteDuNumero(phraseAucune, aucune);
        majuscules(aucune, texte);
    } else {
        texte += static_cast<char>(touche);
    }
    nom = texte.vue();  // cut to 10
}

}  // namespace flatfig
