// Setting and command sentences of space figure texts, driven as a figure
// text drives them: each line is recognised, then handed to the setting
// handlers; the figure's fields, the line's answer, the quoted argument and
// the requests left for the window are checked. One table per theme, then
// the sentences whose behaviour spans lines: the start-up commands while a
// text is being installed and the parameters of memorised positions.
#include "volfig/langage/VXphrasesReglages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "test/volfig/langage/FigureNomsEssai.h"
#ifdef _WIN32
#include "test/support/HoteDll.h"
#endif
#include "volfig/catalogues/VXphrases.h"
#include "volfig/catalogues/VXreconnaissance.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/modele/VXarbreMenus.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using commun::TnumeroPhrase;
using volfig::TactionFenetreVolfig;
using volfig::TfigureVolfig;
using G = commun::TgenreObjet;

// The shift is done on an int and narrowed back to 16 bits, the width of the mask that tests
// compare with an object's state or style word: bit(3) is 8.
constexpr std::uint16_t bit(int n) { return static_cast<std::uint16_t>(1u << n); }

class Reglages : public tests::FigureNomsVX {
protected:
    // The model is copied after the extra objects are added, so that a figure restored from it has
    // them too. The flag that allows start-up commands is global: its value is saved here and then
    // forced to true, which is the normal state for these tests.
    void SetUp() override {
        tests::FigureNomsVX::SetUp();
        ajouteObjets(*f);
        modele_ = std::make_unique<TfigureVolfig>(*f);
        autorisees_ = volfig::commandesDemarrageAutorisees;
        volfig::commandesDemarrageAutorisees = true;
    }
    // The global flag goes back to what it was before the test, even when the test itself changed
    // it; otherwise the next test in the process would inherit it.
    void TearDown() override {
        volfig::commandesDemarrageAutorisees = autorisees_;
        tests::FigureNomsVX::TearDown();
    }

    // Beyond the names figure: M free on [AB] at t = 0, N a free real in
    // [0, 10], I a free integer, Q and V memorised positions of 6 and 4
    // values, Af a display, F a function given by a formula.
    void ajouteObjets(TfigureVolfig& g) {
        // Values 1 to 3 of M are its coordinates and value 4 its place t between its two parents.
        // At t = 0 it lies on A.
        M = tests::ajoute(g, G::point, 3, "M", {0, 0, 0, 0}, {A, B});
        // Value 1 is the number itself, values 2 and 3 its bounds, and value 4 its place between
        // them as a fraction. Driving N to 2.5 in [0, 10] therefore leaves 0.25 in value 4.
        N = tests::ajoute(g, G::reel, 45, "N", {0, 0, 10, 0});
        I = tests::ajoute(g, G::reel, 75, "I", {1});
        // The values start at 9 so that a zero found later can only come from a line that cleared
        // the run before writing.
        Q = tests::ajoute(g, G::commande, 66, "Q", {9, 9, 9, 9, 9, 9});
        V = tests::ajoute(g, G::commande, 66, "V", {9, 9, 9, 9});
        Af = tests::ajoute(g, G::affichage, 0, "Af", {0, 0, 2});
        F = tests::ajoute(g, G::fonction, 0, "F", {});
    }

    // The line recognised and run on figure g; its answer.
    TnumeroPhrase execute(TfigureVolfig& g, std::string_view texte) {
        // One line goes through the same stages as in a figure text: prepared, recognised, then
        // executed. The line record carries the answer back in its erreur field, 0 meaning that
        // the sentence was carried out.
        volfig::TphraseAnalysee ligne;
        ligne.ligne = texte;
        ligne.modeControle = 1;
        commun::initialiseLigneAnalyse(ligne);
        volfig::reconnaitPhrase(ligne);
        // A sentence that is not recognised is a mistake in the test, so it is reported apart and
        // the handler is not run. The check is not fatal because a fatal one cannot be used in a
        // function that returns a value.
        EXPECT_EQ(ligne.erreur, 0) << "not recognised: " << texte;
        if (ligne.erreur != 0) return ligne.erreur;
        volfig::executePhraseReglage(g, ligne);
        return ligne.erreur;
    }
    TnumeroPhrase execute(std::string_view texte) { return execute(*f, texte); }

    // k counts from 1, as the numbering of an object's values does, while debutValeurs is the
    // index of the first. If that index is 20, value 4 is read at 23. Nothing checks k against
    // nombreValeurs.
    double valeur(const TfigureVolfig& g, std::uint8_t n, int k) const {
        return g.valeurs[g.objets[n].debutValeurs + static_cast<std::size_t>(k) - 1];
    }
    std::vector<double> valeurs(const TfigureVolfig& g, std::uint8_t n) const {
        std::vector<double> v;
        for (int k = 1; k <= g.objets[n].nombreValeurs; ++k) v.push_back(valeur(g, n, k));
        return v;
    }
    // It answers only whether the request is present. Tests that care about order, number or
    // contents read demandesFenetre directly.
    static bool demande(const TfigureVolfig& g, TactionFenetreVolfig a) {
        for (const auto& d : g.fenetre.etat.demandesFenetre)
            if (d.action == a) return true;
        return false;
    }

