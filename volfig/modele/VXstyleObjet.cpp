/*
 * Reads and edits the two packed words of an object, the status word etat and the style word
 * motStyle, and derives its colour, key name and free or drawn kind from them. The same style bits
 * are read differently by different functions: the low byte is either a key or the line style and
 * name place fields, and bits 8 to 13 change meaning with the command applied. Commands enter
 * through appliqueCommandeStyle, which hands colour codes to fixeCouleurCode and rewrites bit
 * fields for the rest. Driven colours take another path, calculeCouleurVariable, which reports
 * failure through style bit 0.
 */
#include "volfig/modele/VXstyleObjet.h"

#include <array>
#include <initializer_list>

#include "commun/FXBasCal.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

// Bits count from 0 at the low end, so bit(0x0010, 4) is true.
constexpr bool bit(std::uint16_t mot, int n) { return ((mot >> n) & 1u) != 0; }

// The shift and the or are computed in a wider unsigned type, hence the cast back to 16 bits; bits
// not listed keep their value.
void metBits(std::uint16_t& mot, std::initializer_list<int> bits) {
    for (int n : bits) mot = static_cast<std::uint16_t>(mot | (1u << n));
}
void effaceBits(std::uint16_t& mot, std::initializer_list<int> bits) {
    for (int n : bits) mot = static_cast<std::uint16_t>(mot & ~(1u << n));
}

// The two fields overlap on bits 4 to 6, so writing a name place changes what the line style
// readers return, and the reverse.
constexpr std::uint16_t champTrait = 0x70;   // bits 4-6
constexpr std::uint16_t champPlaces = 0xF0;  // bits 4-7

// Constructions of free objects.
constexpr auto constructionsLibres = std::to_array<TnumeroConstruction>({1, 2, 3, 4, 5, 6, 7, 44, 45, 74, 75, 132, 148});
constexpr auto constructionsLibresSolides = std::to_array<TnumeroConstruction>({189, 206});

// Both ends belong to the interval; a single construction is written with the same number twice,
// as {71, 71}.
struct Tintervalle {
    TnumeroConstruction premier, dernier;
};
// Constructions the painter draws.
constexpr auto constructionsDessinees = std::to_array<Tintervalle>({
    {1, 21},    {23, 37},   {59, 60},   {71, 71},   {105, 105}, {113, 113}, {125, 126},
    {130, 142}, {144, 144}, {146, 148}, {150, 151}, {153, 153}, {155, 156}, {161, 162},
    {170, 170}, {172, 176}, {181, 182}, {184, 184}, {188, 189}, {192, 192}, {197, 197},
    {201, 203}, {206, 207}, {209, 213}, {218, 219}, {227, 227}, {244, 249},
});

// Codes 0..15 (0 black, stored with red 1) and the palette's 101..120 are
// the plane library's colour codes.
constexpr int dernierCodeStandard = 15;

constexpr bool codePalette(int code) { return code >= 101 && code <= 120; }

// The eight name places of a point (bits 4..7 of the style word as a
// nibble: 1 bit 4, 2 bit 5, 4 bit 6, 8 bit 7), in the order command 22
// steps through them; any other pattern goes to the first.
constexpr std::array<std::uint8_t, 8> placesNom = {4, 5, 1, 9, 8, 10, 2, 6};

// The search wraps with the modulo: 4 gives 5, and 6, the last entry, gives 4 again. A pattern
// absent from the table, such as 0, restarts at 4.
std::uint8_t placeSuivante(std::uint8_t place) {
    for (std::size_t i = 0; i < placesNom.size(); ++i)
        if (placesNom[i] == place) return placesNom[(i + 1) % placesNom.size()];
    return placesNom[0];
}

}  // namespace

// ------------------------------------------------------------ status word

