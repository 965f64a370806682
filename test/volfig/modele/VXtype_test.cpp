// The space figure record: the empty figure's built-ins and counters, the
// value runs they share, the kind names, and the pools' capacities, each
// refusal leaving the figure as it was.
#include "volfig/modele/VXtype.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using commun::TgenreObjet;
using volfig::TfigureVolfig;

// The value counts add up by sharing: Rxyz takes 12, time 1, the three axes 12 each and the three
// planes 13 each, 12 + 1 + 36 + 39 = 88. Uxyz, i, j, k and o add nothing, since their runs lie
// inside that of Rxyz.
TEST(FigureVolfig, FigureVideTreizeObjetsQuatreVingtHuitValeurs) {
    auto f = tests::figureVideVolfig();
    EXPECT_EQ(f->nombreObjets, 13);
    EXPECT_EQ(f->valeursUtilisees, 88);
    EXPECT_EQ(f->cellulesUtilisees + f->parentsUtilises + f->codesUtilises + f->constantesUtilisees +
                  f->instructionsUtilisees,
              0);
    EXPECT_EQ(f->texteNoms, "RxyzUxyztimeijkoxoyozoxyoyzozx");
    // The empty figure already holds a repere, Rxyz, and a unit, Uxyz, so these two answers show
    // that the built-in ones do not count.
    EXPECT_TRUE(volfig::sansObjetCategorie7(*f));
    EXPECT_TRUE(volfig::tousObjets10Valides(*f));

    struct Ligne {
        std::uint8_t n;
        const char* nom;
        TgenreObjet genre;
        int construction, debut, nombre;
        bool protege;
    };
    // Runs start at 1, not 0. Rxyz covers 1 to 12: o reads 1 to 3, i 4 to 6, j 7 to 9, k 10 to 12,
    // and Uxyz only 4. From time on the runs follow each other, the last being 76 to 88. Changing
    // a start or a length shifts every run after it.
    const Ligne table[] = {
        {1, "Rxyz", TgenreObjet::repere, 55, 1, 12, true},       {2, "Uxyz", TgenreObjet::uniteLongueur, 56, 4, 1, true},
        {3, "time", TgenreObjet::reel, 74, 13, 1, true},         {4, "i", TgenreObjet::vecteur, 57, 4, 3, true},
        {5, "j", TgenreObjet::vecteur, 57, 7, 3, true},          {6, "k", TgenreObjet::vecteur, 57, 10, 3, true},
        {7, "o", TgenreObjet::point, 133, 1, 3, false},          {8, "ox", TgenreObjet::droite, 71, 14, 12, false},
        {9, "oy", TgenreObjet::droite, 71, 26, 12, false},       {10, "oz", TgenreObjet::droite, 71, 38, 12, false},
        {11, "oxy", TgenreObjet::plan, 166, 50, 13, true},       {12, "oyz", TgenreObjet::plan, 166, 63, 13, true},
        {13, "ozx", TgenreObjet::plan, 166, 76, 13, true},
    };
    for (const Ligne& l : table) {
        const volfig::TobjetVolfig& o = f->objets[l.n];
        EXPECT_EQ(volfig::nomObjet(*f, l.n).texte(), l.nom);
        EXPECT_EQ(o.genre, l.genre) << l.nom;
        EXPECT_EQ(o.construction, l.construction) << l.nom;
        EXPECT_EQ(o.debutValeurs, l.debut) << l.nom;
        EXPECT_EQ(o.nombreValeurs, l.nombre) << l.nom;
        EXPECT_EQ(volfig::etatBit1(o), l.protege) << l.nom;
        // o and the axes red; Rxyz alone hidden.
        const bool rouge = l.n >= 7 && l.n <= 10;
        // Comparing the whole test with rouge checks both ways: objects 7 to 10 must be pure red
        // and the other nine must not be.
        EXPECT_EQ(o.style.rouge == 255 && o.style.vert == 0 && o.style.bleu == 0, rouge) << l.nom;
        EXPECT_EQ(volfig::objetVisible(o.style), l.n != 1) << l.nom;
    }
    // The same word that style command 17 makes from zero; the name placement bits, 0xF0, are
    // still clear.
    EXPECT_EQ(f->objets[7].style.motStyle, 0x400);

    // The planes' unit normals and the axes' directions.
    volfig::Tplan p;
    std::uint8_t indefini = 0;
    // Object 11 is oxy, so its unit normal lies along z and shows in c.
    volfig::equationDuPlan(*f, 11, 0, 0, p, indefini);
    EXPECT_EQ(p.c, 1);
    volfig::Tvecteur v;
    // Object 9 is oy, hence a direction whose y is 1.
    volfig::vecteurEntreObjets(*f, 9, 0, v);
    EXPECT_EQ(v.y, 1);
    EXPECT_EQ(indefini, 0);
}

