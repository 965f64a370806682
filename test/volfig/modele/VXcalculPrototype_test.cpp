// Objects and functions made by a prototype, computed through the
// prototype's inner figure. The inner figures are read from their sentences
// and the prototype records filled as the reading of a block fills them:
// given objects, first created object, dummy variables and the sets of a
// function's per-call and constant objects.
#include "volfig/modele/VXcalculPrototype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "test/volfig/langage/LangueEssai.h"
#include "test/volfig/modele/FigureCalculEssai.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXlieux.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using commun::TgenreObjet;
using namespace volfig;
using u8 = std::uint8_t;

bool constructionDonnee(TnumeroConstruction c) { return (c >= 225 && c <= 237) || (c >= 242 && c <= 250); }

class CalculPrototype : public tests::LangueFrancaiseVX {
protected:
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        f = std::make_unique<TfigureVolfig>();
        initialiseFigureVide(*f);
        creeTablePrototypes(*f);
    }
    void TearDown() override {
        libereTablesFigure(*f);  // the prototypes with their inner figures
        LangueFrancaiseVX::TearDown();
    }

    u8 objet(std::string_view nom) { return chercheObjetParNomEcrit(*f, nom); }
    void ligne(std::string_view texte) { ASSERT_EQ(executePhraseFigure(*f, commun::Chaine255(texte), 1), 0) << texte; }
    void fixe(u8 a, double v) { f->valeurs[f->objets[a].debutValeurs] = v; }

    // Slot s gets the prototype whose inner figure the text builds.
    TprototypeFigure& prototype(int s, std::string_view texte) {
        auto p = std::make_unique<TprototypeFigure>();
        p->proprietaireFigure = f.get();
        p->figureInterne = std::make_unique<TfigureVolfig>();
        TfigureVolfig& g = *p->figureInterne;
        initialiseFigureVide(g);
        g.proprietaireExterne = f.get();
        EXPECT_EQ(executeTexteFigure(g, texte, 1), 0) << texte;
        int a = premierObjetUtilisateur;
        for (; a <= g.nombreObjets && constructionDonnee(g.objets[a].construction); ++a) {
            p->genresDonnes[p->nombreDonnes] = static_cast<u8>(g.objets[a].genre);
            p->placesDonnes[p->nombreDonnes++] = g.objets[a].debutValeurs;
        }
        p->premierObjetCree = static_cast<u8>(a);
        for (; a <= g.nombreObjets; ++a)
            if (g.objets[a].construction == 241) p->objetsMuets[p->nombreMuettes++] = static_cast<u8>(a);
        const u8 d = g.nombreObjets;
        p->constructionResultat = g.objets[d].construction;
        p->placeResultat = g.objets[d].debutValeurs;
        if (p->nombreMuettes > 0) fonctionDesMuettes(*p, g);
        p->enDefinition = 0;
        f->tablePrototypes->places[static_cast<std::size_t>(s)] = std::move(p);
        return *prototypeDeNumero(*f, s);
    }

    // What varies with the dummies, what the result needs of it and what
    // it needs that does not vary.
    static void fonctionDesMuettes(TprototypeFigure& p, const TfigureVolfig& g) {
        static constexpr TnumeroConstruction constructions[] = {0, 240, 238, 239};
        p.constructionResultat = constructions[p.nombreMuettes];
        TensembleObjets muettes;
        for (int k = 0; k < p.nombreMuettes; ++k) muettes.set(p.objetsMuets[static_cast<std::size_t>(k)]);
        p.objetsVariables = muettes;
        for (int a = p.premierObjetCree; a <= g.nombreObjets; ++a)
            if ((ensembleDependances(g, static_cast<u8>(a)) & p.objetsVariables).any())
                p.objetsVariables.set(static_cast<std::size_t>(a));
        TensembleObjets necessaires;
        necessaires.set(g.nombreObjets);
        for (int a = g.nombreObjets; a >= p.premierObjetCree; --a)
            if (necessaires.test(static_cast<std::size_t>(a))) necessaires |= ensembleDependances(g, static_cast<u8>(a));
        necessaires &= ~muettes;
        p.objetsRecalcules = necessaires & p.objetsVariables;
        p.objetsConstants = necessaires & ~p.objetsRecalcules;
        for (int a = p.premierObjetCree; a <= g.nombreObjets && p.premierRecalcule == 0; ++a)
            if (p.objetsRecalcules.test(static_cast<std::size_t>(a))) p.premierRecalcule = static_cast<u8>(a);
    }

    // The object a call of prototype s makes, as its creation enters it.
    u8 faitParPrototype(int s, TgenreObjet genre, std::string_view nom, int nombreValeurs, std::vector<u8> parents,
                        std::uint16_t cellules = 0) {
        TprototypeFigure& p = *prototypeDeNumero(*f, s);
        commun::TnumeroPhrase erreur = 0;
        const u8 n = ajouteObjet(*f,
                                 {genre, p.constructionResultat, nom, std::vector<double>(nombreValeurs, 0.0),
                                  std::move(parents), cellules},
                                 erreur);
        EXPECT_EQ(erreur, 0);
        f->objets[n].prototype = static_cast<u8>(s);
        if (genreAFonction(genre))
            f->objets[n].emplacementFonction = static_cast<u8>(creeFonctionPourObjet(*f, p.constructionResultat));
        return n;
    }

    void place(u8 a, double x, double y, double z) {
        const std::size_t i = f->objets[a].debutValeurs;
        f->valeurs[i] = x;
        f->valeurs[i + 1] = y;
        f->valeurs[i + 2] = z;
    }

    static std::vector<TcelluleTravail> cellules(const TfigureVolfig& h, u8 a) {
        const TobjetVolfig& o = h.objets[a];
        return {h.cellules.begin() + o.debutCellules, h.cellules.begin() + o.debutCellules + o.nombreCellules};
    }
    static bool memesCellules(const std::vector<TcelluleTravail>& a, const std::vector<TcelluleTravail>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const TcelluleTravail& x, const TcelluleTravail& y) { return x.octets == y.octets; });
    }

    static constexpr const char* milieu =
        "A point donné\r\n"
        "B point donné\r\n"
        "M milieu du segment [AB]\r\n";

    std::unique_ptr<TfigureVolfig> f;
};

