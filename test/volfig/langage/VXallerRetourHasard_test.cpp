// The writer's round trip over the sentence space of space figures: seeded
// random figures made of a small base figure, prototype blocks with every
// kind of last line and calls of them, objects of the creation sentences
// (samples on the base figure under fresh names), drawing lines with every
// particularity and colour, free values, keyboard steps, option lines, kept
// lines and a comment; then defining sentences of the figure's objects sent
// again as a host sends lines, which redefine those objects as they stand,
// and what a host and the mouse set beside the text (the width of an
// adjusted copy, the displays band and the double frame dragged to and past
// the window's edges).
// Each figure is written, read back and written again: the two texts are
// equal, every value is kept, and reading the text answers no error.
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

#include "test/support/AllerRetourHasard.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/LangueEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXlignesHote.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using volfig::TfigureVolfig;
using tests::entierAuHasard;
using tests::Hasard;
using tests::pile;
using tests::unDe;

std::string mot(commun::TnumeroPhrase n) {
    commun::Chaine255 t;
    volfig::phraseDeNumero(n, t);
    return t.texte();
}

// A value the text keeps as written: a multiple of 1/8 in -50..50.
std::string valeurEcrite(Hasard& h) {
    const int huitiemes = entierAuHasard(h, -400, 400);
    std::string t = std::to_string(huitiemes / 8);
    if (huitiemes < 0 && huitiemes > -8) t = "-0";
    static const char* const fractions[] = {"", ".125", ".25", ".375", ".5", ".625", ".75", ".875"};
    return t + fractions[std::abs(huitiemes) % 8];
}

// The base figure: every later sample names only its objects.
const char* const base =
    "A point libre dans l'espace\r\n"
    "B point libre dans l'espace\r\n"
    "C point libre dans l'espace\r\n"
    "D point libre dans l'espace\r\n"
    "Objet libre D, param\xE8tres: 1, 2, 3\r\n"
    "x r\xE9" "el libre\r\n"
    "r r\xE9" "el libre de [0,10]\r\n"
    "y = 2*x\r\n"
    "s segment [AB]\r\n"
    "d droite (AC)\r\n"
    "d2 droite (BD)\r\n"
    "P plan (ABC)\r\n"
    "c cercle circonscrit au triangle ABC\r\n"
    "sp sph\xE8re de centre A et de rayon x (unit\xE9 de longueur Uxyz)\r\n"
    "f fonction: t|->t*t-1\r\n"
    "u suite d\xE9" "finie \xE0 partir de 0 par u(n)=2*n+1\r\n"
    "vec(v) = vec(A,B)\r\n"
    "M point libre sur le segment s\r\n"
    "T poly\xE8" "dre convexe de sommets ABCD\r\n";

