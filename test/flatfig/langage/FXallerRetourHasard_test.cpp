// The writer's round trip over the whole sentence space of plane figures:
// seeded random figures made of the small figure petite-fr.txt, prototype
// blocks with every kind of last line and calls of them, objects of every
// creation sentence (the samples of balayage.txt under fresh names),
// drawing lines with every particularity and colour, free values, keyboard
// steps, option lines, kept lines and a comment; then some of the figure's
// own defining lines sent again as a host sends lines, and what a host and
// the mouse set beside the text (the width of an adjusted copy, the
// displays band and the double frame dragged to and past the window's
// edges). Each figure is
// written, read back and written again: the two texts are equal, every
// value is kept, and reading the text answers no error.
//
// FIGURES_ALLER_RETOUR gives the number of figures (a few by default, so
// that the suite takes seconds); FIGURES_GRAINE the first seed, to run a
// reported figure again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "flatfig/catalogues/FxNumero.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/ecran/FXmiseEnPage.h"
#include "flatfig/langage/FXdescriptions.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/modele/FXprototype.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/Balayage.h"
#include "test/support/AllerRetourHasard.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

using tests::entierAuHasard;
using tests::Hasard;
using tests::pile;
using tests::unDe;

std::string mot(TnumeroPhrase n) { return textePhraseDeLangue(1, n); }

// A value the text keeps as written: a multiple of 1/8 in -50..50.
std::string valeurEcrite(Hasard& h) {
    const double v = entierAuHasard(h, -400, 400) / 8.0;
    Chaine255 t;
    reelEnTexte(t, v);
    return t.texte();
}

// The particularities of a drawing line: an optional colour (a standard
// one, black included, or "couleur RVB(" with numbers or the names of reals
// of petite-fr.txt, when `pilotes`), then up to three keywords, each of
// any kind or, every other time, one of those the object's kind draws; or
// a single word of the kind alone. A long list: a colour word and four
// words of the kind.
std::string particularitesAuHasard(Hasard& h, bool pilotes, TgenreObjet genre, bool longue = false) {
    std::vector<std::string> mots;
    switch (longue ? 0 : entierAuHasard(h, 0, 5)) {
        case 0: mots.push_back(mot(static_cast<TnumeroPhrase>(entierAuHasard(h, 2379, 2394)))); break;
        case 1: {
            const auto composante = [&] {
                return pilotes && pile(h, 25) ? std::string(pile(h, 50) ? "x" : "y")
                                              : std::to_string(entierAuHasard(h, 0, 255));
            };
            mots.push_back(mot(11162) + composante() + "," + composante() + "," + composante() + ")");
            break;
        }
        default: break;
    }
    static const std::vector<TnumeroPhrase> points = {2396, 2397, 2410, 2427, 2430, 2431, 2432, 2433, 2434, 2435};
    static const std::vector<TnumeroPhrase> courbes = {2399, 2410, 2412, 2427, 2428, 2429};
    static const std::vector<TnumeroPhrase> reperes = {2400, 2401, 2402, 2410, 2427};
    static const std::vector<TnumeroPhrase> traits = {2398, 2399, 2403, 2404, 2405, 2406,
                                                      2407, 2408, 2409, 2410, 2411, 2427};
    // A surface's fill patterns share their bits with the name places.
    static const std::vector<TnumeroPhrase> surfaces = {2398, 2399, 2403, 2404, 2405, 2406, 2407, 2408, 2409,
                                                        2410, 2411, 2427, 2432, 2433, 2434, 2435};
    const bool surface = genre == TgenreObjet::cercle || genre == TgenreObjet::arc || genre == TgenreObjet::polygone ||
                         genre == TgenreObjet::cadre || genre == TgenreObjet::demiPlan;
    const std::vector<TnumeroPhrase>& duGenre = genre == TgenreObjet::point     ? points
                                                : genre == TgenreObjet::courbe  ? courbes
                                                : genre == TgenreObjet::repere  ? reperes
                                                : surface                       ? surfaces
                                                                                : traits;
    // Often a single word of the kind, which the writer may have no other word beside.
    if (mots.empty() && pile(h, 40)) return mot(unDe(h, duGenre));
    const int nombre = longue ? 4 : entierAuHasard(h, mots.empty() ? 1 : 0, 3);
    for (int i = 0; i < nombre; ++i) {
        TnumeroPhrase m = static_cast<TnumeroPhrase>(entierAuHasard(h, 2396, 2435));
        if (m >= 2413 && m <= 2426) m = static_cast<TnumeroPhrase>(2427 + (m - 2413) % 9);  // no step words
        mots.push_back(mot(longue || pile(h, 50) ? unDe(h, duGenre) : m));
    }
    std::string t;
    for (const std::string& m : mots) t += (t.empty() ? "" : ", ") + m;
    return t;
}

