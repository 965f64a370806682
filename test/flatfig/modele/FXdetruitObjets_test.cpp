// Deleting objects on a figure read from a figure text: every object that
// depends on a deleted one goes with it, whatever the link (parents, formulas,
// length units, lists, function calls, prototype calls), every reference is
// renumbered so that the objects that stay keep their definitions and values,
// protected dependants and a refused undo snapshot leave the figure untouched.
#include "flatfig/modele/FXdetruitObjets.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "commun/EnteteProgramme.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXobjet.h"
#include "flatfig/modele/FXcodesFigure.h"
#include "commun/ObjetsSuivis.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {

using namespace commun;
namespace {

// Thirty-two user objects of most families. Two prototypes: J is made by
// the point-reflection prototype, g is a function made by the other one.
const char* const texteFigure =
    "A point de coordonnées (1,2) dans le repère Vovi\r\n"
    "B point de coordonnées (5,-1) dans le repère Vovi\r\n"
    "C point de coordonnées (-2,3) dans le repère Vovi\r\n"
    "k réel libre\r\n"
    "s segment [AB]\r\n"
    "I milieu du segment s\r\n"
    "d droite (AC)\r\n"
    "c cercle de centre A passant par B\r\n"
    "vec(v) = vec(A,B)\r\n"
    "vec(q) (4,-3) (repère Vovi)\r\n"
    "U unité de longueur (vecteur unitaire vec(v))\r\n"
    "r rayon de c (unité de longueur U)\r\n"
    "c2 cercle de centre C et de rayon 2 (unité U)\r\n"
    "M point libre sur le cercle c\r\n"
    "Début de [Symétrique]\r\n"
    "P point donné\r\n"
    "O point donné\r\n"
    "S image de P par la symétrie de centre O\r\n"
    "Description de l'interface\r\n"
    "S symétrique de P par rapport à O\r\n"
    "Point:\r\nCentre:\r\nImage:\r\nLe symétrique d'un point.\r\n"
    "Fin de [Symétrique]\r\n"
    "J symétrique de M par rapport à A\r\n"
    "L lieu du point J, pilote M (50 points)\r\n"
    "f fonction: t|->t*t+k\r\n"
    "w = f(2)+r\r\n"
    "w2 = f(2)\r\n"
    "h droite perpendiculaire à d passant par B\r\n"
    "K point d'intersection des droites d et h\r\n"
    "tr translation de vecteur vec(v)\r\n"
    "E image de C par la transformation tr\r\n"
    "pol polygone ABI\r\n"
    "G centre de gravité du triangle ABC\r\n"
    "aff affichage du scalaire w (2 décimales)\r\n"
    "T affichage du texte: Bonjour\r\n"
    "Début de [Parabole]\r\n"
    "b réel donné\r\n"
    "x variable muette\r\n"
    "p = x*x+b\r\n"
    "Description de l'interface\r\n"
    "p parabole décalée de b\r\n"
    "Décalage:\r\nFonction:\r\nUne parabole.\r\n"
    "Fin de [Parabole]\r\n"
    "g parabole décalée de k\r\n"
    "y = g(1)\r\n"
    "R cadre de diagonale AC\r\n"
    "u suite définie à partir de 0 par u(n)=2*n+k\r\n"
    "z = u(3)\r\n";

// What an object is, by names only: its kind, construction, status, the
// names of its parents, length unit and of the objects its formulas read,
// its values and its undefined state. Equal before and after a deletion for
// every object that stays, whatever its number became.
using Description = std::tuple<int, int, int, std::vector<std::string>, std::string, std::vector<std::string>,
                               std::vector<double>, bool>;

// Everything of the record a refused change must leave as it was.
using Entree = std::tuple<int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                          int, int, int, int, int, int, bool, int, int, int>;

Entree entree(const TobjetFlatfig& o) {
    const TstyleObjet& s = o.style;
    return {static_cast<int>(o.genre), o.longueurNom, o.positionNom, o.nombreValeurs, o.premiereValeur,
            o.nombreParents, o.premierParent, o.nombreCodes, o.premierCode, o.nombreCellules, o.premiereCellule,
            o.construction, o.objetDessinLie, o.uniteLongueur, o.objetAttache, o.etat, s.motStyle, s.estCourbe,
            s.rouge, s.vert, s.bleu, s.piloteRouge, s.piloteVert, s.piloteBleu, o.indefini, o.erreur, o.prototype,
            o.fonction};
}

struct Etat {
    std::vector<Entree> entrees;
    std::vector<int> compteurs;
    std::vector<double> valeurs, constantes;
    std::vector<std::uint8_t> parents, octets;
    std::vector<int> codes;
    std::string noms, sources;
    std::vector<int> references;
    std::string traces;
    std::vector<bool> fonctions;