// Creation samples on the base figure: "%P" is a new point's name, "%n" a
// new object's of another kind, "%w" a new vector's.
const std::vector<std::string> echantillons = {
    "%P point libre dans l'espace",
    "%P milieu du segment [BC]",
    "%P centre de gravit\xE9 du triangle ABC",
    "%P centre du cercle circonscrit au triangle ABD",
    "%P centre du cercle c",
    "%P image du point B par la transformation %t",
    "%P image de C par la sym\xE9trie de centre A",
    "%P image de D par la sym\xE9trie d'axe d",
    "%P projet\xE9 orthogonal de D sur la droite d",
    "%P image de D par l'homoth\xE9tie de centre A et de rapport -2",
    "%P image de D par la rotation d'axe d et d'angle 30 (degr\xE9)",
    "%P image de D dans la sym\xE9trie par rapport au plan P",
    "%P projet\xE9 orthogonal de D sur le plan P",
    "%P point d'intersection de la droite d2 et du plan P",
    "%P point libre d'abscisse enti\xE8re dans le rep\xE8re de la droite d",
    "%P point libre dans le plan P",
    "%P point libre dans le polygone %q",
    "%P point libre sur la sph\xE8re sp",
    "%P point libre sur le segment s",
    "%P point libre sur la droite d2",
    "%P point libre sur le cercle c",
    "%P point de coordonn\xE9" "es (1,2,3) dans le rep\xE8re Rxyz",
    "%P point d'abscisse 2 dans le rep\xE8re d",
    "%P barycentre de (A,1) (B,2)",
    "%P image de D par la translation de vecteur vec(v)",
    "%P point d'intersection 1 de la droite d et de la sph\xE8re sp",
    "%n droite (BC)",
    "%n segment [CD]",
    "%n demi-droite d'origine A passant par D",
    "%n droite parall\xE8le \xE0 d passant par D",
    "%n droite perpendiculaire au plan P passant par D",
    "%n droite passant par D et de vecteur directeur vec(v)",
    "%n bissectrice de l'angle ABC",
    "%n plan (ABD)",
    "%n plan m\xE9" "diateur du segment [AB]",
    "%n plan passant par D et parall\xE8le au plan P",
    "%n plan passant par D et perpendiculaire \xE0 la droite d",
    "%n plan d'\xE9quation X+2*Y-Z=r dans le rep\xE8re Rxyz",
    "%n cercle d'axe d passant par B",
    "%n cercle inscrit dans le triangle ABC",
    "%n section de la sph\xE8re sp par le plan P",
    "%n sph\xE8re de centre B et de rayon 2 (unit\xE9 de longueur Uxyz)",
    "%n cylindre de rayon 2 et d'axe le segment [AB] (unit\xE9 de longueur Uxyz)",
    "%n c\xF4ne de sommet A et de base de centre B et de rayon 1 (unit\xE9 de longueur Uxyz)",
    "%n tronc de c\xF4ne de bases (A, 2) et (B, 1) (unit\xE9 de longueur Uxyz)",
    "%n poly\xE8" "dre convexe de sommets ABCD",
    "%n polygone convexe de sommets ABC",
    "%n polygone enveloppe convexe de A, B, C",
    "%n section du poly\xE8" "dre T par le plan P",
    "%n patron du poly\xE8" "dre T, coefficient d'ouverture 0.5",
    "%n translation de vecteur vec(v)",
    "%n sym\xE9trie de centre A",
    "%n sym\xE9trie par rapport au plan P",
    "%n homoth\xE9tie de centre A et de rapport 3",
    "%n rotation d'axe d et d'angle 45 (degr\xE9)",
    "%n = x*x+r",
    "%n = f(2)+u(3)",
    "%n = dist(A,C)+norm(vec(B,C))",
    "%n r\xE9" "el libre",
    "%n r\xE9" "el libre de [0,10]",
    "%n entier libre",
    "%n rayon de sp (unit\xE9 de longueur Uxyz)",
    "%n volume du solide T (unit\xE9 de longueur Uxyz)",
    "%n distance du point D au plan P (unit\xE9 de longueur Uxyz)",
    "%n mesure de l'angle g\xE9om\xE9trique ABC en degr\xE9",
    "%n aire du triangle ABC (unit\xE9 de longueur Uxyz)",
    "%n abscisse du point D (rep\xE8re Rxyz)",
    "%n fonction: t|->x*t+1",
    "%n fonction: (a,b)|->a*b+r",
    "%n fonction: (a,b,e)|->a+b+e",
    "%n fonction d\xE9" "finie par valeurs (avec interpolation)",
    "%n fonction d\xE9" "finie par valeurs (sans interpolation)",
    "%n suite d\xE9" "finie \xE0 partir de 0 par %n(n)=2*%n(n-1)+1 et le premier terme 1",
    "%n suite d\xE9" "finie \xE0 partir de 0 par %n(n)=%n(n-1)+%n(n-2)+r et les premiers termes 1 et 1",
    "%n courbe param\xE9tr\xE9" "e par X=cos(t), Y=sin(t), Z=t, t d\xE9" "crivant [0,1] (20 points, rep\xE8re Rxyz)",
    "%n lieu du point %m, pilote M (30 points)",
    "%n graphe de %g sur [0,1] x [0,2] (3 x 5 points, rep\xE8re Rxyz)",
    "%n affichage du scalaire x (2 d\xE9" "cimales)",
    "%n affichage des coordonn\xE9" "es du point A (rep\xE8re Rxyz) (2 d\xE9" "cimales)",
    "%n affichage du texte: bonjour",
    "%n (touche Q) quitter un mode trace",
    "%n (touche R) r\xE9p\xE9ter 3 fois: A (d\xE9lai 100 ms)",
    "%n (touche T) tableau de (x,x*2) \xE0 partir de 0 (pas 0.5) (10 lignes)",
    "%w = vec(B,C)",
};