// A drawing line of object `nom` in one of its three sentences.
std::string ligneDessin(Hasard& h, const std::string& nom, TgenreObjet genre, bool pilotes = true) {
    static constexpr TnumeroPhrase phrases[] = {2003, 2377, 2280};
    return phraseAvecArgumentsEntiere(phrases[entierAuHasard(h, 0, 2)],
                                      nom + ";" + particularitesAuHasard(h, pilotes, genre));
}

// One prototype block with two given points P and Q, and a call of it on
// two points of petite-fr.txt. The block ends with a creation line, the
// free value of a free result, a drawing line of its result, the line that
// keeps it off the menu, or a comment line.
struct Prototype {
    std::string bloc;
    std::string appel;
};

Prototype prototypeAuHasard(Hasard& h, int k) {
    const std::string titre = "[T" + std::to_string(k) + "]";
    static const std::vector<std::string> resultats = {
        "R milieu du segment [PQ]",      "R cercle de centre P passant par Q", "R droite (PQ)",
        "R segment [PQ]",                "R demi-droite d'origine P passant par Q",
        "R m\xE9" "diatrice du segment [PQ]", "R r\xE9" "el libre",          "R cercle de centre I passant par Q",
        "R point libre sur le segment [PQ]",
    };
    const std::string resultat = unDe(h, resultats);
    std::string b = mot(2225);
    b.replace(b.find("#1"), 2, titre);
    b += "\r\nP point donn\xE9\r\nQ point donn\xE9\r\n";
    if (resultat.find(" I ") != std::string::npos) b += "I milieu du segment [PQ]\r\n";
    b += resultat + "\r\n";
    // A free result without its value line would take a new random value
    // at each reading: the text would not hold it.
    if (resultat.find("libre") != std::string::npos)
        b += "   Objet libre R, param\xE8tre: " + (resultat.find("segment") != std::string::npos
                                                  ? std::to_string(entierAuHasard(h, 0, 8) / 8.0).substr(0, 5)
                                                  : valeurEcrite(h)) + "\r\n";
    switch (entierAuHasard(h, 0, 3)) {
        case 1:
            if (resultat.find("r\xE9" "el") == std::string::npos) b += "   " + ligneDessin(h, "R", resultat.find("cercle") != std::string::npos ? TgenreObjet::cercle : TgenreObjet::point, false) + "\r\n";
            break;
        case 2: b += mot(2251) + "\r\n"; break;
        case 3: b += "% fin du bloc " + std::to_string(k) + "\r\n"; break;
        default: break;
    }
    const std::string motif = "bloc" + std::to_string(k);
    b += mot(2220) + "\r\nR " + motif + " de P et Q\r\nPremier point:\r\nSecond point:\r\nR\xE9sultat:\r\n";
    if (pile(h, 50)) b += "Aide du bloc.\r\n";
    std::string fin = mot(2226);
    fin.replace(fin.find("#1"), 2, titre);
    b += fin + "\r\n";
    return {b, "K" + std::to_string(k) + " " + motif + " de " + (pile(h, 50) ? "A et B" : "C et D")};
}

// The object a line of the text names first (its creation name), or "".
std::string nomCree(const std::string& ligne) { return ligne.substr(0, ligne.find(' ')); }