    // One line on a fresh figure: its answer, the quoted text when it
    // fails, and what it changed.
    struct Cas {
        // verifie and cite are optional. An empty verifie leaves the figure unchecked, and a null
        // cite leaves the quoted argument unchecked, whereas an empty string there would require
        // that nothing be quoted.
        const char* texte;
        TnumeroPhrase reponse;
        std::function<bool(const TfigureVolfig&)> verifie;
        const char* cite = nullptr;
    };
    void verifieCas(const std::vector<Cas>& cas) {
        // The cases are independent of each other: the figure is put back to the model before a
        // line runs, so a value changed by one row cannot help or harm the next.
        for (const Cas& c : cas) {
            *f = *modele_;
            f->fenetre = volfig::TfenetreFigureVolfig{};  // the record's copy keeps its window part
            // The quoted argument is a global that keeps its last text. Without this reset, a line
            // that quotes nothing could pass thanks to the quote of an earlier row.
            volfig::argumentMessage1 = "";
            EXPECT_EQ(execute(c.texte), c.reponse) << c.texte;
            // Calling an empty std::function throws, so the rows given nullptr must be skipped
            // here.
            if (c.verifie) {
                EXPECT_TRUE(c.verifie(*f)) << c.texte;
            }
            if (c.cite != nullptr) {
                EXPECT_EQ(volfig::argumentMessage1.vue(), c.cite) << c.texte;
            }
        }
    }

    std::uint8_t M{}, N{}, I{}, Q{}, V{}, Af{}, F{};
    std::unique_ptr<TfigureVolfig> modele_;
    bool autorisees_ = false;
    static constexpr auto pi = std::numbers::pi;
    // A window handle the core only compares with none.
    int fenetre_ = 0;
    // The address of a member is never null, which is all that is needed for the figure to look as
    // if it had a drawing window. It must not be passed to a real window function.
    HWND fenetreFactice = reinterpret_cast<HWND>(&fenetre_);
};

// For values that went through a conversion, such as degrees to radians. Numbers stored as they
// were read are compared exactly in the tables.
bool proche(double a, double b) { return std::fabs(a - b) < 1e-12; }

TEST_F(Reglages, VueEtOptionsDeLaFigure) {
    using T = const TfigureVolfig&;
    // Two policies appear here. Step settings are clamped in silence: 80 stages become 50 and 0.2
    // becomes 1, 200 degrees become 90 and 0.01 becomes 0.05. Positions and projection parameters
    // are refused with 608, although the refused value has already been stored. In "1.5, 0.25" the
    // first number stops the line, so positionY keeps its 0.5. A number that cannot be computed,
    // such as 1/0, answers 550 and leaves the step at 5.
    verifieCas({
        {"Uxyz par rapport à la petite dimension de la fenêtre: 0.2", 0, [](T g) { return g.rapportUnite == 0.2; }},
        {"Rotations de Rxyz: verticale: 90 horizontale: 0 frontale: 180", 0,
         [](T g) { return proche(g.rotations[0], pi / 2) && g.rotations[1] == 0 && proche(g.rotations[2], pi); }},
        {"Paramètres de position de Rxyz: 0.25, 0.75", 0, [](T g) { return g.positionX == 0.25 && g.positionY == 0.75; }},
        // The value read stays in the field; the check comes after.
        {"Paramètres de position de Rxyz: 1.5, 0.25", 608, [](T g) { return g.positionX == 1.5 && g.positionY == 0.5; },
         "1.5"},
        {"Paramètres de position de Rxyz: 0.5, -0.1", 608, [](T g) { return g.positionY == -0.1; }, "-0.1"},
        {"Paramètres de projection: 2, -2", 0,
         [](T g) { return g.parametresObliques[0] == 2 && g.parametresObliques[1] == -2; }},
        {"Paramètres de projection: 0.5, 2.5", 608, [](T g) { return g.parametresObliques[1] == 2.5; }, "2.5"},
        {"Projection oblique", 0,
         [](T g) { return g.projectionOblique == 1 && demande(g, TactionFenetreVolfig::miseAJourMenus); }},
        {"Figure en fil de fer", 0, [](T g) { return g.filDeFer == 1; }},
        {"Mode avec pointillés", 0, [](T g) { return g.filDeFer == 0 && g.partiesCacheesPointillees == 1; }},
        {"Repère Rxyz non affiché", 0, [](T g) { return !volfig::objetVisible(g.objets[1].style); }},
        {"Noms des points non affichés", 0, [](T g) { return g.nomsPointsAffiches == 0; }},
        {"Plan de face par défaut: oxy en 80 étapes", 0, [](T g) { return g.pasPlanFrontal == 50; }},
        {"Plan de face par défaut: oxy en 0.2 étapes", 0, [](T g) { return g.pasPlanFrontal == 1; }},
        {"Plan de face par défaut: Zz en 3 étapes", 674, [](T g) { return g.pasPlanFrontal == 1; }, "Zz"},
        {"Pas de rotation au clavier en degrés: 200", 0, [](T g) { return g.pasRotationClavier == 90; }},
        {"Pas de rotation au clavier en degrés: 0.01", 0, [](T g) { return g.pasRotationClavier == 0.05; }},
        {"Pas de rotation au clavier en degrés: 1/0", 550, [](T g) { return g.pasRotationClavier == 5; }},
        {"Changement de vue interdit", 0, [](T g) { return g.changementVuePermis == 0; }},
        {"Angles en degrés par défaut", 0, [](T g) { return g.anglesEnDegresParDefaut == 1; }},
        {"Repère par défaut: A", 580, [](T g) { return g.repereParDefaut == 1; }},
        {"Repère par défaut: Rxyz", 0, [](T g) { return g.repereParDefaut == 1; }},
        {"Changement de cadrage interdit", 0, [](T g) { return g.cadrageInterdit == 1; }},
        {"Importation des rotations de Rxyz active", 0, [](T g) { return g.rotationsImportees == 1; }},
        {"Exportation des rotations de Rxyz active", 0, [](T g) { return g.rotationsExportees == 1; }},
        {"Exportation interdite", 0, [](T g) { return g.exportationPermise == 0; }},
        {"Interdire la création des objets non valides", 0,
         [](T g) { return g.creationNonValidesPermise == 0 && g.reglageNonValidesDonne == 1; }},
        {"Démarrer avec l'affichage en gros caractères", 0,
         [](T g) { return g.grandsCaracteres == 1 && g.grandsCaracteresAuDebut == 1; }},
        {"Prototype non accessible par le menu", 0, [](T g) { return g.prototypesHorsMenu == 1; }},
        // Without a window there is nothing to post to.
        {"Affichage en gros caractères", 0, [](T g) { return g.fenetre.etat.demandesFenetre.empty(); }},
        {"Importation active", 0,
         [](T g) { return g.importationActive == 1 && demande(g, TactionFenetreVolfig::inscritVariables); }},
        // Importing was not on: nothing to withdraw.
        {"Importation inactive", 0, [](T g) { return g.fenetre.etat.demandesFenetre.empty(); }},
    });
}