// The midpoint made by a prototype follows its given points: random points
// against the midpoint computed here, and an undefined given point makes it
// undefined (421) until the point comes back.
TEST_F(CalculPrototype, MilieuSuitSesPointsDonnes) {
    prototype(1, milieu);
    ligne("P point libre dans l'espace");
    ligne("Q point libre dans l'espace");
    const u8 p = objet("P"), q = objet("Q");
    const u8 m = faitParPrototype(1, TgenreObjet::point, "N", 3, {p, q});
    std::mt19937 alea(20261215);
    std::uniform_real_distribution<double> coordonnee(-1e3, 1e3);
    for (int essai = 0; essai < 200; ++essai) {
        double c[6];
        for (double& v : c) v = coordonnee(alea);
        place(p, c[0], c[1], c[2]);
        place(q, c[3], c[4], c[5]);
        calculeObjet(*f, m);
        ASSERT_EQ(f->objets[m].indefini, 0) << essai;
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(valeur(*f, m, k + 1), (c[k] + c[k + 3]) / 2, 1e-9) << essai << " coordinate " << k;
    }

    f->objets[q].indefini = 1;
    calculeObjet(*f, m);
    EXPECT_EQ(f->objets[m].indefini, 1);
    EXPECT_EQ(f->objets[m].phraseErreur, phraseAntecedentNonValide);
    f->objets[q].indefini = 0;
    place(q, 4, 6, 8);
    place(p, 0, 0, 0);
    calculeObjet(*f, m);
    EXPECT_EQ(f->objets[m].indefini, 0);
    EXPECT_NEAR(valeur(*f, m, 2), 3, 1e-12);
}