// A figure freed as one without a window: a text that imports shared
// variables lists them in the process's table until then.
struct Liberation {
    void operator()(TfigureFlatfig* f) const {
        std::unique_ptr<TfigureFlatfig> p(f);
        libereFigureSansFenetre(p);
    }
};
using Figure = std::unique_ptr<TfigureFlatfig, Liberation>;

Figure figureTexte() { return Figure(tests::figureTexte().release()); }

class AllerRetourHasard : public ::testing::Test {
protected:
    Figure lue(const std::string& texte, int& ligneEnEchec) {
        auto g = figureTexte();
        ligneEnEchec = tests::installeTexte(*g, texte);
        return g;
    }
    static std::string ecrit(const TfigureFlatfig& g) {
        std::string t;
        EXPECT_TRUE(ecritTexteFigure(g, t));
        return t;
    }
    // The line runs in the figure being built: kept when it answers 0 or is
    // put aside to run at start-up.
    static bool garde(TfigureFlatfig& f, const std::string& ligne) {
        const std::uint16_t r = executePhraseFigure(f, Chaine255(ligne));
        return r == 0 || r == signalLigneDifferee;
    }

    // A random figure: its text, and the living figure that text made.
    std::string texteAuHasard(Hasard& h) {
        static const std::vector<tests::LigneBalayage> echantillons = tests::lignesBalayage();
        std::string t = "Figure Flatfig\r\nNum\xE9ro de version: 2\r\n\r\n";
        std::vector<std::string> appels;
        const int blocs = pile(h, 60) ? entierAuHasard(h, 1, 3) : 0;
        for (int k = 1; k <= blocs; ++k) {
            const Prototype p = prototypeAuHasard(h, k);
            t += "\r\n" + p.bloc;
            appels.push_back(p.appel);
        }
        std::string petite = tests::litFixture("petite-fr.txt");
        petite = petite.substr(petite.find("\r\n\r\n") + 4);
        petite.erase(petite.rfind("Fin de la figure"));
        t += petite + "lj lieu du point F, pilote M (30 points)\r\ncf graphe de f sur [-2 2] (40 points, rep\xE8re Vovi)\r\n";
        // A half-plane, which a drawing line may leave with no word at all.
        const bool demiPlan = pile(h, 50);
        if (demiPlan) t += "dp demi-plan ferm\xE9 limit\xE9 par la droite d et contenant B\r\n";
        auto f = figureTexte();
        int echec = tests::installeTexte(*f, t + "Fin de la figure");
        if (echec != 0) {
            ADD_FAILURE() << "the random blocks do not install, line " << echec << ":\n" << t;
            return {};
        }
        std::vector<std::string> noms = {"A", "B", "C", "D", "E", "M", "F", "s", "d", "d3", "h", "c", "c2", "ar", "x", "y", "R", "cad"};
        if (demiPlan) noms.push_back("dp");
        for (const std::string& appel : appels)
            if (garde(*f, appel)) {
                t += appel + "\r\n";
                noms.push_back(nomCree(appel));
            }
        const int lignes = entierAuHasard(h, 3, 25);
        for (int i = 0; i < lignes; ++i) {
            tests::LigneBalayage l = unDe(h, echantillons);
            const bool creation = constructionDePhrase(l.phrase) != 0 && l.phrase < 2356;
            // Not the lines that end or split a text, nor the headers.
            if (l.phrase == 2212 || l.phrase == 2216 || l.phrase == 2220 || l.phrase == 2225 || l.phrase == 2226 ||
                (l.phrase >= 2232 && l.phrase <= 2236) || (l.phrase >= 2356 && l.phrase <= 2373))
                continue;
            const std::string rang = std::to_string(i);
            for (std::string& a : l.arguments) {
                if (a == "P9") a = "P" + rang;
                else if (a == "n9") a = "n" + rang;
                else if (a == "vec(w9)") a = "vec(w" + rang + ")";
            }
            const std::string ligne = tests::phraseRemplie(l, 1);
            if (!garde(*f, ligne)) continue;
            t += ligne + "\r\n";
            if (creation && pile(h, 50)) {
                // Its drawing, its free values, its keyboard step.
                const int n = f->nombreObjets;
                ChaineCourte<80> nom;
                nomObjet(*f, n, nom);
                std::string extra;
                if (objetDessinable(f->objets[static_cast<std::size_t>(n)]))
                    extra = ligneDessin(h, std::string(nom.vue()), f->objets[static_cast<std::size_t>(n)].genre);
                if (!extra.empty() && garde(*f, extra)) t += "   " + extra + "\r\n";
                if (objetLibre(f->objets[static_cast<std::size_t>(n)])) {
                    const std::string valeurs = "Objet libre " + std::string(nom.vue()) + ", param\xE8tre: 0." +
                                                std::to_string(entierAuHasard(h, 0, 9));
                    if (garde(*f, valeurs)) t += "   " + valeurs + "\r\n";
                }
                noms.push_back(std::string(nom.vue()));
            }
        }
        // Drawings, free values and keyboard steps of the objects of petite-fr.txt.
        static const std::vector<std::string> courbes = {"lj", "cf"};
        std::string precedent;
        for (int i = entierAuHasard(h, 0, 12); i > 0; --i) {
            // The curves often: their points joined or not are a particularity
            // of their own. The same object again often: the lines that change
            // a drawing add up to more words than one line holds.
            const std::string nom = !precedent.empty() && pile(h, 40) ? precedent : unDe(h, pile(h, 35) ? courbes : noms);
            precedent = nom;
            std::string ligne;
            switch (entierAuHasard(h, -2, 3)) {
                case -2:
                case -1:
                case 0: ligne = ligneDessin(h, nom, f->objets[static_cast<std::size_t>(chercheObjetParNomEcrit(*f, nom))].genre); break;
                case 1: ligne = "Objet libre D, param\xE8tres: " + valeurEcrite(h) + ", " + valeurEcrite(h); break;
                case 2: ligne = "Objet libre x, param\xE8tre: " + valeurEcrite(h); break;
                default: {
                    static const std::vector<std::string> pas = {"D: 0.5 (/ fen\xEAtre, non modifiable)",
                                                                 "D: 0.25 (/ Vovi, modifiable)",
                                                                 "M: 0.1 (/ segment, non modifiable)",
                                                                 "x: 2 (modifiable)", "x: 0.5 (non modifiable)"};
                    ligne = "Pas de pilotage au clavier de " + unDe(h, pas);
                }
            }
            if (garde(*f, ligne)) t += ligne + "\r\n";
        }
        // Now and then one object's drawing set and changed twice, each line
        // with a colour and four words: written as one line, more words than
        // 80 characters hold.
        if (pile(h, 30)) {
            // A point often: its name places are four words of their own.
            static const std::vector<std::string> points = {"A", "B", "C", "D", "E", "M", "F"};
            const std::string& nom = unDe(h, pile(h, 50) ? points : noms);
            const TgenreObjet genre = f->objets[static_cast<std::size_t>(chercheObjetParNomEcrit(*f, nom))].genre;
            for (const TnumeroPhrase phrase : {TnumeroPhrase{2003}, TnumeroPhrase{2280}, TnumeroPhrase{2280}}) {
                const std::string ligne =
                    phraseAvecArgumentsEntiere(phrase, nom + ";" + particularitesAuHasard(h, false, genre, true));
                if (garde(*f, ligne)) t += ligne + "\r\n";
            }
        }
        if (pile(h, 50)) t += "% une ligne gard\xE9" "e\r\n";
        t += "\r\nCommentaire\r\nFigure " + std::to_string(h()) + "\r\nFin de la figure";
        return t;
    }