bool etatBit0(const TobjetVolfig& o) { return bit(o.etat, 0); }
bool etatBit1(const TobjetVolfig& o) { return bit(o.etat, 1); }
bool etatBit2(const TobjetVolfig& o) { return bit(o.etat, 2); }
bool etatBit3(const TobjetVolfig& o) { return bit(o.etat, 3); }
bool etatBit4(const TobjetVolfig& o) { return bit(o.etat, 4); }
bool etatBit4Bis(const TobjetVolfig& o) { return bit(o.etat, 4); }
bool secondePointIntersection(const TobjetVolfig& o) { return bit(o.etat, 4); }
bool etatBit5(const TobjetVolfig& o) { return bit(o.etat, 5); }
bool etatBit6(const TobjetVolfig& o) { return bit(o.etat, 6); }
bool etatBit7(const TobjetVolfig& o) { return bit(o.etat, 7); }
bool etatBit9(const TobjetVolfig& o) { return bit(o.etat, 9); }

// The extra clearing of bit 6 needs the mask to be exactly etatProtegeMasque, whether setting or
// clearing. A mask that combines bit 1 with others leaves bit 6 as it was.
void fixeBitsEtat(TobjetVolfig& o, std::uint16_t masque, bool mettre) {
    o.etat = static_cast<std::uint16_t>(mettre ? (o.etat | masque) : (o.etat & ~masque));
    if (masque == etatProtegeMasque) effaceBits(o.etat, {6});
}

// A prototype number other than 0 rules the object out before its construction is looked at, since
// the same construction can also be the result of a prototype.
bool objetLibre(const TobjetVolfig& o) {
    if (o.prototype != 0) return false;
    for (TnumeroConstruction c : constructionsLibres)
        if (o.construction == c) return true;
    for (TnumeroConstruction c : constructionsLibresSolides)
        if (o.construction == c) return true;
    return false;
}

// True for a free object whose lock, bit 3, is set; a locked object that is not free gives false.
bool objetDeplacableBloque(const TobjetVolfig& o) { return objetLibre(o) && etatBit3(o); }

bool objetGenre44ou45(const TobjetVolfig& o) {
    return (o.construction == 44 || o.construction == 45) && o.prototype == 0;
}

// The scan goes through the whole table, so the order of the intervals does not matter.
// Construction 189 matches {188, 189}, while 22 falls between {1, 21} and {23, 37} and gives
// false.
bool genreObjetDansTable(TnumeroConstruction c) {
    for (const Tintervalle& i : constructionsDessinees)
        if (c >= i.premier && c <= i.dernier) return true;
    return false;
}

// --------------------------------------------------- command-object keys

void fixeToucheObjet(TobjetVolfig& o, std::uint8_t touche) {
    // The key fills the whole low byte, replacing bit 0 and the line style and name place bits;
    // the high byte, with visibility in bit 14, is kept.
    o.style.motStyle = static_cast<std::uint16_t>((o.style.motStyle & 0xFF00u) | touche);
}

std::uint8_t toucheObjet(const TobjetVolfig& o) { return static_cast<std::uint8_t>(o.style.motStyle & 0xFFu); }

commun::Chaine10 nomToucheObjet(const TobjetVolfig& o) {
    constexpr commun::TnumeroPhrase phraseEspace = 2447;
    constexpr commun::TnumeroPhrase phraseAucune = 10089;
    const std::uint8_t touche = toucheObjet(o);
    commun::Chaine255 texte;
    if (touche == 32) {
        phraseDeNumero(phraseEspace, texte);
    } else if (touche >= 129 && touche <= 154) {
        texte = "CTRL-";
        // Subtracting 64 maps 129..154 onto the ASCII capitals: 129 becomes 65, 'A', and 154
        // becomes 90, 'Z'.
        texte.ajoute(static_cast<char>(touche - 64));
    } else if (touche == 255) {
        commun::Chaine255 aucune;
        phraseDeNumero(phraseAucune, aucune);
        commun::majuscules(aucune, texte);
    } else {
        texte.ajoute(static_cast<char>(touche));
    }
    // The text is built in a 255-character string because a catalogue phrase may be longer than
    // the 10 characters returned.
    return commun::Chaine10(texte.vue());
}