// Each kind of given object receives its argument as the evaluation hands
// it over: a line with its direction made unit
// (its parent byte 0: the line's own), a plane with its equation, a
// function's record; the result is compared with the same construction made
// directly in the figure.
TEST_F(CalculPrototype, GenresDonnes) {
    ligne("P point libre dans l'espace");
    ligne("Q point libre dans l'espace");
    ligne("R point libre dans l'espace");
    place(objet("P"), 1, 2, 3);
    place(objet("Q"), -4, 7, 0.5);
    place(objet("R"), 2, -3, 6);
    ligne("d droite (PQ)");
    ligne("pl plan (PQR)");
    ligne("g fonction: x|->x^2-1");
    struct Cas {
        const char* interne;
        const char* arguments;  // the object's parents
        const char* directe;    // the same result made in the figure
        TgenreObjet genre;
        int nombreValeurs;
    };
    const Cas cas[] = {
        {"D droite donnée\r\nA point donné\r\nH projeté orthogonal de A sur la droite D\r\n", "d 0 R",
         "H1 projeté orthogonal de R sur la droite d", TgenreObjet::point, 3},
        {"p plan donné\r\nA point donné\r\nH projeté orthogonal de A sur le plan p\r\n", "pl 0 0 Q",
         "H2 projeté orthogonal de Q sur le plan pl", TgenreObjet::point, 3},
        {"f fonction donnée\r\ny = f(3)+f(0)\r\n", "g", "y1 = g(3)+g(0)", TgenreObjet::reel, 1},
    };
    int s = 1;
    std::vector<u8> faits;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.interne);
        prototype(s, c.interne);
        ligne(c.directe);
        const u8 directe = f->nombreObjets;
        std::vector<u8> parents;
        for (std::string_view reste = c.arguments; !reste.empty();) {
            const std::size_t blanc = std::min(reste.find(' '), reste.size());
            const std::string_view nom = reste.substr(0, blanc);
            parents.push_back(nom == "0" ? 0 : objet(nom));
            reste.remove_prefix(std::min(blanc + 1, reste.size()));
        }
        const u8 n = faitParPrototype(s, c.genre, "n" + std::to_string(s), c.nombreValeurs, parents);
        faits.push_back(n);
        calculeObjet(*f, n);
        ASSERT_EQ(f->objets[n].indefini, 0);
        for (int k = 1; k <= c.nombreValeurs; ++k) EXPECT_NEAR(valeur(*f, n, k), valeur(*f, directe, k), 1e-12) << k;
        ++s;
    }
    // A line whose direction cannot be made unit: undefined, its phrase left.
    const u8 d = objet("d");
    for (int k = 4; k <= 6; ++k) f->valeurs[static_cast<std::size_t>(f->objets[d].debutValeurs + k - 1)] = 0;
    const u8 projete = faits[0];
    f->objets[projete].phraseErreur = 0;
    calculeObjet(*f, projete);
    EXPECT_EQ(f->objets[projete].indefini, 1);
    EXPECT_EQ(f->objets[projete].phraseErreur, 0);
}

// A result whose colour a given real drives: the object takes the colour
// the inner result gets, or the colour-undefined bit when the driver is out
// of range.
TEST_F(CalculPrototype, CouleurPiloteeDuResultat) {
    TprototypeFigure& p = prototype(1,
                                    "a réel donné\r\n"
                                    "A point donné\r\n"
                                    "B point donné\r\n"
                                    "M milieu du segment [AB]\r\n");
    TfigureVolfig& g = *p.figureInterne;
    g.objets[g.nombreObjets].style.objetVert = premierObjetUtilisateur;  // a
    p.couleurResultatPilotee = 1;
    ligne("P point libre dans l'espace");
    ligne("Q point libre dans l'espace");
    ligne("r réel libre de [0,300]");
    const u8 r = objet("r");
    const u8 n = faitParPrototype(1, TgenreObjet::point, "N", 4, {objet("P"), objet("Q")});
    tests::ajouteFormuleTexte(*f, n, "r");
    fixe(r, 120.5);
    calculeObjet(*f, n);
    ASSERT_EQ(f->objets[n].indefini, 0);
    EXPECT_EQ(f->objets[n].style.vert, 120) << "halves to even";
    EXPECT_EQ(f->objets[n].style.motStyle & 1u, 0u);
    fixe(r, 300);
    calculeObjet(*f, n);
    EXPECT_EQ(f->objets[n].style.motStyle & 1u, 1u);
    EXPECT_EQ(f->objets[n].style.vert, 120) << "kept while undefined";
    fixe(r, 7);
    calculeObjet(*f, n);
    EXPECT_EQ(f->objets[n].style.motStyle & 1u, 0u);
    EXPECT_EQ(f->objets[n].style.vert, 7);
}