    // The objects of a and of b, read from a's text, have the same
    // construction, values (NaN in both counts as equal) and curve points.
    static void valeursEgales(const TfigureFlatfig& a, const TfigureFlatfig& b) {
        ASSERT_EQ(b.nombreObjets, a.nombreObjets);
        const std::vector<int> places = tests::placesRelues(a, nombreObjetsPredefinis + 1);
        for (int n = objetRepere; n <= a.nombreObjets; ++n) {
            const TobjetFlatfig& o = a.objets[static_cast<std::size_t>(n)];
            const int m = places[static_cast<std::size_t>(n)];
            const TobjetFlatfig& p = b.objets[static_cast<std::size_t>(m)];
            ChaineCourte<80> nom;
            nomObjet(a, n, nom);
            const std::string objet = "object " + std::to_string(n) + " (" + std::string(nom.vue()) + ")";
            ASSERT_EQ(p.construction, o.construction) << objet;
            EXPECT_EQ(p.indefini, o.indefini) << objet;
            if (o.indefini) continue;
            for (int j = 1; j <= o.nombreValeurs; ++j) {
                const double x = valeurN(a, n, j), y = valeurN(b, m, j);
                if (std::isnan(x) && std::isnan(y)) continue;
                EXPECT_NEAR(y, x, 1e-9 * (1 + std::fabs(x))) << objet << ", value " << j;
            }
            // A curve's points, with the breaks between its strokes: value 2
            // counts those it holds (the cells past them are not read).
            if (o.genre != TgenreObjet::courbe) continue;
            ASSERT_EQ(p.nombreCellules, o.nombreCellules) << objet;
            const double tenus = valeurN(a, n, 2);
            const int points = tenus >= 0 && tenus <= o.nombreCellules ? static_cast<int>(tenus) : o.nombreCellules;
            for (int k = 0; k < points; ++k) {
                const TpointCourbe& u = a.tamponTravail[static_cast<std::size_t>(o.premiereCellule + k)];
                const TpointCourbe& v = b.tamponTravail[static_cast<std::size_t>(p.premiereCellule + k)];
                EXPECT_TRUE(u.code == v.code && u.x == v.x && u.y == v.y) << objet << ", point " << k;
                if (HasFailure()) return;
            }
        }
    }

