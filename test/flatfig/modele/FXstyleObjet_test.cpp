/*
 * Checks how numeric command codes rewrite an object's style (a 16-bit word, a colour and three
 * driving objects) and how the reading functions decode it. Tables of cases give the word before a
 * code and the full word expected after it, so a neighbouring bit lost on the way fails as well.
 * The last tests go from a key number to its name through a command object. The one that changes
 * language starts and stops the shared record itself, since the other relies on the French used
 * while there is none.
 */
#include "flatfig/modele/FXstyleObjet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "flatfig/catalogues/FXchainesFrancais.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"

namespace flatfig {

using namespace commun;
namespace {

// Word with bit n alone, for n from 0 to 15: b(14) is 0x4000, while b(16) would be cut to 0 by the
// cast.
constexpr std::uint16_t b(int n) { return static_cast<std::uint16_t>(1u << n); }

// Sets the word and the curve flag only. Tests that read the colour or the driving objects give
// them values first through fixeCouleurEtPilotes.
TstyleObjet styleDe(std::uint16_t mot, bool courbe = false) {
    TstyleObjet s;
    s.motStyle = mot;
    s.estCourbe = courbe;
    return s;
}

// Runs one code on a fresh style and returns just the word, so a table row can be checked in one
// comparison.
std::uint16_t applique(std::uint16_t mot, int code, bool courbe = false) {
    TstyleObjet s = styleDe(mot, courbe);
    appliqueCommandeStyle(s, code);
    return s.motStyle;
}

// Name positions round a point, in the order code 22 visits them.
constexpr std::uint16_t cycleNoms[8] = {
    b(6),         // left
    b(4) | b(6),  // above and left
    b(4),         // above
    b(4) | b(7),  // above and right
    b(7),         // right
    b(5) | b(7),  // below and right
    b(5),         // below
    b(5) | b(6),  // below and left
};

TEST(FXstyle, PositionDuNomTourneAutourDuPoint) {
    constexpr std::uint16_t autres = b(9) | b(10) | b(14);  // must survive the turns
    EXPECT_EQ(applique(autres, 22), autres | b(6));          // from no placement: left first
    for (int i = 0; i < 8; ++i) {
        // The modulo closes the ring: from i = 7, below and left, the next position is
        // cycleNoms[0], left.
        EXPECT_EQ(applique(autres | cycleNoms[i], 22), autres | cycleNoms[(i + 1) % 8]) << i;
        TstyleObjet s = styleDe(autres | cycleNoms[i]);
        // Eight turns from any position of the ring must come back to it, with the other bits
        // intact.
        for (int n = 0; n < 8; ++n) appliqueCommandeStyle(s, 22);
        EXPECT_EQ(s.motStyle, autres | cycleNoms[i]) << i;
    }
}

// Combinations outside the cycle follow the same rule and join it.
TEST(FXstyle, PositionsHorsDuCycle) {
    // The rows chain: bits 4 and 5 gain 7, then 4 goes, leaving 5 and 7, which is below and right
    // in the cycle. Likewise 5, 6, 7 gives 6, 7, then 4, 6, 7, then 4, 7, above and right.
    const struct {
        std::uint16_t avant, apres;
    } cas[] = {
        {b(4) | b(5), b(4) | b(5) | b(7)},
        {b(4) | b(5) | b(7), b(5) | b(7)},
        {b(6) | b(7), b(4) | b(6) | b(7)},
        {b(4) | b(6) | b(7), b(4) | b(7)},
        {b(5) | b(6) | b(7), b(6) | b(7)},
    };
    for (const auto& c : cas) EXPECT_EQ(applique(c.avant, 22), c.apres) << c.avant;
}

// One code applied to one word. The curve flag counts for the line looks: from bit 8 alone, code
// 24 gives bit 9 for a line but bits 9 and 11 for a curve.
struct CasCode {
    std::uint16_t avant;
    bool courbe;
    int code;
    std::uint16_t apres;
};

TEST(FXstyle, CodesDeStyle) {
    constexpr std::uint16_t marques = b(9) | b(10) | b(11);
    constexpr std::uint16_t garde = b(4) | b(14);  // untouched by the mark codes
    // Some results depend on the word before. Code 26 changes a curve and leaves a line as it is;
    // code 29 drops bit 10 when it stands alone but keeps bits 10 and 11 when both are set. Code
    // 39 turns 0x0100 into 0x2130: bit 8 stays, the pattern becomes 3 and bit 13 is added.
    const CasCode cas[] = {
        // Point marks and name: bits 9..11 replaced, the rest kept.
        {garde | marques, false, 16, garde},
        {garde | marques, false, 17, garde | b(10)},
        {garde, false, 18, garde | b(9) | b(10)},
        {garde | b(10), false, 19, garde | b(9) | b(11)},
        {garde | b(9), false, 20, garde | b(10) | b(11)},
        {garde, false, 21, garde | marques},
        // Line looks, for a line and for a curve.
        {b(8) | b(9), false, 23, 0},
        {b(8) | b(9), true, 23, b(11)},
        {b(8), false, 24, b(9)},
        {b(8), true, 24, b(9) | b(11)},
        {b(9), false, 25, b(8)},
        {b(8) | b(9) | b(11), true, 25, 0},
        {b(8) | b(11), true, 26, b(9)},
        {b(8) | b(11), false, 26, b(8) | b(11)},
        // Frames.
        {b(11) | b(13), false, 27, b(10)},
        {b(10) | b(11) | b(13), false, 28, 0},
        {b(10), false, 29, b(13)},
        {b(10) | b(11), false, 29, b(10) | b(11) | b(13)},
        {0, false, 30, b(10) | b(11)},
        {b(13) | b(10), false, 31, b(10)},
        // Fill patterns: bits 4..7 replaced, bit 13 set.
        {0x00F0, false, 32, static_cast<std::uint16_t>(0x0070 | b(13))},
        {0x00F0, false, 33, b(13)},
        {0, false, 34, static_cast<std::uint16_t>(0x0050 | b(13))},
        {0, false, 35, static_cast<std::uint16_t>(0x0060 | b(13))},
        {0, false, 36, static_cast<std::uint16_t>(0x0040 | b(13))},
        {0, false, 37, static_cast<std::uint16_t>(0x0010 | b(13))},
        {0, false, 38, static_cast<std::uint16_t>(0x0020 | b(13))},
        {0x0100, false, 39, static_cast<std::uint16_t>(0x0130 | b(13))},
        // Hide and show.
        {b(2), false, 40, b(2) | b(14)},
        {b(14) | b(2), false, 41, b(2)},
        // Unknown codes change nothing.
        {0x7FFF, false, 42, 0x7FFF},
        {0x1234, true, 100, 0x1234},
        {0x1234, false, 121, 0x1234},
        {0x1234, false, 255, 0x1234},
        {0x1234, false, 256, 0x1234},
        {0x1234, false, -1, 0x1234},
    };
    for (const CasCode& c : cas) EXPECT_EQ(applique(c.avant, c.code, c.courbe), c.apres) << "code " << c.code;
}

TEST(FXstyle, CodesInconnusNeTouchentPasLaCouleur) {
    // Codes 16, 22 and 41 do act on the word, but on other bits than 0 and 1, so they belong here
    // beside the codes that change nothing.
    for (int code : {16, 22, 41, 42, 99, 100, 121, 200, 255}) {
        TstyleObjet s = styleDe(b(0) | b(1));
        fixeCouleurEtPilotes(s, 10, 20, 30, 1, 2, 3);
        // fixeCouleurEtPilotes has just cleared bit 1; without setting it again the check on bits
        // 0 and 1 would fail whatever the code did.
        s.motStyle |= b(1);
        const TstyleObjet avant = s;
        appliqueCommandeStyle(s, code);
        EXPECT_EQ(s.rouge, avant.rouge) << code;
        EXPECT_EQ(s.piloteBleu, avant.piloteBleu) << code;
        // Masked because other bits may move: code 22 turns the word 0x03 into 0x43 by placing the
        // name on the left.
        EXPECT_EQ(s.motStyle & 3, 3) << code;
    }
}

struct CasCouleur {
    int code;
    std::uint8_t rouge, vert, bleu;
};

TEST(FXstyle, FixeCouleurCode) {
    const CasCouleur cas[] = {
        {0, 1, 0, 0},     {1, 0, 0, 255},     {4, 255, 0, 0},     {6, 192, 192, 192},
        {15, 255, 255, 255}, {101, 255, 255, 192}, {115, 255, 128, 0}, {120, 255, 255, 128},
    };
    for (const CasCouleur& c : cas) {
        TstyleObjet s = styleDe(b(0) | b(1) | b(14));
        // No expected component is 7, so each one read below must have been written by the code.
        fixeCouleurEtPilotes(s, 7, 7, 7, 9, 10, 11);
        s.motStyle |= b(1);
        appliqueCommandeStyle(s, c.code);  // a colour code goes through fixeCouleurCode
        EXPECT_EQ(s.rouge, c.rouge) << c.code;
        EXPECT_EQ(s.vert, c.vert) << c.code;
        EXPECT_EQ(s.bleu, c.bleu) << c.code;
        // The driving objects were 9, 10 and 11, so a single one left in place would keep the sum
        // above zero.
        EXPECT_EQ(s.piloteRouge + s.piloteVert + s.piloteBleu, 0) << c.code;
        EXPECT_EQ(s.motStyle, b(14)) << c.code;
        EXPECT_TRUE(couleurStandard(s)) << c.code;
    }
}

// A code outside the table only clears bits 0 and 1 and the driving objects.
TEST(FXstyle, FixeCouleurCodeHorsTable) {
    for (int code : {16, 100, 121, 255}) {
        TstyleObjet s = styleDe(b(0) | b(1) | b(9));
        fixeCouleurEtPilotes(s, 7, 8, 9, 4, 5, 6);
        s.motStyle |= b(0) | b(1);
        // Called directly, as appliqueCommandeStyle takes 16 for a point mark and would clear bit
        // 9, which has to survive here.
        fixeCouleurCode(s, code);
        EXPECT_EQ(s.motStyle, b(9)) << code;
        EXPECT_EQ(couleurRGB(s), RGB(7, 8, 9)) << code;
        EXPECT_EQ(s.piloteRouge + s.piloteVert + s.piloteBleu, 0) << code;
    }
}

TEST(FXstyle, FixeCouleurEtPilotes) {
    TstyleObjet s = styleDe(b(0) | b(1) | b(5));
    fixeCouleurEtPilotes(s, 1, 2, 3, 40, 0, 42);
    EXPECT_EQ(s.motStyle, b(0) | b(5));  // only bit 1 goes
    // Red sits in the low byte: 1 + 2 * 256 + 3 * 65536 is 0x030201.
    EXPECT_EQ(couleurRGB(s), 0x030201u);
    EXPECT_EQ(s.piloteRouge, 40);
    EXPECT_EQ(s.piloteVert, 0);
    EXPECT_EQ(s.piloteBleu, 42);
}

struct CasStandard {
    std::uint8_t rouge, vert, bleu;
    std::uint8_t pilote;  // red driving object
    bool bit1;
    bool standard;
};

TEST(FXstyle, CouleurStandard) {
    const CasStandard cas[] = {
        {1, 0, 0, 0, false, true},        // black as stored
        {0, 0, 0, 0, false, false},       // true black is no code's colour
        {0, 0, 255, 0, false, true},      // standard 1
        {128, 0, 128, 0, false, true},    // standard 13
        {255, 255, 255, 0, false, true},  // standard 15
        {255, 128, 0, 0, false, true},    // palette 115
        {64, 192, 128, 0, false, true},   // palette 114
        {10, 20, 30, 0, false, false},
        {0, 0, 255, 5, false, false},     // driven, although standard
        {10, 20, 30, 5, true, true},      // bit 1 wins over everything
        {10, 20, 30, 0, true, true},
    };
    for (const CasStandard& c : cas) {
        TstyleObjet s;
        fixeCouleurEtPilotes(s, c.rouge, c.vert, c.bleu, c.pilote, 0, 0);
        // Must follow fixeCouleurEtPilotes, which clears bit 1; in the other order the last two
        // rows would lose the bit that makes them standard.
        fixeStyleBit1(s, c.bit1);
        EXPECT_EQ(couleurStandard(s), c.standard) << int(c.rouge) << "," << int(c.vert) << "," << int(c.bleu);
    }
    // The rows above put a driving object on red only; this one is on green.
    TstyleObjet vertPilote;
    fixeCouleurEtPilotes(vertPilote, 0, 255, 0, 0, 3, 0);
    EXPECT_FALSE(couleurStandard(vertPilote));
}

TEST(FXstyle, MotifsDeRemplissage) {
    const struct {
        int motif;
        int hachure;
        bool sept, defini;
    } cas[] = {
        {0, 0, false, false}, {1, 3, false, true}, {2, 4, false, true}, {3, 5, false, true},
        {4, 2, false, true},  {5, 0, false, true}, {6, 1, false, true}, {7, 0, true, false},
        {8, 0, false, false}, {15, 0, false, false},
    };
    for (const auto& c : cas) {
        // The pattern goes in bits 4 to 7, between bits 3 and 13, which are set to show that they
        // don't leak into the reading: pattern 3 gives 0x2038.
        const TstyleObjet s = styleDe(static_cast<std::uint16_t>(c.motif << 4 | b(13) | b(3)));
        // Rank 0 is ambiguous: pattern 5 has it, and so do 0, 7, 8 and 15, which have no rank of
        // their own. styleTraitDefini tells them apart.
        EXPECT_EQ(rangStyleTrait(s), c.hachure) << c.motif;
        EXPECT_EQ(styleTraitSept(s), c.sept) << c.motif;
        EXPECT_EQ(styleTraitDefini(s), c.defini) << c.motif;
    }
}

TEST(FXstyle, EpaisseurEtPointilles) {
    // For a line, bits 9 and 8 are read separately: bit 9 gives width 2, bit 8 gives dash value 2.
    // For a curve, width 2 needs bit 9 without bit 8, and the dash value is 0 in every curve row.
    const struct {
        std::uint16_t mot;
        bool courbe;
        int epaisseur, pointilles;
    } cas[] = {
        {0, false, 1, 0},
        {b(8), false, 1, 2},
        {b(9), false, 2, 0},
        {b(8) | b(9), false, 2, 2},  // a line: thick and dashed
        {b(8) | b(9), true, 1, 0},   // a curve with the same bits: thin and solid
        {b(9), true, 2, 0},
        {b(8), true, 1, 0},
    };
    for (const auto& c : cas) {
        const TstyleObjet s = styleDe(c.mot, c.courbe);
        EXPECT_EQ(epaisseurDuTrait(s), c.epaisseur) << c.mot << " " << c.courbe;
        EXPECT_EQ(traitEpaisSimple(s), c.pointilles) << c.mot << " " << c.courbe;
    }
}

TEST(FXstyle, LecturesDesBits) {
    for (int marque = 0; marque < 4; ++marque) {
        // The mark is a two-bit number in bits 9 and 10, with both neighbours set: mark 2 gives
        // 0x0D00, so bit 9 is clear and bit 10 set.
        const TstyleObjet s = styleDe(static_cast<std::uint16_t>(marque << 9 | b(8) | b(11)));
        EXPECT_EQ(champPointStyle(s), marque);
        EXPECT_EQ(champPointStyleNonNul(s), marque != 0);
        EXPECT_EQ(champPointStyleUn(s), marque == 1);
        EXPECT_EQ(champPointStyleTrois(s), marque == 3);
        EXPECT_EQ(styleSansBit9(s), (marque & 1) == 0);
        EXPECT_EQ(styleSansBit10(s), (marque & 2) == 0);
    }
    // Each reading looks at its own bit only: set that bit alone, then all bits but it.
    const struct {
        bool (*lecture)(const TstyleObjet&);
        int bit;
        // True for a reading that answers yes when its bit is clear, such as objetVisible, since
        // bit 14 hides the object.
        bool inverse;
    } lectures[] = {
        {styleOctetBit0, 0, false}, {styleBit1, 1, false},       {styleOctetBit4, 4, false},
        {styleOctetBit5, 5, false}, {styleOctetBit6, 6, false},  {styleOctetBit7, 7, false},
        {styleBit11, 11, false},    {styleBit12, 12, false},     {styleBit13, 13, false},
        {styleBit13Bis, 13, false}, {styleSansBit9, 9, true},    {styleSansBit10, 10, true},
        {styleSansBit11, 11, true}, {styleSansBit11Bis, 11, true}, {objetVisible, 14, true},
    };
    for (const auto& l : lectures) {
        EXPECT_EQ(l.lecture(styleDe(b(l.bit))), !l.inverse) << l.bit;
        // The complement is computed as an int, so it is cut back to 16 bits: for bit 14 the word
        // is 0xBFFF.
        EXPECT_EQ(l.lecture(styleDe(static_cast<std::uint16_t>(~b(l.bit)))), l.inverse) << l.bit;
    }
    TstyleObjet s = styleDe(b(5));
    fixeStyleBit0(s, true);
    fixeStyleBit1(s, true);
    EXPECT_EQ(s.motStyle, b(0) | b(1) | b(5));
    fixeStyleBit0(s, false);
    EXPECT_EQ(s.motStyle, b(1) | b(5));
    fixeStyleBit1(s, false);
    EXPECT_EQ(s.motStyle, b(5));
}

// Keyword names come from the phrase lookup in the language of the shared
// record (French while there is none).
class NomDeToucheTest : public ::testing::Test {
protected:
    static std::string nom(std::uint8_t touche) {
        TobjetFlatfig o;
        o.genre = TgenreObjet::commande;
        fixeToucheObjet(o, touche);
        ChaineCourte<10> n;
        // Filled beforehand so that a key whose name was not written, or only appended, would
        // show.
        n = "garbage";
        nomDeTouche(o, n);
        return n.texte();
    }
};

TEST_F(NomDeToucheTest, Touches) {
    // Keys 129 to 154 are CTRL with letter number key - 128, so 154 gives 26, Z. Their neighbours
    // 128 and 155 come back as the bare character. Key 0 is a string of one null character, which
    // a plain literal would turn into an empty one.
    const struct {
        std::uint8_t touche;
        std::string nom;
    } cas[] = {
        {32, "ESPACE"},    {129, "CTRL-A"},   {130, "CTRL-B"}, {154, "CTRL-Z"},
        {255, "AUCUNE"},   {65, "A"},         {'z', "z"},      {'7', "7"},
        {128, "\x80"},     {155, "\x9B"},     {254, "\xFE"},   {0, std::string(1, '\0')},
    };
    for (const auto& c : cas) EXPECT_EQ(nom(c.touche), c.nom) << int(c.touche);
}

// Keyword texts follow the current language; "none" is upper-cased.
TEST_F(NomDeToucheTest, TexteDesMotsCles) {
    // Has to come first, as the next line writes the language into the shared record.
    demarreBaseType();
    tablePartagee()->langue = 3;
    EXPECT_EQ(nom(32), "Leertaste");
    EXPECT_EQ(nom(255), "KEINE");
    tablePartagee()->langue = 2;
    EXPECT_EQ(nom(32), "SPACE");
    EXPECT_EQ(nom(255), "NONE");
    // The CTRL names are built from the key, not looked up by language here: 131 - 128 is 3, C.
    EXPECT_EQ(nom(131), "CTRL-C");
    // Pairs with demarreBaseType, so that the language chosen here does not reach tests that
    // expect French.
    arreteBaseType();
}

}  // namespace
}  // namespace flatfig