// A solid result: the object's own solid record becomes a copy of the inner
// result's, which follows the given centre and radius.
TEST_F(CalculPrototype, SphereResultat) {
    prototype(1,
              "a réel donné\r\n"
              "A point donné\r\n"
              "S sphère de centre A et de rayon a (unité de longueur Uxyz)\r\n");
    ligne("P point libre dans l'espace");
    ligne("r réel libre de [0,10]");
    const u8 r = objet("r");
    place(objet("P"), 1, -2, 4);
    fixe(r, 3);
    const u8 n = faitParPrototype(1, TgenreObjet::sphere, "T", 6, {objet("P")});
    if (tableSolides(*f) == nullptr) creeTableSolides(*f);
    f->objets[n].emplacementAnnexe = static_cast<u8>(creeSolidePourObjet(*f, TgenreObjet::sphere));
    ASSERT_NE(f->objets[n].emplacementAnnexe, 0);
    tests::ajouteFormuleTexte(*f, n, "r");
    calculeObjet(*f, n);
    ASSERT_EQ(f->objets[n].indefini, 0);
    const auto* sphere = solideDeObjet<TsolideSphere>(*f, n);
    ASSERT_NE(sphere, nullptr);
    EXPECT_DOUBLE_EQ(sphere->rayon, 3);
    EXPECT_DOUBLE_EQ(sphere->centre.y, -2);
    fixe(r, 5);
    place(objet("P"), 0, 0, 7);
    calculeObjet(*f, n);
    EXPECT_DOUBLE_EQ(sphere->rayon, 5);
    EXPECT_DOUBLE_EQ(sphere->centre.z, 7);
    EXPECT_DOUBLE_EQ(valeur(*f, n, 3), 7);

    // Without a record of its own the object cannot take the result's.
    liberePlaceSolide(*f, f->objets[n].emplacementAnnexe);
    calculeObjet(*f, n);
    EXPECT_EQ(f->objets[n].indefini, 1);
    EXPECT_EQ(f->objets[n].phraseErreur, phraseCalculImpossible);
}