    explicit Etat(const TfigureFlatfig& f)
        : compteurs{f.nombreObjets, f.valeursUtilisees, f.cellulesUtilisees, f.parentsUtilises, f.codesUtilises,
                    f.constantesUtilisees, f.octetsCodeUtilises},
          valeurs(f.valeurs.begin(), f.valeurs.begin() + f.valeursUtilisees + 1),
          constantes(f.constantes.begin(), f.constantes.begin() + f.constantesUtilisees + 1),
          parents(f.listeParents.begin(), f.listeParents.begin() + f.parentsUtilises + 1),
          octets(f.octetsCode.begin(), f.octetsCode.begin() + f.octetsCodeUtilises + 1),
          noms(f.texteNoms),
          sources(f.texteCodes),
          references{f.objetPiloteClavier, f.objetARedefinir, f.uniteLongueurParDefaut, f.repereParDefaut,
                     f.objetCadreImage, f.dernierLibreBouge, f.hauteurZoneAffichages, f.figureModifiee},
          traces(f.selectionTrace.to_string()) {
        for (int a = 1; a <= f.nombreObjets; ++a) entrees.push_back(entree(f.objets[a]));
        for (int d = 1; d <= f.codesUtilises; ++d) {
            const TentreeCode& e = f.repertoireCodes[d];
            codes.insert(codes.end(), {e.nombreConstantes, e.premiereConstante, e.longueurSource, e.debutSource,
                                       e.longueurProgramme, e.debutProgramme, e.constante});
        }
        for (int s = 1; s <= nombreMaxFonctions; ++s)
            fonctions.push_back(f.tableFonctions && f.tableFonctions->fonctions[s] != nullptr);
    }
    bool operator==(const Etat&) const = default;
};

class DetruitObjetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(tests::installeTexte(*f, texteFigure), 0);
        ASSERT_NE(f->objets[numero("J")].prototype, 0);
        ASSERT_NE(f->objets[numero("g")].prototype, 0);
    }
    void TearDown() override { desinscritVariablesFigure(*f); }

    int numero(const std::string& nom) const { return chercheObjetParNomEcrit(*f, nom); }
    std::string nom(int a) const {
        if (a == 0) return "-";
        Chaine80 n;
        nomEcritObjet(*f, a, n);
        return n.texte();
    }
    TensembleObjets ensemble(std::initializer_list<const char*> noms) const {
        TensembleObjets e;
        for (const char* n : noms) {
            const int a = numero(n);
            EXPECT_GT(a, nombreObjetsPredefinis) << n;
            e.set(static_cast<std::size_t>(a));
        }
        return e;
    }

    Description description(int a) const {
        const TobjetFlatfig& o = f->objets[a];
        std::vector<std::string> parents, lus;
        for (int j = 1; j <= o.nombreParents; ++j) parents.push_back(nom(f->listeParents[o.premierParent + j - 1u]));
        for (int k = 0; k < o.nombreCodes; ++k)
            for (std::uint8_t b : objetsLus(octetsEntreeCode(*f, o.premierCode + k))) lus.push_back(nom(b));
        std::vector<double> valeurs;
        for (int j = 1; j <= o.nombreValeurs; ++j) valeurs.push_back(valeurN(*f, a, j));
        return {static_cast<int>(o.genre), o.construction, o.etat, parents, nom(o.uniteLongueur), lus, valeurs,
                o.indefini};
    }
    std::map<std::string, Description> descriptions() const {
        std::map<std::string, Description> m;
        for (int a = nombreObjetsPredefinis + 1; a <= f->nombreObjets; ++a) m[nom(a)] = description(a);
        return m;
    }
    std::vector<std::string> noms() const {
        std::vector<std::string> r;
        for (int a = nombreObjetsPredefinis + 1; a <= f->nombreObjets; ++a) r.push_back(nom(a));
        return r;
    }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    std::unique_ptr<TfigureFlatfig> f = tests::figureTexte();
};