// Sentences that set something, each kept when it runs.
const std::vector<std::string> reglages = {
    "Heure mise \xE0 jour toutes les 250 ms",
    "Angles en degr\xE9s par d\xE9" "faut",
    "Changement de cadrage interdit",
    "Objets prot\xE9g\xE9s: s",
    "Objets libres bloqu\xE9s: C",
    "Objet libre actif au clavier: x",
    "Pilotage en boucle pour: r",
    "Objets d'acc\xE8s interdit: d2",
    "Importation active",
    "Noms des points non affich\xE9s",
    "Exportation interdite",
    "Autoriser la cr\xE9" "ation des objets non valides",
    "Interdire la cr\xE9" "ation des objets non valides",
    "Figure en fil de fer",
    "Parties cach\xE9" "es en pointill\xE9",
    "Projection oblique",
    "Rep\xE8re Rxyz affich\xE9",
    "Prot\xE9ger d sauf d'une red\xE9" "finition",
    "Objets prot\xE9g\xE9s \xE0 rappel limit\xE9: P",
    "Le point D doit coller au point A",
    "A la place de B, afficher: bonjour",
    "A la place de C, afficher en grand: C",
    "S\xE9lection pour trace: A, s",
    "Couleur du fond: couleur RVB(10,20,30)",
    "D\xE9marrer avec le temps actif",
    "D\xE9marrer en affichant le commentaire",
    "D\xE9marrer en mode trace",
    "Pas de pilotage au clavier de x: 0.5 (modifiable)",
    "Pas de pilotage au clavier de D: 0.25 (/ fen\xEAtre, non modifiable)",
    "Pas de pilotage au clavier de M: 0.1 (/ segment, modifiable)",
    "Objet libre x, param\xE8tre: %v",
    "Objet libre D, param\xE8tres: %v, %v, %v",
    "Objet libre M, param\xE8tre: 0.25",
    "Objet libre r, param\xE8tre: 4",
};

// The particularities of a drawing line: an optional colour (a standard
// one, black included, or "couleur RVB(" with numbers or, when `pilotes`,
// names of reals),
// then up to three keywords of any kind. A long list: a colour word and
// four words (of those a point draws, for a point).
std::string particularitesAuHasard(Hasard& h, bool pilotes, bool longue = false, bool point = false) {
    std::vector<std::string> mots;
    // "couleur RVB(" comes from the plane library, which a native run has not.
    const bool rvb = !mot(volfig::phraseCouleurRVBDebut).empty();
    switch (longue ? 0 : entierAuHasard(h, 0, 3)) {
        case 0: mots.push_back(mot(static_cast<commun::TnumeroPhrase>(entierAuHasard(h, 2448, 2463)))); break;
        case 1: {
            if (!rvb) break;
            const auto composante = [&] {
                return pilotes && pile(h, 25) ? std::string(pile(h, 50) ? "x" : "y")
                                              : std::to_string(entierAuHasard(h, 0, 255));
            };
            mots.push_back(mot(volfig::phraseCouleurRVBDebut) + composante() + "," + composante() + "," + composante() +
                           ")");
            break;
        }
        default: break;
    }
    static const commun::TnumeroPhrase motsDessin[] = {2464, 2465, 2466, 2467, 2468, 2469, 2470, 2471, 2472, 2473,
                                                        2474, 2475, 2476, 2477, 2478, 2479, 2480, 2481, 2496, 2497,
                                                        2498, 2499, 2500};
    // Now and then more words than 80 characters hold.
    static const std::vector<commun::TnumeroPhrase> motsPoint = {2465, 2466, 2476, 2477, 2478, 2479, 2480, 2499, 2500};
    const int nombre = longue ? 4 : entierAuHasard(h, mots.empty() ? 1 : 0, pile(h, 20) ? 8 : 3);
    for (int i = 0; i < nombre; ++i)
        mots.push_back(mot(point ? unDe(h, motsPoint)
                                 : motsDessin[entierAuHasard(h, 0, static_cast<int>(std::size(motsDessin)) - 1)]));
    std::string t;
    for (const std::string& m : mots) t += (t.empty() ? "" : ", ") + m;
    return t;
}

std::string ligneDessin(Hasard& h, const std::string& nom, bool pilotes = true) {
    switch (entierAuHasard(h, 0, 2)) {
        case 0: return "Objet dessinable " + nom + ", particularit\xE9s: " + particularitesAuHasard(h, pilotes);
        case 1: return "Changer le dessin de " + nom + ", particularit\xE9s: " + particularitesAuHasard(h, pilotes);
        default: return "Dessin de " + nom + ": " + particularitesAuHasard(h, pilotes);
    }
}