// A numeric argument is the object's formula, run into its values after the
// result's; a failing inner object makes the result fail with the inner
// phrase; a missing prototype, one being read, or one that reaches itself
// is not computable.
TEST_F(CalculPrototype, ArgumentNumeriqueEtEchecs) {
    prototype(1,
              "a réel donné\r\n"
              "b = 1/a\r\n"
              "c = 2*b+1\r\n");
    ligne("r réel libre de [0,10]");
    const u8 r = objet("r");
    const u8 n = faitParPrototype(1, TgenreObjet::reel, "s", 2, {});
    tests::ajouteFormuleTexte(*f, n, "r+1");
    fixe(r, 3);
    calculeObjet(*f, n);
    ASSERT_EQ(f->objets[n].indefini, 0);
    EXPECT_NEAR(valeur(*f, n, 1), 2.0 / 4 + 1, 1e-12);
    EXPECT_DOUBLE_EQ(valeur(*f, n, 2), 4) << "the argument's value after the result's";

    fixe(r, -1);  // a = 0 inside
    calculeObjet(*f, n);
    EXPECT_EQ(f->objets[n].indefini, 1);
    EXPECT_EQ(f->objets[n].phraseErreur, phraseAntecedentNonValide) << "c's own phrase, passed on";

    fixe(r, 1);
    calculeObjet(*f, n);
    EXPECT_EQ(f->objets[n].indefini, 0) << "back once the argument is";

    prototypeDeNumero(*f, 1)->enDefinition = 1;
    calculeObjet(*f, n);
    EXPECT_EQ(f->objets[n].indefini, 1);
    EXPECT_EQ(f->objets[n].phraseErreur, phraseCalculImpossible);
    prototypeDeNumero(*f, 1)->enDefinition = 0;

    f->objets[n].prototype = 7;  // no such slot
    calculeObjet(*f, n);
    EXPECT_EQ(f->objets[n].indefini, 1);
    EXPECT_EQ(f->objets[n].phraseErreur, phraseCalculImpossible);

    // A locus made by a prototype whose arguments cannot be handed over
    // leaves the locus-join switch as every other evaluation finds it.
    TobjetVolfig& o = f->objets[n];
    const auto construction = o.construction;
    o.construction = 37;
    o.style.motStyle = static_cast<std::uint16_t>(o.style.motStyle | (1u << 11));
    o.prototype = 1;
    o.nombreCodes = 0;  // its real argument missing
    calculeObjet(*f, n);
    EXPECT_EQ(o.indefini, 1);
    EXPECT_EQ(interrupteurJonctionLieu, 1);
    o.construction = construction;
    o.nombreCodes = 1;

    // An inner object made by the prototype that holds it: refused, no
    // endless descent.
    f->objets[n].prototype = 1;
    TfigureVolfig& g = *prototypeDeNumero(*f, 1)->figureInterne;
    g.objets[g.nombreObjets].prototype = 1;
    calculeObjet(*f, n);
    EXPECT_EQ(f->objets[n].indefini, 1);
    EXPECT_EQ(f->objets[n].phraseErreur, phraseCalculImpossible);
}

// A prototype with one, two or three dummy variables makes a function whose
// values are those of the same formula written directly, at random
// arguments; a given real of the prototype takes its value from the
// object's formula.
TEST_F(CalculPrototype, FonctionsDeVariablesMuettes) {
    struct Cas {
        const char* interne;
        const char* directe;
        TgenreObjet genre;
    };
    const Cas cas[] = {
        {"a réel donné\r\nx variable muette\r\ny = a*x^2-sin(x)+1\r\n", "g1 fonction: x|->3*x^2-sin(x)+1",
         TgenreObjet::fonction},
        {"a réel donné\r\nx variable muette\r\ny variable muette\r\nz = x*y-a*cos(y)\r\n",
         "g2 fonction: (x,y)|->x*y-3*cos(y)", TgenreObjet::fonction2Variables},
        {"a réel donné\r\nx variable muette\r\ny variable muette\r\nz variable muette\r\n"
         "w = x*y+z/a+exp(-x*x)\r\n",
         "g3 fonction: (x,y,z)|->x*y+z/3+exp(-x*x)", TgenreObjet::fonction3Variables},
    };
    ligne("kk réel libre de [0,10]");
    const u8 kk = objet("kk");
    fixe(kk, 3);
    std::mt19937 alea(4242);
    std::uniform_real_distribution<double> argument(-5, 5);
    int s = 1;
    u8 h = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.directe);
        prototype(s, c.interne);
        ligne(c.directe);
        const u8 directe = f->nombreObjets;
        h = faitParPrototype(s, c.genre, "h" + std::to_string(s), 1, {});
        tests::ajouteFormuleTexte(*f, h, "kk");
        calculeObjet(*f, h);
        ASSERT_EQ(f->objets[h].indefini, 0);
        for (int essai = 0; essai < 50; ++essai) {
            const double x = argument(alea), y = argument(alea), z = argument(alea);
            u8 e1 = 0, e2 = 0;
            double v1 = 0, v2 = 0;
            appelleFonctionUtilisateur(*f, h, e1, v1, x, y, z);
            appelleFonctionUtilisateur(*f, directe, e2, v2, x, y, z);
            ASSERT_EQ(e1, 0);
            ASSERT_EQ(e2, 0);
            ASSERT_NEAR(v1, v2, 1e-9 * (1 + std::fabs(v2))) << x << ", " << y << ", " << z;
        }
        ++s;
    }
    // A value that cannot be computed fails the call, not the object.
    fixe(kk, 0);
    calculeObjet(*f, h);
    EXPECT_EQ(f->objets[h].indefini, 0);
    u8 erreur = 0;
    double v = 7;
    appelleFonctionUtilisateur(*f, h, erreur, v, 1, 1, 1);
    EXPECT_EQ(erreur, 1) << "z/a with a = 0";
    EXPECT_EQ(v, 0);
    fixe(kk, 2);
    calculeObjet(*f, h);
    erreur = 0;
    appelleFonctionUtilisateur(*f, h, erreur, v, 1, 1, 1);
    EXPECT_EQ(erreur, 0);
    EXPECT_NEAR(v, 1 + 0.5 + std::exp(-1.0), 1e-12);
}