TEST(FigureVolfig, UxyzEtIPartagentUneValeur) {
    auto f = tests::figureVideVolfig();
    // The x of Rxyz's first axis.
    f->valeurs[f->objets[1].debutValeurs + 3] = 2.5;
    // Rxyz starts at 1, so the write went to value 4, which is the run of Uxyz, the first
    // component of i and the fourth value of Rxyz. One write must show through all three.
    EXPECT_EQ(volfig::valeur1(*f, 2), 2.5);
    EXPECT_EQ(volfig::valeur1(*f, 4), 2.5);
    EXPECT_EQ(volfig::valeur4(*f, 1), 2.5);
    // Object 14 does not exist here. The answer is 1.0 although Uxyz now holds 2.5, so a missing
    // unit does not fall back on Uxyz.
    EXPECT_EQ(volfig::valeurUnite(*f, 14), 1.0);  // no unit: 1.0
    // o is Rxyz's origin.
    f->valeurs[1] = -3;
    EXPECT_EQ(volfig::valeur1(*f, 7), -3);
}

// Ownership must not follow a copy: a copied record answers with its own address, not that of its
// source. Only proprietaireExterne, a plain pointer that owns nothing, redirects the answer to
// another figure.
TEST(FigureVolfig, CopieDuRecordSePossedeElleMeme) {
    auto f = tests::figureVideVolfig();
    auto copie = std::make_unique<TfigureVolfig>(*f);
    EXPECT_EQ(&volfig::proprietaire(*copie), copie.get());
    TfigureVolfig interieure;
    interieure.proprietaireExterne = f.get();
    EXPECT_EQ(&volfig::proprietaire(interieure), f.get());
}

TEST(FigureVolfig, NomsDesGenres) {
    EXPECT_EQ(volfig::phraseDeTypeObjet(TgenreObjet::point), 9906);
    EXPECT_EQ(volfig::phraseDeTypeObjet(TgenreObjet::plan), 9913);
    EXPECT_EQ(volfig::phraseDeTypeObjet(TgenreObjet::maillage), 9941);
    EXPECT_EQ(volfig::phraseDeTypeObjet(TgenreObjet::calotteSpherique), 9931);
    for (TgenreObjet sansNom : {TgenreObjet::rectangle, TgenreObjet::polygone, TgenreObjet::relation,
                                TgenreObjet::cadre, TgenreObjet::demiPlan, TgenreObjet::aucun})
        EXPECT_EQ(volfig::phraseDeTypeObjet(sansNom), 0);
}

TEST(FigureVolfig, RequetesSurLesObjetsUtilisateur) {
    auto f = tests::figureVideVolfig();
    const auto u = tests::ajoute(*f, TgenreObjet::uniteLongueur, 45, "u", {2});
    EXPECT_FALSE(volfig::tousObjets10Valides(*f));
    // Mask 4 is bit 2. The unit stays in the figure, but once access to it is forbidden it no
    // longer makes the answer false.
    volfig::fixeBitsEtat(f->objets[u], 4, true);  // access forbidden
    EXPECT_TRUE(volfig::tousObjets10Valides(*f));
    tests::ajoute(*f, TgenreObjet::repere, 60, "R", std::vector<double>(12, 0.0));
    EXPECT_FALSE(volfig::sansObjetCategorie7(*f));
    f->blocAuxiliaire.assign(16, 1);
    volfig::libereBlocAuxiliaire(*f);
    EXPECT_TRUE(f->blocAuxiliaire.empty());
}

