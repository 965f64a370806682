// The figure-text writer of the space engine: the empty figure's exact text
// in two languages, a figure with settings, styles, free objects, kept lines
// and a comment compared line by line, the two object orders, the lists
// spread over several lines and the refusal of a text that does not fit.
#include "volfig/langage/VXecritureFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commun/ValeurProvisoire.h"
#include "test/volfig/langage/LangueEssai.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXecritureObjets.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXarbreMenus.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXfonctionsValeurs.h"
#include "volfig/modele/VXstyleObjet.h"

namespace {

using commun::TgenreObjet;
using volfig::TfigureVolfig;

// "couleur RVB(" as the plane library gives it (none in the native build).
std::string debutCouleurRVB() {
    commun::Chaine255 t;
    volfig::phraseDeNumero(volfig::phraseCouleurRVBDebut, t);
    return t.texte();
}

std::vector<std::string> lignes(std::string_view texte) {
    std::vector<std::string> resultat;
    for (;;) {
        const std::size_t fin = texte.find("\r\n");
        resultat.emplace_back(texte.substr(0, fin));
        if (fin == std::string_view::npos) return resultat;
        texte.remove_prefix(fin + 2);
    }
}

// Where a line stands among the lines; -1 when absent.
int position(const std::vector<std::string>& l, std::string_view ligne) {
    const auto it = std::find(l.begin(), l.end(), ligne);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

class EcritureFigureVX : public tests::LangueFrancaiseVX {
protected:
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        volfig::initialiseFigureVide(*f);
    }
    void TearDown() override {
        volfig::libereListeFonctions(*f);
        LangueFrancaiseVX::TearDown();
    }

    std::string texte() {
        std::string t;
        EXPECT_EQ(volfig::ecritTexteFigure(*f, t), 0);
        return t;
    }
    std::vector<std::string> lignesEcrites() { return lignes(texte()); }

    // A free object's keyboard step: its step formula, a constant, in the
    // code entry the evaluation reads it from, and its value as the last one.
    void donnePas(std::uint8_t n, std::string_view pas, double valeurPas) {
        volfig::TobjetVolfig& o = f->objets[n];
        const int formules = o.construction == 44 || o.construction == 45 ? 3 : 1;
        std::uint16_t debut = 0;
        ASSERT_EQ(volfig::reserveCodes(*f, formules, debut), 0);
        o.debutCodes = debut;
        o.nombreCodes = static_cast<std::uint8_t>(formules);
        commun::TnumeroPhrase erreur = 0;
        volfig::rangeCodeObjet(*f, debut + formules - 1, {pas, {}, true, {}}, erreur);
        ASSERT_EQ(erreur, 0);
        f->valeurs[o.debutValeurs + o.nombreValeurs - 1u] = valeurPas;
    }
    // A free point in space at (x, y, z), step 0.1.
    std::uint8_t point(std::string_view nom, double x = 0, double y = 0, double z = 0) {
        const std::uint8_t n = tests::ajoute(*f, TgenreObjet::point, 132, nom, {x, y, z, 0.1});
        f->objets[n].style.motStyle = 1u << 10;  // the mark a new point has
        f->objets[n].style.rouge = 1;             // black, as stored
        donnePas(n, "0.1", 0.1);
        return n;
    }
    // A free real, step 0.1.
    std::uint8_t reel(std::string_view nom, double x) {
        const std::uint8_t n = tests::ajoute(*f, TgenreObjet::reel, 74, nom, {x, 0.1});
        donnePas(n, "0.1", 0.1);
        return n;
    }
    std::string phraseObjet(std::uint8_t n) {
        commun::Chaine255 t;
        volfig::texteDefinitionObjetSansSaut(*f, n, t);
        return t.texte();
    }

    std::unique_ptr<TfigureVolfig> f = std::make_unique<TfigureVolfig>();
};

// The text of the empty figure, in the current language.
TEST_F(EcritureFigureVX, FigureVideEnFrancaisEtEnAnglais) {
    EXPECT_EQ(texte(),
              "Figure Volfig\r\n"
              "Numéro de version: 1\r\n"
              "\r\n"
              "Uxyz par rapport à la petite dimension de la fenêtre: 0.1\r\n"
              "Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0\r\n"
              "\r\n"
              "Fin de la figure");
    volfig::appliqueLangueEspace(2);
    EXPECT_EQ(texte(),
              "Volfig figure (English)\r\n"
              "Number of version: 1\r\n"
              "\r\n"
              "Uxyz with the smallest dimension of the window as unit: 0.1\r\n"
              "Rotations of Rxyz: vertical: -20 horizontal: 25 frontal: 0\r\n"
              "\r\n"
              "End of the figure");
}

TEST_F(EcritureFigureVX, FigureAvecReglagesStylesObjetsLibresLignesGardeesEtCommentaire) {
    f->positionX = 0.3;
    f->positionY = 0.6;
    f->projectionOblique = 1;
    f->objets[1].style.motStyle = 0;  // Rxyz shown
    const std::uint8_t A = point("A", 1, 2, 3);
    f->objets[A].style.rouge = 0;
    f->objets[A].style.bleu = 255;
    f->objets[A].style.motStyle |= 1u << 7;
    volfig::fixeBitsEtat(f->objets[A], 1u << 3, true);
    const std::uint8_t r = reel("r", 2);
    donnePas(r, "0.5", 0.5);
    volfig::fixeBitsEtat(f->objets[r], 1u << 1, true);
    f->objetClavier = r;
    f->anglesEnDegresParDefaut = 1;
    f->pasRotationClavier = 10;
    f->filDeFer = 1;
    f->periodeTemps = 200;
    f->couleurFond = RGB(255, 128, 0);
    f->texteCouleurFond = "couleur RVB(255,128,0)";
    f->lignesGardees = "\r\n% une remarque  \r\n;\\;2272";
    f->commentaire = "Une figure\r\nde test";

    const std::vector<std::string> attendu = {
        "Figure Volfig",
        "Numéro de version: 1",
        "",
        "Uxyz par rapport à la petite dimension de la fenêtre: 0.1",
        "Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0",
        "Paramètres de position de Rxyz: 0.3, 0.6",
        "Projection oblique",
        "Repère Rxyz affiché",
        "",
        "A point libre dans l'espace",
        "   Objet libre A, paramètres: 1, 2, 3",
        "   Dessin de A: bleu, nom à droite",
        "r réel libre",
        "   Objet libre r, paramètre: 2",
        "   Pas de pilotage au clavier de r: 0.5 (modifiable)",
        "",
        "Objets libres bloqués: A",
        "",
        "Objet libre actif au clavier: r",
        "",
        "Angles en degrés par défaut",
        "",
        "Pas de rotation au clavier en degrés: 10",
        "",
        "Objets protégés: r",
        "Figure en fil de fer",
        "",
        "Heure mise à jour toutes les 200 ms",
        "",
        "Couleur du fond: " + debutCouleurRVB() + "255,128,0)",
        "% une remarque",
        "Démarrer avec le temps actif",
        "",
        "Commentaire",
        "Une figure",
        "de test",
        "Fin de la figure",
    };
    EXPECT_EQ(lignesEcrites(), attendu);
}

// The settings after the objects, each in its place of the layout.
TEST_F(EcritureFigureVX, ReglagesApresLesObjets) {
    const std::uint8_t A = point("A Bonjour");
    const std::uint8_t B = point("B");
    const std::uint8_t C = point("C");
    const std::uint8_t t = tests::ajoute(*f, TgenreObjet::reel, 45, "t", {0, 0, 1, 0.5, 0.1});
    donnePas(t, "0.1", 0.1);
    const std::uint8_t R = tests::ajoute(*f, TgenreObjet::repere, 50, "R", {});
    const std::uint8_t U = tests::ajoute(*f, TgenreObjet::uniteLongueur, 51, "U", {1});
    f->objets[A].style.motStyle |= 1u << 13;
    f->objets[B].pointColle = A;
    f->objets[t].etat = 1u << 4;
    f->selectionTrace.set(A).set(B).set(3);
    f->doubleCadre = {0.2, 0.1, 0.9, 0.8};
    f->repereParDefaut = R;
    f->uniteParDefaut = U;
    f->objets[A].etat = (1u << 1) | (1u << 6);
    f->objets[B].etat = (1u << 1) | (1u << 7);
    f->objets[8].etat = 1u << 2;
    f->reglageNonValidesDonne = 1;
    f->creationNonValidesPermise = 0;
    f->importationActive = 1;
    f->rotationsExportees = 1;
    f->partiesCacheesPointillees = 1;
    f->nomsPointsAffiches = 0;
    f->planFrontal = {A, B, C};
    f->pasPlanFrontal = 5;
    f->planIsoleObjets = {A, B, C};
    f->planIsole = 1;
    f->planFrontalFace = 1;
    f->cadrageInterdit = 1;
    f->changementVuePermis = 0;
    f->grandsCaracteresAuDebut = 1;

    const std::vector<std::string> l = lignesEcrites();
    const int debut = position(l, "Pilotage en boucle pour: t");
    ASSERT_GE(debut, 1);
    const std::vector<std::string> suite(l.begin() + debut - 1, l.end());
    const std::vector<std::string> attendu = {
        "",
        "Pilotage en boucle pour: t",
        "",
        "Sélection pour trace: A, B",
        "",
        "Double cadre limitant l'image (impression ou copie) : (0.2 , 0.1) >> (0.9 , 0.8) par rapport à la fenêtre",
        "",
        "Repère par défaut: R",
        "",
        "Unité de longueur par défaut: U",
        "",
        "Objets protégés à rappel limité: B",
        "",
        "Protéger A sauf d'une redéfinition",
        "Interdire la création des objets non valides",
        "Importation active",
        "Exportation des rotations de Rxyz active",
        "Parties cachées en pointillé",
        "Noms des points non affichés",
        "",
        "Plan de face par défaut: ABC en 5 étapes",
        "",
        "Plan ABC isolé",
        "Plan de face maintenu de face",
        "Changement de cadrage interdit",
        "Changement de vue interdit",
        "",
        "Le point B doit coller au point A",
        "",
        "A la place de A, afficher en grand: Bonjour",
        "",
        "Objets d'accès interdit: ox",
        "Démarrer avec l'affichage en gros caractères",
        "",
        "Fin de la figure",
    };
    EXPECT_EQ(suite, attendu);
}

// The style words: what the reader of "Dessin de" must set again, by kind.
TEST_F(EcritureFigureVX, MotsDeStyle) {
    constexpr auto bits = [](std::initializer_list<int> l) {
        std::uint16_t m = 0;
        for (int b : l) m = static_cast<std::uint16_t>(m | (1u << b));
        return m;
    };
    struct Cas {
        TgenreObjet genre;
        volfig::TnumeroConstruction construction;
        std::uint16_t motStyle;
        std::uint8_t octet;
        std::array<std::uint8_t, 3> couleur;
        std::string mots;
    };
    const std::string rvb = debutCouleurRVB();
    const Cas cas[] = {
        {TgenreObjet::point, 132, bits({4, 7, 9, 10, 11}), 0, {1, 0, 0},
         "nom au-dessus, nom à droite, marque épaisse, nom non dessiné"},
        {TgenreObjet::point, 132, bits({5, 6, 9}), 0, {1, 0, 0}, "nom au-dessous, nom à gauche, marque fine"},
        {TgenreObjet::point, 132, 0, 0, {255, 0, 255}, "rose, marque non dessinée"},
        {TgenreObjet::point, 132, bits({10, 14}), 0, {10, 20, 30}, rvb + "10,20,30), non dessiné"},
        {TgenreObjet::segment, 34, bits({8, 9}), 0, {0, 0, 128}, "bleu foncé, trait épais, tireté"},
        {TgenreObjet::segment, 34, bits({8, 9}), 1, {1, 0, 0}, ""},
        {TgenreObjet::polyedreConvexe, 35, 4u << 4, 0, {1, 0, 0}, "hachures horizontales"},
        {TgenreObjet::polyedreConvexe, 35, 1u << 4, 0, {1, 0, 0}, "opaque"},
        {TgenreObjet::repere, 50, bits({10}), 0, {1, 0, 0}, "non gradué"},
        {TgenreObjet::repere, 50, bits({10, 11, 13}), 0, {1, 0, 0}, "avec quadrillage, avec marques numériques"},
        {TgenreObjet::courbe, 23, 0, 1, {1, 0, 0}, "points non liés"},
        {TgenreObjet::courbe, 23, bits({9, 11}), 1, {1, 0, 0}, "trait épais, points liés"},
        {TgenreObjet::maillage, 218, bits({4, 11}), 1, {1, 0, 0}, "lignes de niveau du premier paramètre"},
        {TgenreObjet::maillage, 218, bits({5, 11}), 1, {1, 0, 0}, "lignes de niveau du deuxième paramètre"},
        {TgenreObjet::maillage, 218, bits({11}), 1, {1, 0, 0}, "points liés"},
        {TgenreObjet::cercle, 35, bits({11}), 1, {1, 0, 0}, ""},
        {TgenreObjet::cercle, 35, 0, 1, {1, 0, 0}, "points non liés"},
    };
    for (const Cas& c : cas) {
        const std::uint8_t n = tests::ajoute(*f, c.genre, c.construction, "X", {});
        volfig::TstyleObjet& s = f->objets[n].style;
        s.motStyle = c.motStyle;
        s.octetDrapeaux = c.octet;
        s.rouge = c.couleur[0];
        s.vert = c.couleur[1];
        s.bleu = c.couleur[2];
        EXPECT_EQ(volfig::motsStyleObjet(*f, n), c.mots) << c.mots;
    }
    // The frame and axes are red unless said otherwise; black is said of them.
    f->objets[7].style.rouge = 255;
    EXPECT_EQ(volfig::motsStyleObjet(*f, 7), "");
    f->objets[7].style.rouge = 1;
    EXPECT_EQ(volfig::motsStyleObjet(*f, 7), "noir");
    const std::vector<std::string> l = lignesEcrites();
    EXPECT_EQ(l[5], "Dessin de o: noir");
}

// A display made first is written after every other object in grouped mode,
// in its place in creation order; its position line stays in the display
// section, and a memorised position's values in the command section, in
// both modes.
TEST_F(EcritureFigureVX, AffichagesEtCommandesGroupesOuEnOrdreDeCreation) {
    const std::uint8_t D = tests::ajoute(*f, TgenreObjet::affichage, 59, "D", {10, 20, 0});
    f->objets[D].style.rouge = 1;  // black, as stored: no style line
    const std::uint8_t K = tests::ajoute(*f, TgenreObjet::commande, 66, "K", {1, 2, 3});
    const std::uint8_t A = point("A");
    f->hauteurZoneAffichage = 50;
    const std::string phraseD = phraseObjet(D), phraseK = phraseObjet(K), phraseA = phraseObjet(A);
    ASSERT_FALSE(phraseD.empty());
    ASSERT_FALSE(phraseK.empty());

    std::vector<std::string> l = lignesEcrites();
    const int hauteur = position(l, "Hauteur de la zone des affichages: 50");
    ASSERT_GE(hauteur, 0);
    EXPECT_LT(position(l, phraseA), hauteur);
    EXPECT_EQ(position(l, phraseD), hauteur + 1);
    EXPECT_EQ(l[static_cast<std::size_t>(hauteur + 2)], "   Position de l'affichage D: (10,20)");
    EXPECT_EQ(l[static_cast<std::size_t>(hauteur + 3)], "");
    EXPECT_EQ(l[static_cast<std::size_t>(hauteur + 4)], phraseK);
    EXPECT_EQ(l[static_cast<std::size_t>(hauteur + 5)], "   Paramètres pour K: 1 2 3");

    ValeurProvisoire ordreDeCreation(volfig::ecritureGroupee, false);
    l = lignesEcrites();
    EXPECT_EQ(position(l, phraseD), 6);
    EXPECT_EQ(position(l, phraseK), 7);
    EXPECT_EQ(position(l, phraseA), 8);
    const int h = position(l, "Hauteur de la zone des affichages: 50");
    EXPECT_EQ(l[static_cast<std::size_t>(h + 1)], "   Position de l'affichage D: (10,20)");
    EXPECT_EQ(l[static_cast<std::size_t>(h + 2)], "");
    EXPECT_EQ(l[static_cast<std::size_t>(h + 3)], "   Paramètres pour K: 1 2 3");
    EXPECT_EQ(std::count(l.begin(), l.end(), phraseD), 1);
}

// A point whose colour a later real drives has its style line after all
// objects, once that real exists again when the text is read.
TEST_F(EcritureFigureVX, StyleColoreParUnObjetPlusRecentEcritApresLesObjets) {
    const std::uint8_t P = point("P");
    const std::uint8_t k = reel("k", 128);
    f->objets[P].style.objetRouge = k;
    const std::vector<std::string> l = lignesEcrites();
    const int ligneK = position(l, phraseObjet(k));
    ASSERT_GT(ligneK, position(l, phraseObjet(P)));
    EXPECT_EQ(l[static_cast<std::size_t>(ligneK + 1)], "   Objet libre k, paramètre: 128");
    EXPECT_EQ(l[static_cast<std::size_t>(ligneK + 2)], "   Dessin de P: " + debutCouleurRVB() + "k,0,0)");
}

// The keyboard-step line: written only when the step, its reference or its
// lock differs from the construction's default.
TEST_F(EcritureFigureVX, LigneDuPasDePilotage) {
    struct Cas {
        std::string_view pas;
        double valeurPas;
        std::uint16_t etat;
        std::string_view attendu;  // empty: no line
    };
    const Cas cas[] = {
        {"0.1", 0.1, 0, ""},
        {"0.5", 0.5, 0, "   Pas de pilotage au clavier de r: 0.5 (modifiable)"},
        {"0.1", 0.1, 1u << 5, "   Pas de pilotage au clavier de r: 0.1 (non modifiable)"},
        {"0.1", 0.1, 1u << 4, "   Pas de pilotage au clavier de r: 0.1 (modifiable)"},
        // The stored step stands when the formula's value lies off it.
        {"0.1", 0.5, 0, "   Pas de pilotage au clavier de r: 0.5 (modifiable)"},
        {"0.1", 0.105, 0, ""},
    };
    for (const Cas& c : cas) {
        volfig::initialiseFigureVide(*f);
        const std::uint8_t r = reel("r", 1);
        donnePas(r, c.pas, c.valeurPas);
        f->objets[r].etat = c.etat;
        const std::vector<std::string> l = lignesEcrites();
        const auto pas = std::find_if(l.begin(), l.end(), [](const std::string& x) {
            return x.starts_with("   Pas de pilotage");
        });
        if (c.attendu.empty()) {
            EXPECT_EQ(pas, l.end()) << c.pas << " " << c.valeurPas;
        } else if (pas == l.end()) {
            ADD_FAILURE() << c.attendu;
        } else {
            EXPECT_EQ(*pas, c.attendu);
        }
    }
}

// Fifteen locked points with ten-character names: lines of the same
// sentence, each closed once its list passes 60 characters.
TEST_F(EcritureFigureVX, ListeLongueSurPlusieursLignes) {
    std::vector<std::string> noms;
    for (int k = 0; k < 15; ++k) {
        noms.push_back("Pointlon" + std::to_string(10 + k));
        volfig::fixeBitsEtat(f->objets[point(noms.back())], 1u << 3, true);
    }
    const std::string debut = "Objets libres bloqués: ";
    std::vector<std::string> lus;
    std::vector<std::string> listes;
    for (const std::string& l : lignesEcrites())
        if (l.starts_with(debut)) listes.push_back(l.substr(debut.size()));
    ASSERT_GE(listes.size(), 3u);
    for (std::size_t i = 0; i < listes.size(); ++i) {
        if (i + 1 < listes.size()) {
            EXPECT_GT(listes[i].size(), 60u) << listes[i];
        }
        const std::size_t dernier = listes[i].rfind(", ");
        if (dernier != std::string::npos) {
            EXPECT_LE(dernier, 60u) << listes[i];
        }
        std::string_view reste = listes[i];
        for (;;) {
            const std::size_t fin = reste.find(", ");
            lus.emplace_back(reste.substr(0, fin));
            if (fin == std::string_view::npos) break;
            reste.remove_prefix(fin + 2);
        }
    }
    EXPECT_EQ(lus, noms);
}

// The copy type is written by its own keyword, so that a black-and-white
// vector copy (type 3) reads back as type 3, not as a colour one.
TEST_F(EcritureFigureVX, PreferencesDImpressionParTypeDeCopie) {
    f->tailleReferenceMm = 150;
    const std::pair<int, std::string_view> cas[] = {
        {1, "point par point en couleur"}, {2, "vectorisée en couleur"}, {3, "vectorisée en noir et blanc"}};
    for (const auto& [type, mot] : cas) {
        f->typeCopie = static_cast<std::uint8_t>(type);
        const std::vector<std::string> l = lignesEcrites();
        const int p = position(l, "Préférences pour l'impression ou la copie ajustée :");
        ASSERT_GE(p, 1);
        EXPECT_EQ(l[static_cast<std::size_t>(p - 1)], "");
        EXPECT_EQ(l[static_cast<std::size_t>(p + 1)], "  Unité de référence : largeur de l'image égale à 150 mm");
        EXPECT_EQ(l[static_cast<std::size_t>(p + 2)], "  Type de copie : " + std::string(mot));
    }
}

// The drawings limited to a convex: a net of a polyhedron is a convex the
// reader takes, so it is written; a long list is spread over lines the
// reader takes, every object named once.
TEST_F(EcritureFigureVX, DessinsLimitesAUnConvexe) {
    const std::uint8_t patron = tests::ajoute(*f, TgenreObjet::patronPolyedre, 175, "N", {});
    const std::uint8_t solide = tests::ajoute(*f, TgenreObjet::polyedreConvexe, 35, "S", {});
    const std::uint8_t A = point("A");
    f->objets[A].convexeLimitant = patron;
    std::vector<std::string> noms;
    for (int k = 0; k < 40; ++k) {
        noms.push_back("Limitepo" + std::to_string(10 + k));
        f->objets[point(noms.back())].convexeLimitant = solide;
    }
    const std::vector<std::string> l = lignesEcrites();
    EXPECT_GE(position(l, "Dessins limités au convexe N: A"), 0);
    const std::string debut = "Dessins limités au convexe S: ";
    std::vector<std::string> lus;
    int lignesS = 0;
    for (const std::string& ligne : l) {
        EXPECT_LE(ligne.size(), 250u);
        if (!ligne.starts_with(debut)) continue;
        ++lignesS;
        std::string_view reste = std::string_view(ligne).substr(debut.size());
        for (;;) {
            const std::size_t fin = reste.find(", ");
            lus.emplace_back(reste.substr(0, fin));
            if (fin == std::string_view::npos) break;
            reste.remove_prefix(fin + 2);
        }
    }
    EXPECT_GE(lignesS, 2);
    EXPECT_EQ(lus, noms);
}

// Kept lines: a coded line with arguments becomes its sentence after an
// empty line; without arguments, and a comment line, directly; a coded line
// that names no phrase number stays as it is.
TEST_F(EcritureFigureVX, LignesGardees) {
    f->lignesGardees = "% premier\r\n  ;\\;2270;\\;2;\\;Z\r\n;\\;2268   \r\n;\\;99999\n;\\;12a\r\n\r\n";
    const std::vector<std::string> l = lignesEcrites();
    const int p = position(l, "% premier");
    ASSERT_GE(p, 0);
    const std::vector<std::string> suite(l.begin() + p, l.end());
    const std::vector<std::string> attendu = {
        "% premier",
        "",
        "Démarrer en exécutant 2 fois la ou les commandes associées à la touche Z",
        "Démarrer en mode trace",
        ";\\;99999",  // no phrase number: kept as it is
        ";\\;12a",
        "",
        "Fin de la figure",
    };
    EXPECT_EQ(suite, attendu);
}

// The points of a function defined by values, in lines of at most a little
// over 60 characters of pairs.
TEST_F(EcritureFigureVX, ValeursDUneFonctionDefinieParValeurs) {
    const std::uint8_t g = tests::ajoute(*f, TgenreObjet::fonction, 128, "g", {});
    const int emplacement = volfig::creeFonctionPourObjet(*f, 128);
    ASSERT_GT(emplacement, 0);
    f->objets[g].emplacementFonction = static_cast<std::uint8_t>(emplacement);
    volfig::TfonctionNumerique* r = volfig::fonctionDeObjet(*f, g);
    ASSERT_NE(r, nullptr);
    for (int k = 0; k < 12; ++k) ASSERT_TRUE(volfig::ajoutePointFonction(*r, k * 1.5, k));
    std::vector<std::string> valeurs;
    for (const std::string& l : lignesEcrites())
        if (l.starts_with("  Valeurs pour g: ")) valeurs.push_back(l);
    const std::vector<std::string> attendu = {
        "  Valeurs pour g: (0,0) (1,1.5) (2,3) (3,4.5) (4,6) (5,7.5) (6,9) (7,10.5) (8,12)",
        "  Valeurs pour g: (9,13.5) (10,15) (11,16.5)",
    };
    EXPECT_EQ(valeurs, attendu);
}

// The forbidden menu options in menu order, a submenu none of whose commands
// is allowed by its own path, in lines of about 50 characters.
TEST_F(EcritureFigureVX, OptionsInterditesParLesCheminsDuMenu) {
    EXPECT_EQ(position(lignesEcrites(), "Options interdites: 2-1-1-9"), -1);
    commun::TnumeroPhrase erreur = 0;
    for (const char* chemin : {"7-10", "2-1-11-10", "3", "2-2-8-2", "2-5-5-15", "2-9-1-7", "2-11-10-4", "4-14",
                               "5-9", "6-8", "2-1-1-9"})
        volfig::interditOptionMenu(chemin, f->commandesAutorisees, erreur);
    ASSERT_EQ(erreur, 0);
    const std::vector<std::string> l = lignesEcrites();
    const int p = position(l, "Options interdites: 2-1-1-9,2-1-11-10,2-2-8-2,2-5-5-15,2-9-1-7,2-11-10-4");
    ASSERT_GE(p, 1);
    EXPECT_EQ(l[static_cast<std::size_t>(p - 1)], "");
    EXPECT_EQ(l[static_cast<std::size_t>(p + 1)], "Options interdites: 3,4-14,5-9,6-8,7-10");
}

// A text that would pass 65,536 bytes with its zero, or the caller's
// buffer, is refused whole and the buffer holds the empty text; nothing is
// written past the buffer.
TEST_F(EcritureFigureVX, TexteTropLongRefuse) {
    f->commentaire = "x";
    std::string t;
    ASSERT_EQ(volfig::ecritTexteFigure(*f, t), 0);
    const std::size_t autour = t.size() - 1;  // the text without the comment's byte

    f->commentaire.assign(volfig::tailleMaxTexteFigure - 1 - autour, 'x');
    ASSERT_EQ(volfig::ecritTexteFigure(*f, t), 0);
    EXPECT_EQ(t.size(), volfig::tailleMaxTexteFigure - 1);
    std::vector<char> tampon(volfig::tailleMaxTexteFigure + 16, '#');
    EXPECT_EQ(volfig::ecritTexteFigure(*f, tampon.data(), volfig::tailleMaxTexteFigure), 0);
    EXPECT_EQ(std::strlen(tampon.data()), volfig::tailleMaxTexteFigure - 1);

    f->commentaire += 'x';
    EXPECT_EQ(volfig::ecritTexteFigure(*f, t), volfig::erreurTexteTropLong);
    EXPECT_TRUE(t.empty());
    std::fill(tampon.begin(), tampon.end(), '#');
    EXPECT_EQ(volfig::ecritTexteFigure(*f, tampon.data(), tampon.size()), volfig::erreurTexteTropLong);
    EXPECT_EQ(tampon[0], '\0');
    EXPECT_EQ(tampon[1], '#');

    // A smaller buffer: the text and its zero must fit in it.
    f->commentaire.clear();
    ASSERT_EQ(volfig::ecritTexteFigure(*f, t), 0);
    std::fill(tampon.begin(), tampon.end(), '#');
    EXPECT_EQ(volfig::ecritTexteFigure(*f, tampon.data(), t.size()), volfig::erreurTexteTropLong);
    EXPECT_EQ(tampon[0], '\0');
    EXPECT_EQ(tampon[t.size()], '#');
    EXPECT_EQ(volfig::ecritTexteFigure(*f, tampon.data(), t.size() + 1), 0);
    EXPECT_EQ(std::string(tampon.data()), t);
    EXPECT_EQ(tampon[t.size() + 1], '#');
    EXPECT_EQ(volfig::ecritTexteFigure(*f, nullptr, 100), volfig::erreurTexteTropLong);
}

// Every construction of the catalogue, its parents a point, its status and
// style bits all set, written in both orders: each line within 255
// characters, the text whole.
TEST_F(EcritureFigureVX, BalayageDesConstructions) {
    const auto lignesCatalogue = volfig::lignesCatalogue();
    for (std::size_t debut = 0; debut < lignesCatalogue.size(); debut += 100) {
        volfig::initialiseFigureVide(*f);
        const std::uint8_t A = point("A");
        for (std::size_t i = debut; i < std::min(debut + 100, lignesCatalogue.size()); ++i) {
            const volfig::TligneConstruction& c = lignesCatalogue[i];
            const std::uint8_t n = tests::ajoute(*f, c.genre, c.construction, "Objet" + std::to_string(i),
                                                 std::vector<double>(c.nombreValeurs, 0.5),
                                                 std::vector<std::uint8_t>(c.nombreParents, A));
            f->objets[n].etat = 0xFF;
            f->objets[n].style.motStyle = 0xFFFF;
            f->objets[n].convexeLimitant = A;
            f->selectionTrace.set(n);
        }
        for (bool groupe : {true, false}) {
            ValeurProvisoire mode(volfig::ecritureGroupee, groupe);
            const std::string t = texte();
            ASSERT_TRUE(t.ends_with("\r\nFin de la figure")) << debut;
            for (const std::string& l : lignes(t)) EXPECT_LE(l.size(), 253u) << l;
        }
    }
}

}  // namespace
