// Reading objects: values and parents, vectors and planes from objects, the
// three written forms of a name and the searches by name (against the
// searches that make every name, on random figures), dependencies.
#include "volfig/modele/VXvaleursObjets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "test/volfig/modele/FigureVolfigEssai.h"

namespace {

using commun::TgenreObjet;
using volfig::Tvecteur;

// A, B, C; the line (AB), the half-line [AB), the segment [AB] named after
// their points, the line (BA) made from B and A, a vector u, and two reals
// both named "r".
struct FigureNommee : ::testing::Test {
    std::unique_ptr<volfig::TfigureVolfig> f = tests::figureVideVolfig();
    std::uint8_t A = tests::ajoutePoint(*f, "A", 1, 0, 0);
    std::uint8_t B = tests::ajoutePoint(*f, "B", 0, 2, 0);
    std::uint8_t C = tests::ajoutePoint(*f, "C", 0, 0, 3);
    std::uint8_t droiteAB = tests::ajoute(*f, TgenreObjet::droite, 30, "", {1, 0, 0, -1, 2, 0}, {A, B});
    std::uint8_t demiDroiteAB = tests::ajoute(*f, TgenreObjet::demiDroite, 33, "", {1, 0, 0, -1, 2, 0}, {A, B});
    std::uint8_t segmentAB = tests::ajoute(*f, TgenreObjet::segment, 34, "", {1, 0, 0, 0, 2, 0}, {A, B});
    std::uint8_t u = tests::ajoute(*f, TgenreObjet::vecteur, 80, "u", {0, 0, 2});
    std::uint8_t r1 = tests::ajoute(*f, TgenreObjet::reel, 44, "r", {1});
    std::uint8_t r2 = tests::ajoute(*f, TgenreObjet::reel, 44, "r", {2});
};

TEST_F(FigureNommee, ValeursEtParents) {
    EXPECT_EQ(volfig::valeur2(*f, B), 2);
    EXPECT_EQ(volfig::valeur6(*f, segmentAB), 0);
    EXPECT_EQ(volfig::valeur5(*f, segmentAB), 2);
    EXPECT_EQ(volfig::parent1(*f, segmentAB), A);
    EXPECT_EQ(volfig::parent2(*f, segmentAB), B);
    // The unit of length an object uses.
    f->objets[u].uniteLongueur = r2;
    EXPECT_EQ(volfig::valeurUnite(*f, u), 2);
}

TEST_F(FigureNommee, VecteursEntreObjets) {
    struct Cas {
        const char* quoi;
        std::uint8_t a, b;
        Tvecteur attendu;
    };
    const Cas cas[] = {
        {"A to B", A, B, {-1, 2, 0}},       {"segment", segmentAB, 0, {-1, 2, 0}},
        {"line", droiteAB, 0, {-1, 2, 0}},  {"half-line", demiDroiteAB, 0, {-1, 2, 0}},
        {"vector", u, 0, {0, 0, 2}},        {"axis oz (built-in)", 10, 0, {0, 0, 1}},
    };
    for (const Cas& c : cas) {
        Tvecteur v{9, 9, 9};
        volfig::vecteurEntreObjets(*f, c.a, c.b, v);
        EXPECT_EQ(v.x, c.attendu.x) << c.quoi;
        EXPECT_EQ(v.y, c.attendu.y) << c.quoi;
        EXPECT_EQ(v.z, c.attendu.z) << c.quoi;
    }
    Tvecteur inchange{9, 9, 9};
    volfig::vecteurEntreObjets(*f, r1, 0, inchange);  // a real has no vector
    EXPECT_EQ(inchange.x + inchange.y + inchange.z, 27);
    EXPECT_DOUBLE_EQ(volfig::distanceObjets(*f, A, C), std::sqrt(10.0));

    Tvecteur p, q;
    volfig::coordonneesDeuxObjets(*f, segmentAB, 0, p, q);
    EXPECT_EQ(q.y, 2);

    std::uint8_t indefini = 0;
    Tvecteur v;
    volfig::vecteurUnitaire(*f, A, A, v, indefini);
    EXPECT_EQ(indefini, 1);
    indefini = 0;
    volfig::vecteurUnitaire(*f, u, 0, v, indefini);
    EXPECT_EQ(indefini, 0);
    EXPECT_EQ(v.z, 1);
}

// A user line of construction 242 reads its direction from values 7..9 only
// while it is in the alternate-direction set; a user axis (71) always does.
TEST_F(FigureNommee, DirectionAlternee) {
    const auto d = tests::ajoute(*f, TgenreObjet::droite, 242, "d", {0, 0, 0, 1, 0, 0, 0, 1, 0});
    const auto axe = tests::ajoute(*f, TgenreObjet::droite, 71, "a", {0, 0, 0, 1, 0, 0, 0, 0, 1, 1, -7, 7});
    Tvecteur v;
    volfig::vecteurEntreObjets(*f, d, 0, v);
    EXPECT_EQ(v.x, 1);
    f->directionsAlternees.set(d);
    volfig::vecteurEntreObjets(*f, d, 0, v);
    EXPECT_EQ(v.y, 1);
    volfig::vecteurEntreObjets(*f, axe, 0, v);
    EXPECT_EQ(v.z, 1);
}

TEST_F(FigureNommee, EquationDuPlan) {
    volfig::Tplan p;
    std::uint8_t indefini = 0;
    volfig::equationDuPlan(*f, A, B, C, p, indefini);
    ASSERT_EQ(indefini, 0);
    // x/1 + y/2 + z/3 = 1, normalised.
    for (std::uint8_t point : {A, B, C})
        EXPECT_NEAR(p.a * volfig::valeur1(*f, point) + p.b * volfig::valeur2(*f, point) +
                        p.c * volfig::valeur3(*f, point) + p.d,
                    0, 1e-12);
    EXPECT_NEAR(p.a * p.a + p.b * p.b + p.c * p.c, 1, 1e-12);

    // Collinear points: no plane.
    const auto D = tests::ajoutePoint(*f, "D", 2, -2, 0);  // on (AB)
    indefini = 0;
    volfig::equationDuPlan(*f, A, B, D, p, indefini);
    EXPECT_EQ(indefini, 1);
    indefini = 0;
    volfig::equationDuPlan(*f, A, A, C, p, indefini);
    EXPECT_EQ(indefini, 1);
    // A plane object gives its own equation.
    indefini = 0;
    volfig::equationDuPlan(*f, 12, 0, 0, p, indefini);
    EXPECT_EQ(p.a, 1);
    EXPECT_EQ(indefini, 0);
}

TEST_F(FigureNommee, FormesEcritesDuNom) {
    struct Cas {
        std::uint8_t n;
        const char* nom;
        const char* ecrit;
        const char* crochets;
    };
    const Cas cas[] = {
        {droiteAB, "AB", "AB", "(AB)"}, {demiDroiteAB, "AB", "AB", "[AB)"}, {segmentAB, "AB", "AB", "[AB]"},
        {u, "u", "vec(u)", "vec(u)"},   {A, "A", "A", "A"},                 {0, "", "", ""},
        {255, "", "", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(volfig::nomObjet(*f, c.n).texte(), c.nom) << int(c.n);
        EXPECT_EQ(volfig::nomEcritObjet(*f, c.n).texte(), c.ecrit) << int(c.n);
        EXPECT_EQ(volfig::nomAvecCrochets(*f, c.n).texte(), c.crochets) << int(c.n);
    }
    EXPECT_EQ(volfig::nomInverse(*f, droiteAB).texte(), "BA");

    const auto deuxMots = tests::ajoutePoint(*f, "P Nord", 0, 0, 0);
    EXPECT_EQ(volfig::nomObjet(*f, deuxMots).texte(), "P");
    EXPECT_EQ(volfig::secondMotNomObjet(*f, deuxMots).texte(), "Nord");
    const auto blancAuBout = tests::ajoutePoint(*f, "Q ", 0, 0, 0);
    EXPECT_EQ(volfig::secondMotNomObjet(*f, blancAuBout).texte(), "");
    const auto reel = tests::ajoute(*f, TgenreObjet::reel, 44, "x y", {0});
    EXPECT_EQ(volfig::secondMotNomObjet(*f, reel).texte(), "");  // points and displays only
}

TEST_F(FigureNommee, RechercheParCrochets) {
    const auto droiteBA = tests::ajoute(*f, TgenreObjet::droite, 30, "", {0, 2, 0, 1, -2, 0}, {B, A});
    struct Cas {
        const char* texte;
        std::uint8_t attendu;
    };
    const Cas cas[] = {
        {"(AB)", droiteAB},  // the first match from 1 up
        {"(BA)", droiteAB},  // either order for a line
        {"[AB)", demiDroiteAB},
        {"(BA]", demiDroiteAB},  // the half-line from A written from its other end
        {"[BA)", 0},
        {"(AB]", 0},
        {"[AB]", segmentAB},
        {"[BA]", segmentAB},
        {"(A)", 0},
        {"()", 0},
        {"AB", 0},
        {"(AB", 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(volfig::chercheObjetParCrochets(*f, c.texte), c.attendu) << c.texte;
    EXPECT_EQ(volfig::chercheObjetParNomEcrit(*f, "(AB)"), droiteAB);
    EXPECT_EQ(volfig::nomObjet(*f, droiteBA).texte(), "BA");
}

TEST_F(FigureNommee, RechercheParNomEcrit) {
    // The higher number wins among equal names.
    EXPECT_EQ(volfig::chercheObjetParNomEcrit(*f, "r"), r2);
    EXPECT_EQ(volfig::chercheObjetParNom(*f, "r", TgenreObjet::reel), r1);  // the lowest of the kind
    EXPECT_EQ(volfig::chercheObjetParNom(*f, "r", TgenreObjet::point), 0);
    // A vector by its written name only.
    EXPECT_EQ(volfig::chercheObjetParNomEcrit(*f, "vec(u)"), u);
    EXPECT_EQ(volfig::chercheObjetParNomEcrit(*f, "u"), 0);
    // An object with a name of its own wins over a line named after its points.
    const auto nommeAB = tests::ajoutePoint(*f, "AB", 5, 5, 5);
    const auto segmentAB2 = tests::ajoute(*f, TgenreObjet::segment, 34, "", {1, 0, 0, 0, 2, 0}, {A, B});
    EXPECT_EQ(volfig::chercheObjetParNomEcrit(*f, "AB"), nommeAB);
    EXPECT_GT(segmentAB2, nommeAB);
    // Built-ins, case counting.
    EXPECT_EQ(volfig::chercheObjetParNomEcrit(*f, "vec(i)"), 4);
    EXPECT_EQ(volfig::chercheObjetParNomEcrit(*f, "oxy"), 11);
    EXPECT_EQ(volfig::chercheObjetParNomEcrit(*f, "OXY"), 0);
    // Texts are compared on their first 10 characters.
    const auto long10 = tests::ajoute(*f, TgenreObjet::reel, 44, "abcdefghij", {0});
    EXPECT_EQ(volfig::chercheObjetParNomEcrit(*f, "abcdefghijKLM"), long10);
    EXPECT_EQ(volfig::chercheObjetParNom(*f, "abcdefghijK", TgenreObjet::reel), long10);
}

TEST_F(FigureNommee, Dependances) {
    // A free object: nothing.
    EXPECT_TRUE(volfig::listeDependances(*f, A).empty());
    EXPECT_TRUE(volfig::ensembleDependances(*f, A).none());
    // Parents, the unit and the objects a compiled formula reads (its head:
    // kind, 2 objects, no variable, objects C and r1, then one instruction).
    f->objets[segmentAB].uniteLongueur = 2;
    std::uint16_t entree = 0, debut = 0;
    ASSERT_EQ(volfig::reserveCodes(*f, 1, entree), 0);
    const std::uint8_t programme[] = {8, 2, 0, C, r1, 31, 100, 50, 60};
    ASSERT_EQ(volfig::reserveInstructions(*f, sizeof programme, debut), 0);
    std::copy(std::begin(programme), std::end(programme), f->instructions.begin() + debut);
    f->codes[entree].debutInstructions = debut;
    f->codes[entree].nombreInstructions = sizeof programme;
    f->objets[r2].debutCodes = entree;
    f->objets[r2].nombreCodes = 1;
    f->objets[r2].uniteLongueur = 2;
    EXPECT_EQ(volfig::listeDependances(*f, r2), (std::vector<std::uint8_t>{2, C, r1}));
    EXPECT_EQ(volfig::listeDependances(*f, segmentAB), (std::vector<std::uint8_t>{2, A, B}));
    EXPECT_TRUE(volfig::testeDependances(*f, A));
    EXPECT_TRUE(volfig::testeDependances(*f, segmentAB));
}

// The searches as they were when every name was made before it was
// compared: the answers the searches that compare names in place must give.
namespace reference {

using volfig::TfigureVolfig;

bool parSesPoints(const TfigureVolfig& f, std::uint8_t a) {
    const auto c = f.objets[a].construction;
    return c == 30 || c == 33 || c == 34;
}

std::uint8_t parNom(const TfigureVolfig& f, std::string_view texte, TgenreObjet genre) {
    texte = texte.substr(0, 10);
    for (int n = 1; n <= f.nombreObjets; ++n) {
        const auto a = static_cast<std::uint8_t>(n);
        if (f.objets[a].genre == genre && volfig::nomObjet(f, a).vue() == texte) return a;
    }
    return 0;
}

std::uint8_t parCrochets(const TfigureVolfig& f, std::string_view texte) {
    texte = texte.substr(0, 10);
    if (texte.size() < 3) return 0;
    const char ouvre = texte.front(), ferme = texte.back();
    if ((ouvre != '(' && ouvre != '[') || (ferme != ')' && ferme != ']')) return 0;
    const std::string_view dedans = texte.substr(1, texte.size() - 2);
    int c = 0;
    bool direct = true, inverse = true;
    if (ouvre == '(' && ferme == ')') c = 30;
    else if (ouvre == '[' && ferme == ']') c = 34;
    else if (ouvre == '[') c = 33, inverse = false;
    else c = 33, direct = false;
    for (int n = 1; n <= f.nombreObjets; ++n) {
        const auto a = static_cast<std::uint8_t>(n);
        if (f.objets[a].construction != c) continue;
        if ((direct && volfig::nomObjet(f, a).vue() == dedans) || (inverse && volfig::nomInverse(f, a).vue() == dedans))
            return a;
    }
    return 0;
}

std::uint8_t parNomEcrit(const TfigureVolfig& f, std::string_view texte) {
    texte = texte.substr(0, 10);
    if (!texte.empty() && (texte.front() == '(' || texte.front() == '[')) return parCrochets(f, texte);
    for (const bool points : {false, true})
        for (int n = f.nombreObjets; n >= 1; --n) {
            const auto a = static_cast<std::uint8_t>(n);
            if (parSesPoints(f, a) == points && volfig::nomEcritObjet(f, a).vue() == texte) return a;
        }
    return 0;
}

}  // namespace reference

// Property: the searches by name and the in-place comparisons answer as
// the ones that make every name, on random figures: points with names of
// one or two words, primes, namesakes, vectors, names of 10 bytes and more
// (longer than the 80 a name is cut to, once its slice is lengthened), objects without a name, lines, rays
// and segments named by their points (some through another of them), and
// renames and changes of construction on the way; the texts asked are
// names, joined names, bracketed and vector forms, cut and lengthened
// names and random bytes.
TEST(RechercheParNom, CommeEnFabriquantChaqueNom) {
    std::mt19937 hasard(1871);
    const auto tire = [&hasard](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(hasard); };
    const std::string lettres = "ABab'1 ";
    const auto nomAuHasard = [&] {
        switch (tire(8)) {
            case 0: return std::string();
            case 1: return std::string("abcdefghij").substr(0, 9 + tire(3)) + "k";
            case 2: return std::string(80, 'L');  // the longest a name is made
            default: {
                std::string n(1, "ABCab"[tire(5)]);
                for (std::size_t k = tire(4); k > 0; --k) n += lettres[tire(lettres.size())];
                return n;
            }
        }
    };
    int trouves = 0, questions = 0;
    for (int figure = 0; figure < 60; ++figure) {
        auto f = tests::figureVideVolfig();
        const int premier = f->nombreObjets + 1;
        for (int k = 0, n = 3 + static_cast<int>(tire(40)); k < n; ++k) {
            const std::string nom = nomAuHasard();
            const auto objets = static_cast<std::uint8_t>(f->nombreObjets);
            const auto parent = [&] { return static_cast<std::uint8_t>(tire(objets + 2u)); };  // 0 and itself too
            switch (tire(6)) {
                case 0: tests::ajoute(*f, TgenreObjet::vecteur, 80, nom, {0, 0, 1}); break;
                case 1: tests::ajoute(*f, TgenreObjet::reel, 44, nom, {1}); break;
                case 2: {
                    const TgenreObjet genres[] = {TgenreObjet::droite, TgenreObjet::demiDroite, TgenreObjet::segment};
                    const int constructions[] = {30, 33, 34};
                    const std::size_t i = tire(3);
                    tests::ajoute(*f, genres[i], static_cast<volfig::TnumeroConstruction>(constructions[i]),
                                  tire(4) == 0 ? nom : "", {0, 0, 0, 1, 1, 1}, {parent(), parent()});
                    break;
                }
                default: tests::ajoute(*f, TgenreObjet::point, 1, nom, {0, 0, 0}); break;
            }
        }
        // Renames in place, names running past the names text, a kind of
        // construction changed.
        for (int k = 0; k < 4 && !f->texteNoms.empty(); ++k) {
            volfig::TobjetVolfig& o = f->objets[premier + tire(static_cast<std::size_t>(f->nombreObjets - premier + 1))];
            switch (tire(3)) {
                case 0: f->texteNoms[tire(f->texteNoms.size())] = lettres[tire(lettres.size())]; break;
                case 1: o.longueurNom = static_cast<std::uint8_t>(o.longueurNom + tire(200)); break;
                default: o.construction = o.construction == 44 ? 30 : 44; break;
            }
        }
        std::vector<std::string> textes = {"", " ", "vec(", "vec()", "()", "[]", "(AB", std::string(80, 'L'),
                                           std::string(90, 'L'), "vec(" + std::string(75, 'L') + ")"};
        for (int k = 0; k < 40; ++k) {
            const auto a = static_cast<std::uint8_t>(1 + tire(f->nombreObjets));
            const auto b = static_cast<std::uint8_t>(1 + tire(f->nombreObjets));
            std::string t = volfig::nomObjet(*f, a).texte();
            switch (tire(7)) {
                case 0: t += volfig::nomObjet(*f, b).texte(); break;
                case 1: t = "vec(" + t + ")"; break;
                case 2: t = std::string(1, "(["[tire(2)]) + t + volfig::nomObjet(*f, b).texte() + ")]"[tire(2)]; break;
                case 3: t = t.substr(0, tire(t.size() + 1)); break;
                case 4: t += lettres[tire(lettres.size())]; break;
                case 5: t = nomAuHasard(); break;
                default: break;
            }
            textes.push_back(t);
        }
        for (const std::string& t : textes) {
            SCOPED_TRACE("figure " + std::to_string(figure) + ", text \"" + t + "\"");
            ++questions;
            const std::uint8_t attendu = reference::parNomEcrit(*f, t);
            trouves += attendu != 0;
            ASSERT_EQ(volfig::chercheObjetParNomEcrit(*f, t), attendu);
            ASSERT_EQ(volfig::chercheObjetParCrochets(*f, t), reference::parCrochets(*f, t));
            for (const TgenreObjet g : {TgenreObjet::point, TgenreObjet::vecteur, TgenreObjet::reel, TgenreObjet::droite})
                ASSERT_EQ(volfig::chercheObjetParNom(*f, t, g), reference::parNom(*f, t, g));
            for (int n = 0; n <= f->nombreObjets + 1; ++n) {
                const auto a = static_cast<std::uint8_t>(n);
                const std::string nom = volfig::nomObjet(*f, a).texte();
                ASSERT_EQ(volfig::nomObjetEst(*f, a, t), nom == t) << n;
                ASSERT_EQ(volfig::nomEcritEst(*f, a, t), volfig::nomEcritObjet(*f, a).vue() == t) << n;
                ASSERT_EQ(volfig::nomObjetMemeNom(*f, a, t), nom.substr(0, 10) == t.substr(0, 10)) << n;
            }
        }
    }
    // Found and not found both met often.
    EXPECT_GT(trouves, questions / 4);
    EXPECT_LT(trouves, questions - questions / 8);
}

}  // namespace
