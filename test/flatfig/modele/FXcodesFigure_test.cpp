// The code store and the dependency order on small figures built by hand:
// every reference kind is checked by the names of the objects it points at,
// before and after a move, a reordering or a removal.
#include "flatfig/modele/FXcodesFigure.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/modele/FXconstructions.h"
#include "commun/EnteteProgramme.h"
#include "flatfig/modele/FXfonction.h"
#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {

using namespace commun;
namespace {

constexpr TnumeroConstruction milieu = 15;          // a point made from a segment
constexpr TnumeroConstruction calcul = 53;          // a number given by a formula
constexpr TnumeroConstruction affichageTexte = 126;

// A figure whose user objects are appended by hand with a name, values,
// parents, work cells and compiled formulas reading given objects.
class Figure {
public:
    // The pools are filled from index 1, so the work buffer needs one cell more than its capacity.
    // It must exist before the first call of ajoute, which writes a cell.
    Figure() : f(std::make_unique<TfigureFlatfig>()) {
        f->tamponTravail = std::make_unique<TpointCourbe[]>(capaciteCellules + 1);
        f->nombreObjets = nombreObjetsPredefinis;
    }

    // Appends one object and returns its number, 9 for the first. Each pool counter is incremented
    // before the write, so a slice starts at the used count plus one, and that start must be taken
    // before the slice is filled. Numbers passed as parents or formula objects are stored as they
    // are, without a check that they exist.
    int ajoute(const std::string& nom, std::initializer_list<int> parents = {},
               std::initializer_list<std::vector<int>> formules = {}, TgenreObjet genre = TgenreObjet::reel,
               TnumeroConstruction construction = calcul) {
        const int a = ++f->nombreObjets;
        TobjetFlatfig& o = f->objets[a];
        o.genre = genre;
        o.construction = construction;
        // Positions in the name text count from 1, although the string itself is indexed from 0.
        o.positionNom = static_cast<std::uint16_t>(f->texteNoms.size() + 1);
        o.longueurNom = static_cast<std::uint8_t>(nom.size());
        f->texteNoms += nom;
        o.premierParent = static_cast<std::uint16_t>(f->parentsUtilises + 1);
        for (int p : parents) f->listeParents[++f->parentsUtilises] = static_cast<std::uint8_t>(p);
        o.nombreParents = static_cast<std::uint8_t>(parents.size());
        // Values and work cells carry the object's number, to follow their slices.
        o.premiereValeur = static_cast<std::uint16_t>(f->valeursUtilisees + 1);
        o.nombreValeurs = 2;
        // These numbers are fixed at creation and are not references: an object made as 12 still
        // holds 12 and 12.5 after it has moved to 15, which tells whose values a slice reaches.
        f->valeurs[++f->valeursUtilisees] = a;
        f->valeurs[++f->valeursUtilisees] = a + 0.5;
        o.premiereCellule = static_cast<std::uint16_t>(f->cellulesUtilisees + 1);
        o.nombreCellules = 1;
        f->tamponTravail[++f->cellulesUtilisees].x = a;
        // An object's directory entries must be contiguous, so all its formulas are stored here,
        // before another object is added.
        o.premierCode = static_cast<std::uint16_t>(f->codesUtilises + 1);
        for (const std::vector<int>& lus : formules) {
            TenteteProgramme entete;
            for (int b : lus) entete.objets[entete.nombreObjets++] = static_cast<std::uint8_t>(b);
            // The header lists the objects read, and one byte of filler stands for the body. With
            // one object read the whole program takes 5 bytes, a size the pool checks below count
            // on.
            std::vector<std::uint8_t> programme(longueurEntete(entete) + 1, 7);
            ecritEnteteProgramme(entete, programme);
            // The number of formulas stored so far makes each source distinct: a's first is
            // "a=f0", its second "a=f1". This is why nombreCodes is incremented only at the end of
            // the loop.
            const std::string source = nom + "=f" + std::to_string(o.nombreCodes);
            // Object 9 gets 90 and 91, so constants read through a wrong slice show another
            // object's number.
            const std::vector<double> constantes = {a * 10.0, a * 10.0 + 1};
            TnumeroPhrase erreur = 0;
            // The increment yields premierCode for the first formula and the next entries for the
            // others.
            rangeCodeObjet(*f, ++f->codesUtilises, {source, programme, false, constantes}, erreur);
            EXPECT_EQ(erreur, 0);
            ++o.nombreCodes;
        }
        return a;
    }