std::string remplace(std::string t, const std::string& de, const std::string& par) {
    for (std::size_t p; (p = t.find(de)) != std::string::npos;) t.replace(p, de.size(), par);
    return t;
}

struct Prototype {
    std::string bloc;
    std::string appel;
};

// One prototype block with two given points P and Q and a call of it on two
// base points. It ends with a creation line, the free value of a free
// result, a drawing line of its result, the line that keeps it off the
// menu, a kept line or a comment line.
Prototype prototypeAuHasard(Hasard& h, int k) {
    static const std::vector<std::string> resultats = {
        "R milieu du segment [PQ]",
        "R sph\xE8re de centre P et de rayon 2 (unit\xE9 de longueur Uxyz)",
        "R droite (PQ)",
        "R segment [PQ]",
        "R plan m\xE9" "diateur du segment [PQ]",
        "R r\xE9" "el libre",
        "R point libre sur le segment [PQ]",
        "R sph\xE8re de centre I et de rayon 1 (unit\xE9 de longueur Uxyz)",
    };
    const std::string titre = "[T" + std::to_string(k) + "]";
    const std::string resultat = unDe(h, resultats);
    std::string b = "D\xE9" "but de " + titre + "\r\nP point donn\xE9\r\nQ point donn\xE9\r\n";
    if (resultat.find(" I ") != std::string::npos) b += "I milieu du segment [PQ]\r\n";
    b += resultat + "\r\n";
    // A free result without its value line would take a new random value
    // at each reading: the text would not hold it.
    if (resultat.find("libre") != std::string::npos)
        b += std::string("   Objet libre R, param\xE8tre: ") +
             (resultat.find("segment") != std::string::npos ? "0.25" : valeurEcrite(h)) + "\r\n";
    switch (entierAuHasard(h, 0, 4)) {
        case 1:
            if (resultat.find("r\xE9" "el") == std::string::npos) b += "   " + ligneDessin(h, "R", false) + "\r\n";
            break;
        case 2: b += "Prototype non accessible par le menu\r\n"; break;
        case 3: b += "D\xE9marrer avec le temps actif\r\n"; break;
        case 4: b += "% fin du bloc\r\n"; break;
        default: break;
    }
    const std::string motif = "bloc" + std::to_string(k);
    b += "Description de l'interface\r\nR " + motif + " de P et Q\r\nPremier point:\r\nSecond point:\r\nR\xE9sultat:\r\n";
    if (pile(h, 50)) b += "Aide du bloc.\r\n";
    b += "Fin de " + titre + "\r\n";
    return {b, "K" + std::to_string(k) + " " + motif + " de " + (pile(h, 50) ? "A et B" : "C et D")};
}

class AllerRetourHasardVX : public tests::LangueFrancaiseVX {
protected:
    static std::unique_ptr<TfigureVolfig> nouvelle() {
        auto f = std::make_unique<TfigureVolfig>();
        volfig::initialiseFigureVide(*f);
        return f;
    }
    static std::string ecrit(const TfigureVolfig& f) {
        std::string t;
        EXPECT_EQ(volfig::ecritTexteFigure(f, t), 0);
        return t;
    }
    static bool garde(TfigureVolfig& f, const std::string& ligne) {
        // Run as a text reads it.
        const std::uint16_t r = volfig::executePhraseFigure(f, commun::Chaine255(ligne), 2);
        return r == 0 || r == volfig::signalLigneDifferee;
    }
    void libere(std::unique_ptr<TfigureVolfig>& f) {
        if (f != nullptr) volfig::libereTablesFigure(*f);
        f.reset();
    }

