// Space figure texts run into a figure: one line and its answers (queries
// included), then whole texts with their end line, comment, kept lines,
// failing line numbers and language, the kept start-up commands run later,
// and the trial of a text in a scratch figure.
#include "volfig/langage/VXtexteFigure.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "commun/ValeurProvisoire.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/LangueEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using commun::Chaine255;

class TexteFigureVX : public tests::LangueFrancaiseVX {
protected:
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        f = std::make_unique<volfig::TfigureVolfig>();
        volfig::initialiseFigureVide(*f);
    }
    void TearDown() override {
        volfig::libereTablesFigure(*f);
        LangueFrancaiseVX::TearDown();
    }
    std::uint16_t ligne(std::string_view texte) { return volfig::executePhraseFigure(*f, Chaine255(texte), 1); }
    // The boxes shown while the action runs.
    template <class Action>
    std::vector<tests::BoiteMontree> boitesDe(Action action) {
        tests::InterfaceEnregistreuse ui;
        const ValeurProvisoire montre(commun::messagesSupprimes, false);
        action();
        return ui.boites;
    }
    std::unique_ptr<volfig::TfigureVolfig> f;
};

TEST_F(TexteFigureVX, ReponsesDUneLigne) {
    struct Cas {
        const char* ligne;
        std::uint16_t reponse;
    };
    const Cas cas[] = {
        {"Fin de la figure", 0},
        {"Numéro de version: 2", 0},
        {";\\;9999", 0},
        // A coded line with more parts than any sentence: the rest is dropped.
        {";\\;2245;\\;1;\\;2;\\;3;\\;4;\\;5;\\;6;\\;7;\\;8;\\;9;\\;10;\\;11;\\;12;\\;13;\\;14;\\;15;\\;16", 0},
        {"Commentaire", volfig::signalCommentaire},
        {"Description de l'interface", volfig::signalDescriptionInterface},
        {"Début de milieu", volfig::signalDebutPrototype},
        {"'Commentaire'", volfig::signalCommentaire},
        {"ceci n'est pas une phrase", 600},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ligne(c.ligne), c.reponse) << c.ligne;
        EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase) << c.ligne;
    }
}

TEST_F(TexteFigureVX, LigneDeTestRendueAuLecteur) {
    EXPECT_EQ(ligne("Existence d'un objet A de genre point"), volfig::signalLigneTest);
    EXPECT_EQ(volfig::derniereLigneTest.vue(), "Existence d'un objet A de genre point");
    // The reader passes it over without a word (the tests run it themselves).
    tests::InterfaceEnregistreuse ui;
    EXPECT_EQ(volfig::executeTexteFigure(*f, "Existence d'un objet A de genre point\r\n", 1), 0);
    EXPECT_TRUE(ui.lignesJournal.empty()) << ui.lignesJournal.front();
}

TEST_F(TexteFigureVX, CreationDUnObjet) {
    EXPECT_EQ(ligne("A point libre dans l'espace"), 0);
    ASSERT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase + 1);
    EXPECT_EQ(volfig::nomObjet(*f, f->nombreObjets).vue(), "A");
    // The same name again redefines A.
    EXPECT_EQ(ligne("A point libre dans l'espace"), 0);
    EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase + 1);
    // A refused creation answers 547.
    EXPECT_EQ(ligne("M milieu du segment [AZ]"), 547);
    EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase + 1);
}

// A graph takes its mesh record when it is created, and gives it back with
// the figure.
TEST_F(TexteFigureVX, GrapheAvecSonMaillage) {
    ASSERT_EQ(volfig::executeTexteFigure(*f,
                                         "g fonction: (x,y)|->x*y\r\n"
                                         "G graphe de g sur [0,1] x [0,2] (3 x 5 points, repère Rxyz)\r\n",
                                         1),
              0);
    const volfig::TobjetVolfig& graphe = f->objets[f->nombreObjets];
    EXPECT_NE(graphe.emplacementAnnexe, 0);
    EXPECT_FALSE(graphe.indefini);
}