TEST_F(Reglages, PlanIsoleEtSaSuppression) {
    // A plane can be isolated by its own name or by three points. The first fills one entry of
    // planIsoleObjets with the plane's number, the second fills three with the points in the order
    // they were written.
    EXPECT_EQ(execute("Plan P isolé"), 0);
    EXPECT_EQ(f->planIsole, 1);
    EXPECT_EQ(f->planIsoleIndefini, 0);
    // The four numbers are the coefficients of x, y and z and the constant: this plane is z = 0.
    EXPECT_EQ(f->equationPlanIsole, (std::array<double, 4>{0, 0, 1, 0}));
    EXPECT_EQ(f->planIsoleObjets[0], P);
    EXPECT_EQ(execute("Plan ABD isolé"), 0);
    EXPECT_EQ((std::array{f->planIsoleObjets[0], f->planIsoleObjets[1], f->planIsoleObjets[2]}),
              (std::array{A, B, D}));
    // Only the size of the z coefficient is checked. The same plane may have its normal turned
    // either way, depending on the order of the three points.
    EXPECT_NEAR(std::fabs(f->equationPlanIsole[2]), 1, 1e-12);
    EXPECT_EQ(execute("Ne plus isoler un plan"), 0);
    EXPECT_EQ(f->planIsole, 0);
    EXPECT_TRUE(demande(*f, TactionFenetreVolfig::redessineFigure));
}

TEST_F(Reglages, ImpressionCopiesEtFond) {
    using T = const TfigureVolfig&;
    // The window's size is read once, before the table, and captured by value in the checks that
    // need it; the limits of the display zone and of display positions follow from it.
    const double largeur = f->fenetre.largeurFenetre, hauteur = f->fenetre.hauteurFenetre;
    // Some values are adjusted and others refused. A zone height of 1 becomes 4, 100.5 becomes
    // 100, and 5000 the window height less 10. The frame's corners may be given in either order:
    // (0.8, 0.9) >> (0.2, 0.005) is stored as 0.2, 0.01, 0.8, 0.9, with 0.005 raised to 0.01. The
    // limits in millimetres are inclusive and differ by sentence: 900 for the reference unit, 500
    // for the adjusted copy, and one more answers 608.
    verifieCas({
        {"Hauteur de la zone des affichages: 1", 0, [](T g) { return g.hauteurZoneAffichage == 4; }},
        {"Hauteur de la zone des affichages: 100.5", 0, [](T g) { return g.hauteurZoneAffichage == 100; }},
        {"Hauteur de la zone des affichages: 5000", 0,
         [=](T g) { return g.hauteurZoneAffichage == static_cast<int>(hauteur) - 10; }},
        {"Position de l'affichage Af: (5000,0)", 0,
         [=, this](T g) { return valeur(g, Af, 1) == largeur - 20 && valeur(g, Af, 2) == 1; }},
        {"Position de l'affichage Af: (1.5,3)", 608, [this](T g) { return valeur(g, Af, 1) == 0; }, "1.5"},
        {"Position de l'affichage Af: (3,30001)", 608, nullptr, "30001"},
        {"Position de l'affichage A: (3,3)", 580, nullptr},
        {"Double cadre limitant l'image (impression ou copie) : (0.8 , 0.9) >> (0.2 , 0.005) par rapport à la fenêtre",
         0, [](T g) { return g.doubleCadre == std::array<double, 4>{0.2, 0.01, 0.8, 0.9}; }},
        // 0.01 of a window 491 pixels wide is less than 20 pixels.
        {"Double cadre limitant l'image (impression ou copie) : (0.2 , 0.2) >> (0.21 , 0.9) par rapport à la fenêtre",
         608, [](T g) { return g.doubleCadre == std::array<double, 4>{0.1, 0.1, 0.9, 0.9}; }},
        {"Unité de référence : largeur de l'image égale à 120 mm", 0,
         [](T g) { return g.tailleReferenceMm == 120 && g.referenceLargeurImage == 1; }},
        {"Unité de référence : hauteur égale à 900 mm", 0,
         [](T g) { return g.tailleReferenceMm == 900 && g.referenceLargeurImage == 0; }},
        {"Unité de référence : largeur de l'image égale à 901 mm", 608, nullptr, "901"},
        {"Paramètres de copie ajustée : couleur, largeur de l'image égale à 500 mm", 0,
         [](T g) { return g.tailleReferenceMm == 500 && g.copieNoirEtBlanc == 0 && g.referenceLargeurImage == 1; }},
        {"Paramètres de copie ajustée : noir et blanc, hauteur égale à 2 mm", 0,
         [](T g) { return g.copieNoirEtBlanc == 1 && g.referenceLargeurImage == 0; }},
        {"Paramètres de copie ajustée : couleur, largeur de l'image égale à 501 mm", 608, nullptr, "501"},
        {"Type de copie : vectorisée en noir et blanc", 0, [](T g) { return g.typeCopie == 3; }},
        {"Type de copie : vectorisée en couleur", 0, [](T g) { return g.typeCopie == 2; }},
        {"Type de copie : autre", 0, [](T g) { return g.typeCopie == 1; }},
        {"Couleur du fond: 65280", 0, [](T g) { return g.couleurFond == 65280; }},
        {"Couleur du fond: -1", 517, [](T g) { return g.couleurFond == 0 && g.texteCouleurFond.empty(); }, "-1"},
        // A whole number that does not evaluate reports the evaluation's error.
        {"Position de l'affichage Af: (3,zz)", 521, nullptr, "zz"},
        {"Unité de référence : largeur de l'image égale à zz mm", 521, nullptr, "zz"},
        {"Paramètres de copie ajustée : couleur, largeur de l'image égale à 1/0 mm", 550, nullptr},
        {"Couleur du fond: zz", 521, [](T g) { return g.texteCouleurFond.empty(); }, "zz"},
    });
}

