// Status bits and styles: protection, free and drawn constructions, command
// keys, colour codes, the style commands and the colour driven by objects.
#include "volfig/modele/VXstyleObjet.h"

#include <gtest/gtest.h>

#include <map>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/modele/VXprototype.h"

namespace {

using volfig::TobjetVolfig;
using volfig::TstyleObjet;

TEST(StyleVolfig, BitsEtat) {
    TobjetVolfig o;
    volfig::fixeBitsEtat(o, 1u << 6, true);  // protected except against redefinition
    volfig::fixeBitsEtat(o, 2, true);
    EXPECT_TRUE(volfig::etatBit1(o));
    EXPECT_FALSE(volfig::etatBit6(o));
    volfig::fixeBitsEtat(o, 1u << 6, true);
    volfig::fixeBitsEtat(o, 2, false);  // unprotecting ends it too
    EXPECT_FALSE(volfig::etatBit6(o));
    volfig::fixeBitsEtat(o, (1u << 6) | (1u << 4), true);  // another mask leaves bit 6
    EXPECT_TRUE(volfig::etatBit6(o));
    EXPECT_TRUE(volfig::secondePointIntersection(o));
    EXPECT_TRUE(volfig::etatBit4Bis(o));
}

TEST(StyleVolfig, ObjetsLibresEtDessines) {
    struct Cas {
        int construction;
        bool libre, dessine;
    };
    const Cas cas[] = {{1, true, true},   {7, true, true},    {8, false, true},   {22, false, false},
                       {44, true, false}, {45, true, false},  {74, true, false},  {132, true, true},
                       {148, true, true}, {189, true, true},  {206, true, true},  {207, false, true},
                       {208, false, false}, {249, false, true}, {250, false, false}, {0, false, false}};
    for (const Cas& c : cas) {
        TobjetVolfig o;
        o.construction = static_cast<std::uint8_t>(c.construction);
        EXPECT_EQ(volfig::objetLibre(o), c.libre) << c.construction;
        EXPECT_EQ(volfig::genreObjetDansTable(o.construction), c.dessine) << c.construction;
        o.prototype = 3;  // made by a prototype: never free
        EXPECT_FALSE(volfig::objetLibre(o)) << c.construction;
    }
    TobjetVolfig reel;
    reel.construction = 45;
    EXPECT_TRUE(volfig::objetGenre44ou45(reel));
    EXPECT_FALSE(volfig::objetDeplacableBloque(reel));
    volfig::fixeBitsEtat(reel, 8, true);
    EXPECT_TRUE(volfig::objetDeplacableBloque(reel));
}

// The key names come from the phrases of the current language: the space
// bar's keyword of the space catalogue, "none" from the plane library,
// upper-cased.
TEST(StyleVolfig, ToucheDesCommandes) {
    commun::Chaine255 aucune, aucuneMajuscules;
    volfig::phraseDeNumero(10089, aucune);
    commun::majuscules(aucune, aucuneMajuscules);
    struct Cas {
        std::uint8_t touche;
        std::string nom;
    };
    const Cas cas[] = {{129, "CTRL-A"}, {154, "CTRL-Z"}, {32, "Espace"},
                       {255, std::string(commun::Chaine10(aucuneMajuscules.vue()).texte())},
                       {'q', "q"}, {155, "\x9b"}};
    for (const Cas& c : cas) {
        TobjetVolfig o;
        o.style.motStyle = 0x4500;
        volfig::fixeToucheObjet(o, c.touche);
        EXPECT_EQ(volfig::toucheObjet(o), c.touche);
        EXPECT_EQ(o.style.motStyle >> 8, 0x45);  // the high byte kept
        EXPECT_EQ(volfig::nomToucheObjet(o).texte(), c.nom) << int(c.touche);
    }
}

TEST(StyleVolfig, CodesCouleur) {
    TstyleObjet s;
    s.motStyle = 1;  // colour undefined
    s.objetRouge = 20;
    volfig::fixeCouleurCode(s, 0);
    EXPECT_EQ(s.rouge, 1);
    EXPECT_EQ(s.vert + s.bleu, 0);
    EXPECT_EQ(s.objetRouge, 0);
    EXPECT_EQ(s.motStyle, 0);
    EXPECT_TRUE(volfig::couleurStandard(s));
    EXPECT_EQ(volfig::couleurRGB(s), 1u);

    volfig::fixeCouleurCode(s, 6);
    EXPECT_EQ(volfig::couleurRGB(s), 0xC0C0C0u);
    volfig::fixeCouleurCode(s, 12);
    EXPECT_EQ(volfig::couleurRGB(s), 0x808000u);  // 0, 128, 128
    // A palette code: the plane library's colour, split into its bytes.
    volfig::fixeCouleurCode(s, 105);
    EXPECT_EQ(volfig::couleurRGB(s), commun::couleurDeNumero(105));
    EXPECT_TRUE(volfig::couleurStandard(s));
    // Other codes change nothing but bit 0.
    const TstyleObjet avant = s;
    s.motStyle = 1;
    volfig::fixeCouleurCode(s, 50);
    EXPECT_EQ(volfig::couleurRGB(s), volfig::couleurRGB(avant));
    EXPECT_EQ(s.motStyle, 0);

    volfig::fixeCouleurEtObjets(s, 10, 20, 30, 0, 0, 0);
    EXPECT_FALSE(volfig::couleurStandard(s));
    volfig::fixeCouleurEtObjets(s, 255, 0, 0, 0, 0, 9);
    EXPECT_FALSE(volfig::couleurStandard(s));  // driven
}

TEST(StyleVolfig, CommandesDeStyle) {
    struct Cas {
        int commande;
        std::uint16_t avant;
        std::uint8_t drapeaux;
        std::uint16_t apres;
    };
    const Cas cas[] = {
        {16, 0xFFFF, 0, 0xF1FF},           {17, 0, 0, 0x0400},           {18, 0, 0, 0x0600},
        {19, 0, 0, 0x0A00},                {20, 0, 0, 0x0C00},           {21, 0, 0, 0x0E00},
        {23, 0x0300, 1, 0x0800},           {23, 0x0300, 0, 0},           {24, 0x0100, 1, 0x0A00},
        {25, 0x0B00, 1, 0},                {25, 0x0200, 0, 0x0100},      {26, 0x0900, 1, 0x0200},
        {26, 0, 0, 0x0300},                {27, 0x0B30, 0, 0x0800},      {28, 0x0B30, 0, 0},
        {29, 0, 0, 0x0810},                {30, 0, 0, 0x0820},           {31, 0, 0, 0x0A00},
        {32, 0, 0, 0x0200},                {33, 0, 0, 0x0A10},           {34, 0, 0, 0x0A20},
        {35, 0x2800, 0, 0x0400},           {36, 0x2C00, 0, 0},           {37, 0x0400, 0, 0x2000},
        {37, 0x0C00, 0, 0x2C00},           {38, 0, 0, 0x0C00},
        {39, 0x00F0, 0, 0x0080},           {40, 0x0080, 0, 0x0090},      {41, 0x0080, 0, 0x00C0},
        {42, 0x0080, 0, 0x00D0},           {44, 0x0080, 0, 0x00B0},
        {43, 0x00F0, 0, 0x0020},           // bit 7 cleared as well
        {45, 0, 0, 0x4000},                {46, 0xFFFF, 0, 0xBFFF},
        {47, 0x1234, 0, 0x1234},           {-1, 0x1234, 0, 0x1234},
    };
    for (const Cas& c : cas) {
        TstyleObjet s;
        s.motStyle = c.avant;
        s.octetDrapeaux = c.drapeaux;
        volfig::appliqueCommandeStyle(s, c.commande);
        EXPECT_EQ(s.motStyle, c.apres) << "command " << c.commande << " on " << std::hex << c.avant;
    }
    TstyleObjet s;
    volfig::appliqueCommandeStyle(s, 4);
    EXPECT_EQ(volfig::couleurRGB(s), 0x0000FFu);
    // Each line style command gives back the command that reads it.
    for (int commande : {39, 40, 41, 42, 43, 44}) {
        volfig::appliqueCommandeStyle(s, commande);
        EXPECT_EQ(volfig::commandeDuStyleTrait(s), commande);
        EXPECT_EQ(volfig::styleTraitDefini(s), commande != 39);
        EXPECT_EQ(volfig::styleTraitSpecial(s), commande != 39 && commande != 40);
    }
}

// Command 22 steps the point's name through its eight places and comes back.
TEST(StyleVolfig, PlacementDuNomCycle) {
    TstyleObjet s;
    s.motStyle = 0x8000 | (1u << 6);  // {6}, with a bit outside the field
    std::vector<std::uint16_t> vues;
    for (int i = 0; i < 8; ++i) {
        volfig::appliqueCommandeStyle(s, 22);
        vues.push_back(s.motStyle & 0xF0);
        EXPECT_EQ(s.motStyle & 0xFF0F, 0x8000);
    }
    EXPECT_EQ(vues, (std::vector<std::uint16_t>{0x50, 0x10, 0x90, 0x80, 0xA0, 0x20, 0x60, 0x40}));
    // No place yet: the first is {6}.
    TstyleObjet sansPlace;
    volfig::appliqueCommandeStyle(sansPlace, 22);
    EXPECT_EQ(sansPlace.motStyle, 0x40);
}

TEST(StyleVolfig, EpaisseurEtForme) {
    struct Cas {
        std::uint16_t mot;
        std::uint8_t drapeaux;
        int epaisseur;
        bool epaisSimple;
    };
    const Cas cas[] = {{0, 0, 1, false},        {0x0200, 0, 2, false}, {0x0300, 0, 2, true},
                       {0x0300, 1, 1, false},   {0x0200, 1, 2, false}, {0x0100, 1, 1, false}};
    for (const Cas& c : cas) {
        TstyleObjet s;
        s.motStyle = c.mot;
        s.octetDrapeaux = c.drapeaux;
        EXPECT_EQ(volfig::epaisseurDuTrait(s), c.epaisseur) << std::hex << c.mot << " " << int(c.drapeaux);
        EXPECT_EQ(volfig::traitEpaisSimple(s), c.epaisSimple) << std::hex << c.mot;
    }
    TstyleObjet s;
    s.motStyle = 0x0600;
    EXPECT_EQ(volfig::champPointStyle(s), 3);
    EXPECT_TRUE(volfig::champPointStyleTrois(s));
}

// Colours driven by numeric objects: 255.1 still gives 255, 255.2 and an
// undefined driver mark the colour undefined, and it comes back after.
TEST(StyleVolfig, CouleurPiloteeParDesObjets) {
    auto f = tests::figureVideVolfig();
    const auto r = tests::ajoute(*f, commun::TgenreObjet::reel, 44, "r", {255.1});
    const auto v = tests::ajoute(*f, commun::TgenreObjet::reel, 44, "v", {2.5});
    const auto b = tests::ajoute(*f, commun::TgenreObjet::reel, 44, "b", {-0.1});
    const auto p = tests::ajoutePoint(*f, "P", 0, 0, 0);
    volfig::fixeCouleurEtObjets(f->objets[p].style, 9, 9, 9, r, v, b);
    volfig::calculeCouleurVariable(*f, p);
    const TstyleObjet& s = f->objets[p].style;
    EXPECT_EQ(s.motStyle & 1, 0);
    EXPECT_EQ(s.rouge, 255);
    EXPECT_EQ(s.vert, 2);  // halves to even
    EXPECT_EQ(s.bleu, 0);

    f->valeurs[f->objets[r].debutValeurs] = 255.2;
    volfig::calculeCouleurVariable(*f, p);
    EXPECT_EQ(s.motStyle & 1, 1);
    f->valeurs[f->objets[r].debutValeurs] = -0.2;
    volfig::calculeCouleurVariable(*f, p);
    EXPECT_EQ(s.motStyle & 1, 1);
    f->valeurs[f->objets[r].debutValeurs] = 100;
    f->objets[v].indefini = 1;
    volfig::calculeCouleurVariable(*f, p);
    EXPECT_EQ(s.motStyle & 1, 1);
    EXPECT_EQ(s.rouge, 100);  // components before the failing one are taken
    f->objets[v].indefini = 0;
    volfig::calculeCouleurVariable(*f, p);
    EXPECT_EQ(s.motStyle & 1, 0);
    // A driver number past the object count counts as undefined.
    f->objets[p].style.objetBleu = 250;
    volfig::calculeCouleurVariable(*f, p);
    EXPECT_EQ(s.motStyle & 1, 1);
}

// Without driving objects the stored colour stays and bit 0 is cleared; an
// object made by a prototype whose result has a driven colour keeps what
// the prototype computed, bit 0 included.
TEST(StyleVolfig, CouleurSansPiloteOuDeParUnPrototype) {
    auto f = tests::figureVideVolfig();
    const auto p = tests::ajoutePoint(*f, "P", 0, 0, 0);
    TstyleObjet& s = f->objets[p].style;
    s.rouge = 12;
    s.motStyle |= 1;
    volfig::calculeCouleurVariable(*f, p);
    EXPECT_EQ(s.motStyle & 1, 0);
    EXPECT_EQ(s.rouge, 12);

    const auto r = tests::ajoute(*f, commun::TgenreObjet::reel, 44, "r", {100});
    s.objetRouge = r;
    s.motStyle |= 1;
    volfig::creeTablePrototypes(*f);
    f->tablePrototypes->places[1] = std::make_unique<volfig::TprototypeFigure>();
    f->tablePrototypes->places[1]->couleurResultatPilotee = 1;
    f->objets[p].prototype = 1;
    volfig::calculeCouleurVariable(*f, p);
    EXPECT_EQ(s.motStyle & 1, 1);
    EXPECT_EQ(s.rouge, 12);
    f->tablePrototypes->places[1]->couleurResultatPilotee = 0;
    volfig::calculeCouleurVariable(*f, p);
    EXPECT_EQ(s.motStyle & 1, 0);
    EXPECT_EQ(s.rouge, 100);
    volfig::liberePrototypes(*f);
}

}  // namespace