// A cylinder's axis, given by its two points or as a segment object, joins
// its base centres: the same solid as the frustum of equal radii.
TEST_F(TexteFigureVX, CylindreDAxeDonne) {
    ASSERT_EQ(volfig::executeTexteFigure(*f,
                                         "A point de coordonnées (1,0,0) dans le repère Rxyz\r\n"
                                         "B point de coordonnées (1,0,4) dans le repère Rxyz\r\n"
                                         "cy cylindre de rayon 2 et d'axe le segment [AB] (unité de longueur Uxyz)\r\n"
                                         "tc tronc de cône de bases (A, 2) et (B, 2) (unité de longueur Uxyz)\r\n"
                                         "s segment [AB]\r\n"
                                         "cs cylindre de rayon 2 et d'axe le segment s (unité de longueur Uxyz)\r\n",
                                         1),
              0);
    const double pi = 3.141592653589793;
    for (const char* nom : {"cy", "tc", "cs"}) {
        const std::uint8_t n = volfig::chercheObjetParNomEcrit(*f, nom);
        ASSERT_NE(n, 0) << nom;
        ASSERT_EQ(f->objets[n].indefini, 0) << nom;
        EXPECT_NEAR(volfig::volumeSolide(*f, n), pi * 4 * 4, 1e-9) << nom;
        EXPECT_NEAR(volfig::aireSolide(*f, n), 2 * pi * 2 * (2 + 4), 1e-9) << nom;
    }
    Chaine255 phrase;
    volfig::texteDefinitionObjetSansSaut(*f, volfig::chercheObjetParNomEcrit(*f, "cy"), phrase);
    EXPECT_EQ(phrase.vue(), "cy cylindre de rayon 2 et d'axe le segment [AB] (unité de longueur Uxyz)");
}

// The keyboard step sentence makes the command-115 request of the object.
TEST_F(TexteFigureVX, PasDePilotageAuClavier) {
    ASSERT_EQ(ligne("r réel libre de [0,10]"), 0);
    const volfig::TobjetVolfig& r = f->objets[f->nombreObjets];
    EXPECT_EQ(ligne("Pas de pilotage au clavier de r: 0.5 (modifiable)"), 0);
    EXPECT_EQ(f->valeurs[r.debutValeurs + r.nombreValeurs - 1], 0.5);
    EXPECT_EQ(ligne("Pas de pilotage au clavier de r: 0.25 (non modifiable)"), 0);
    EXPECT_EQ(f->valeurs[r.debutValeurs + r.nombreValeurs - 1], 0.25);
    EXPECT_EQ(ligne("Pas de pilotage au clavier de r: 0.5 (volant)"), 604);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "volant");
    EXPECT_EQ(f->valeurs[r.debutValeurs + r.nombreValeurs - 1], 0.25);
}

TEST_F(TexteFigureVX, AffichageGardeSesBlancsEtSesGuillemets) {
    EXPECT_EQ(ligne("'T affichage du texte: l''angle  de  deux'"), 0);
    ASSERT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase + 1);
    EXPECT_EQ(volfig::secondMotNomObjet(*f, f->nombreObjets).vue(), "l\"angle  de  deux");
}

class RequeteVX : public TexteFigureVX {
protected:
    void SetUp() override {
        TexteFigureVX::SetUp();
        tampon.assign(volfig::tailleTamponRequete, 'x');
        f->fenetre.etat.tamponRequete = tampon.data();
        f->modeRequete = 1;
    }
    std::string reponse() const { return tampon.data(); }
    std::vector<char> tampon;
};

TEST_F(RequeteVX, HorsQuestionRienNeChange) {
    EXPECT_EQ(ligne("A point libre dans l'espace"), volfig::reponseHorsQuestion);
    EXPECT_EQ(ligne("Fin de la figure"), volfig::reponseHorsQuestion);
    EXPECT_EQ(ligne("pas une phrase"), 600);
    EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase);
}

TEST_F(RequeteVX, NomsDesObjetsSuivis) {
    f->modeRequete = 0;
    ASSERT_EQ(ligne("A point libre dans l'espace"), 0);
    ASSERT_EQ(ligne("B point libre dans l'espace"), 0);
    f->modeRequete = 1;
    f->dernierObjetDeplace = volfig::nombreObjetsDeBase + 2;
    EXPECT_EQ(ligne("Nom du dernier objet libre bougé"), 0);
    EXPECT_EQ(reponse(), "B");
    EXPECT_EQ(ligne("Nom de l'objet pilotable au clavier"), 0);
    EXPECT_EQ(reponse(), "");
    EXPECT_EQ(ligne("Phrase de création de A"), 0);
    EXPECT_EQ(reponse(), "\r\nA point libre dans l'espace");
    EXPECT_EQ(ligne("Phrases de création au-delà de ox"), 0);
    EXPECT_EQ(reponse(), "A point libre dans l'espace\r\nB point libre dans l'espace");
    EXPECT_EQ(ligne("Phrases de création au-delà de A"), 0);
    EXPECT_EQ(reponse(), "B point libre dans l'espace");
}

