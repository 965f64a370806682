// References to objects in space sentences: the object being defined, an
// existing object by name and kind, points written together, lines, rays,
// segments and planes in their written forms, with the error each refusal
// gives and what "#1" quotes.
#include "volfig/langage/VXreferencesObjets.h"

#include <gtest/gtest.h>

#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/FigureNomsEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXnomsObjets.h"
#include "volfig/modele/VXcontexteFormule.h"

namespace {

using Noms = tests::FigureNomsVX;
using G = commun::TgenreObjet;
using volfig::argumentMessage1;

// Takes the kind's name from the phrase catalogue, so the expected messages follow the language in
// use instead of a fixed text.
std::string nomGenre(G genre) {
    commun::Chaine255 t;
    volfig::phraseDeNumero(volfig::phraseDeTypeObjet(genre), t);
    return t.texte();
}

TEST_F(Noms, ObjetADefinir) {
    // The calls only work out a number and create nothing, so this next free number holds for
    // every row that expects a new object.
    const int nouveau = f->nombreObjets + 1;
    struct Cas {
        G genre;
        const char* nom;
        std::uint8_t mode;
        int numero;
        commun::TnumeroPhrase erreur;
    };
    // The number and the error are separate answers: "c" is refused with 522 yet still gives the
    // circle's number, and "F1'" gives the new number along with 625. Only the empty name gives 0.
    const Cas cas[] = {
        {G::point, "F", 1, nouveau, 0},
        {G::point, " F ", 1, nouveau, 0},
        {G::point, "A", 1, A, 0},
        {G::point, "", 1, 0, 523},
        {G::point, "F1'", 1, nouveau, 625},
        {G::point, "c", 1, c, 522},   // a circle c exists
        {G::point, "ox", 1, 8, 522},  // built-in
        {G::reel, "p", 1, p, 0},      // protected: checked from mode 2
        {G::reel, "p", 2, p, 522},
        {G::reel, "q", 1, q, 0},
        {G::reel, "q", 2, q, 522},
        {G::reel, "m", 2, k, 0},
        // The segment [AB] is named by its points: "AB" is a new name.
        {G::reel, "AB", 1, nouveau, 0},
    };
    // This k hides the fixture's k, the number of the object named "m" that the table above has
    // already used. The error restarts at 0 for each row, so a code found afterwards comes from
    // that row's call.
    for (const Cas& k : cas) {
        commun::TnumeroPhrase erreur = 0;
        EXPECT_EQ(volfig::numeroObjetADefinir(*f, k.genre, k.nom, erreur, k.mode), k.numero) << k.nom;
        EXPECT_EQ(erreur, k.erreur) << k.nom << " mode " << int(k.mode);
    }
}

// Refusals leave their quotation in argumentMessage1, which the next refusal overwrites, so it is
// read right after each call.
TEST_F(Noms, RaisonsDuRefusDeDefinir) {
    commun::TnumeroPhrase erreur = 0;
    volfig::numeroObjetADefinir(*f, G::point, "c", erreur, 1);
    EXPECT_EQ(erreur, 522);
    EXPECT_EQ(argumentMessage1.texte(), "c (" + nomGenre(G::cercle) + ")");
    // Reading c where a point is expected quotes it alike.
    erreur = 0;
    volfig::chercheObjetPoint(*f, "c", 1, erreur);
    EXPECT_EQ(erreur, 580);
    EXPECT_EQ(argumentMessage1.texte(), "c (" + nomGenre(G::cercle) + ")");

    commun::Chaine255 protege, interdit;
    volfig::phraseDeNumero(9903, protege);
    volfig::phraseDeNumero(9901, interdit);
    erreur = 0;
    // The two refusals share the code 522 and differ only in the quotation: p is quoted with its
    // kind and phrase 9903, q without its kind and with phrase 9901.
    volfig::numeroObjetADefinir(*f, G::reel, "p", erreur, 2);
    EXPECT_EQ(argumentMessage1.texte(), "p (" + nomGenre(G::reel) + ")\r\n" + protege.texte());
    erreur = 0;
    volfig::numeroObjetADefinir(*f, G::reel, "q", erreur, 2);
    EXPECT_EQ(argumentMessage1.texte(), "q\r\n" + interdit.texte());
    // Protected except against redefinition: accepted.
    volfig::fixeBitsEtat(f->objets[p], 1u << 6, true);
    // The bit is or-ed in so that bit 6, set just before, stays. With both set, mode 2 accepts the
    // p it refused above.
    f->objets[p].etat |= 1u << 1;
    erreur = 0;
    volfig::numeroObjetADefinir(*f, G::reel, "p", erreur, 2);
    EXPECT_EQ(erreur, 0);
}

TEST_F(Noms, RedefinitionDemandeeEnDialogue) {
    tests::InterfaceEnregistreuse ui;
    // The boxes take these answers in order: No makes the first call fail with 518, though it
    // still returns A's number, and Yes lets the second one through.
    ui.reponses = {IDNO, IDYES};
    commun::TnumeroPhrase erreur = 0;
    EXPECT_EQ(volfig::numeroObjetADefinir(*f, G::point, "A", erreur, volfig::modeDialogue), A);
    EXPECT_EQ(erreur, 518);
    erreur = 0;
    volfig::numeroObjetADefinir(*f, G::point, "A", erreur, volfig::modeDialogue);
    EXPECT_EQ(erreur, 0);
    // A new name asks nothing.
    volfig::numeroObjetADefinir(*f, G::point, "F", erreur, volfig::modeDialogue);
    // Three calls but two boxes show that F was accepted without a question. The assertion also
    // protects the indexing below.
    ASSERT_EQ(ui.boites.size(), 2u);
    EXPECT_EQ(ui.boites[0].titre, "");
    EXPECT_NE(ui.boites[0].drapeaux & MB_YESNO, 0u);
}

TEST_F(Noms, ObjetsExistants) {
    struct Cas {
        G genre;
        const char* nom;
        std::uint8_t mode;
        int numero;
        commun::TnumeroPhrase erreur;
    };
    // An undefined object is still found: mode 1 accepts B, while mode 4 returns the same number
    // with 421.
    f->objets[B].indefini = 1;
    const Cas cas[] = {
        {G::point, "A", 1, A, 0},
        {G::point, "Z", 1, f->nombreObjets + 1, 521},
        {G::point, "B", 1, B, 0},
        {G::point, "B", 4, B, 421},
        {G::reel, "q", 1, q, 0},
        {G::reel, "q", 2, q, 584},
        {G::cone, "c", 1, c, 580},
    };
    // An unknown name gives the next free number with 521, and a wrong kind gives the object's own
    // number with 580, so the number alone doesn't tell success from failure.
    for (const Cas& k : cas) {
        commun::TnumeroPhrase erreur = 0;
        EXPECT_EQ(volfig::chercheObjetArgument(*f, k.genre, k.nom, erreur, k.mode), k.numero) << k.nom;
        EXPECT_EQ(erreur, k.erreur) << k.nom << " mode " << int(k.mode);
    }
    commun::TnumeroPhrase erreur = 0;
    // x exists but is refused as a free object with 588, its number being returned all the same;
    // "m" passes.
    EXPECT_EQ(volfig::chercheObjetLibre(*f, "x", 1, erreur), x);
    EXPECT_EQ(erreur, 588);
    erreur = 0;
    EXPECT_EQ(volfig::chercheObjetLibre(*f, "m", 1, erreur), k);
    EXPECT_EQ(erreur, 0);
    erreur = 0;
    volfig::chercheObjetNomVerifie(*f, "zz", 1, erreur);
    EXPECT_EQ(erreur, 521);
    EXPECT_EQ(argumentMessage1.vue(), "zz");
}

// An empty points list means that only the error is compared, the numbers left by that refusal not
// being checked.
struct CasPoints {
    const char* texte;
    std::uint8_t mode;
    std::vector<int> points;  // expected numbers, by name order
    commun::TnumeroPhrase erreur;
};

TEST_F(Noms, PointsEcritsEnsemble) {
    // The mode decides how much is checked: "AE" passes in mode 1 and gives 418 in mode 2, with
    // both numbers filled either way. "AA" is refused already in mode 1. A wrong count of points
    // or a stray sign gives 517, an unknown name 521, and another kind of object, like the circle
    // c, 580.
    const CasPoints deux[] = {
        {"AB", 1, {A, B}, 0},     {" A B ", 1, {A, B}, 0}, {"AA", 1, {A, A}, 525},
        {"AE", 1, {A, E}, 0},     {"AE", 2, {A, E}, 418}, {"ABC", 1, {}, 517},
        {"A", 1, {}, 517},        {"A1B", 1, {}, 521},    {"Ac", 1, {}, 580},
        {"A-B", 1, {}, 517},      {"", 1, {}, 517},
    };
    for (const CasPoints& k : deux) {
        commun::TnumeroPhrase erreur = 0;
        int a = 0, b = 0;
        volfig::deuxPointsNonConfondus(*f, k.texte, k.mode, erreur, a, b);
        EXPECT_EQ(erreur, k.erreur) << k.texte;
        if (!k.points.empty()) {
            EXPECT_EQ((std::vector<int>{a, b}), k.points) << k.texte;
        }
        // A text that doesn't split into two points is quoted whole, blanks and all, even when
        // empty.
        if (k.erreur == 517) {
            EXPECT_EQ(argumentMessage1.vue(), k.texte);
        }
    }
    // Brackets and commas are optional around three points. "ABC" follows the same pattern as "AE"
    // above: accepted in mode 1, refused with 419 in mode 2, its numbers filled.
    const CasPoints trois[] = {
        {"ABD", 1, {A, B, D}, 0}, {"(A,B,D)", 2, {A, B, D}, 0}, {"ABC", 1, {A, B, C}, 0},
        {"ABC", 2, {A, B, C}, 419}, {"ABA", 1, {}, 525},        {"ABDC", 1, {}, 517},
    };
    for (const CasPoints& k : trois) {
        commun::TnumeroPhrase erreur = 0;
        int a = 0, b = 0, c3 = 0;
        volfig::triangleDeTexte(*f, k.texte, k.mode, erreur, a, b, c3);
        EXPECT_EQ(erreur, k.erreur) << k.texte;
        if (!k.points.empty()) {
            EXPECT_EQ((std::vector<int>{a, b, c3}), k.points) << k.texte;
        }
    }
    // The vertex is the middle letter, so "BAD" gives B, A, D. "BAE" fails with 427 in mode 1,
    // where the pair "AE" alone is accepted.
    const CasPoints angles[] = {{"BAD", 1, {B, A, D}, 0}, {"BAA", 1, {}, 535}, {"BAE", 1, {B, A, E}, 427}};
    for (const CasPoints& k : angles) {
        commun::TnumeroPhrase erreur = 0;
        int a = 0, b = 0, c3 = 0;
        volfig::angleDeTexte(*f, k.texte, k.mode, erreur, a, b, c3);
        EXPECT_EQ(erreur, k.erreur) << k.texte;
        if (!k.points.empty()) {
            EXPECT_EQ((std::vector<int>{a, b, c3}), k.points) << k.texte;
        }
    }
}

TEST_F(Noms, DroitesDemiDroitesSegmentsPlans) {
    struct Cas {
        char forme;  // d line, r ray, s segment, p plane
        const char* texte;
        std::uint8_t mode;
        // A form written with points fills one slot per point; a named object fills the first slot
        // and leaves 0 in the others. So "(AB)" gives A, B and "(d)" gives d, 0. An empty list
        // compares the error only.
        std::vector<int> slots;
        commun::TnumeroPhrase erreur;
    };
    // An undefined ray is refused with 421 in mode 1, unlike the undefined point looked up in
    // ObjetsExistants, and its slot is still filled.
    f->objets[r].indefini = 1;
    const Cas cas[] = {
        {'d', "(AB)", 1, {A, B}, 0},      {'d', "AB", 1, {A, B}, 0},    {'d', "d", 1, {d, 0}, 0},
        {'d', "(d)", 1, {d, 0}, 0},       {'d', "ox", 1, {8, 0}, 0},    {'d', "A", 1, {}, 583},
        {'d', "AA", 1, {}, 525},          {'d', "AE", 2, {A, E}, 418},
        {'r', "ox", 1, {8, 0}, 0},        {'r', "oz", 1, {10, 0}, 0},   {'r', "[AB)", 1, {A, B}, 0},
        {'r', "r", 1, {r, 0}, 421},       {'r', "BA", 1, {B, A}, 0},
        {'s', "[AB]", 1, {A, B}, 0},      {'s', "s", 1, {s, 0}, 0},     {'s', "[s]", 1, {s, 0}, 0},
        {'s', "AE", 2, {A, E}, 418},
        {'p', "oxy", 1, {11, 0, 0}, 0},   {'p', "oyx", 1, {11, 0, 0}, 0}, {'p', "(oxy)", 1, {11, 0, 0}, 0},
        {'p', "ozy", 1, {12, 0, 0}, 0},   {'p', "oxz", 1, {13, 0, 0}, 0}, {'p', "P", 1, {P, 0, 0}, 0},
        {'p', "ABD", 1, {A, B, D}, 0},    {'p', "ABC", 2, {A, B, C}, 419}, {'p', "QR", 1, {}, 674},
    };
    for (const Cas& k : cas) {
        commun::TnumeroPhrase erreur = 0;
        // Starting a and b at -1 makes an expected 0 in the second slot prove that the call wrote
        // it.
        int a = -1, b = -1, c3 = 0;
        switch (k.forme) {
            case 'd': volfig::droiteDeTexte(*f, k.texte, k.mode, erreur, a, b); break;
            case 'r': volfig::demiDroiteDeTexte(*f, k.texte, k.mode, erreur, a, b); break;
            case 's': volfig::segmentDeTexte(*f, k.texte, k.mode, erreur, true, a, b); break;
            default: volfig::planDeTexte(*f, k.texte, k.mode, erreur, a, b, c3); break;
        }
        EXPECT_EQ(erreur, k.erreur) << k.forme << " " << k.texte;
        if (k.slots.size() == 2) {
            EXPECT_EQ((std::vector<int>{a, b}), k.slots) << k.texte;
        }
        if (k.slots.size() == 3) {
            EXPECT_EQ((std::vector<int>{a, b, c3}), k.slots) << k.texte;
        }
    }
    commun::TnumeroPhrase erreur = 0;
    int a = 0, b = 0, c3 = 0;
    // Read once more on its own, so that the shared message surely comes from this refusal: the
    // whole text is quoted, not one of its letters.
    volfig::planDeTexte(*f, "QR", 1, erreur, a, b, c3);
    EXPECT_EQ(argumentMessage1.vue(), "QR");
}

// Without the fixture's objects, a single unknown letter gives the same 674 as the two letters
// "QR" do above.
TEST(NomsVide, PlanInconnuLuCommeTroisPoints) {
    auto f = tests::figureVideVolfig();
    commun::TnumeroPhrase erreur = 0;
    int a = 0, b = 0, c = 0;
    volfig::planDeTexte(*f, "Q", 1, erreur, a, b, c);
    EXPECT_EQ(erreur, 674);
}

// The brackets decide between the kinds two points can name: (AD) is a line, [AD] a segment and
// [AD) a ray. A name that matches nothing gives aucun rather than an error.
TEST_F(Noms, GenreParNomEtTouches) {
    EXPECT_EQ(volfig::genreObjetParNom(*f, "c"), G::cercle);
    EXPECT_EQ(volfig::genreObjetParNom(*f, "oxy"), G::plan);
    EXPECT_EQ(volfig::genreObjetParNom(*f, "ABD"), G::plan);
    EXPECT_EQ(volfig::genreObjetParNom(*f, "(AD)"), G::droite);
    EXPECT_EQ(volfig::genreObjetParNom(*f, "[AD]"), G::segment);
    EXPECT_EQ(volfig::genreObjetParNom(*f, "[AD)"), G::demiDroite);
    EXPECT_EQ(volfig::genreObjetParNom(*f, "zz"), G::aucun);

    EXPECT_TRUE(volfig::toucheDejaUtilisee(*f, 'Z', 0));
    // The last argument is an object to leave out of the search: K holds Z itself, so its own key
    // doesn't count against it.
    EXPECT_FALSE(volfig::toucheDejaUtilisee(*f, 'Z', K));
    EXPECT_FALSE(volfig::toucheDejaUtilisee(*f, 'Y', 0));
    // 255 stands for no key: it is reported as unused even while K holds it.
    volfig::fixeToucheObjet(f->objets[K], 255);
    EXPECT_FALSE(volfig::toucheDejaUtilisee(*f, 255, 0));
}

}  // namespace

namespace {

// In a figure of 255 objects a new name is numbered 256, past every byte
// slot: it must not wrap to object 0.
TEST(NomsPlein, NouvelObjetDansUneFigurePleine) {
    auto f = tests::figureVideVolfig();
    // Numbering starts after the built-in objects, and the number in each name keeps the names
    // distinct.
    for (int i = f->nombreObjets + 1; i <= volfig::nombreMaxObjets; ++i)
        tests::ajoute(*f, commun::TgenreObjet::reel, 0, "r" + std::to_string(i), {1});
    ASSERT_EQ(f->nombreObjets, volfig::nombreMaxObjets);
    commun::TnumeroPhrase erreur = 0;
    EXPECT_EQ(volfig::numeroObjetADefinir(*f, commun::TgenreObjet::reel, "z", erreur, 1), 256);
    EXPECT_EQ(erreur, 0);
    // The lookup gives the same 256 as the definition, but here the missing name is an error.
    EXPECT_EQ(volfig::chercheObjetArgument(*f, commun::TgenreObjet::reel, "z", erreur, 1), 256);
    EXPECT_EQ(erreur, 521);
}

}  // namespace