    std::string nom(int a) const {
        // Number 0 means no reference. It reads "-", which keeps it apart from an object whose
        // name is empty.
        if (a == 0) return "-";
        ChaineCourte<80> n;
        nomObjet(*f, a, n);
        return n.texte();
    }
    // Returns the first object with this name, or 0 when there is none, so the tests give their
    // objects distinct names.
    int numero(const std::string& n) const {
        for (int a = 1; a <= f->nombreObjets; ++a)
            if (nom(a) == n) return a;
        return 0;
    }

    // Everything an object refers to, by the names of the objects referred to.
    struct References {
        std::vector<std::string> parents, programmes;
        std::string uniteLongueur, dessinLie, attache, pilotes;
        std::vector<std::string> sources;
        std::vector<double> valeurs, constantes;
        int cellule = 0;
        // Numbers change in a move but names do not, so equality here means the same links before
        // and after. Exact comparison of the doubles is right because they are copied and never
        // computed again.
        bool operator==(const References&) const = default;
    };
    References references(int a) const {
        const TobjetFlatfig& o = f->objets[a];
        References r;
        for (int p = 0; p < o.nombreParents; ++p) r.parents.push_back(nom(f->listeParents[o.premierParent + p]));
        for (int k = 0; k < o.nombreCodes; ++k) {
            const TentreeCode& e = f->repertoireCodes[o.premierCode + k];
            // debutSource counts from 1 and substr from 0, hence the subtraction; debutProgramme
            // is already an offset into the bytes.
            r.sources.push_back(f->texteCodes.substr(e.debutSource - 1u, e.longueurSource));
            for (std::uint8_t b : objetsLus(std::span(f->octetsCode).subspan(e.debutProgramme, e.longueurProgramme)))
                r.programmes.push_back(nom(b));
            for (int c = 0; c < e.nombreConstantes; ++c) r.constantes.push_back(f->constantes[e.premiereConstante + c]);
        }
        for (int v = 1; v <= o.nombreValeurs; ++v) r.valeurs.push_back(valeurN(*f, a, v));
        r.cellule = f->tamponTravail[o.premiereCellule].x;
        r.uniteLongueur = nom(o.uniteLongueur);
        r.dessinLie = nom(o.objetDessinLie);
        r.attache = nom(o.objetAttache);
        // The three colour drivers are joined in a fixed order, so exchanging two of them shows as
        // a difference.
        r.pilotes = nom(o.style.piloteRouge) + "," + nom(o.style.piloteVert) + "," + nom(o.style.piloteBleu);
        return r;
    }
    std::map<std::string, References> toutes() const {
        std::map<std::string, References> m;
        // Keyed by name, the map does not depend on the order of the objects. The predefined
        // objects are left out.
        for (int a = nombreObjetsPredefinis + 1; a <= f->nombreObjets; ++a) m[nom(a)] = references(a);
        return m;
    }
    // The figure's own references, by name.
    std::multiset<std::string> referencesFigure() const {
        // A multiset, since one object can fill several roles: in the first test d is both the
        // keyboard driver and the last free object moved, and both entries must survive.
        std::multiset<std::string> r = {nom(f->objetPiloteClavier), nom(f->objetARedefinir),
                                      nom(f->uniteLongueurParDefaut), nom(f->repereParDefaut),
                                      nom(f->objetCadreImage), nom(f->dernierLibreBouge)};
        // Object numbers are stored in one byte with 0 for none, so 1 to 255 covers every possible
        // number.
        for (int a = 1; a < 256; ++a) {
            if (f->selectionTrace.test(a)) r.insert("trace " + nom(a));
            if (f->droitesDonneesDirigees.test(a)) r.insert("dirigee " + nom(a));
        }
        return r;
    }
    // Every object comes after what it depends on.
    bool enOrdre() const {
        for (int a = nombreObjetsPredefinis + 1; a <= f->nombreObjets; ++a) {
            TensembleObjets d;
            ensembleDependances(*f, a, d);
            // Starting at a itself makes an object that depends on itself count as out of order,
            // along with any dependency on a later number.
            for (int b = a; b < 256; ++b)
                if (d.test(b)) return false;
        }
        return true;
    }