// Each row deletes one object: the objects named go with it, through the
// link the row names; every other object keeps its order, its definition
// by names and the values it had, once the figure is recomputed.
TEST_F(DetruitObjetsTest, DependantsPartentEtLeResteGardeDefinitionsEtValeurs) {
    struct Cas {
        const char* supprime;
        std::set<std::string> partent;  // besides the object itself
        const char* lien;
    };
    const Cas cas[] = {
        {"k", {"f", "w", "w2", "aff", "g", "y", "u", "z"}, "formulas, function and sequence calls, prototype call"},
        {"vec(v)", {"U", "r", "c2", "w", "aff", "tr", "E"}, "length unit made from the vector, and its users"},
        {"U", {"r", "c2", "w", "aff"}, "length unit"},
        {"M", {"J", "L"}, "prototype-made object and locus"},
        {"I", {"pol"}, "list of a polygon"},
        {"f", {"w", "w2", "aff"}, "function calls"},
        {"g", {"y"}, "call of a function made by a prototype"},
        {"u", {"z"}, "sequence call"},
        {"w2", {}, "nothing depends on it; h and K come down, K keeps h as parent"},
        {"R", {}, "the frame, the last but two"},
        {"z", {}, "the last object"},
        {"A",
         {"s", "I", "d", "c", "vec(v)", "U", "r", "c2", "M", "J", "L", "w", "aff", "h", "K", "tr", "E", "pol", "G", "R"},
         "parents at every depth"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.supprime) + ": " + c.lien);
        f = tests::figureTexte();
        ASSERT_EQ(tests::installeTexte(*f, texteFigure), 0);
        const std::map<std::string, Description> avant = descriptions();
        std::vector<std::string> restent;
        for (const std::string& n : noms())
            if (n != c.supprime && !c.partent.contains(n)) restent.push_back(n);

        ASSERT_TRUE(supprimeEnsembleObjets(*f, ensemble({c.supprime})));
        EXPECT_EQ(noms(), restent);
        std::map<std::string, Description> attendu;
        for (const std::string& n : restent) attendu[n] = avant.at(n);
        EXPECT_EQ(descriptions(), attendu);
        EXPECT_TRUE(f->figureModifiee);
    }
}

// Deleting everything a user made gives the pools back as the empty figure has them.
TEST_F(DetruitObjetsTest, ToutSupprimerRendLaFigureVide) {
    TensembleObjets tout;
    for (int a = nombreObjetsPredefinis + 1; a <= f->nombreObjets; ++a) tout.set(static_cast<std::size_t>(a));
    supprimeEnsembleObjetsDirect(*f, tout);
    const std::unique_ptr<TfigureFlatfig> vide = tests::figureTexte();
    EXPECT_EQ(Etat(*f), Etat(*vide));
}