// A function whose constant part fails is undefined with that object's phrase.
TEST_F(CalculPrototype, FonctionAPartieConstanteIndefinie) {
    prototype(1,
              "a réel donné\r\n"
              "c = 1/a\r\n"
              "x variable muette\r\n"
              "y = c*x\r\n");
    ligne("kk réel libre de [0,10]");
    const u8 kk = objet("kk");
    const u8 h = faitParPrototype(1, TgenreObjet::fonction, "h", 1, {});
    tests::ajouteFormuleTexte(*f, h, "kk");
    fixe(kk, 0);
    calculeObjet(*f, h);
    EXPECT_EQ(f->objets[h].indefini, 1);
    EXPECT_EQ(f->objets[h].phraseErreur, phraseCalculImpossible);
    fixe(kk, 4);
    calculeObjet(*f, h);
    ASSERT_EQ(f->objets[h].indefini, 0);
    u8 erreur = 0;
    double v = 0;
    appelleFonctionUtilisateur(*f, h, erreur, v, 2);
    EXPECT_EQ(erreur, 0);
    EXPECT_DOUBLE_EQ(v, 0.5);
}

// A function's per-call objects are recomputed in its own copy of the inner
// figure, which has its own work buffer: a curve among them fills the copy's
// cells and leaves the inner figure's values and cells as they were. A copy
// of the function's record has a figure of its own again.
TEST_F(CalculPrototype, FonctionCalculeeDansSaCopie) {
    TprototypeFigure& p = prototype(1,
                                    "x variable muette\r\n"
                                    "c courbe paramétrée par X=x*cos(t), Y=x*sin(t), Z=t, t décrivant [0,1] (20 "
                                    "points, repère Rxyz)\r\n"
                                    "y = 2*x\r\n");
    TfigureVolfig& g = *p.figureInterne;
    const u8 courbe = static_cast<u8>(g.nombreObjets - 1);
    ASSERT_GT(g.objets[courbe].nombreCellules, 0);
    p.objetsRecalcules.set(courbe);  // a per-call object that uses work cells
    p.premierRecalcule = std::min(p.premierRecalcule, courbe);
    const u8 h = faitParPrototype(1, TgenreObjet::fonction, "h", 0, {});
    calculeObjet(*f, h);
    ASSERT_EQ(f->objets[h].indefini, 0);

    const auto valeursInternes = g.valeurs;
    const auto cellulesInternes = cellules(g, courbe);
    TfonctionNumerique* r = fonctionDeObjet(*f, h);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->figurePrivee.get(), nullptr);
    ASSERT_NE(r->figurePrivee.get(), &g);
    u8 erreur = 0;
    double v = 0;
    evalueFonction(r, erreur, v, 3);
    EXPECT_EQ(erreur, 0);
    EXPECT_DOUBLE_EQ(v, 6);
    EXPECT_FALSE(memesCellules(cellules(*r->figurePrivee.get(), courbe), cellulesInternes))
        << "the copy's curve followed x";
    EXPECT_EQ(g.valeurs, valeursInternes);
    EXPECT_TRUE(memesCellules(cellules(g, courbe), cellulesInternes));

    const auto copieRecord = copieFonction(*r);
    ASSERT_NE(copieRecord->figurePrivee.get(), nullptr);
    EXPECT_NE(copieRecord->figurePrivee.get(), r->figurePrivee.get());
    evalueFonction(copieRecord.get(), erreur, v, -1.5);
    EXPECT_EQ(erreur, 0);
    EXPECT_DOUBLE_EQ(v, -3);
}