TEST_F(Reglages, TempsEtCommandes) {
    using T = const TfigureVolfig&;
    // The request must be the only one in the queue, so a line that also left something else for
    // the window would fail here, which the plain presence test would not show.
    const auto commandes = [](T g, TactionFenetreVolfig a, int fois) {
        const auto& demandes = g.fenetre.etat.demandesFenetre;
        return demandes.size() == 1 && demandes[0].action == a && demandes[0].fois == fois;
    };
    // Limits are inclusive: 50 to 60000 ms for the clock, and 32000 at most for the number of
    // runs. Zero runs are refused with 608 when executing at once but with 517 in the start-up
    // form. A list containing an object that is not a command, as in "K A", is refused as a whole:
    // K alone is not run either, and the queue stays empty.
    verifieCas({
        {"Heure mise à jour toutes les 40 ms", 608, [](T g) { return g.periodeDonnee == 0; }, "40"},
        {"Heure mise à jour toutes les 50 ms", 0, [](T g) { return g.periodeTemps == 50 && g.periodeDonnee == 1; }},
        {"Heure mise à jour toutes les 60000 ms", 0, [](T g) { return g.periodeTemps == 60000; }},
        {"Heure mise à jour toutes les 60001 ms", 608, nullptr},
        // A whole number that does not evaluate reports the evaluation's error.
        {"Heure mise à jour toutes les zz ms", 521, [](T g) { return g.periodeDonnee == 0; }, "zz"},
        {"Exécuter 1/0 fois les commandes K", 550, nullptr},
        {"Démarrer en exécutant zz fois les commandes K", 521, nullptr, "zz"},
        // Time runs on a window timer: nothing without a window.
        {"Temps actif", 0, [](T g) { return g.tempsActif == 0 && g.fenetre.etat.demandesFenetre.empty(); }},
        {"Exécuter 0 fois la ou les commandes associées à la touche Z", 608,
         [](T g) { return g.fenetre.etat.demandesFenetre.empty(); },
         "0"},
        {"Démarrer en exécutant 0 fois la ou les commandes associées à la touche Z", 517, nullptr, "0"},
        {"Exécuter 3 fois la ou les commandes associées à la touche Z", 0,
         [=](T g) {
             return commandes(g, TactionFenetreVolfig::executeCommandesTouche, 3) &&
                    g.fenetre.etat.demandesFenetre[0].touche == 'Z';
         }},
        {"Exécuter 2 fois la ou les commandes associées à la touche éé", 581, nullptr, "éé"},
        {"Exécuter 32000 fois les commandes K", 0,
         [=, this](T g) {
             return commandes(g, TactionFenetreVolfig::executeCommandes, 32000) &&
                    g.fenetre.etat.demandesFenetre[0].objets == std::vector<std::uint8_t>{K};
         }},
        {"Exécuter 32001 fois les commandes K", 608, nullptr},
        {"Exécuter 2 fois les commandes K A", 580, [](T g) { return g.fenetre.etat.demandesFenetre.empty(); }},
        {"Démarrer en exécutant 2 fois les commandes K", 0,
         [=](T g) { return commandes(g, TactionFenetreVolfig::executeCommandes, 2); }},
    });
}

TEST_F(Reglages, TempsSurLaFenetreDeDessin) {
    // With a handle present, "Temps actif" takes effect; in the table of the previous test the
    // same line answers 0 and leaves the time stopped.
    f->fenetre.fenetreDessin = fenetreFactice;
    EXPECT_EQ(execute("Temps actif"), 0);
    EXPECT_EQ(f->tempsActif, 1);
    // Time is already running, so this second line must leave no request: the list checked below
    // has two entries for the start and two for the stop, and not six.
    EXPECT_EQ(execute("Temps actif"), 0);
    EXPECT_EQ(execute("Temps inactif"), 0);
    EXPECT_EQ(f->tempsActif, 0);
    std::vector<TactionFenetreVolfig> actions;
    for (const auto& d : f->fenetre.etat.demandesFenetre) actions.push_back(d.action);
    // Started once, then stopped, in the order of the lines.
    EXPECT_EQ(actions, (std::vector{TactionFenetreVolfig::demarreTemps, TactionFenetreVolfig::miseAJourMenus,
                                    TactionFenetreVolfig::arreteTemps, TactionFenetreVolfig::miseAJourMenus}));
    // The queue is emptied so that the two checks that follow can only be met by requests from the
    // lines run after this point.
    f->fenetre.etat.demandesFenetre.clear();
    EXPECT_EQ(execute("Affichage en gros caractères"), 0);
    EXPECT_EQ(execute("Historique"), 0);
    EXPECT_TRUE(demande(*f, TactionFenetreVolfig::grandsCaracteres));
    EXPECT_TRUE(demande(*f, TactionFenetreVolfig::historique));
}