// ------------------------------------------------------------------ style

bool styleTraitDefini(const TstyleObjet& s) { return (s.motStyle & champTrait) != 0; }
// Field values 2 to 7 count as special; 0 and 1, set by commands 39 and 40, do not.
bool styleTraitSpecial(const TstyleObjet& s) { return ((s.motStyle & champTrait) >> 4) > 1; }

int commandeDuStyleTrait(const TstyleObjet& s) {
    // Indexed by the field value, the inverse of commands 39 to 44 in appliqueCommandeStyle:
    // command 41 stores 4, and entry 4 gives 41 back. Values 6 and 7 have no command and give 0.
    constexpr std::array<int, 6> commandes = {39, 40, 43, 44, 41, 42};
    const unsigned champ = (s.motStyle & champTrait) >> 4;
    return champ < commandes.size() ? commandes[champ] : 0;
}

bool styleBit4(const TstyleObjet& s) { return bit(s.motStyle, 4); }
bool styleBit5(const TstyleObjet& s) { return bit(s.motStyle, 5); }
bool styleOctetBit0(const TstyleObjet& s) { return bit(s.motStyle, 0); }
bool styleOctetBit4(const TstyleObjet& s) { return bit(s.motStyle, 4); }
bool styleOctetBit5(const TstyleObjet& s) { return bit(s.motStyle, 5); }
bool styleOctetBit6(const TstyleObjet& s) { return bit(s.motStyle, 6); }
bool styleOctetBit7(const TstyleObjet& s) { return bit(s.motStyle, 7); }
bool styleBit11(const TstyleObjet& s) { return bit(s.motStyle, 11); }
bool styleBit12(const TstyleObjet& s) { return bit(s.motStyle, 12); }
bool styleBit13(const TstyleObjet& s) { return bit(s.motStyle, 13); }
void fixeStyleBit12(TstyleObjet& s, bool mettre) {
    s.motStyle = static_cast<std::uint16_t>(mettre ? (s.motStyle | (1u << 12)) : (s.motStyle & ~(1u << 12)));
}
bool styleSansBit10(const TstyleObjet& s) { return !bit(s.motStyle, 10); }
bool styleSansBit11(const TstyleObjet& s) { return !bit(s.motStyle, 11); }
bool styleSansBit11Bis(const TstyleObjet& s) { return !bit(s.motStyle, 11); }
bool objetVisible(const TstyleObjet& s) { return !bit(s.motStyle, 14); }

int champPointStyle(const TstyleObjet& s) { return (s.motStyle >> 9) & 3; }
bool champPointStyleNonNul(const TstyleObjet& s) { return champPointStyle(s) != 0; }
bool champPointStyleUn(const TstyleObjet& s) { return champPointStyle(s) == 1; }
bool champPointStyleTrois(const TstyleObjet& s) { return champPointStyle(s) == 3; }

bool traitEpaisSimple(const TstyleObjet& s) { return bit(s.motStyle, 8) && s.octetDrapeaux == 0; }

int epaisseurDuTrait(const TstyleObjet& s) {
    // Bit 9 means width 2, except when octetDrapeaux is nonzero and bit 8 is also set, which
    // brings it back to 1. With octetDrapeaux at 0, bit 8 has no effect here.
    if (bit(s.motStyle, 9) && !(s.octetDrapeaux != 0 && bit(s.motStyle, 8))) return 2;
    return 1;
}

void fixeStyleBit0(TstyleObjet& s, bool mettre) {
    if (mettre) metBits(s.motStyle, {0});
    else effaceBits(s.motStyle, {0});
}

COLORREF couleurRGB(const TstyleObjet& s) {
    // COLORREF keeps red in the low byte, then green, then blue: red 255, green 128, blue 0 gives
    // 0x0080FF.
    return static_cast<COLORREF>(s.rouge) | (static_cast<COLORREF>(s.vert) << 8) |
           (static_cast<COLORREF>(s.bleu) << 16);
}