    // A random figure's text, built in the living figure vivante, whose
    // objects it names at random.
    std::string texteAuHasard(Hasard& h) {
        std::string t = "Figure Volfig\r\n";
        std::vector<std::string> appels;
        const int blocs = pile(h, 60) ? entierAuHasard(h, 1, 3) : 0;
        for (int k = 1; k <= blocs; ++k) {
            const Prototype p = prototypeAuHasard(h, k);
            t += "\r\n" + p.bloc;
            appels.push_back(p.appel);
        }
        t += base;
        // A, B and C where the text keeps them exactly: a circle through
        // three points nearly in line would magnify the last decimal written.
        for (const char* p : {"A", "B", "C"})
            t += std::string("Objet libre ") + p + ", param\xE8tres: " + valeurEcrite(h) + ", " + valeurEcrite(h) + ", " +
                 valeurEcrite(h) + "\r\n";
        libere(vivante);
        vivante = nouvelle();
        if (volfig::executeTexteFigure(*vivante, t, 2) != 0) {
            // A block whose drawing line does not suit its result: the base alone.
            appels.clear();
            t = std::string("Figure Volfig\r\n") + base;
            libere(vivante);
            vivante = nouvelle();
            const int echec = volfig::executeTexteFigure(*vivante, t, 2);
            if (echec != 0) {
                ADD_FAILURE() << "the base figure does not install, line " << echec << ":\n" << t;
                return {};
            }
        }
        // Where C may be shown by a text of its own (below): before the
        // formulas that name it.
        const std::size_t apresBase = t.size();
        std::vector<std::string> noms = {"A", "B", "C", "D", "x", "r", "y", "s", "d", "d2", "P", "c", "sp", "M", "T"};
        std::vector<std::string> points = {"A", "B", "C", "D", "M"}, polygones, transformations, fonctions2;
        for (const std::string& appel : appels)
            if (garde(*vivante, appel)) t += appel + "\r\n";
        const int lignes = entierAuHasard(h, 3, 25);
        for (int i = 0; i < lignes; ++i) {
            const std::string rang = std::to_string(i);
            const std::string& modele = unDe(h, echantillons);
            std::string ligne = remplace(remplace(remplace(modele, "%P", "P" + rang), "%n", "n" + rang), "%w",
                                         "vec(w" + rang + ")");
            if (ligne.find("%q") != std::string::npos) {
                if (polygones.empty()) continue;
                ligne = remplace(ligne, "%q", unDe(h, polygones));
            }
            if (ligne.find("%t") != std::string::npos) {
                if (transformations.empty()) continue;
                ligne = remplace(ligne, "%t", unDe(h, transformations));
            }
            if (ligne.find("%g") != std::string::npos) {
                if (fonctions2.empty()) continue;
                ligne = remplace(ligne, "%g", unDe(h, fonctions2));
            }
            ligne = remplace(ligne, "%m", unDe(h, points));
            if (!garde(*vivante, ligne)) continue;
            t += ligne + "\r\n";
            const std::string nom = ligne.substr(0, ligne.find(' '));
            noms.push_back(nom);
            if (modele.starts_with("%P")) points.push_back(nom);
            if (modele.find("polygone") != std::string::npos) polygones.push_back(nom);
            if (modele.find("rotation d'axe d et") != std::string::npos ||
                modele.find("translation de vecteur vec(v)") == 3 || modele.find("sym\xE9trie") == 3 ||
                modele.find("homoth\xE9tie de centre A et de rapport 3") == 3)
                transformations.push_back(nom);
            if (modele.find("(a,b)|->") != std::string::npos) fonctions2.push_back(nom);
            if (modele.find("par valeurs") != std::string::npos) {
                const std::string valeurs = "Valeurs pour " + nom + ": (0," + valeurEcrite(h) + ") (1," + valeurEcrite(h) +
                                            ") (2.5," + valeurEcrite(h) + ")";
                if (garde(*vivante, valeurs)) t += valeurs + "\r\n";
            }
        }
        // Keyboard steps of free objects with every reference word.
        for (int i = pile(h, 40) ? entierAuHasard(h, 1, 3) : 0; i > 0; --i) {
            static const std::vector<std::string> references = {
                "", "/ fen\xEAtre, ", "/ arc, ", "/ cercle, ", "/ segment, ", "/ rep\xE8re de la demi-droite, ",
                "/ Uxyz, ", "en boucle, ", "/ rep\xE8re de la droite, "};
            static const std::vector<std::string> nombres = {"x", "r"};
            const std::vector<std::string>& libres = pile(h, 40) ? points : pile(h, 50) ? nombres : noms;
            const std::string ligne = "Pas de pilotage au clavier de " + unDe(h, libres) + ": " +
                                      valeurEcrite(h) + " (" + unDe(h, references) +
                                      (pile(h, 50) ? "modifiable)" : "non modifiable)");
            if (garde(*vivante, ligne)) t += ligne + "\r\n";
        }
        // The same object's drawing again often: the lines that change a
        // drawing add up to more words than one line holds.
        std::string precedent;
        for (int i = entierAuHasard(h, 0, 10); i > 0; --i) {
            if (precedent.empty() || pile(h, 60)) precedent = unDe(h, noms);
            std::string ligne = pile(h, 50) ? ligneDessin(h, precedent) : unDe(h, reglages);
            while (ligne.find("%v") != std::string::npos) ligne.replace(ligne.find("%v"), 2, valeurEcrite(h));
            if (garde(*vivante, ligne)) t += ligne + "\r\n";
        }
        // C shown by a text of its own, put in the text before the formulas
        // that name C, which were kept without it.
        if (pile(h, 50)) {
            const std::string ligne = "A la place de C, afficher: le point C";
            if (garde(*vivante, ligne)) t.insert(apresBase, ligne + "\r\n");
        }
        // Now and then one object's drawing set and changed twice, each line
        // with a colour and four words: written as one line, more words than
        // 80 characters hold.
        if (pile(h, 30)) {
            // A point often: its name places are four words of their own.
            const bool point = pile(h, 50);
            const std::string& nom = unDe(h, point ? points : noms);
            for (const char* debut : {"Objet dessinable ", "Changer le dessin de ", "Changer le dessin de "}) {
                const std::string ligne =
                    debut + nom + ", particularit\xE9s: " + particularitesAuHasard(h, false, true, point);
                if (garde(*vivante, ligne)) t += ligne + "\r\n";
            }
        }
        if (pile(h, 50)) t += "% une ligne gard\xE9" "e\r\n";
        t += "Commentaire\r\nFigure " + std::to_string(h()) + "\r\nFin de la figure";
        return t;
    }