TEST_F(Reglages, CommandesDeDemarragePendantUneInstallation) {
    // False stands for the time when a text is being installed. SetUp had set the flag to true, so
    // this must come before the first line is run.
    volfig::commandesDemarrageAutorisees = false;
    f->fenetre.fenetreDessin = fenetreFactice;
    // Trace mode is not entered without a selection. A point is chosen in advance so that
    // "Démarrer en mode trace", run again once start-up commands are allowed, has something to
    // trace.
    f->selectionTrace.set(A);
    struct Attendu {
        const char* texte;
        TnumeroPhrase reponse;
    };
    // Answer 98 means that a valid start-up command has been put aside and not run. Ordinary lines
    // that are ignored answer 0, the same as success, so only the state of the figure can show
    // that they did nothing.
    const Attendu cas[] = {
        {"Démarrer en mode trace", 98},
        {"Démarrer en mode trace à la demande", 98},
        {"Démarrer avec le temps actif", 98},
        {"Démarrer en affichant le commentaire", 98},
        {"Démarrer en exécutant 2 fois la ou les commandes associées à la touche Z", 98},
        {"Démarrer en exécutant 2 fois les commandes K", 98},
        // The arguments are checked before the command is put aside.
        {"Démarrer en exécutant 0 fois les commandes K", 517},
        {"Démarrer en exécutant 2 fois les commandes A", 580},
        // Ignored while installing.
        {"Temps actif", 0},
        {"Nom des points affichés", 0},
        {"Exportation autorisée", 0},
        {"Autoriser les options : 2-1", 0},
    };
    // These two fields are cleared because the ignored lines would set them. Left at 1, the check
    // below could not tell an ignored line from one that ran.
    f->nomsPointsAffiches = 0;
    f->exportationPermise = 0;
    for (const Attendu& c : cas) EXPECT_EQ(execute(c.texte), c.reponse) << c.texte;
    // One sum checks five fields at once: it is zero when neither trace mode, nor the time, nor
    // the two settings cleared above have been switched on.
    EXPECT_EQ(f->modeTrace + f->traceALaDemande + f->tempsActif + f->nomsPointsAffiches + f->exportationPermise, 0);
    EXPECT_TRUE(f->fenetre.etat.demandesFenetre.empty());

    // The same sentences are run again with start-up commands allowed: now the mode is entered and
    // a request is left for the window.
    volfig::commandesDemarrageAutorisees = true;
    EXPECT_EQ(execute("Démarrer en mode trace"), 0);
    EXPECT_EQ(f->modeTrace, 1);
    EXPECT_TRUE(demande(*f, TactionFenetreVolfig::entreModeTrace));
    // A trace mode is already on.
    EXPECT_EQ(execute("Démarrer en mode trace à la demande"), 0);
    EXPECT_EQ(f->traceALaDemande, 0);
    // This works only because a drawing window was set at the top of the test: running time needs
    // one.
    EXPECT_EQ(execute("Démarrer avec le temps actif"), 0);
    EXPECT_EQ(f->tempsActif, 1);
}

TEST_F(Reglages, TracesEtCommentaire) {
    // The line is accepted with answer 0 although the mode is not entered, so a caller cannot rely
    // on the answer to know whether tracing is on.
    EXPECT_EQ(execute("Mode trace"), 0);
    EXPECT_EQ(f->modeTrace, 0) << "nothing is traced without a selection";
    EXPECT_EQ(execute("Sélection pour trace: A, m"), 0);
    EXPECT_TRUE(f->selectionTrace.test(A));
    EXPECT_FALSE(f->selectionTrace.test(k)) << "a number is not drawn";
    // "Suite de la sélection" adds to what is already selected, while "Sélection pour trace"
    // starts from an empty set. After A and B, the next plain selection of C therefore leaves
    // exactly one object.
    EXPECT_EQ(execute("Suite de la sélection pour trace: B"), 0);
    EXPECT_TRUE(f->selectionTrace.test(A) && f->selectionTrace.test(B));
    EXPECT_EQ(execute("Sélection pour trace: C"), 0);
    EXPECT_EQ(f->selectionTrace.count(), 1u);
    // On demand is a mode of its own with its own field. It can be entered here because C is still
    // selected.
    EXPECT_EQ(execute("Mode Trace à la demande"), 0);
    EXPECT_EQ(f->traceALaDemande, 1);
    EXPECT_EQ(execute("Sortir du mode Trace"), 0);
    EXPECT_EQ(f->traceALaDemande + f->modeTrace, 0);
    EXPECT_TRUE(demande(*f, TactionFenetreVolfig::quitteModeTrace));
    // The selection is emptied before the list is read.
    EXPECT_EQ(execute("Sélection pour trace: C C"), 639);
    // The repeated C answers 639, and even its first occurrence is not kept: the selection that
    // existed before the line is lost as well.
    EXPECT_TRUE(f->selectionTrace.none());
    EXPECT_EQ(execute("Démarrer en affichant le commentaire"), 0);
    EXPECT_TRUE(demande(*f, TactionFenetreVolfig::afficheCommentaire));
}