TEST_F(RequeteVX, NomInconnu) {
    const auto boites = boitesDe([&] { EXPECT_EQ(ligne("Phrase de création de Z"), 521); });
    EXPECT_EQ(reponse(), "");
    EXPECT_EQ(boites.size(), 1u);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "Z");
}

TEST_F(TexteFigureVX, TexteEntierAvecLignesGardees) {
    const ValeurProvisoire installation(volfig::commandesDemarrageAutorisees, false);
    const std::string texte =
        "Figure Volfig\r\n"
        "A point libre dans l'espace\r\n"
        "% une note\r\n"
        "Démarrer avec le temps actif\r\n"
        "Commentaire\r\n"
        "\r\n"
        "Fin de la figure\r\n";
    const std::string avant = texte;
    f->fenetre.fenetreDessin = tests::fenetreFictive(1);
    EXPECT_EQ(volfig::executeTexteFigure(*f, texte, 2), 0);
    EXPECT_EQ(texte, avant);
    EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase + 1);
    EXPECT_EQ(f->commentaire, "");
    EXPECT_EQ(f->lignesGardees, "\r\n% une note\r\n;\\;2272");
    EXPECT_EQ(f->tempsActif, 0);
    // Installed: the kept start-up command acts now, and stays kept.
    volfig::commandesDemarrageAutorisees = true;
    EXPECT_TRUE(volfig::executeLignesDifferees(*f));
    EXPECT_EQ(f->tempsActif, 1);
    EXPECT_EQ(f->lignesGardees, "\r\n% une note\r\n;\\;2272");
}

// Kept lines have 20,000 bytes of room: the line that would pass it stops
// the run (519), and the figure keeps the kept lines it had.
TEST_F(TexteFigureVX, LignesGardeesAuDelaDeLeurPlace) {
    f->lignesGardees = "\r\n% avant";
    std::string texte;
    const std::string note = "%" + std::string(97, 'n');  // 100 bytes kept with its CR LF
    for (int i = 0; i < 200; ++i) texte += note + "\r\n";
    EXPECT_EQ(volfig::executeTexteFigure(*f, texte, 1), 0);
    EXPECT_EQ(f->lignesGardees.size(), 20000u);
    texte += note + "\r\n";
    f->lignesGardees = "\r\n% avant";
    const auto boites = boitesDe([&] { EXPECT_EQ(volfig::executeTexteFigure(*f, texte, 1), 201); });
    EXPECT_EQ(boites.size(), 1u);
    EXPECT_EQ(f->lignesGardees, "\r\n% avant");
}

TEST_F(TexteFigureVX, Commentaire) {
    EXPECT_EQ(volfig::executeTexteFigure(*f,
                                         "A point libre dans l'espace\r\nCommentaire\r\nune ligne\r\n"
                                         "Fin de la figure\r\nla suite\r\nFin de la figure\r\n",
                                         1),
              0);
    EXPECT_EQ(f->commentaire, "une ligne\r\nFin de la figure\r\nla suite");
    EXPECT_TRUE(f->lignesGardees.empty());
}

TEST_F(TexteFigureVX, FinDeFigureSeulementCommeLigneEntiere) {
    EXPECT_EQ(volfig::executeTexteFigure(*f, "T affichage du texte: Fin de la figure\r\nA point libre dans l'espace\r\n", 1),
              0);
    EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase + 2);
}

TEST_F(TexteFigureVX, NumeroDeLaLigneEnEchec) {
    struct Cas {
        std::string texte;
        int ligne;
    };
    const std::string longue = "%" + std::string(254, 'x');
    const Cas cas[] = {
        {"A point libre dans l'espace\r\nxx\r\n", 2},
        {"\r\n\r\nxx", 3},
        {"A point libre dans l'espace\nxx", 1},  // only CR counts
        // The empty line after a comment line is not counted.
        {"% note\r\n\r\nxx\r\n", 2},
        {longue + "\r\nxx", 2},   // the longest line the writer writes is read
        {longue + "y\r\nxx", 1},  // one more character stops the run there
    };
    commun::Chaine255 phraseIncorrecte;
    volfig::phraseDeNumero(600, phraseIncorrecte);
    for (const Cas& c : cas) {
        volfig::reinitialiseFigure(*f);
        std::vector<tests::BoiteMontree> boites;
        boites = boitesDe([&] { EXPECT_EQ(volfig::executeTexteFigure(*f, c.texte, 1), c.ligne) << c.texte; });
        ASSERT_EQ(boites.size(), 1u) << c.texte;
        EXPECT_EQ(boites[0].titre, phraseIncorrecte.texte());
    }
}