    // Written, read back, written again.
    void allerRetour(const TfigureFlatfig& f) {
        const std::string premier = ecrit(f);
        ASSERT_FALSE(premier.empty());
        SCOPED_TRACE("written:\n" + premier);
        int echec = 0;
        const auto relue = lue(premier, echec);
        ASSERT_EQ(echec, 0) << "the written text is refused at line " << echec << " ("
                            << (ui.boites.empty() ? "" : ui.boites.back().texte) << ")";
        EXPECT_EQ(ecrit(*relue), premier);
        valeursEgales(f, *relue);
    }

    static std::vector<std::string> phrasesObjets(const TfigureFlatfig& f) {
        std::vector<std::string> phrases;
        for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a) {
            std::string t;
            texteDefinitionObjet(f, a, t);
            phrases.push_back(t);
        }
        return phrases;
    }
    // The defining sentences of some of the figure's objects, sent again as
    // a host sends lines: each redefines its object as it stands, so that
    // every object keeps its sentence.
    // Answers the lines sent.
    static std::string redefinitParLignesHote(TfigureFlatfig& f, Hasard& h) {
        if (f.nombreObjets <= nombreObjetsPredefinis) return {};
        const std::vector<std::string> avant = phrasesObjets(f);
        // The curves often: a hidden one is built anew by its sentence.
        std::vector<int> courbes;
        for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a)
            if (f.objets[static_cast<std::size_t>(a)].genre == TgenreObjet::courbe) courbes.push_back(a);
        std::vector<std::string> lignes;
        for (int i = entierAuHasard(h, 1, 4); i > 0; --i) {
            const int a = !courbes.empty() && pile(h, 40) ? unDe(h, courbes)
                                                          : entierAuHasard(h, nombreObjetsPredefinis + 1, f.nombreObjets);
            // A line, ray or segment named by its points has no name to redefine.
            const TnumeroConstruction c = f.objets[static_cast<std::size_t>(a)].construction;
            if (c == 30 || c == 33 || c == 34) continue;
            std::string t;
            texteDefinitionObjet(f, a, t);
            const std::size_t debut = t.find_first_not_of("\r\n");
            if (debut != std::string::npos) lignes.push_back(t.substr(debut, t.find_first_of("\r\n", debut) - debut));
        }
        {
            const ValeurProvisoire lignesHote(f.lignesHoteEnCours, true);
            for (const std::string& l : lignes) EXPECT_EQ(executePhraseFigure(f, Chaine255(l)), 0) << l;
        }
        for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a) calculeObjet(f, a);
        f.objetsAffectes.reset();
        std::string envoyees;
        for (const std::string& l : lignes) envoyees += l + "\n";
        EXPECT_EQ(phrasesObjets(f), avant) << "host lines:\n" << envoyees;
        return envoyees;
    }

    // What a host and the mouse set beside the figure text: the width of an
    // adjusted copy (often one the text cannot hold, which is refused), the
    // displays band and sides of the double frame dragged anywhere in and
    // around the window.
    static void reglagesHoteAuHasard(TfigureFlatfig& f, Hasard& h) {
        if (pile(h, 50)) prendLargeurCopieAjustee(f, tests::largeurCopieAuHasard(h));
        if (f.hauteurZoneAffichages != 0 && pile(h, 30))
            placeHauteurBandeau(f, tests::positionTireeAuHasard(h, f.hauteurDessin));
        for (int i = pile(h, 30) ? entierAuHasard(h, 1, 4) : 0; i > 0; --i)
            placeBordCadrePage(f, tests::positionTireeAuHasard(h, f.largeurDessin),
                               tests::positionTireeAuHasard(h, f.hauteurDessin),
                               static_cast<std::uint8_t>(entierAuHasard(h, 1, 4)));
    }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre demarrage;
};