TEST_F(Reglages, EtatDesObjets) {
    using T = const TfigureVolfig&;
    // The whole state word is returned, so a case can test one bit with & or, with ==, also
    // require that no other bit is set.
    const auto etat = [](T g, std::uint8_t n) { return g.objets[n].etat; };
    // The sentences act on single bits: 3 locks, 2 forbids access, 1 protects, 7 limits the
    // reminder, 6 leaves redefinition allowed, 4 drives in a loop. Lists are applied from left to
    // right. In "A, x, B" the refusal of x comes after A was locked and before B is reached. An
    // unknown name is treated differently: "A, Zz" still protects A and answers 0.
    verifieCas({
        {"Objets libres bloqués: A, m", 0, [&](T g) { return (etat(g, A) & bit(3)) && (etat(g, k) & bit(3)); }},
        // The objects before the refused one keep their change.
        {"Objets libres bloqués: A, x, B", 588,
         [&](T g) { return (etat(g, A) & bit(3)) && !(etat(g, B) & bit(3)); }, "x"},
        {"Objets d'accès interdit: A B", 0, [&](T g) { return (etat(g, A) & bit(2)) && (etat(g, B) & bit(2)); }},
        {"Objets protégés: A", 0, [&](T g) { return etat(g, A) == bit(1); }},
        {"Objets protégés à rappel limité: A", 0, [&](T g) { return etat(g, A) == (bit(1) | bit(7)); }},
        {"Protéger A, Zz sauf d'une redéfinition", 0, [&](T g) { return etat(g, A) == (bit(1) | bit(6)); }},
        {"Déprotéger p", 0, [&](T g) { return etat(g, p) == 0; }},
        {"Autoriser accès à q", 0, [&](T g) { return etat(g, q) == 0; }},
        {"Pilotage en boucle pour: N", 0, [&, this](T g) { return etat(g, N) == bit(4); }},
        {"Pilotage en boucle pour: N, m", 517, nullptr, "m"},
        {"Objet libre actif au clavier: m", 0,
         [&](T g) { return g.objetClavier == k && demande(g, TactionFenetreVolfig::mobileClavier); }},
        {"Objet libre actif au clavier: x", 588, [](T g) { return g.objetClavier == 0; }},
    });
    // The order of these lines matters. A is chosen for the keyboard first, then locked, which
    // removes it from that role; choosing it again while it is locked is refused with 605;
    // unlocking clears bit 3.
    EXPECT_EQ(execute("Objet libre actif au clavier: A"), 0);
    EXPECT_EQ(execute("Objets libres bloqués: A"), 0);
    EXPECT_EQ(f->objetClavier, 0) << "a locked object is no longer driven";
    EXPECT_EQ(execute("Objet libre actif au clavier: A"), 605);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "A");
    EXPECT_EQ(execute("Débloquer A"), 0);
    EXPECT_EQ(f->objets[A].etat & bit(3), 0);
    EXPECT_EQ(execute("Autoriser piloter x"), 588);
}

TEST_F(Reglages, ValeursDesObjetsLibres) {
    using T = const TfigureVolfig&;
    // The parameter of M must lie in [0, 1], with a small tolerance: 1.0000005 is brought back to
    // 1 while 1.1 is refused with 589. For N the number is turned into a fraction of its range,
    // 2.5 in [0, 10] giving 0.25. An integer accepts -4 but not 2.5. After a refusal the former
    // value must still be there.
    verifieCas({
        {"Objet libre M, paramètre: 0.25", 0,
         [this](T g) { return valeur(g, M, 4) == 0.25 && valeur(g, M, 1) == 0.25 && g.libresAvecValeurs.test(M); }},
        {"Objet libre M, paramètre: 1.0000005", 0, [this](T g) { return valeur(g, M, 4) == 1; }},
        {"Objet libre M, paramètre: 1.1", 589, [this](T g) { return valeur(g, M, 4) == 0; }, "M"},
        {"Objet libre N, paramètre: 2.5", 0, [this](T g) { return valeur(g, N, 4) == 0.25; }},
        // A value the number cannot take is ignored without a word.
        {"Objet libre N, paramètre: 20", 0, [this](T g) { return valeur(g, N, 4) == 0; }},
        {"Objet libre I, paramètre: 2.5", 589, [this](T g) { return valeur(g, I, 1) == 1; }},
        {"Objet libre I, paramètre: -4", 0, [this](T g) { return valeur(g, I, 1) == -4; }},
        {"Objet libre x, paramètre: 2", 588, nullptr},
        {"Objet libre m, paramètre: 1/0", 550, [this](T g) { return valeur(g, k, 1) == 2; }},
        {"Le point A doit coller au point B", 0, [this](T g) { return g.objets[A].pointColle == B; }},
        {"Le point M doit coller au point B", 588, nullptr, "M"},
        {"Valeurs pour F: (1,2)", 650, nullptr, "F"},
        {"Supprimer pour F les images de: 1", 650, nullptr, "F"},
    });
    // A moved point takes the points built on it along.
    EXPECT_EQ(execute("Objet libre M, paramètre: 0.25"), 0);
    // M is placed before A moves, so that the check is about M following. It keeps t = 0.25
    // between A, now at (1, 2, 3), and B at (1, 0, 0): 2 - 0.25 * 2 = 1.5 and 3 - 0.25 * 3 = 2.25.
    EXPECT_EQ(execute("Objet libre A, paramètres: 1, 2, 3"), 0);
    EXPECT_EQ((std::array{valeur(*f, A, 1), valeur(*f, A, 2), valeur(*f, A, 3)}), (std::array{1.0, 2.0, 3.0}));
    EXPECT_EQ((std::array{valeur(*f, M, 1), valeur(*f, M, 2), valeur(*f, M, 3)}), (std::array{1.0, 1.5, 2.25}));
}