    // Owned here: the references f taken in the tests are valid only while their Figure lives.
    std::unique_ptr<TfigureFlatfig> f;
};

// Object 12 made to depend on 15 (13 and 14 independent of it): the former 12
// goes to 15, the former 13..15 come down to 12..14, and every reference of
// every kind still names the same objects.
TEST(FXcodesFigure, ReordreRenumeroteChaqueSorteDeReference) {
    Figure t;
    const int a = t.ajoute("a");                                   // 9
    const int u = t.ajoute("u", {}, {}, TgenreObjet::uniteLongueur);  // 10
    const int c = t.ajoute("c", {a}, {{a}});                       // 11
    const int d = t.ajoute("d", {c}, {{a, c}});                    // 12, to be redefined
    const int e = t.ajoute("e", {a}, {{u}});                       // 13
    const int g = t.ajoute("g", {}, {{e, a}});                     // 14
    const int h = t.ajoute("h", {e}, {{g}});                       // 15
    // Both formulas of k read objects that move. Its programs list d, then h and d: 12, 15, 12
    // before the reordering and 15, 14, 15 after it.
    const int k = t.ajoute("k", {d, h}, {{d}, {h, d}});            // 16
    TfigureFlatfig& f = *t.f;
    // u stays at 10, outside the range that moves, so this link checks that a number below the
    // range is left alone.
    f.objets[k].uniteLongueur = static_cast<std::uint8_t>(u);
    f.objets[k].objetDessinLie = static_cast<std::uint8_t>(d);
    // g ends at 13 and d at 15, and the figure is still expected to be in order: an attachment is
    // renumbered but does not force its target to come first.
    f.objets[g].objetAttache = static_cast<std::uint8_t>(d);
    // The same holds for colour drivers: c stays at 11 while its drivers d, h and e end at 15, 14
    // and 12.
    f.objets[c].style.piloteRouge = static_cast<std::uint8_t>(d);
    f.objets[c].style.piloteVert = static_cast<std::uint8_t>(h);
    f.objets[c].style.piloteBleu = static_cast<std::uint8_t>(e);
    f.objetPiloteClavier = static_cast<std::uint8_t>(d);
    f.objetARedefinir = static_cast<std::uint8_t>(e);
    f.uniteLongueurParDefaut = static_cast<std::uint8_t>(u);
    f.repereParDefaut = static_cast<std::uint8_t>(h);
    f.objetCadreImage = static_cast<std::uint8_t>(g);
    f.dernierLibreBouge = static_cast<std::uint8_t>(d);
    f.selectionTrace.set(d).set(g).set(3);  // the axis oy is never carried over
    f.droitesDonneesDirigees.set(h);

    // Redefinition: d's formula now reads h.
    const TentreeCode& code = f.repertoireCodes[f.objets[d].premierCode];
    // The span gives write access to the object list inside the stored program. d was made reading
    // {a, c}, so index 1 is c, and it becomes h; c remains a parent of d.
    std::span<std::uint8_t> lus = objetsLusModifiables(std::span(f.octetsCode).subspan(code.debutProgramme, code.longueurProgramme));
    lus[1] = static_cast<std::uint8_t>(h);
    // Guards the premise: d is 12 and now reads 15, so there is something to reorder.
    ASSERT_FALSE(t.enOrdre());

    // Taken after the redefinition, so the state to be kept already includes d reading h.
    auto avant = t.toutes();
    std::multiset<std::string> figureAvant = t.referencesFigure();
    // Bit 3 gives the entry "trace " with an empty name. Since the reordering drops that bit, the
    // entry is taken out of what is expected; the count of 1 also shows that no other unnamed
    // object was in the selection.
    ASSERT_EQ(figureAvant.erase("trace "), 1u);  // the unnamed axis oy

    TnumeroPhrase erreur = 0;
    // The function returns true on failure, so false is the success expected here.
    EXPECT_FALSE(reordonneObjets(f, erreur));
    EXPECT_EQ(erreur, 0);
    EXPECT_TRUE(t.enOrdre());
    // d takes the place of h, the last object it needs; the three objects in between each come
    // down by one, and k, beyond the range, keeps 16.
    EXPECT_EQ(t.numero("d"), 15);
    EXPECT_EQ(t.numero("e"), 12);
    EXPECT_EQ(t.numero("g"), 13);
    EXPECT_EQ(t.numero("h"), 14);
    EXPECT_EQ(t.numero("k"), 16);
    EXPECT_EQ(t.toutes(), avant);
    EXPECT_EQ(t.referencesFigure(), figureAvant);
    // The byte written by hand as 15 must now read 14, the new number of h.
    EXPECT_EQ(t.references(t.numero("d")).programmes, (std::vector<std::string>{"a", "h"}));
}

TEST(FXcodesFigure, DeplacementVersLeBasEtRetour) {
    Figure t;
    const int a = t.ajoute("a");
    t.ajoute("b", {a}, {{a}});
    t.ajoute("c", {}, {{a}});
    const int d = t.ajoute("d", {a}, {{a}});
    const auto avant = t.toutes();
    // d goes from 12 to 10, which pushes b from 10 to 11 and c from 11 to 12. d needs only a,
    // object 9, so the order stays valid.
    deplaceObjet(*t.f, d, 10);
    EXPECT_EQ(t.nom(10), "d");
    EXPECT_EQ(t.nom(11), "b");
    EXPECT_EQ(t.toutes(), avant);
    // The inverse move. Here d is only the number 12, the place to go back to; the object named d
    // is at 10.
    deplaceObjet(*t.f, 10, d);
    EXPECT_EQ(t.nom(d), "d");
    EXPECT_EQ(t.toutes(), avant);
}

// A failed reordering leaves the figure exactly as it was: no move is made,
// so no object is left after an object it was made from.
TEST(FXcodesFigure, EchecsDuReordreSansAucunDeplacement) {
    struct Cas {
        const char* titre;
        TnumeroPhrase erreur;
        std::string cite1, cite2;
    };
    // An object that reads itself gives 546 and is cited alone. Two objects that need each other
    // give 520 and are cited as the dependency first, then the object that reads it.
    for (const Cas& cas : {Cas{"lui-meme", 546, "b", ""}, Cas{"croises", 520, "z", "b"}}) {
        Figure t;
        const int a = t.ajoute("a");
        const int b = t.ajoute("b", {a}, {{a}});
        // x and y lie between b (10) and z (13), so any move of b or z towards the other would
        // shift them.
        t.ajoute("x", {a});
        t.ajoute("y");
        const int z = t.ajoute("z", {b}, {{b}});
        // b now reads itself, or z (which reads b).
        TfigureFlatfig& f = *t.f;
        // b has a single parent, a, and this overwrites it in place. Its stored formula still
        // reads a.
        f.listeParents[f.objets[b].premierParent] = static_cast<std::uint8_t>(cas.erreur == 546 ? b : z);
        const auto avant = t.toutes();
        const std::vector<TobjetFlatfig> entrees(f.objets.begin(), f.objets.end());
        // The message arguments are global. Without clearing them, the text left by an earlier
        // call could satisfy the checks below.
        argumentMessage1.clear();
        argumentMessage2.clear();
        TnumeroPhrase erreur = 0;
        EXPECT_TRUE(reordonneObjets(f, erreur)) << cas.titre;
        EXPECT_EQ(erreur, cas.erreur) << cas.titre;
        EXPECT_EQ(argumentMessage1.texte(), cas.cite1) << cas.titre;
        EXPECT_EQ(argumentMessage2.texte(), cas.cite2) << cas.titre;
        EXPECT_EQ(t.toutes(), avant) << cas.titre;
        // Comparison by name cannot see a consistent move, since names follow the objects.
        // Comparing the name position at each index shows that every entry is still in its place.
        for (std::size_t i = 0; i < entrees.size(); ++i)
            EXPECT_EQ(f.objets[i].positionNom, entrees[i].positionNom) << cas.titre << " " << i;
        // The same answer before placing anything.
        TensembleObjets dependances;
        // The set holds what b would depend on if it were redefined; the figure itself is not
        // given that link.
        dependances.set(cas.erreur == 546 ? b : z);
        // Built in the same order as t, so the numbers b and z taken from t name the same objects
        // here.
        Figure propre;
        propre.ajoute("a");
        propre.ajoute("b", {a}, {{a}});
        propre.ajoute("x", {a});
        propre.ajoute("y");
        propre.ajoute("z", {b}, {{b}});
        erreur = 0;
        EXPECT_TRUE(reordreImpossibleAvec(*propre.f, b, dependances, erreur)) << cas.titre;
        EXPECT_EQ(erreur, cas.erreur) << cas.titre;
        EXPECT_TRUE(propre.enOrdre());
    }
}

TEST(FXcodesFigure, ReordrePossibleAvantPlacement) {
    Figure t;
    const int a = t.ajoute("a");
    const int b = t.ajoute("b", {a});
    const int c = t.ajoute("c");
    TensembleObjets dependances;
    dependances.set(c);  // a redefined from c: c can move before it
    TnumeroPhrase erreur = 0;
    EXPECT_FALSE(reordreImpossibleAvec(*t.f, a, dependances, erreur));
    // c stays in the set. The added b is enough to make the answer change, because b would have to
    // come both before and after a.
    dependances.set(b);  // a from b, which is made from a
    EXPECT_TRUE(reordreImpossibleAvec(*t.f, a, dependances, erreur));
    EXPECT_EQ(erreur, 520);
    // A new object reads only existing objects: always possible.
    erreur = 0;
    // The number tested is 12, one past the last object, so no existing object can depend on it.
    // The error is reset first because it still holds 520.
    EXPECT_FALSE(reordreImpossibleAvec(*t.f, t.f->nombreObjets + 1, dependances, erreur));
    EXPECT_EQ(erreur, 0);
}

// Random dependency graphs without cycle, numbered in a random order: the
// reordering always succeeds, puts parents first and keeps every reference;
// with one cycle added it fails and changes nothing.
TEST(FXcodesFigure, ProprieteGraphesAleatoires) {
    // A fixed seed gives the same graphs at each run, so the trial number printed on failure is
    // enough to find the case again.
    fixeGraineHasard(20240611);
    for (int essai = 0; essai < 60; ++essai) {
        // n runs from 2 to 31 in the first 50 trials and from 2 to 241 in the last ten. With the 8
        // predefined objects the highest number is 249, which still fits in the one byte used for
        // references.
        const int n = 2 + hasardEntier(essai < 50 ? 30 : 240);
        // rang[i]: the place of object i in some valid order; dependencies
        // only go from a higher rank to a lower one.
        std::vector<int> rang(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) rang[i] = i;
        // A shuffle from the end: each place is exchanged with one at or before it, itself
        // included, so rang stays a permutation of 0 to n - 1.
        for (int i = n - 1; i > 0; --i) std::swap(rang[i], rang[hasardEntier(i + 1)]);
        Figure t;
        std::vector<std::vector<int>> liens(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            std::vector<int> parents;
            // The strict comparison of ranks rules out cycles and self-links, while j may be
            // larger than i, which puts parents at higher numbers. The draw accepts three values
            // out of n, so the mean number of links stays below three however large the graph is.
            for (int j = 0; j < n; ++j)
                if (rang[j] < rang[i] && hasardEntier(n) < 3) parents.push_back(nombreObjetsPredefinis + 1 + j);
            liens[i] = parents;
        }
        for (int i = 0; i < n; ++i) {
            const std::string nom = "o" + std::to_string(i);
            const int a = t.ajoute(nom);
            // Half the links as parents, half in a stored formula.
            TfigureFlatfig& f = *t.f;
            std::vector<int> enParents, enFormule;
            // Links of even index become parents and those of odd index go to the formula, so an
            // object with a single link has no formula.
            for (std::size_t k = 0; k < liens[i].size(); ++k) (k % 2 ? enFormule : enParents).push_back(liens[i][k]);
            f.objets[a].premierParent = static_cast<std::uint16_t>(f.parentsUtilises + 1);
            f.objets[a].nombreParents = static_cast<std::uint8_t>(enParents.size());
            for (int p : enParents) f.listeParents[++f.parentsUtilises] = static_cast<std::uint8_t>(p);
            // A header holds at most nombreMaxObjetsLus objects. Beyond that the formula is not
            // stored and its links are absent from the graph, which remains without cycle.
            if (!enFormule.empty() && enFormule.size() <= static_cast<std::size_t>(nombreMaxObjetsLus)) {
                TenteteProgramme entete;
                for (int b : enFormule) entete.objets[entete.nombreObjets++] = static_cast<std::uint8_t>(b);
                std::vector<std::uint8_t> programme(longueurEntete(entete) + 1, 7);
                ecritEnteteProgramme(entete, programme);
                f.objets[a].premierCode = static_cast<std::uint16_t>(f.codesUtilises + 1);
                f.objets[a].nombreCodes = 1;
                TnumeroPhrase erreur = 0;
                rangeCodeObjet(f, ++f.codesUtilises, {"", programme, false, {}}, erreur);
                ASSERT_EQ(erreur, 0);
            }
        }
        const auto avant = t.toutes();
        TnumeroPhrase erreur = 0;
        // Trials 2, 5, 8 and so on take the failing path when they have at least three objects;
        // the others must succeed.
        if (essai % 3 == 2 && n >= 3) {
            // A cycle through two objects of ranks 0 and n-1 (links both ways).
            int bas = 0, haut = 0;
            for (int i = 0; i < n; ++i) {
                if (rang[i] == 0) bas = nombreObjetsPredefinis + 1 + i;
                if (rang[i] == n - 1) haut = nombreObjetsPredefinis + 1 + i;
            }
            TfigureFlatfig& f = *t.f;
            TobjetFlatfig& ob = f.objets[bas];
            // The object of rank 0 has no parents, since no rank is lower, so giving it a new
            // one-entry slice loses nothing.
            ob.premierParent = static_cast<std::uint16_t>(f.parentsUtilises + 1);
            ob.nombreParents = 1;
            f.listeParents[++f.parentsUtilises] = static_cast<std::uint8_t>(haut);
            TobjetFlatfig& oh = f.objets[haut];
            // A parent slice must be contiguous and cannot grow in place, so the old parents are
            // copied to the end of the pool with the extra one after them.
            const std::vector<std::uint8_t> anciens(f.listeParents.begin() + oh.premierParent,
                                                    f.listeParents.begin() + oh.premierParent + oh.nombreParents);
            oh.premierParent = static_cast<std::uint16_t>(f.parentsUtilises + 1);
            for (std::uint8_t p : anciens) f.listeParents[++f.parentsUtilises] = p;
            f.listeParents[++f.parentsUtilises] = static_cast<std::uint8_t>(bas);
            oh.nombreParents = static_cast<std::uint8_t>(anciens.size() + 1);
            // The state to be kept is the one with the cycle: a failed reordering must not remove
            // the links that made it fail.
            const auto avecCycle = t.toutes();
            EXPECT_TRUE(reordonneObjets(f, erreur)) << essai;
            // The two objects are distinct, so the error is 520 and not 546.
            EXPECT_EQ(erreur, 520) << essai;
            EXPECT_EQ(t.toutes(), avecCycle) << essai;
            continue;
        }
        EXPECT_FALSE(reordonneObjets(*t.f, erreur)) << essai;
        EXPECT_EQ(erreur, 0) << essai;
        EXPECT_TRUE(t.enOrdre()) << essai;
        EXPECT_EQ(t.toutes(), avant) << essai;
    }
}

TEST(FXcodesFigure, RangerUneFormule) {
    Figure t;
    // The inner braces give one formula that reads nothing; a plain {} would give no formula and
    // no directory entry.
    const int a = t.ajoute("a", {}, {{}});
    const int b = t.ajoute("b", {}, {{a}});
    TfigureFlatfig& f = *t.f;
    const auto bAvant = t.references(b);
    const int d = f.objets[a].premierCode;
    // Replacing a's formula: its old slices go, b's stay as they were.
    const std::vector<std::uint8_t> programme = {8, 1, 0, 9, 5, 6};
    const std::vector<double> constantes = {2.5, 3.5, 4.5};
    TnumeroPhrase erreur = 0;
    // The new formula has 6 bytes of program and 3 constants where the old one had 5 at most and
    // 2. b's data lies after a's in the pools, so it has to shift and b's entry has to follow.
    rangeCodeObjet(f, d, {"2*a+x", programme, false, constantes}, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(t.references(b), bAvant);
    auto ra = t.references(a);
    EXPECT_EQ(ra.sources, (std::vector<std::string>{"2*a+x"}));
    EXPECT_EQ(ra.constantes, constantes);
    // 6 + 5 = 11 bytes: the former program of a no longer counts.
    EXPECT_EQ(f.octetsCodeUtilises, programme.size() + 5);  // b's program is 5 bytes
    // A constant formula stores no constants, whatever it holds.
    rangeCodeObjet(f, d, {"3", {}, true, constantes}, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_TRUE(f.repertoireCodes[d].constante);
    EXPECT_EQ(f.repertoireCodes[d].nombreConstantes, 0);
    EXPECT_EQ(f.repertoireCodes[d].longueurProgramme, 0);
    // The three constants stored by the previous call are released as well, not only the ones
    // passed here ignored.
    EXPECT_EQ(f.constantesUtilisees, 2);  // b's two
    EXPECT_EQ(t.references(b), bAvant);
}

TEST(FXcodesFigure, PoolsPleinsRefusesPar519) {
    Figure t;
    const int a = t.ajoute("a", {}, {{}});
    TfigureFlatfig& f = *t.f;
    const int d = f.objets[a].premierCode;
    // The sizes, 100 bytes and 28 constants, are what the limits below are measured against.
    const std::vector<std::uint8_t> programme(100, 1);
    const std::vector<double> constantes(28, 1.0);
    struct Cas {
        const char* titre;
        std::uint16_t octets, constantes;
        int d;
        std::size_t longueurProgramme;
    };
    // Each of the first two cases leaves one place too few: 99 bytes for 100, then 27 constants
    // for 28. In the second the program still fits, so the entry keeps its 100 bytes although the
    // call reports 519. The third asks for an entry one past the end of the directory.
    for (const Cas& c : {Cas{"octets", capaciteOctetsCode - 99, 0, d, 0},
                         Cas{"constantes", 0, capaciteConstantes - 27, d, programme.size()},
                         Cas{"entree hors du repertoire", 0, 0, capaciteCodes + 1, 0}}) {
        // The counters are set directly instead of filling the pools. The entry is cleared with
        // them, because replacing a formula releases its old slices and would give back room.
        f.octetsCodeUtilises = c.octets;
        f.constantesUtilisees = c.constantes;
        f.repertoireCodes[d] = {};
        TnumeroPhrase erreur = 0;
        rangeCodeObjet(f, c.d, {"source", programme, false, constantes}, erreur);
        EXPECT_EQ(erreur, 519) << c.titre;
        EXPECT_LE(f.octetsCodeUtilises, capaciteOctetsCode) << c.titre;
        EXPECT_LE(f.constantesUtilisees, capaciteConstantes) << c.titre;
        // In the third case the call does not concern entry d, so there is nothing to check in it.
        if (c.d == d) {
            EXPECT_EQ(f.repertoireCodes[d].longueurProgramme, c.longueurProgramme) << c.titre;
            EXPECT_EQ(f.repertoireCodes[d].nombreConstantes, 0) << c.titre;
        }
    }
    // Exactly full is accepted.
    f.octetsCodeUtilises = capaciteOctetsCode - 100;
    f.constantesUtilisees = capaciteConstantes - 28;
    TnumeroPhrase erreur = 0;
    rangeCodeObjet(f, d, {"source", programme, false, constantes}, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(f.octetsCodeUtilises, capaciteOctetsCode);
    EXPECT_EQ(f.constantesUtilisees, capaciteConstantes);
}


// Removing one object's storage leaves every other object's slices pointing
// at its own data, and the pools shorter by exactly what the object held.
TEST(FXcodesFigure, SuppressionDuCodeDUnObjet) {
    for (const TgenreObjet genre : {TgenreObjet::reel, TgenreObjet::fonction}) {
        Figure t;
        const int a = t.ajoute("a", {}, {{}});
        // b sits between its neighbours in every pool, so removing its data has to shift the
        // slices of c and zz. It holds two formulas and a two-letter name to make the amounts
        // removed distinct.
        const int b = t.ajoute("bb", {a}, {{a}, {a}}, genre);
        const int c = t.ajoute("c", {a, b}, {{b, a}});
        const int seulNom = t.ajoute("zz");
        TfigureFlatfig& f = *t.f;
        const auto ra = t.references(a), rc = t.references(c);
        const auto valeurs = f.valeursUtilisees, parents = f.parentsUtilises, codes = f.codesUtilises,
                   constantes = f.constantesUtilisees, octets = f.octetsCodeUtilises, cellules = f.cellulesUtilisees;
        const std::size_t noms = f.texteNoms.size(), texteCodes = f.texteCodes.size();
        // The function table must exist before a slot can be created in it.
        nouvelleListeFonctions(f.tableFonctions);
        const int emplacement = creeFonctionPourObjet(f, 54);
        f.objets[b].fonction = static_cast<std::uint8_t>(emplacement);
        supprimeCodeObjet(f, b);
        // Only a function or sequence object owns the record of its slot.
        const bool libere = genre == TgenreObjet::fonction;
        // For a real the slot number is only a link, so both the record and the number stay; for a
        // function the record is freed and the number goes back to 0.
        EXPECT_EQ(f.tableFonctions->fonctions[emplacement] == nullptr, libere);
        EXPECT_EQ(f.objets[b].fonction, libere ? 0 : emplacement);
        EXPECT_EQ(t.references(a), ra);
        // c is compared field by field and not as a whole: its parents and programs still name b,
        // whose name has just been removed.
        EXPECT_EQ(t.references(c).sources, rc.sources);
        EXPECT_EQ(t.references(c).valeurs, rc.valeurs);
        EXPECT_EQ(t.references(c).constantes, rc.constantes);
        EXPECT_EQ(t.references(c).cellule, rc.cellule);
        // c's parents are still objects a and b (b's entry stays for the caller).
        EXPECT_EQ(f.listeParents[f.objets[c].premierParent], a);
        EXPECT_EQ(f.listeParents[f.objets[c].premierParent + 1], b);
        EXPECT_EQ(t.nom(c), "c");
        EXPECT_EQ(t.nom(seulNom), "zz");
        // b held 2 values, 1 parent, 2 formulas with 2 constants and 5 bytes each, 1 work cell,
        // the 2 letters of its name and two 5-letter sources.
        EXPECT_EQ(f.valeursUtilisees, valeurs - 2);
        EXPECT_EQ(f.parentsUtilises, parents - 1);
        EXPECT_EQ(f.codesUtilises, codes - 2);
        EXPECT_EQ(f.constantesUtilisees, constantes - 4);
        EXPECT_EQ(f.octetsCodeUtilises, octets - 10);
        EXPECT_EQ(f.cellulesUtilisees, cellules - 1);
        EXPECT_EQ(f.texteNoms.size(), noms - 2);
        EXPECT_EQ(f.texteCodes.size(), texteCodes - 2 * std::string("bb=f0").size());
    }
}

TEST(FXcodesFigure, AffichagesEtMessagesEnAttente) {
    Figure t;
    t.ajoute("a");
    // A real alone is not a display; only the object added next makes the answer true.
    EXPECT_FALSE(contientAffichage(*t.f));
    t.ajoute("Af0", {}, {}, TgenreObjet::affichage, affichageTexte);
    EXPECT_TRUE(contientAffichage(*t.f));

    tests::InterfaceEnregistreuse ui;
    const HWND fenetre = tests::fenetreFictive(1), autre = tests::fenetreFictive(2);
    // Two timer messages are for the drawing window, with different identifiers. The other two
    // differ from them by one criterion each: the window or the message.
    ui.posteMessage(fenetre, WM_TIMER, 271, 0);
    ui.posteMessage(autre, WM_TIMER, 271, 0);
    ui.posteMessage(fenetre, WM_KEYUP, 1, 0);
    ui.posteMessage(fenetre, WM_TIMER, 5, 0);
    videMessagesEnAttente(*t.f, WM_TIMER);  // no window yet: nothing
    EXPECT_EQ(ui.messages.size(), 4u);
    t.f->fenetre.fenetreDessin = fenetre;
    videMessagesEnAttente(*t.f, WM_TIMER);
    // Both timers of the window go, whatever their identifier. The other window's timer and the
    // key message remain, in the order they were posted.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].fenetre, autre);
    EXPECT_EQ(ui.messages[1].message, static_cast<UINT>(WM_KEYUP));
}

}  // namespace
}  // namespace flatfig