bool couleurStandard(const TstyleObjet& s) {
    // A single driving object is enough to refuse, even if the colour currently stored happens to
    // match a code.
    if (s.objetRouge != 0 || s.objetVert != 0 || s.objetBleu != 0) return false;
    for (int code = 0; code <= dernierCodeStandard; ++code)
        if (commun::couleurDeNumero(static_cast<commun::TcodeCouleur>(code)) == couleurRGB(s)) return true;
    return codePalette(commun::numeroDeCouleur(s.rouge, s.vert, s.bleu));
}

void fixeCouleurCode(TstyleObjet& s, commun::TcodeCouleur code) {
    // Done before the code is checked, so an unknown code still clears the failure mark of a
    // driven colour while leaving the components and their drivers alone.
    effaceBits(s.motStyle, {0});
    if (code <= dernierCodeStandard || codePalette(code)) {
        const COLORREF c = commun::couleurDeNumero(code);
        // The three zeros detach the driving objects; otherwise the next calculeCouleurVariable
        // would overwrite the chosen colour.
        fixeCouleurEtObjets(s, static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                            static_cast<std::uint8_t>((c >> 16) & 0xFF), 0, 0, 0);
    }
}

void fixeCouleurEtObjets(TstyleObjet& s, std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu,
                         std::uint8_t objetRouge, std::uint8_t objetVert, std::uint8_t objetBleu) {
    s.rouge = rouge;
    s.vert = vert;
    s.bleu = bleu;
    s.objetRouge = objetRouge;
    s.objetVert = objetVert;
    s.objetBleu = objetBleu;
}

void appliqueCommandeStyle(TstyleObjet& s, int commande) {
    std::uint16_t& w = s.motStyle;
    const bool f = s.octetDrapeaux != 0;
    // Colour codes leave here, so the switch sees none of them. The lower bound keeps a negative
    // command from being cast to a colour code.
    if ((commande >= 0 && commande <= 15) || codePalette(commande)) {
        fixeCouleurCode(s, static_cast<commun::TcodeCouleur>(commande));
        return;
    }
    // Line style field of commands 39..42 and 44.
    auto champ = [&w](unsigned valeur) { w = static_cast<std::uint16_t>((w & ~champTrait) | (valeur << 4)); };
    switch (commande) {
        // Commands 16 to 21 choose a point shape: bits 9 and 10 form the field champPointStyle
        // reads, and bit 11 tells apart shapes sharing a value. Commands 17 and 20 both give field
        // 2, the second with bit 11 set.
        case 16: effaceBits(w, {9, 10, 11}); break;
        case 17: effaceBits(w, {9, 11}), metBits(w, {10}); break;
        case 18: effaceBits(w, {11}), metBits(w, {9, 10}); break;
        case 19: effaceBits(w, {10}), metBits(w, {9, 11}); break;
        case 20: effaceBits(w, {9}), metBits(w, {10, 11}); break;
        case 21: metBits(w, {9, 10, 11}); break;
        case 22: {
            const auto place = static_cast<std::uint8_t>((w & champPlaces) >> 4);
            w = static_cast<std::uint16_t>((w & ~champPlaces) | (placeSuivante(place) << 4));
            break;
        }
        // Commands 23 to 26 depend on octetDrapeaux. When it is nonzero, bit 8 stays clear, bit 9
        // gives the width and bit 11 separates 23 and 24 from 25 and 26. When it is 0, bit 8 makes
        // that separation and bit 11 is untouched.
        case 23:
            effaceBits(w, {8, 9});
            if (f) metBits(w, {11});
            break;
        case 24:
            effaceBits(w, {8}), metBits(w, {9});
            if (f) metBits(w, {11});
            break;
        case 25:
            if (f) effaceBits(w, {8, 9, 11});
            else effaceBits(w, {9}), metBits(w, {8});
            break;
        case 26:
            if (f) effaceBits(w, {8, 11}), metBits(w, {9});
            else metBits(w, {8, 9});
            break;
        case 27: case 28: case 29: case 30: case 31: case 32: case 33: case 34: {
            // The bits the table can set are cleared first, with bit 8, so nothing of an earlier
            // surface command remains. Commands 31 to 34 repeat 27 to 30 with bit 9 added: 33
            // reads entry 6, bits 4, 9 and 11.
            effaceBits(w, {4, 5, 8, 9, 11});
            constexpr std::array<std::uint16_t, 8> surfaces = {
                1u << 11, 0, (1u << 11) | (1u << 4), (1u << 11) | (1u << 5),
                (1u << 9) | (1u << 11), 1u << 9, (1u << 9) | (1u << 11) | (1u << 4), (1u << 9) | (1u << 11) | (1u << 5)};
            w = static_cast<std::uint16_t>(w | surfaces[static_cast<std::size_t>(commande - 27)]);
            break;
        }
        case 35: effaceBits(w, {11, 13}), metBits(w, {10}); break;
        case 36: effaceBits(w, {10, 11, 13}); break;
        case 37:
            metBits(w, {13});
            // Bit 10 survives only together with bit 11, the pair command 38 sets. After command
            // 35, which sets bit 10 alone, command 37 drops it.
            if (!bit(w, 11)) effaceBits(w, {10});
            break;
        case 38: metBits(w, {10, 11}); break;
        case 39: champ(0); break;
        case 40: champ(1); break;
        case 41: champ(4); break;
        case 42: champ(5); break;
        case 44: champ(3); break;
        // Unlike the other line style commands, which keep bit 7, this one clears bits 4 to 7
        // before storing field value 2.
        case 43: w = static_cast<std::uint16_t>((w & ~champPlaces) | (2u << 4)); break;
        case 45: metBits(w, {14}); break;
        case 46: effaceBits(w, {14}); break;
        default: break;
    }
}