TEST_F(Reglages, TexteALaPlaceDuNom) {
    // The text is kept exactly as typed, with its runs of blanks. It is stored beside the name as
    // a second part, so nomObjet still answers B and sentences can go on naming the object.
    EXPECT_EQ(execute("A la place de B, afficher: le  point   B"), 0);
    EXPECT_EQ(volfig::nomObjet(*f, B).vue(), "B");
    EXPECT_EQ(volfig::secondMotNomObjet(*f, B).vue(), "le  point   B");
    // Bit 13 of the style word records the "en grand" form; the plain form must leave it clear.
    EXPECT_FALSE(f->objets[B].style.motStyle & bit(13));
    // The slices after the old one moved down: every name reads as before.
    for (std::uint8_t n : {A, C, D, E, k, P, s, L, M, F}) EXPECT_EQ(volfig::secondMotNomObjet(*f, n).vue(), "") << +n;
    EXPECT_EQ(volfig::nomObjet(*f, C).vue(), "C");
    EXPECT_EQ(volfig::nomObjet(*f, F).vue(), "F");
    // A text equal to the object's own name leaves the second part empty, so the earlier text is
    // gone. The large form is still recorded in the style.
    EXPECT_EQ(execute("A la place de B, afficher en grand: B"), 0);
    EXPECT_EQ(volfig::secondMotNomObjet(*f, B).vue(), "");
    EXPECT_TRUE(f->objets[B].style.motStyle & bit(13));
    // A built-in object is refused with 517 and an object of an unsuitable kind with 580.
    EXPECT_EQ(execute("A la place de o, afficher: origine"), 517);
    EXPECT_EQ(execute("A la place de m, afficher: t"), 580);
}

TEST_F(Reglages, ParticularitesDuDessin) {
    // The expected colour is built from its code on a separate style and compared as RGB, so the
    // test does not depend on how the colour is laid out in the style record.
    volfig::TstyleObjet rouge;
    volfig::fixeCouleurCode(rouge, 4);
    EXPECT_EQ(execute("Dessin de A: rouge, tireté, nom à droite"), 0);
    // An exact comparison: the three bits must be set and no other one may be.
    EXPECT_EQ(f->objets[A].style.motStyle, bit(10) | bit(8) | bit(7));
    EXPECT_EQ(volfig::couleurRGB(f->objets[A].style), volfig::couleurRGB(rouge));
    // The words after the colon are applied one by one. The unknown one answers 604 and is quoted,
    // but the dashed line that came before it is not undone.
    EXPECT_EQ(execute("Dessin de A: tireté, clignotant"), 604);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "clignotant");
    EXPECT_TRUE(f->objets[A].style.motStyle & bit(8)) << "what was applied before the unknown word stays";
    EXPECT_EQ(execute("Dessin de m: rouge"), 603);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "m");

    // "Changer le dessin" adds to the present style where it can: A keeps the dashed bit 8 left by
    // the previous line and gains bit 9 for the thick stroke. The change reaches both objects of
    // the list.
    EXPECT_EQ(execute("Changer le dessin de A B, particularités: trait épais"), 0);
    EXPECT_TRUE((f->objets[A].style.motStyle & bit(8)) && (f->objets[A].style.motStyle & bit(9)));
    EXPECT_TRUE(f->objets[B].style.motStyle & bit(9));
    // Hiding affects both objects, then "Dessiner" brings back B alone, which shows that
    // visibility is held per object.
    EXPECT_EQ(execute("Gommer A B"), 0);
    EXPECT_FALSE(volfig::objetVisible(f->objets[A].style) || volfig::objetVisible(f->objets[B].style));
    EXPECT_EQ(execute("Dessiner B"), 0);
    EXPECT_TRUE(volfig::objetVisible(f->objets[B].style));
    EXPECT_FALSE(volfig::objetVisible(f->objets[A].style));
    EXPECT_EQ(execute("Dessins limités au convexe A: B"), 672);
}

// "couleur RVB(" is the plane library's phrase: these run where it can be
// loaded (the Windows builds), and are skipped natively.
TEST_F(Reglages, CouleursRVB) {
#ifdef _WIN32
    tests::BibliothequeChargee plane{"flatfig.dll"};
#endif
    // The opening words of the colour sentence are asked of the catalogue. An empty answer means
    // that they are not available in this process, and the test is skipped rather than failed.
    commun::Chaine255 motif;
    volfig::phraseDeNumero(volfig::phraseCouleurRVBDebut, motif);
    if (motif.empty()) GTEST_SKIP() << "no plane library in this process";
    using T = const TfigureVolfig&;
    // The colour is packed with red in the lowest byte: 255 + 256 * 128 + 65536 * 4. The last
    // component shows that expressions are accepted, 2*2 giving 4, and that the stored text keeps
    // the expression while dropping the blanks after the commas. A component of 256 or a missing
    // one answers 653 and leaves the colour as it was.
    verifieCas({
        {"Couleur du fond: couleur RVB(255, 128, 2*2)", 0,
         [](T g) { return g.couleurFond == 255 + 256 * 128 + 65536 * 4 && g.texteCouleurFond == "couleur RVB(255,128,2*2)"; }},
        {"Couleur du fond: couleur RVB(256, 0, 0)", 653, [](T g) { return g.couleurFond == 0; }},
        {"Couleur du fond: couleur RVB(1, 2)", 653, nullptr},
    });
    // A component may also be an object, followed by its number. The constant 255 goes into rouge,
    // while x is recorded in objetVert; the two other object fields stay 0, the value that means
    // no object.
    EXPECT_EQ(execute("Dessin de A: couleur RVB(255, x, 0), marque épaisse"), 0);
    const volfig::TstyleObjet& s = f->objets[A].style;
    EXPECT_EQ(s.motStyle, bit(10) | bit(9));
    EXPECT_EQ(s.rouge, 255);
    EXPECT_EQ(s.objetVert, x);
    EXPECT_EQ(s.objetRouge + s.objetBleu, 0);
    // Errors in the form of the list and errors in a component are told apart: two components
    // answer 653, while a name that cannot be evaluated answers 521.
    EXPECT_EQ(execute("Dessin de A: couleur RVB(255, 0)"), 653);
    EXPECT_EQ(execute("Dessin de A: couleur RVB(255, Zz, 0)"), 521);
    // Components not separated by commas.
    EXPECT_EQ(execute("Dessin de A: couleur RVB(255 0 0)"), 653);
}