// References that are no dependency: a reference to the deleted object
// becomes 0 (or leaves its set), one above it follows its object.
TEST_F(DetruitObjetsTest, ReferencesHorsDependancesRenumerotees) {
    TfigureFlatfig& g = *f;
    const auto n = [this](const char* nom) { return static_cast<std::uint8_t>(numero(nom)); };
    g.objetPiloteClavier = n("M");
    g.repereParDefaut = n("w2");
    g.uniteLongueurParDefaut = n("U");
    g.objetCadreImage = n("R");
    g.objetARedefinir = n("E");
    g.dernierLibreBouge = n("k");
    g.selectionTrace.set(n("J")).set(n("z")).set(n("w2")).set(objetRepere);
    g.objets[n("T")].objetAttache = n("w2");
    g.objets[n("c")].objetAttache = n("K");
    g.objets[n("G")].style.piloteRouge = n("w2");
    g.objets[n("G")].style.piloteVert = n("y");
    g.objets[n("G")].style.piloteBleu = n("c");
    g.objets[n("E")].objetDessinLie = n("R");

    ASSERT_TRUE(supprimeEnsembleObjets(g, ensemble({"w2"})));
    EXPECT_EQ(nom(g.objetPiloteClavier), "M");
    EXPECT_EQ(g.repereParDefaut, 0);
    EXPECT_EQ(nom(g.uniteLongueurParDefaut), "U");
    EXPECT_EQ(nom(g.objetCadreImage), "R");
    EXPECT_EQ(nom(g.objetARedefinir), "E");
    EXPECT_EQ(nom(g.dernierLibreBouge), "k");
    TensembleObjets traces;
    traces.set(objetRepere).set(numero("J")).set(numero("z"));
    EXPECT_EQ(g.selectionTrace, traces);
    EXPECT_EQ(g.objets[numero("T")].objetAttache, 0);
    EXPECT_EQ(nom(g.objets[numero("c")].objetAttache), "K");
    const TstyleObjet& style = g.objets[numero("G")].style;
    EXPECT_EQ(style.piloteRouge, 0);
    EXPECT_EQ(nom(style.piloteVert), "y");
    EXPECT_EQ(nom(style.piloteBleu), "c");
    EXPECT_EQ(nom(g.objets[numero("E")].objetDessinLie), "R");

    // The frame goes: the drawing it limited is no longer limited; the
    // keyboard-driven object and the image frame go to 0 with their objects.
    ASSERT_TRUE(supprimeEnsembleObjets(g, ensemble({"R", "M"})));
    EXPECT_EQ(g.objets[numero("E")].objetDessinLie, 0);
    EXPECT_EQ(g.objetCadreImage, 0);
    EXPECT_EQ(g.objetPiloteClavier, 0);
    traces.reset().set(objetRepere).set(numero("z"));
    EXPECT_EQ(g.selectionTrace, traces);
}

// Numbers that work holds across the host's code follow the deletion as
// the record's own references do: a deleted object's number goes to 0 and
// says it went, a number above it follows its object, one below it and
// "none" stay. A copy of a follower follows too; a deletion in a copy of the
// record (a backup) leaves them alone; a move renumbers them as well.
TEST_F(DetruitObjetsTest, NombresSuivisSuiventLaSuppression) {
    const struct {
        const char* nom;  // nullptr: follows nothing
        bool part;
    } cas[] = {
        {"A", false}, {"B", false}, {"C", true},   // C is deleted
        {"d", true},  {"E", true},  {"G", true},   // its dependants
        {"k", false}, {"w2", false}, {"z", false},  // above it
        {"Vovi", false}, {nullptr, false},
    };
    std::vector<ObjetSuivi> suivis;
    for (const auto& c : cas) {
        const int a = c.nom != nullptr ? numero(c.nom) : 0;
        if (c.nom != nullptr) ASSERT_GT(a, 0) << c.nom;
        suivis.emplace_back(*f, static_cast<std::uint8_t>(a));
    }
    const ObjetSuivi copieDeK = suivis[6];
    const std::uint8_t kAvant = copieDeK.numero();
    {
        // A deletion in a backup copy renumbers the copy's followers only.
        const auto sauvegarde = std::make_unique<TfigureFlatfig>(*f);
        supprimeEnsembleObjetsDirect(*sauvegarde, ensemble({"A"}));
        EXPECT_EQ(copieDeK.numero(), kAvant);
    }

    supprimeEnsembleObjetsDirect(*f, ensemble({"C"}));
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].nom != nullptr ? cas[i].nom : "none");
        EXPECT_EQ(suivis[i].parti(), cas[i].part);
        EXPECT_EQ(suivis[i].numero(), cas[i].part || cas[i].nom == nullptr ? 0 : numero(cas[i].nom));
    }
    EXPECT_LT(suivis[6].numero(), kAvant);
    EXPECT_EQ(copieDeK.numero(), suivis[6].numero());

    // Moving an object renumbers too: k to A's place, A one up.
    const int a = numero("A"), k = numero("k");
    deplaceObjet(*f, k, a);
    EXPECT_EQ(suivis[0].numero(), numero("A"));
    EXPECT_EQ(suivis[6].numero(), numero("k"));
    EXPECT_EQ(suivis[6].numero(), a);
}