void calculeCouleurVariable(TfigureVolfig& f, std::uint8_t n) {
    // Objects are numbered from 1, and 0 stands for no object.
    if (n == 0 || n > f.nombreObjets) return;
    // An object made by a prototype whose result has a driven colour takes
    // the colour computed inside the prototype's own figure.
    if (const std::uint8_t numero = f.objets[n].prototype; numero != 0) {
        // In this case both the colour and bit 0 are left exactly as they are.
        const TprototypeFigure* p = prototypeDeNumero(f, numero);
        if (p != nullptr && p->couleurResultatPilotee != 0) return;
    }
    TstyleObjet& s = f.objets[n].style;
    // Cleared first so that a driver that has become valid again removes an earlier failure mark.
    fixeStyleBit0(s, false);
    const std::array<std::pair<std::uint8_t, std::uint8_t*>, 3> composantes = {
        {{s.objetRouge, &s.rouge}, {s.objetVert, &s.vert}, {s.objetBleu, &s.bleu}}};
    for (const auto& [objet, composante] : composantes) {
        // A component without a driver keeps its stored value.
        if (objet == 0) continue;
        // The index and the value count are tested before valeur1 is called. The fallback 0 lies
        // within the accepted range, so the validity test below must repeat both conditions.
        const double v = objet <= f.nombreObjets && f.objets[objet].nombreValeurs > 0 ? valeur1(f, objet) : 0;
        const bool valide = objet <= f.nombreObjets && f.objets[objet].indefini == 0 &&
                            f.objets[objet].nombreValeurs > 0 && v >= -0.1 && v <= 255.1;
        if (!valide) {
            // The first bad driver ends the loop: components already written keep their new value,
            // later ones their old value. If green fails, red is updated and blue is not.
            fixeStyleBit0(s, true);
            return;
        }
        *composante = static_cast<std::uint8_t>(std::clamp(commun::arrondiDemiPair(v), 0.0, 255.0));
    }
}

}  // namespace volfig