// A curve made by a prototype: its values and work cells are the inner
// curve's, and follow the given real.
TEST_F(CalculPrototype, CourbeAvecSesCellules) {
    TprototypeFigure& p = prototype(1,
                                    "a réel donné\r\n"
                                    "c courbe paramétrée par X=a*cos(t), Y=a*sin(t), Z=t, t décrivant [0,1] (20 "
                                    "points, repère Rxyz)\r\n");
    const TfigureVolfig& g = *p.figureInterne;
    const u8 d = g.nombreObjets;
    const TobjetVolfig& interne = g.objets[d];
    ligne("r réel libre de [0,10]");
    const u8 r = objet("r");
    fixe(r, 2);
    const u8 n = faitParPrototype(1, TgenreObjet::courbe, "k", interne.nombreValeurs + 1, {}, interne.nombreCellules);
    tests::ajouteFormuleTexte(*f, n, "r");
    calculeObjet(*f, n);
    ASSERT_EQ(f->objets[n].indefini, 0);
    const auto avant = cellules(*f, n);
    ASSERT_EQ(avant.size(), interne.nombreCellules);
    EXPECT_TRUE(memesCellules(avant, cellules(g, d)));
    for (int k = 1; k <= interne.nombreValeurs; ++k) EXPECT_EQ(valeur(*f, n, k), valeur(g, d, k)) << k;
    fixe(r, 5);
    calculeObjet(*f, n);
    ASSERT_EQ(f->objets[n].indefini, 0);
    EXPECT_FALSE(memesCellules(cellules(*f, n), avant)) << "another radius, other points";
    EXPECT_TRUE(memesCellules(cellules(*f, n), cellules(g, d)));
}

// A figure text with a prototype block and a function block, read, called
// and computed as a file is: the centroid follows its points, the function
// made by the block answers in a formula of the figure.
TEST_F(CalculPrototype, DepuisUnTexteDeFigure) {
    const std::string texte =
        "Figure Volfig\r\n"
        "Début de [isobarycentre]\r\n"
        "A point donné\r\n"
        "B point donné\r\n"
        "C point donné\r\n"
        "G centre de gravité du triangle ABC\r\n"
        "Description de l'interface\r\n"
        "G isobarycentre de ABC\r\n"
        "Premier sommet:\r\n"
        "Deuxième sommet:\r\n"
        "Troisième sommet:\r\n"
        "Isobarycentre:\r\n"
        "Fin de [isobarycentre]\r\n"
        "Début de [carre]\r\n"
        "x variable muette\r\n"
        "y = x^2+1\r\n"
        "Description de l'interface\r\n"
        "h carre plus un\r\n"
        "Résultat (fonction):\r\n"
        "Fin de [carre]\r\n"
        "P point libre dans l'espace\r\n"
        "   Objet libre P, paramètres: 1, 2, 3\r\n"
        "Q point libre dans l'espace\r\n"
        "   Objet libre Q, paramètres: 3, -2, 5\r\n"
        "R point libre dans l'espace\r\n"
        "   Objet libre R, paramètres: -1, 3, 1\r\n"
        "N isobarycentre de PQR\r\n"
        "g carre plus un\r\n"
        "v = g(3)+g(-0.5)\r\n";
    ASSERT_EQ(executeTexteFigure(*f, texte, 2), 0);
    const u8 n = objet("N"), g = objet("g"), v = objet("v");
    ASSERT_NE(n, 0);
    ASSERT_NE(g, 0);
    ASSERT_NE(v, 0);
    EXPECT_EQ(f->objets[n].indefini, 0);
    EXPECT_EQ((std::array{valeur(*f, n, 1), valeur(*f, n, 2), valeur(*f, n, 3)}), (std::array{1.0, 1.0, 3.0}));
    EXPECT_EQ(f->objets[g].indefini, 0);
    EXPECT_EQ(f->objets[v].indefini, 0);
    EXPECT_DOUBLE_EQ(valeur(*f, v, 1), 10 + 1.25);

    place(objet("P"), -2, 2, 0);
    calculeObjet(*f, n);
    EXPECT_EQ((std::array{valeur(*f, n, 1), valeur(*f, n, 2), valeur(*f, n, 3)}), (std::array{0.0, 1.0, 2.0}));
}