// The height of the display zone drops to 0 with the last display only.
TEST_F(DetruitObjetsTest, ZoneDesAffichagesAvecLeDernierAffichage) {
    const struct {
        std::initializer_list<const char*> supprimes;
        std::int32_t hauteur;
    } cas[] = {
        {{"f"}, 40},  // aff goes through w, the text stays
        {{"T"}, 40},  // aff stays
        {{"f", "T"}, 0},
    };
    for (const auto& c : cas) {
        f = tests::figureTexte();
        ASSERT_EQ(tests::installeTexte(*f, texteFigure), 0);
        f->hauteurZoneAffichages = 40;
        ASSERT_TRUE(supprimeEnsembleObjets(*f, ensemble(c.supprimes)));
        EXPECT_EQ(f->hauteurZoneAffichages, c.hauteur) << *c.supprimes.begin() << " " << c.supprimes.size();
    }
}

// A protected object that would go as a dependant, directly or through
// intermediate objects, stops the deletion: 557 names the object asked for,
// and nothing changes. A protected object asked for itself goes.
TEST_F(DetruitObjetsTest, DependantProtegeRefuse) {
    for (std::uint16_t bit : {etatProtege, etatProtegeSaufRedefinition}) {
        f = tests::figureTexte();
        ASSERT_EQ(tests::installeTexte(*f, texteFigure), 0);
        f->importationActive = true;
        fixeBitsEtat(f->objets[numero("K")], bit, true);  // K from d and h, both from A
        const Etat avant(*f);
        ui.boites.clear();
        TensembleObjets demande = ensemble({"A"});
        EXPECT_FALSE(prepareSuppression(*f, demande)) << bit;
        EXPECT_EQ(demande, ensemble({"A"})) << "the set is given back as asked";
        EXPECT_FALSE(supprimeEnsembleObjets(*f, ensemble({"A"}))) << bit;
        EXPECT_EQ(Etat(*f), avant) << bit;
        ASSERT_EQ(ui.boites.size(), 2u);
        EXPECT_EQ(ui.boites[0].texte.rfind("La suppression de A entra", 0), 0u) << ui.boites[0].texte;
        EXPECT_EQ(f->listeVariablesPartagees, nullptr) << "no registration made or dropped";

        ASSERT_TRUE(supprimeEnsembleObjets(*f, ensemble({"K"})));
        EXPECT_EQ(numero("K"), 0);
        desinscritVariablesFigure(*f);  // registered again by the deletion
    }
}