// The option lines forbid and allow menu options by their paths; the pop-up
// menu is to be built again. An unknown path answers 611 quoting it, the
// paths before it applied.
TEST_F(Reglages, OptionsDeMenu) {
    // The starting point is a set with all 256 options allowed; the expected sets are derived from
    // it by removing bits, so an option changed by accident is noticed.
    const std::bitset<256> tout = std::bitset<256>().set();
    EXPECT_EQ(execute("Options interdites: 2-9, 2-1-1-9"), 0);
    EXPECT_EQ(f->commandesAutorisees, tout & ~volfig::ensembleDuSousMenu(249) & ~std::bitset<256>().set(1));
    EXPECT_TRUE(demande(*f, TactionFenetreVolfig::detruitMenu));
    // Allowing a path restores its whole submenu and nothing else: option 1, forbidden through the
    // other path of the first line, stays forbidden.
    EXPECT_EQ(execute("Autoriser les options : 2-9"), 0);
    EXPECT_EQ(f->commandesAutorisees, tout & ~std::bitset<256>().set(1));
    // The three paths are handled in order. The first is applied, which clears option 121; the
    // second is unknown and stops the line; the third is never reached, so option 194 is still
    // allowed. Commas need no blank after them.
    EXPECT_EQ(execute("Options interdites: 6-8,2-1-12,7-10"), 611);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "2-1-12");
    EXPECT_FALSE(f->commandesAutorisees.test(121));
    EXPECT_TRUE(f->commandesAutorisees.test(194));
    // Naming no object, deleting does nothing at all.
    EXPECT_EQ(execute("Supprimer Zz"), 0);
}

TEST_F(Reglages, ParametresDePositionsMemorisees) {
    // The first line for an object clears its whole run of values before writing, which is why the
    // three places it does not reach read 0 and not the 9 they were created with. The next line
    // goes on at the fourth place.
    EXPECT_EQ(execute("Paramètres pour Q: 1 2 3"), 0);
    EXPECT_EQ(valeurs(*f, Q), (std::vector<double>{1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(execute("Paramètres pour Q: 4 5 6"), 0);
    EXPECT_EQ(valeurs(*f, Q), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    // Full: the next line starts afresh.
    EXPECT_EQ(execute("Paramètres pour Q: 7"), 0);
    EXPECT_EQ(valeurs(*f, Q), (std::vector<double>{7, 0, 0, 0, 0, 0}));
    // One value has been written since the count restarted, so six more would need seven places
    // where Q has six. The line is refused with 602.
    EXPECT_EQ(execute("Paramètres pour Q: 1 2 3 4 5 6"), 602);
    EXPECT_EQ(execute("Paramètres pour K: 1"), 517);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "K");
    std::string quarante;
    // Forty-one numbers on one line give an answer of their own, 619, different from the 602 of a
    // list that merely does not fit in the object.
    for (int i = 0; i < 41; ++i) quarante += "1 ";
    EXPECT_EQ(execute("Paramètres pour Q: " + quarante), 619);
}

TEST_F(Reglages, CompteurDeParametresParFigureEtParObjet) {
    // A line for another object starts afresh instead of writing after the
    // values the first object's line left.
    EXPECT_EQ(execute("Paramètres pour Q: 1 2 3"), 0);
    EXPECT_EQ(execute("Paramètres pour V: 7 8"), 0);
    EXPECT_EQ(valeurs(*f, V), (std::vector<double>{7, 8, 0, 0}));
    // Coming back to Q after V also starts afresh: the values 1 2 3 of its first line are cleared,
    // and 4 goes into the first place instead of the fourth.
    EXPECT_EQ(execute("Paramètres pour Q: 4"), 0);
    EXPECT_EQ(valeurs(*f, Q), (std::vector<double>{4, 0, 0, 0, 0, 0}));

    // Another figure has its own count: a copy goes on from where this one
    // was, and its lines leave this one's count alone.
    auto g = std::make_unique<TfigureVolfig>(*f);
    // The copy inherits both the 4 and the count of one value, so its 5 and 6 go into places 2 and
    // 3. The original still has its own count of one, and its 9 therefore goes into place 2.
    EXPECT_EQ(execute(*g, "Paramètres pour Q: 5 6"), 0);
    EXPECT_EQ(valeurs(*g, Q), (std::vector<double>{4, 5, 6, 0, 0, 0}));
    EXPECT_EQ(execute("Paramètres pour Q: 9"), 0);
    EXPECT_EQ(valeurs(*f, Q), (std::vector<double>{4, 9, 0, 0, 0, 0}));

    // A new text starts afresh.
    volfig::recommenceParametresCommande(*f);
    // Restarting changes no value by itself as far as this check goes; the line that follows it
    // clears the run and writes 3 in the first place, where it would otherwise have gone third.
    EXPECT_EQ(execute("Paramètres pour Q: 3"), 0);
    EXPECT_EQ(valeurs(*f, Q), (std::vector<double>{3, 0, 0, 0, 0, 0}));
}

}  // namespace