// Numeric arguments written in calls of a figure text: their values follow
// the result's in the object made, and the function made by a block with a
// given real follows that real.
TEST_F(CalculPrototype, ArgumentsNumeriquesDepuisUnTexte) {
    const std::string texte =
        "Figure Volfig\r\n"
        "Début de [affine]\r\n"
        "a réel donné\r\n"
        "x variable muette\r\n"
        "y = a*x+1\r\n"
        "Description de l'interface\r\n"
        "h pente a\r\n"
        "Pente:\r\n"
        "Résultat (fonction):\r\n"
        "Fin de [affine]\r\n"
        "Début de [double]\r\n"
        "a réel donné\r\n"
        "b = 2*a+1\r\n"
        "Description de l'interface\r\n"
        "b double de a\r\n"
        "Nombre:\r\n"
        "Résultat (réel):\r\n"
        "Fin de [double]\r\n"
        "r réel libre de [0,10]\r\n"
        "   Objet libre r, paramètre: 3\r\n"
        "g pente r+1\r\n"
        "c double de r-1\r\n"
        "v = g(2)\r\n";
    ASSERT_EQ(executeTexteFigure(*f, texte, 2), 0);
    const u8 r = objet("r"), c = objet("c"), v = objet("v");
    ASSERT_NE(c, 0);
    ASSERT_NE(v, 0);
    ASSERT_EQ(f->objets[c].indefini, 0);
    EXPECT_DOUBLE_EQ(valeur(*f, c, 1), 5);
    EXPECT_DOUBLE_EQ(valeur(*f, c, 2), 2) << "its argument's value after the result's";
    ASSERT_EQ(f->objets[v].indefini, 0);
    EXPECT_DOUBLE_EQ(valeur(*f, v, 1), 9);
    fixe(r, 0.5);
    for (const u8 a : {c, objet("g"), v}) calculeObjet(*f, a);
    EXPECT_DOUBLE_EQ(valeur(*f, c, 1), 0);
    EXPECT_DOUBLE_EQ(valeur(*f, v, 1), 4);
    // The calls are written back as they were read.
    std::string ecrit;
    ASSERT_EQ(ecritTexteFigure(*f, ecrit), 0);
    EXPECT_NE(ecrit.find("g pente r+1\r\n"), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find("c double de r-1\r\n"), std::string::npos) << ecrit;
}
// A record copied in place from one of the records it owns (a function's
// copy taking the content of the copy of a function it calls): the source
// is read whole before the target's copies go.
TEST_F(CalculPrototype, CopieDansLeRecordQuiPossedeLaSource) {
    ligne("f1 fonction: x|->x+1");
    ligne("f2 fonction: x|->f1(x)*2");
    const auto copie = copieFonction(*fonctionDeObjet(*f, objet("f2")));
    const auto lien = std::find_if(copie->appelees.begin(), copie->appelees.end(),
                                   [](const TfonctionNumerique* r) { return r != nullptr; });
    ASSERT_NE(lien, copie->appelees.end());
    copieFonctionDans(**lien, *copie);
    u8 erreur = 0;
    double v = 0;
    evalueFonction(copie.get(), erreur, v, 3);
    EXPECT_EQ(erreur, 0);
    EXPECT_DOUBLE_EQ(v, 4) << "f1 now";
}

}  // namespace