TEST_F(AllerRetourHasard, FiguresDeToutesLesPhrases) {
    const long nombre = tests::nombreFiguresAuHasard(60);
    const long premiere = tests::premiereGraine();
    for (long graine = premiere; graine < premiere + nombre; ++graine) {
        Hasard h(static_cast<std::uint64_t>(graine));
        const std::string texte = texteAuHasard(h);
        ASSERT_FALSE(texte.empty());
        SCOPED_TRACE("FIGURES_GRAINE=" + std::to_string(graine) + ", the figure:\n" + texte);
        int echec = 0;
        auto f = lue(texte, echec);
        ASSERT_EQ(echec, 0) << (ui.boites.empty() ? "" : ui.boites.back().texte);
        reglagesHoteAuHasard(*f, h);
        allerRetour(*f);
        if (pile(h, 50)) {
            SCOPED_TRACE("after host lines:\n" + redefinitParLignesHote(*f, h));
            allerRetour(*f);
        }
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

// A hidden curve, graph or locus redefined by its own sentence sent as a
// host line holds the points its creation from the text gives it.
TEST_F(AllerRetourHasard, CourbeCacheeRedefinieParUneLigneHote) {
    for (const char* courbe : {"cf graphe de f sur [-2,2] (40 points, rep\xE8re Vovi)",
                               "lj lieu du point F, pilote M (30 points)"}) {
        SCOPED_TRACE(courbe);
        const std::string nom = nomCree(courbe);
        int echec = 0;
        auto f = lue("Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
                     "C point de coordonn\xE9" "es (1,6) dans le rep\xE8re Vovi\r\n"
                     "B point de coordonn\xE9" "es (5,2) dans le rep\xE8re Vovi\r\ns segment [AB]\r\n"
                     "M point libre sur le segment s\r\nF milieu du segment [CM]\r\nf fonction: t|->t*t-1\r\n" +
                         std::string(courbe) + "\r\nDessin de " + nom + ": non dessin\xE9\r\nFin de la figure",
                     echec);
        ASSERT_EQ(echec, 0);
        {
            const ValeurProvisoire lignesHote(f->lignesHoteEnCours, true);
            ASSERT_EQ(executePhraseFigure(*f, Chaine255(courbe)), 0);
        }
        allerRetour(*f);
    }
}

}  // namespace
}  // namespace flatfig