    // The objects of a and of b, read from a's text, have the same
    // construction and values (NaN in both counts as equal).
    static void valeursEgales(const TfigureVolfig& a, const TfigureVolfig& b) {
        ASSERT_EQ(b.nombreObjets, a.nombreObjets);
        const std::vector<int> places = tests::placesRelues(a, volfig::premierObjetUtilisateur);
        for (int n = 1; n <= a.nombreObjets; ++n) {
            const volfig::TobjetVolfig& o = a.objets[static_cast<std::size_t>(n)];
            const auto m = static_cast<std::uint8_t>(places[static_cast<std::size_t>(n)]);
            ASSERT_EQ(b.objets[m].construction, o.construction) << "object " << n;
            EXPECT_EQ(b.objets[m].indefini, o.indefini) << "object " << n;
            if (o.indefini != 0) continue;
            for (int j = 1; j <= o.nombreValeurs; ++j) {
                const double x = volfig::valeur(a, static_cast<std::uint8_t>(n), j);
                const double y = volfig::valeur(b, m, j);
                if (std::isnan(x) && std::isnan(y)) continue;
                EXPECT_NEAR(y, x, 1e-9 * (1 + std::fabs(x))) << "object " << n << ", value " << j;
            }
        }
    }

    // Written, read back, written again.
    void allerRetour(const TfigureVolfig& f) {
        const std::string premier = ecrit(f);
        ASSERT_FALSE(premier.empty());
        SCOPED_TRACE("written:\n" + premier);
        auto relue = nouvelle();
        const int echec = volfig::executeTexteFigure(*relue, premier, 2);
        if (echec == 0) {
            EXPECT_EQ(ecrit(*relue), premier);
            valeursEgales(f, *relue);
        } else {
            ADD_FAILURE() << "the written text is refused at line " << echec << ":\n" << premier;
        }
        libere(relue);
    }

    static std::vector<std::string> phrasesObjets(const TfigureVolfig& f) {
        std::vector<std::string> phrases;
        for (int n = volfig::premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
            commun::Chaine255 phrase;
            volfig::texteDefinitionObjetSansSaut(f, n, phrase);
            phrases.push_back(phrase.texte());
        }
        return phrases;
    }
    // The defining sentences of some of the figure's objects, sent again as
    // host lines: each redefines its object as it stands, so that every
    // object keeps its sentence.
    static void redefinitParLignesHote(TfigureVolfig& f, Hasard& h) {
        if (f.nombreObjets < volfig::premierObjetUtilisateur) return;
        const std::vector<std::string> avant = phrasesObjets(f);
        std::string lignes;
        for (int i = entierAuHasard(h, 1, 4); i > 0; --i) {
            commun::Chaine255 phrase;
            volfig::texteDefinitionObjetSansSaut(f, entierAuHasard(h, volfig::premierObjetUtilisateur, f.nombreObjets),
                                                 phrase);
            lignes += phrase.texte() + "\r\n";
        }
        const volfig::TresultatLignesHote r = volfig::executeLignesHote(f, lignes.c_str());
        EXPECT_FALSE(r.arret) << r.reponse << ": " << r.ligne.texte();
        EXPECT_EQ(phrasesObjets(f), avant) << "host lines:\n" << lignes;
    }