// Every pool full in turn: the request is refused with 519 and the figure
// is byte for byte what it was.
TEST(FigureVolfig, PoolPleinRefuseSansChanger) {
    auto f = tests::figureVideVolfig();
    const auto figeeAvant = [&] { return std::make_unique<TfigureVolfig>(*f); };
    // The fields are compared one by one, so a field newly filled by ajouteObjet has to be added
    // here for a refusal that alters it to be noticed.
    auto pareil = [](const TfigureVolfig& a, const TfigureVolfig& b) {
        return a.nombreObjets == b.nombreObjets && a.valeursUtilisees == b.valeursUtilisees &&
               a.parentsUtilises == b.parentsUtilises && a.cellulesUtilisees == b.cellulesUtilisees &&
               a.texteNoms == b.texteNoms && a.valeurs == b.valeurs && a.parents == b.parents &&
               std::memcmp(&a.objets, &b.objets, sizeof a.objets) == 0;
    };
    // Values: 2000 - 88 = 1912 left, in runs of 239.
    for (int i = 0; i < 8; ++i) tests::ajoute(*f, TgenreObjet::reel, 44, "", std::vector<double>(239, 1.0));
    EXPECT_EQ(f->valeursUtilisees, 2000);
    struct Cas {
        const char* quoi;
        volfig::TnouvelObjet demande;
    };
    const std::string nomTropLong(81, 'a');
    // Each request breaks one limit only. The last two carry no values because the value pool is
    // already full and would refuse them first; 9001 cells is one more than the pool holds.
    const Cas cas[] = {
        {"a value", {TgenreObjet::reel, 44, "x", {1.0}, {}}},
        {"a name over 80", {TgenreObjet::reel, 44, nomTropLong, {}, {}}},
        {"work cells", {TgenreObjet::reel, 44, "", {}, {}, 9001}},
    };
    for (const Cas& c : cas) {
        auto avant = figeeAvant();
        // Reset for each case, because ajouteObjet tries nothing when it is handed an error
        // already set.
        commun::TnumeroPhrase erreur = 0;
        EXPECT_EQ(volfig::ajouteObjet(*f, c.demande, erreur), 0) << c.quoi;
        EXPECT_EQ(erreur, 519) << c.quoi;
        EXPECT_TRUE(pareil(*f, *avant)) << c.quoi;
    }
    // Parents: 2000 bytes.
    auto g = tests::figureVideVolfig();
    // The built-ins use no parent bytes, so 8 runs of 250 fill the 2000 exactly. The request that
    // follows has no values, leaving its single parent byte as the only thing without room.
    for (int i = 0; i < 8; ++i) tests::ajoute(*g, TgenreObjet::reel, 44, "", {}, std::vector<std::uint8_t>(250, 1));
    commun::TnumeroPhrase erreur = 0;
    auto avant = std::make_unique<TfigureVolfig>(*g);
    EXPECT_EQ(volfig::ajouteObjet(*g, {TgenreObjet::reel, 44, "p", {}, {1}}, erreur), 0);
    // erreur is not cleared after this: its 519 is the stopping error given to the last request,
    // which goes to a fresh figure with plenty of room.
    EXPECT_EQ(erreur, 519);
    EXPECT_TRUE(pareil(*g, *avant));
    // A stopping error already there: nothing is tried.
    EXPECT_EQ(volfig::ajouteObjet(*tests::figureVideVolfig(), {TgenreObjet::reel, 44, "p", {1.0}, {}}, erreur), 0);
}

TEST(FigureVolfig, DeuxCentCinquanteCinqObjetsAuPlus) {
    auto f = tests::figureVideVolfig();
    // Neither names nor values are given, so the object count is the only limit reached. Numbers
    // run from 14 to 255, the largest a byte holds, and 0 is left to mean refused.
    for (int n = 14; n <= 255; ++n) ASSERT_EQ(tests::ajoute(*f, TgenreObjet::reel, 44, "", {}), n);
    auto avant = std::make_unique<TfigureVolfig>(*f);
    commun::TnumeroPhrase erreur = 0;
    EXPECT_EQ(volfig::ajouteObjet(*f, {TgenreObjet::reel, 44, "z", {1.0}, {}}, erreur), 0);
    EXPECT_EQ(erreur, 519);
    EXPECT_EQ(f->nombreObjets, 255);
    EXPECT_EQ(f->valeursUtilisees, avant->valeursUtilisees);
    EXPECT_EQ(f->texteNoms, avant->texteNoms);
}

// The code store's pools: room given up to the capacity exactly, then 519
// and nothing reserved.
TEST(FigureVolfig, ReservationsDuMagasinDeCodes) {
    using Reserve = commun::TnumeroPhrase (*)(TfigureVolfig&, int, std::uint16_t&);
    // utilises points to the counter of the pool that reserve fills, so the two must be changed
    // together in a row.
    struct Cas {
        const char* pool;
        Reserve reserve;
        int capacite;
        std::uint16_t TfigureVolfig::*utilises;
    };
    const Cas cas[] = {
        {"codes", volfig::reserveCodes, 500, &TfigureVolfig::codesUtilises},
        {"constants", volfig::reserveConstantes, 1000, &TfigureVolfig::constantesUtilisees},
        {"instructions", volfig::reserveInstructions, 4000, &TfigureVolfig::instructionsUtilisees},
        {"work cells", volfig::reserveCellules, 9000, &TfigureVolfig::cellulesUtilisees},
    };
    for (const Cas& c : cas) {
        auto f = tests::figureVideVolfig();
        std::uint16_t debut = 0;
        EXPECT_EQ(c.reserve(*f, c.capacite - 1, debut), 0) << c.pool;
        EXPECT_EQ(debut, 1) << c.pool;
        // With codes: 499 are taken from 1, two more would make 501 and are refused with debut
        // still 1, then a single one fits at 500.
        EXPECT_EQ(c.reserve(*f, 2, debut), 519) << c.pool;
        EXPECT_EQ((*f).*c.utilises, c.capacite - 1) << c.pool;
        EXPECT_EQ(debut, 1) << c.pool;
        EXPECT_EQ(c.reserve(*f, 1, debut), 0) << c.pool;
        EXPECT_EQ(debut, c.capacite) << c.pool;
        // A negative count is refused too, though 500 - 1 would pass a plain capacity check; a
        // reservation cannot give room back.
        EXPECT_EQ(c.reserve(*f, -1, debut), 519) << c.pool;
    }
}

}  // namespace