TEST_F(TexteFigureVX, LangueDuTexteLeTempsDeLaLecture) {
    EXPECT_EQ(volfig::executeTexteFigure(*f, "Volfig figure (English)\r\nA free point in space\r\nEnd of the figure\r\n", 1),
              0);
    EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase + 1);
    EXPECT_EQ(partage_.langue, 1);
    // The French sentence is not English: the run fails, and French is back.
    EXPECT_EQ(volfig::executeTexteFigure(*f, "Volfig figure (English)\r\nB point libre dans l'espace\r\n", 1), 2);
    EXPECT_EQ(partage_.langue, 1);
}

TEST_F(TexteFigureVX, EssaiDansUneFigureProvisoire) {
    std::vector<tests::BoiteMontree> boites = boitesDe([&] {
        EXPECT_EQ(volfig::verifieTexteFigure("A point libre dans l'espace\r\nFin de la figure"), 0);
        EXPECT_EQ(volfig::verifieTexteFigure("A point libre dans l'espace\r\nxx"), 2);
        EXPECT_FALSE(commun::messagesSupprimes);
    });
    EXPECT_TRUE(boites.empty());
    EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase);
}

// Checking a text ends an installation: a host whose first call checks the
// template of new figures then gets that template's start-up commands
// carried out when a figure is made from it, as after any load.
TEST_F(TexteFigureVX, EssaiPuisCommandesDeDemarrage) {
    const ValeurProvisoire auDemarrage(volfig::commandesDemarrageAutorisees, false);
    const char* modele = "Démarrer avec le temps actif\r\nFin de la figure";
    f->fenetre.fenetreDessin = tests::fenetreFictive(1);
    ASSERT_EQ(volfig::verifieTexteFigure(modele), 0);
    EXPECT_TRUE(volfig::commandesDemarrageAutorisees);
    EXPECT_EQ(volfig::executeTexteFigure(*f, modele, 1), 0);
    EXPECT_EQ(f->tempsActif, 1);
}