    // What a host and the mouse set beside the figure text: the width of an
    // adjusted copy (often one the text cannot hold, which is refused), the
    // displays band and sides of the double frame dragged anywhere in and
    // around the window.
    static void reglagesHoteAuHasard(TfigureVolfig& f, Hasard& h) {
        const std::int32_t w = f.fenetre.largeurFenetre, hauteur = f.fenetre.hauteurFenetre;
        if (pile(h, 50)) volfig::prendLargeurCopieAjustee(f, tests::largeurCopieAuHasard(h));
        if (f.hauteurZoneAffichage != 0 && pile(h, 30))
            volfig::placeHauteurZoneAffichages(f, tests::positionTireeAuHasard(h, hauteur));
        for (int i = pile(h, 30) ? entierAuHasard(h, 1, 4) : 0; i > 0; --i)
            volfig::placeCoteDoubleCadre(f, tests::positionTireeAuHasard(h, w), tests::positionTireeAuHasard(h, hauteur),
                                         entierAuHasard(h, 1, 4));
    }

    void TearDown() override {
        libere(vivante);
        LangueFrancaiseVX::TearDown();
    }

    tests::InterfaceEnregistreuse ui;
    std::unique_ptr<TfigureVolfig> vivante;
};

TEST_F(AllerRetourHasardVX, FiguresDeToutesLesPhrases) {
    const long nombre = tests::nombreFiguresAuHasard(40);
    const long premiere = tests::premiereGraine();
    for (long graine = premiere; graine < premiere + nombre; ++graine) {
        Hasard h(static_cast<std::uint64_t>(graine));
        const std::string texte = texteAuHasard(h);
        ASSERT_FALSE(texte.empty());
        SCOPED_TRACE("FIGURES_GRAINE=" + std::to_string(graine) + ", the figure:\n" + texte);
        auto f = nouvelle();
        const int echec = volfig::executeTexteFigure(*f, texte, 2);
        EXPECT_EQ(echec, 0);
        if (echec == 0) {
            reglagesHoteAuHasard(*f, h);
            allerRetour(*f);
            if (pile(h, 60)) {
                redefinitParLignesHote(*f, h);
                SCOPED_TRACE("after host lines redefining objects");
                allerRetour(*f);
            }
        }
        libere(f);
        if (HasFailure()) return;
    }
}

// A hidden curve or locus redefined by its own sentence sent as a host line
// is computed as its creation from the text computes it; computed again
// while hidden, a locus keeps what it holds.
TEST_F(AllerRetourHasardVX, CourbeCacheeRedefinieParUneLigneHote) {
    for (const char* courbe :
         {"lc lieu du point Q, pilote M (30 points)", "lm lieu du point M, pilote M (30 points)",
          "cp courbe param\xE9tr\xE9" "e par X=cos(t), Y=sin(t), Z=t, t d\xE9" "crivant [0,1] (20 points, rep\xE8re Rxyz)"}) {
        SCOPED_TRACE(courbe);
        const std::string nom = std::string(courbe).substr(0, 2);
        auto f = nouvelle();
        ASSERT_EQ(volfig::executeTexteFigure(*f, std::string("Figure Volfig\r\n") + base +
                                                     "Q barycentre de (A,1) (B,2)\r\n" + courbe + "\r\nDessin de " +
                                                     nom + ": non dessin\xE9\r\n",
                                             2),
                  0);
        const volfig::TresultatLignesHote r = volfig::executeLignesHote(*f, courbe);
        EXPECT_FALSE(r.arret) << r.reponse;
        allerRetour(*f);
        // Another object redefined: every object is computed again, and a
        // hidden locus keeps its state.
        EXPECT_FALSE(volfig::executeLignesHote(*f, "Q barycentre de (A,1) (B,2)").arret);
        allerRetour(*f);
        libere(f);
    }
}

}  // namespace