// The check widens the set to its dependants; an importing figure's shared
// variables are registered again after the removal, without the reals
// that went.
TEST_F(DetruitObjetsTest, PreparationPuisSuppressionReinscrit) {
    TensembleObjets e = ensemble({"f"});
    ASSERT_TRUE(prepareSuppression(*f, e));
    EXPECT_EQ(e, ensemble({"f", "w", "w2", "aff"}));

    ASSERT_EQ(executePhraseFigure(*f, Chaine255("r réel libre")), 0);
    f->importationActive = true;
    inscritVariablesFigure(*f);
    ASSERT_NE(f->listeVariablesPartagees, nullptr);
    const auto noms = [&] {
        std::set<std::string> r;
        for (int i = 1; i <= f->listeVariablesPartagees->nombreListe; ++i)
            r.insert(f->listeVariablesPartagees->nomsListe[static_cast<std::size_t>(i)].texte());
        return r;
    };
    ASSERT_TRUE(noms().contains("k"));
    e = ensemble({"k"});
    ASSERT_TRUE(prepareSuppression(*f, e));
    supprimeEnsemblePrepare(*f, e);
    EXPECT_EQ(numero("k"), 0);
    ASSERT_NE(f->listeVariablesPartagees, nullptr) << "registered again";
    EXPECT_FALSE(noms().contains("k"));
    EXPECT_TRUE(noms().contains("r"));
    const TtableDesVariablesPartagees& partage = *tablePartagee();
    const int emplacement = f->listeVariablesPartagees->emplacement;
    ASSERT_GE(emplacement, 1);
    EXPECT_EQ(partage.listesInscrites[static_cast<std::size_t>(emplacement)], f->listeVariablesPartagees.get());
    EXPECT_TRUE(f->figureModifiee);
}

TEST_F(DetruitObjetsTest, EnsembleVideOuObjetsIntegres) {
    const Etat avant(*f);
    EXPECT_FALSE(supprimeEnsembleObjets(*f, TensembleObjets{}));
    supprimeEnsembleObjetsDirect(*f, TensembleObjets{});
    EXPECT_FALSE(changeAttributEnsembleObjets(*f, TensembleObjets{}, true));
    for (int n : {0, objetOrigine, objetTemps, f->nombreObjets + 1, 255}) supprimeObjet(*f, n);
    EXPECT_EQ(Etat(*f), avant);
}

// The sentence's deletion checks no protection; the registration of shared
// variables is left alone.
TEST_F(DetruitObjetsTest, SuppressionDirecteSansVerificationNiInstantane) {
    f->importationActive = true;
    fixeBitsEtat(f->objets[numero("K")], etatProtege, true);
    std::map<std::string, Description> attendu = descriptions();
    for (const char* n : {"f", "w", "w2", "aff"}) attendu.erase(n);

    supprimeEnsembleObjetsDirect(*f, ensemble({"f", "K"}));
    EXPECT_EQ(numero("K"), 0);
    attendu.erase("K");
    EXPECT_EQ(descriptions(), attendu);
    EXPECT_TRUE(ui.boites.empty());
    EXPECT_EQ(f->listeVariablesPartagees, nullptr);
    EXPECT_FALSE(f->figureModifiee);
}

// Protecting sets etatProtege and clears etatProtegeSaufRedefinition;
// unprotecting clears it. Objects outside the set keep their status.
TEST_F(DetruitObjetsTest, ProtectionDUnEnsemble) {
    TobjetFlatfig& s = f->objets[numero("s")];
    TobjetFlatfig& b = f->objets[numero("B")];
    fixeBitsEtat(s, etatProtegeSaufRedefinition | etatDegres, true);
    fixeBitsEtat(b, etatProtegeSaufRedefinition, true);

    EXPECT_TRUE(changeAttributEnsembleObjets(*f, ensemble({"A", "s"}), true));
    EXPECT_EQ(s.etat, etatProtege | etatDegres);
    EXPECT_EQ(f->objets[numero("A")].etat & (etatProtege | etatProtegeSaufRedefinition), etatProtege);
    EXPECT_EQ(b.etat, etatProtegeSaufRedefinition);
    EXPECT_TRUE(f->figureModifiee);

    EXPECT_TRUE(changeAttributEnsembleObjets(*f, ensemble({"s"}), false));
    EXPECT_EQ(s.etat, etatDegres);
}

}  // namespace
}  // namespace flatfig