// Property: a refused line gives back the figure exactly as it was. Seeded
// random chained figures (points, midpoints, perpendicular lines and planes,
// their intersections, symmetric points, circles, spheres and their
// sections, reals) are read line by line twice, once with one refused line
// put in at a random place (an unknown parent, a sphere of unknown radius, a
// point redefined as a sphere, a circle redefined through an unknown point,
// an unknown real in a formula): both figures write the same text, and hold
// the same pools, work cells and solid records.
class LigneRefuseeVX : public TexteFigureVX {
protected:
    struct Empreinte {
        std::string texte;
        std::vector<int> compteurs;
        std::vector<double> valeurs, solides;
        std::vector<std::uint8_t> cellules;
        bool operator==(const Empreinte&) const = default;
    };
    static Empreinte empreinte(const volfig::TfigureVolfig& g) {
        Empreinte e;
        EXPECT_EQ(volfig::ecritTexteFigure(g, e.texte), 0);
        e.compteurs = {g.nombreObjets,  g.valeursUtilisees,    g.cellulesUtilisees,    g.parentsUtilises,
                       g.codesUtilises, g.constantesUtilisees, g.instructionsUtilisees, static_cast<int>(g.texteNoms.size())};
        e.valeurs.assign(g.valeurs.begin(), g.valeurs.begin() + g.valeursUtilisees + 1);
        for (int k = 1; k <= g.cellulesUtilisees; ++k)
            for (const std::uint8_t octet : g.cellules[static_cast<std::size_t>(k)].octets) e.cellules.push_back(octet);
        for (int n = 1; n <= g.nombreObjets; ++n) {
            const volfig::TobjetVolfig& o = g.objets[static_cast<std::size_t>(n)];
            e.compteurs.push_back(o.emplacementAnnexe);
            const volfig::Tsolide* s = o.emplacementAnnexe != 0 && volfig::tableSolides(g) != nullptr
                                           ? volfig::solideDePlace(g, o.emplacementAnnexe)
                                           : nullptr;
            if (s == nullptr) continue;
            e.compteurs.push_back(static_cast<int>(s->index()));
            if (const auto* d = std::get_if<volfig::TsolideDisque>(s))
                e.solides.insert(e.solides.end(), {d->centre.x, d->centre.y, d->centre.z, d->rayon, d->plan.a, d->plan.d});
            if (const auto* b = std::get_if<volfig::TsolideSphere>(s))
                e.solides.insert(e.solides.end(), {b->centre.x, b->centre.y, b->centre.z, b->rayon});
        }
        return e;
    }
    // The lines of a chained figure of `groupes` groups of the seeded kinds.
    static std::vector<std::string> lignes(std::mt19937& hasard, int groupes) {
        std::uniform_int_distribution<int> coordonnee(-4, 4), genre(0, 3);
        const auto point = [&](const std::string& nom) {
            return nom + " point de coordonn\xE9" "es (" + std::to_string(coordonnee(hasard)) + "," +
                   std::to_string(coordonnee(hasard)) + "," + std::to_string(coordonnee(hasard)) +
                   ") dans le rep\xE8re Rxyz";
        };
        std::vector<std::string> r = {"x r\xE9" "el libre", "   Objet libre x, param\xE8tre: 1", point("P0"), point("Q0")};
        std::string p = "P0", q = "Q0";
        for (int i = 1; i <= groupes; ++i) {
            const std::string n = std::to_string(i);
            r.push_back("M" + n + " milieu du segment [" + p + q + "]");
            r.push_back("d" + n + " droite perpendiculaire au plan oxy passant par M" + n);
            r.push_back("H" + n + " plan passant par " + q + " et perpendiculaire \xE0 la droite d" + n);
            r.push_back("I" + n + " point d'intersection de la droite d" + n + " et du plan H" + n);
            r.push_back("R" + n + " image de " + p + " par la sym\xE9trie de centre I" + n);
            switch (genre(hasard)) {
                case 0: r.push_back("c" + n + " cercle d'axe d" + n + " passant par " + q); break;
                case 1:
                    r.push_back("S" + n + " sph\xE8re de centre I" + n + " et de rayon 1 (unit\xE9 de longueur Uxyz)");
                    r.push_back("k" + n + " section de la sph\xE8re S" + n + " par le plan H" + n);
                    break;
                case 2: r.push_back("a" + n + " = x+" + n); break;
                default: r.push_back(point("U" + n)); break;
            }
            p = q;
            q = "R" + n;
        }
        return r;
    }
    // A line refused whatever the figure before it (every name it may use
    // exists from the first lines on).
    static std::string ligneRefusee(std::mt19937& hasard) {
        const std::string refusees[] = {
            "Z9 milieu du segment [P0Zq]",
            "Sz sph\xE8re de centre P0 et de rayon qq (unit\xE9 de longueur Uxyz)",
            "Q0 sph\xE8re de centre P0 et de rayon 1 (unit\xE9 de longueur Uxyz)",
            "M1 cercle d'axe d1 passant par Zq",
            "b1 = x+zz",
        };
        return refusees[std::uniform_int_distribution<std::size_t>(0, std::size(refusees) - 1)(hasard)];
    }
};

TEST_F(LigneRefuseeVX, LaFigureResteCommeSansLaLigne) {
    for (int graine = 1; graine <= 40; ++graine) {
        std::mt19937 hasard(static_cast<unsigned>(graine));
        const std::vector<std::string> texte = lignes(hasard, 3 + graine % 6);
        const std::size_t place = std::uniform_int_distribution<std::size_t>(7, texte.size())(hasard);
        const std::string refusee = ligneRefusee(hasard);

        auto g = std::make_unique<volfig::TfigureVolfig>();
        volfig::initialiseFigureVide(*g);
        for (const std::string& l : texte) ASSERT_EQ(volfig::executePhraseFigure(*g, Chaine255(l), 1), 0) << l;
        for (std::size_t k = 0; k < texte.size(); ++k) {
            if (k == place) EXPECT_NE(ligne(refusee), 0) << graine << ": " << refusee;
            ASSERT_EQ(ligne(texte[k]), 0) << texte[k];
        }
        if (place == texte.size()) EXPECT_NE(ligne(refusee), 0) << graine << ": " << refusee;
        const Empreinte avec = empreinte(*f), sans = empreinte(*g);
        EXPECT_EQ(avec.texte, sans.texte) << graine << ": " << refusee << " before line " << place;
        EXPECT_EQ(avec.compteurs, sans.compteurs) << graine << ": " << refusee << " before line " << place;
        EXPECT_TRUE(avec == sans) << graine << ": " << refusee << " before line " << place;
        volfig::libereTablesFigure(*g);
        volfig::libereTablesFigure(*f);
        f = std::make_unique<volfig::TfigureVolfig>();
        volfig::initialiseFigureVide(*f);
    }
}

}  // namespace
