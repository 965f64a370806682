// The figure-text writer. Golden round trips: the fixture figures (every
// object family with a prototype; every option row a text can set, with
// comments and kept lines) read, written in each of the four languages,
// compared with the hand-checked texts under test/fixtures/ecriture/, read
// again and written again byte for byte. A figure written in one language
// reads back to the same objects. Then the layout's edge cases, the copy
// types, the wrapped lists and the bounds: lines of at most 250 characters,
// texts of at most 65,536.
#include "flatfig/langage/FXtexFig.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flatfig/langage/FXexePhrases.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXarbreMenus.h"
#include "flatfig/modele/FXprototype.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FigureParLignes.h"
#include "test/support/FixturesFigures.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

constexpr TcodeLangue francais = 1;
constexpr double precision = 1e-9;

class EcritureTest : public ::testing::Test {
protected:
    void TearDown() override {
        appliqueLangue(francais);
        affichagesEnFin = true;
    }

    // A new figure holding the text; the failing line and the first box are reported.
    std::unique_ptr<TfigureFlatfig> lue(const std::string& texte) {
        auto g = tests::figureTexte();
        EXPECT_EQ(tests::installeTexte(*g, texte), 0) << (ui.boites.empty() ? "" : ui.boites.front().texte);
        return g;
    }
    std::string ecrit(const TfigureFlatfig& g) {
        std::string t;
        EXPECT_TRUE(ecritTexteFigure(g, t));
        return t;
    }
    static std::vector<std::string> lignes(const std::string& texte) {
        std::vector<std::string> l;
        std::size_t debut = 0;
        for (std::size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
            l.push_back(texte.substr(debut, fin - debut));
        l.push_back(texte.substr(debut));
        return l;
    }
    static std::size_t plusLongueLigne(const std::string& texte) {
        std::size_t n = 0;
        for (const std::string& l : lignes(texte)) n = std::max(n, l.size());
        return n;
    }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre demarrage;
};

// The same objects, with the same definitions, states, looks and values.
// From Vovi on: the line that shows or hides Vovi takes o, ox and oy along,
// which the empty figure does not.
void memesObjets(const TfigureFlatfig& a, const TfigureFlatfig& b) {
    ASSERT_EQ(a.nombreObjets, b.nombreObjets);
    for (int n = objetRepere; n <= a.nombreObjets; ++n) {
        ChaineCourte<80> nom, autre;
        nomObjet(a, n, nom);
        nomObjet(b, n, autre);
        SCOPED_TRACE(std::string(nom.vue()));
        const TobjetFlatfig& x = a.objets[static_cast<std::size_t>(n)];
        const TobjetFlatfig& y = b.objets[static_cast<std::size_t>(n)];
        EXPECT_EQ(nom.vue(), autre.vue());
        EXPECT_EQ(x.genre, y.genre);
        EXPECT_EQ(x.construction, y.construction);
        EXPECT_EQ(x.etat, y.etat);
        EXPECT_EQ(x.style.motStyle, y.style.motStyle);
        EXPECT_EQ(couleurRGB(x.style), couleurRGB(y.style));
        EXPECT_EQ(x.indefini, y.indefini);
        ASSERT_EQ(x.nombreValeurs, y.nombreValeurs);
        for (int j = 1; j <= x.nombreValeurs; ++j)
            EXPECT_NEAR(valeurN(a, n, j), valeurN(b, n, j), precision) << "value " << j;
    }
}

TEST_F(EcritureTest, FigureVide) {
    auto f = tests::figureTexte();
    // Vovi is hidden and red in the empty figure; the 400 x 400 drawing shows [-5, 5]².
    EXPECT_EQ(ecrit(*f), "Figure Flatfig\r\nNuméro de version: 2\r\n\r\nPosition de Vovi: Xmin: -5, Xmax: 5, Ymax: 5\r\n"
                         "Objet dessinable Vovi, particularités: rouge, non dessiné\r\n\r\nCommentaire\r\n\r\nFin de la figure");
}

TEST_F(EcritureTest, CadreVisibleSansRectangleDeDessin) {
    // A record not yet given its drawing has no visible window: the frame
    // line still gives back its view, which a sized figure then shows.
    auto sansDessin = tests::figureTexte(0, 0);
    const std::string t = ecrit(*sansDessin);
    EXPECT_NE(t.find("Position de Vovi: Xmin: -5, Xmax: 5, Ymax: 5"), std::string::npos) << t;
    EXPECT_EQ(ecrit(*lue(t)), ecrit(*tests::figureTexte()));
}

TEST_F(EcritureTest, AllerRetourDoreDansChaqueLangue) {
    const struct {
        const char* source;
        TcodeLangue langue;
        const char* attendu;
    } cas[] = {
        {"familles-fr.txt", 1, "../ecriture/familles-fr.txt"},
        {"familles-en.txt", 2, "../ecriture/familles-en.txt"},
        {"familles-de.txt", 3, "../ecriture/familles-de.txt"},
        {"familles-it.txt", 4, "../ecriture/familles-it.txt"},
        {"options-fr.txt", 1, "../ecriture/options-fr.txt"},
        {"options-fr.txt", 2, "../ecriture/options-en.txt"},
        {"options-fr.txt", 3, "../ecriture/options-de.txt"},
        {"options-fr.txt", 4, "../ecriture/options-it.txt"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        appliqueLangue(c.langue);
        const std::string attendu = tests::litFixture(c.attendu);
        ASSERT_FALSE(attendu.empty());
        const std::string premier = ecrit(*lue(tests::litFixture(c.source)));
        EXPECT_EQ(premier, attendu);
        EXPECT_EQ(ecrit(*lue(premier)), premier);
        EXPECT_TRUE(ui.boites.empty());
    }
}

TEST_F(EcritureTest, EcriteDansUneLangueRelueDansUneAutre) {
    for (const char* source : {"familles-fr.txt", "options-fr.txt"}) {
        // Once written, displays and commands come after the other objects:
        // the figure compared is the fixture written once and read back.
        const auto original = lue(ecrit(*lue(tests::litFixture(source))));
        for (TcodeLangue langue : {2, 3, 4}) {
            SCOPED_TRACE(std::string(source) + " written in language " + std::to_string(langue));
            appliqueLangue(langue);
            const std::string texte = ecrit(*original);
            appliqueLangue(francais);
            const auto relue = lue(texte);
            memesObjets(*original, *relue);
            EXPECT_EQ(relue->texteCommentaire, original->texteCommentaire);
            EXPECT_EQ(relue->periodeHorloge, original->periodeHorloge);
            EXPECT_EQ(relue->typeCopie, original->typeCopie);
            EXPECT_EQ(relue->selectionTrace, original->selectionTrace);
        }
    }
}

TEST_F(EcritureTest, HorlogeEcriteHorsDeSaValeurOrdinaire) {
    auto f = tests::figureTexte();
    for (std::uint16_t periode : {100, 250}) {
        f->periodeHorloge = periode;
        const std::string t = ecrit(*f);
        EXPECT_EQ(t.find("Heure mise à jour") != std::string::npos, periode != 100) << t;
        if (periode == 250) {
            EXPECT_NE(t.find("\r\n\r\nHeure mise à jour toutes les 250 ms\r\n"), std::string::npos) << t;
        }
        EXPECT_EQ(lue(t)->periodeHorloge, periode);
    }
}

TEST_F(EcritureTest, TypesDeCopieRelusTelsQuels) {
    // Types 1 (point by point) and 3 (black-and-white vectors) each have their own word.
    for (std::uint8_t type : {1, 2, 3}) {
        auto f = tests::figureTexte();
        f->tailleCopie = 80;
        f->typeCopie = type;
        const auto relue = lue(ecrit(*f));
        EXPECT_EQ(relue->typeCopie, type);
        EXPECT_EQ(relue->tailleCopie, 80);
    }
}

TEST_F(EcritureTest, ModeAnnulationGardeLesAffichagesALeurPlace) {
    const std::string texte =
        "Figure Flatfig\r\nx réel libre\r\nt affichage du scalaire x (2 décimales)\r\n"
        "c (touche K) position mémorisée de x\r\nA point de coordonnées (1,2) dans le repère Vovi\r\n";
    const auto f = lue(texte);
    for (bool enFin : {true, false}) {
        affichagesEnFin = enFin;
        const std::string t = ecrit(*f);
        const std::size_t affichage = t.find("t affichage"), commande = t.find("position mémorisée");
        const std::size_t point = t.find("A point"), hauteur = t.find("Hauteur de la zone");
        EXPECT_EQ(affichage < point, !enFin) << t;
        EXPECT_EQ(commande < point, !enFin) << t;
        EXPECT_LT(hauteur, t.find("Position de l'affichage t"));
        const auto relue = lue(t);
        if (!enFin) memesObjets(*f, *relue);
        EXPECT_EQ(relue->nombreObjets, f->nombreObjets);
    }
}

TEST_F(EcritureTest, CouleursMarquesEtMotifsRelusTelsQuels) {
    // Every colour code (standard and palette) with, in turn, each fill of a
    // circle, each look of its line, each mark and name place of a point.
    const auto f = lue("Figure Flatfig\r\nA point de coordonnées (1,2) dans le repère Vovi\r\n"
                       "B point de coordonnées (5,2) dans le repère Vovi\r\nc cercle de centre A passant par B\r\n");
    TstyleObjet& point = f->objets[static_cast<std::size_t>(chercheObjetParNomEcrit(*f, "A"))].style;
    TstyleObjet& cercle = f->objets[static_cast<std::size_t>(chercheObjetParNomEcrit(*f, "c"))].style;
    std::vector<int> couleurs;
    for (int k = 0; k <= 15; ++k) couleurs.push_back(k);
    for (int k = 101; k <= 120; ++k) couleurs.push_back(k);
    for (std::size_t i = 0; i < couleurs.size(); ++i) {
        SCOPED_TRACE(couleurs[i]);
        for (TstyleObjet* s : {&point, &cercle}) appliqueCommandeStyle(*s, couleurs[i]);
        appliqueCommandeStyle(cercle, 32 + static_cast<int>(i % 8));
        appliqueCommandeStyle(cercle, 23 + static_cast<int>(i % 3));
        appliqueCommandeStyle(point, 16 + static_cast<int>(i % 6));
        appliqueCommandeStyle(point, 22);
        memesObjets(*f, *lue(ecrit(*f)));
    }
}

// A prototype block keeps the drawing lines of its last object as they were
// read, each in its own sentence ("Dessin de", French only, as "Objet
// dessinable"), in the language the text is written in;
// the figure made from its text then reads back, and so do the objects it
// makes. A line whose words give nothing to rebuild ("dessiné" on a
// circle) is written too.
TEST_F(EcritureTest, BlocDePrototypeGardeLesLignesDeDessinDeSonResultat) {
    const std::string debut = "Figure Flatfig\r\n\r\nDébut de [Cercle]\r\nA point donné\r\nB point donné\r\n"
                              "C cercle de centre A passant par B\r\n";
    const std::string fin = "Description de l'interface\r\nC cercle bloc de A et B\r\nCentre:\r\nPoint:\r\n"
                            "Cercle:\r\nFin de [Cercle]\r\nP point libre\r\nQ point libre\r\nk cercle bloc de P et Q\r\n";
    const struct {
        const char* lignes;  // the drawing lines of C in the block
        const char* ecrites;
    } cas[] = {
        {"   Objet dessinable C, particularités: dessiné\r\n", "\r\n   Objet dessinable C, particularités: dessiné\r\n"},
        {"   Objet dessinable C, particularités: rouge, tireté\r\nDessin de C: nom au-dessus\r\n"
         "Changer le dessin de C, particularités: couleur RVB(1,2,3), trait épais\r\n",
         "\r\n   Objet dessinable C, particularités: rouge, tireté\r\n   Objet dessinable C, particularités: nom au-dessus\r\n"
         "   Changer le dessin de C, particularités: couleur RVB(1,2,3), trait épais\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lignes);
        const auto f = lue(debut + c.lignes + fin);
        const std::string t = ecrit(*f);
        EXPECT_NE(t.find(c.ecrites), std::string::npos) << t;
        EXPECT_EQ(t.find("#2"), std::string::npos) << t;
        const auto relue = lue(t);
        EXPECT_EQ(ecrit(*relue), t);
        memesObjets(*f, *relue);
        // Written in English, read with French current: the block's lines are English too.
        appliqueLangue(2);
        const std::string anglais = ecrit(*f);
        appliqueLangue(francais);
        EXPECT_EQ(anglais.find("particularités"), std::string::npos) << anglais;
        memesObjets(*f, *lue(anglais));
    }
    // Without a drawing line the block writes none.
    const std::string sans = ecrit(*lue(debut + fin));
    EXPECT_EQ(sans.find("Objet dessinable C"), std::string::npos) << sans;
}

// A prompt longer than the record holds is cut to 80 characters, without
// the blanks and tabs the cut leaves at its end: the figure's text then
// reads back into the same text. Every place of the cut around a run of
// blanks and tabs: before it, inside it, after it.
TEST_F(EcritureTest, InviteLongueCoupeeRelue) {
    const std::string debut = "Figure Flatfig\r\n\r\nDébut de [Milieu]\r\nA point donné\r\nB point donné\r\n"
                              "I milieu du segment [AB]\r\nDescription de l'interface\r\nI milieu de AB\r\n";
    const std::string fin = "\r\nPoint 2:\r\nMilieu:\r\nFin de [Milieu]\r\n";
    for (std::size_t lettres = 74; lettres <= 81; ++lettres)
        for (const char* suite : {" \t  la suite", "\t et la suite", "  "}) {
            const std::string invite = std::string(lettres, 'x') + suite;
            // The record keeps the first 80 characters less the blanks and
            // tabs that end them.
            std::string gardee = invite.substr(0, 80);
            while (gardee.back() == ' ' || gardee.back() == '\t') gardee.pop_back();
            SCOPED_TRACE(invite);
            const auto f = lue(debut + invite + fin);
            const TprototypeFigure* p = prototypeDeFigure(*f, 1);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->invites[1].vue(), gardee);
            const std::string t = ecrit(*f);
            EXPECT_NE(t.find("\r\n" + gardee + "\r\n"), std::string::npos) << t;
            EXPECT_EQ(ecrit(*lue(t)), t);
        }
}

// A prototype's title of up to 80 characters reads back from its block
// written in any language, whose opening phrase may make the first line
// longer than 80 characters.
TEST_F(EcritureTest, TitreDePrototypeReluDansChaqueLangue) {
    for (std::size_t longueur : {69u, 80u}) {
        const std::string titre = std::string(longueur - 1, 't') + "!";
        const std::string texte = "Figure Flatfig\r\n\r\nDébut de [" + titre +
                                  "]\r\nA point donné\r\nB point donné\r\nI milieu du segment [AB]\r\n"
                                  "Description de l'interface\r\nI milieu de AB\r\nP1:\r\nP2:\r\nM:\r\nFin de [" +
                                  titre + "]\r\n";
        const auto f = lue(texte);
        for (TcodeLangue langue : {1, 2, 3, 4}) {
            SCOPED_TRACE(std::to_string(longueur) + " characters written in language " + std::to_string(langue));
            appliqueLangue(langue);
            const std::string t = ecrit(*f);
            const auto relue = lue(t);
            const TprototypeFigure* p = prototypeDeFigure(*relue, 1);
            ASSERT_NE(p, nullptr) << t;
            EXPECT_EQ(p->titre.vue(), titre);
            EXPECT_EQ(ecrit(*relue), t);
        }
        appliqueLangue(francais);
    }
}

// A text without its end line keeps the line ends and blanks after its
// comment, which a reading of the text written back drops before the end
// line: the comment is written without them.
TEST_F(EcritureTest, CommentaireSansLigneDeFinRelu) {
    const struct {
        const char* texte;
        const char* ecrit;  // the comment written
    } cas[] = {
        {"Figura Flatfig (Italiano)\rDescrizione dell'interfaccia\rs\n", "s"},
        {"Description de l'interface\r\r", ""},
        {"Figure Flatfig\r\nCommentaire\r\nUn mot \r\n  deux  \r\n\r\n ", "Un mot \r\n  deux"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        const std::string t = ecrit(*lue(c.texte));
        EXPECT_NE(t.find(std::string("\r\nCommentaire\r\n") + c.ecrit + "\r\nFin de la figure"), std::string::npos) << t;
        EXPECT_EQ(ecrit(*lue(t)), t);
    }
}

// A locus whose points are joined says so: a new locus's are not.
TEST_F(EcritureTest, LieuAuxPointsLiesRelu) {
    const std::string figure = "Figure Flatfig\r\nA point libre\r\nB point libre\r\ns segment [AB]\r\n"
                               "M point libre sur le segment s\r\nC point libre\r\nJ milieu du segment [CM]\r\n"
                               "lj lieu du point J, pilote M (50 points)\r\n";
    for (const char* dessin : {"", "Objet dessinable lj, particularités: points liés\r\n",
                               "Objet dessinable lj, particularités: points non liés\r\n"}) {
        SCOPED_TRACE(dessin);
        const auto f = lue(figure + dessin);
        const auto relue = lue(ecrit(*f));
        memesObjets(*f, *relue);
        EXPECT_EQ(ecrit(*relue), ecrit(*f));
    }
    const std::string t = ecrit(*lue(figure + "Objet dessinable lj, particularités: points liés\r\n"));
    EXPECT_NE(t.find("\r\n   Objet dessinable lj, particularités: points liés\r\n"), std::string::npos) << t;
}

// Figures whose text did not read back: each is written, read and written
// again to the same text, with the same objects.
TEST_F(EcritureTest, FiguresRelues) {
    const std::string debut = "Figure Flatfig\r\nA point libre\r\nB point libre\r\nd droite (AB)\r\n";
    const struct {
        const char* lignes;
        bool memeStyle;
    } cas[] = {
             // An equation is written without the letters of its variables.
             {"n droite d'équation 2X-3Y+5=0 (repère Vovi)\r\n", true},
             {"n demi-plan d'inéquation 2X-3Y+5<0 dans le repère Vovi\r\n", true},
             // Integer coordinates are integers from the start.
             {"P point libre à coordonnées entières (repère Vovi)\r\n", true},
             // A list of words longer than 80 characters is read whole.
             {"Objet dessinable A, particularités: gris, nom au-dessus, nom à droite, nom à gauche, marque non "
              "dessinée, nom non dessiné, non dessiné\r\n",
              true},
             // A name placement word on a filled surface: the fill is
             // written by its pattern, the word of no use there is not.
             {"c cercle de centre A passant par B\r\nObjet dessinable c, particularités: rempli avec la couleur du bord, "
              "nom à droite, nom au-dessous\r\n",
              false},
             // A half-plane emptied by a drawing line.
             {"h demi-plan ouvert limité par la droite d et contenant A\r\nDessin de h: noir\r\n", true},
             // A display text cut to 80 characters with the name, on a blank.
             {"A la place de A, afficher: yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"
              "  suite\r\n",
              true},
             // A text display's entry cut to 80 characters on a blank.
             {"tx affichage du texte: yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy  z\r\n",
              true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lignes);
        const auto f = lue(debut + c.lignes);
        const std::string t = ecrit(*f);
        const auto relue = lue(t);
        EXPECT_EQ(ecrit(*relue), t);
        if (c.memeStyle) memesObjets(*f, *relue);
        else EXPECT_EQ(relue->nombreObjets, f->nombreObjets);
    }
}

TEST_F(EcritureTest, LonguesListesCoupeesEtRelues) {
    // 120 points, all protected, selected for trace and forbidden to the
    // user; a memorised-positions command of 20 free points; a function of 60 values.
    std::string texte = "Figure Flatfig\r\n";
    std::string noms;
    for (int i = 1; i <= 120; ++i) {
        const std::string nom = "P" + std::to_string(i);
        texte += nom + " point de coordonnées (" + std::to_string(i) + ",-" + std::to_string(i) +
                 ") dans le repère Vovi\r\n";
        noms += (i > 1 ? ", " : "") + nom;
    }
    for (const char* phrase : {"Objets protégés: ", "Sélection pour trace: ", "Objets d'accès interdit: "})
        for (std::size_t debut = 0; debut < noms.size();) {
            std::size_t fin = noms.find(", ", debut + 200);
            if (fin == std::string::npos) fin = noms.size();
            texte += phrase + noms.substr(debut, fin - debut) + "\r\n";
            debut = fin + 2;
        }
    for (int i = 1; i <= 20; ++i)
        texte += "Q" + std::to_string(i) + " point libre\r\nObjet libre Q" + std::to_string(i) + ", paramètres: " +
                 std::to_string(i) + ", -" + std::to_string(i) + "\r\n";
    texte += "fv fonction définie par valeurs (sans interpolation)\r\n";
    for (int i = 0; i < 60; i += 10) {
        texte += "Valeurs pour fv:";
        for (int j = i; j < i + 10; ++j) texte += " (" + std::to_string(j) + ",0." + std::to_string(j + 1) + ")";
        texte += "\r\n";
    }
    // Commands come last, where the writer puts them.
    texte += "pm (touche K) position mémorisée de";
    for (int i = 1; i <= 20; ++i) texte += " Q" + std::to_string(i);
    texte += "\r\n";
    const auto f = lue(texte);
    ASSERT_EQ(f->nombreObjets, nombreObjetsPredefinis + 142);
    const std::string t = ecrit(*f);
    EXPECT_LE(plusLongueLigne(t), 60u + 80u + 40u);
    for (const char* phrase : {"Objets protégés: P", "Sélection pour trace: P", "Suite de la sélection pour trace: P",
                               "Objets d'accès interdit: P", "Valeurs pour fv: (", "Paramètres pour pm: 1 -1 2 -2"})
        EXPECT_NE(t.find(phrase), std::string::npos) << phrase;
    const auto relue = lue(t);
    memesObjets(*f, *relue);
    EXPECT_EQ(relue->selectionTrace, f->selectionTrace);
    EXPECT_EQ(ecrit(*relue), t);
}

TEST_F(EcritureTest, ListesDOptionsParNomsSimples) {
    // The option lists name objects as formulas do, without the brackets of
    // lines, rays and segments through two points ([AC] is written AC);
    // where that name would read back as another object (AB reads as the
    // line (AB), made after the segment [AB]), the bracketed form is kept,
    // and a vector stays vec(u), the only name by which a list finds it.
    const auto f = lue(
        "Figure Flatfig\r\nA point de coordonnées (1,2) dans le repère Vovi\r\n"
        "B point de coordonnées (5,2) dans le repère Vovi\r\nC point de coordonnées (1,6) dans le repère Vovi\r\n"
        "Segment [AC]\r\nSegment [AB]\r\nDroite (AB)\r\nDemi-droite [BC)\r\nvec(u) = vec(A,B)\r\n"
        "x réel libre de [0,10]\r\nM point libre\r\nObjet libre M, paramètres: 0, 0\r\n"
        "Pilotage en boucle pour: x\r\nObjets libres bloqués: M\r\n"
        "Objets protégés: Vovi, [AC], [AB], (AB)\r\nObjets protégés à rappel limité: vec(u)\r\n"
        "Protéger [BC) sauf d'une redéfinition\r\nObjets d'accès interdit: [AC], C\r\n");
    const std::string t = ecrit(*f);
    for (const char* ligne : {"\r\n\r\nPilotage en boucle pour: x\r\n", "\r\n\r\nObjets libres bloqués: M\r\n",
                              "\r\n\r\nObjets protégés: Vovi, AC, [AB], AB\r\n",
                              "\r\n\r\nObjets protégés à rappel limité: vec(u)\r\n",
                              "\r\n\r\nProtéger BC sauf d'une redéfinition\r\n", "\r\n\r\nObjets d'accès interdit: C, AC\r\n"})
        EXPECT_NE(t.find(ligne), std::string::npos) << ligne << "\n" << t;
    const auto relue = lue(t);
    memesObjets(*f, *relue);
    EXPECT_EQ(ecrit(*relue), t);
}

TEST_F(EcritureTest, PhraseTropLonguePourLeLecteurRefusee) {
    // Three formulas of 79 characters, each within what a command dialog
    // accepts, make a sequence's sentence too long for the reader: the text
    // is refused whole, never cut. With short first terms the sentence is
    // written and read back.
    const auto somme = [](const std::string& depart, std::size_t longueur) {
        std::string formule = depart;
        while (formule.size() + 2 <= longueur) formule += "+1";
        return formule;
    };
    const auto suite = [&](std::size_t longueurTermes) {
        return "0;" + somme("1", longueurTermes) + ";" + somme("2", longueurTermes) + ";" +
               somme("u(n)=u(n-1)+u(n-2)", 79) + ";u";
    };
    tests::FigureParLignes f;
    ASSERT_TRUE(f.cree(103, suite(79))) << (f.ui.boites.empty() ? "" : f.ui.boites.front().texte);
    std::string t = "ancien";
    EXPECT_FALSE(ecritTexteFigure(*f.f, t));
    EXPECT_TRUE(t.empty());

    tests::FigureParLignes g;
    ASSERT_TRUE(g.cree(103, suite(9)));
    const std::string ecrite = ecrit(*g.f);
    EXPECT_GT(plusLongueLigne(ecrite), 150u);
    memesObjets(*g.f, *lue(ecrite));
}

TEST_F(EcritureTest, TexteAuBordDe65536Caracteres) {
    auto f = tests::figureTexte();
    const std::size_t base = ecrit(*f).size();
    f->texteCommentaire.assign(longueurMaxTexteFigure - base, 'c');
    const std::string plein = ecrit(*f);
    EXPECT_EQ(plein.size(), longueurMaxTexteFigure);
    EXPECT_EQ(lue(plein)->texteCommentaire, f->texteCommentaire);
    f->texteCommentaire += 'c';
    std::string t = "ancien";
    EXPECT_FALSE(ecritTexteFigure(*f, t));
    EXPECT_TRUE(t.empty());
}

TEST_F(EcritureTest, OptionsInterditesParLeursCheminsDeMenu) {
    auto f = tests::figureTexte();
    const std::string sansInterdit = ecrit(*f);
    EXPECT_EQ(sansInterdit.find("Options interdites"), std::string::npos);
    // A submenu forbidden whole goes by its own path (240: 2-1-1); a command
    // the menu does not hold (200) has no path and is not written.
    f->commandesAutorisees &= ~ensembleDuSousMenu(240);
    for (int c : {8, 121, 200}) f->commandesAutorisees.reset(static_cast<std::size_t>(c));
    const std::string t = ecrit(*f);
    EXPECT_NE(t.find("\r\n\r\nOptions interdites: 2-1-1,2-1-2-2,6-8\r\n"), std::string::npos) << t;
    auto relue = lue(t);
    f->commandesAutorisees.set(200);
    EXPECT_EQ(relue->commandesAutorisees, f->commandesAutorisees);
    EXPECT_EQ(ecrit(*relue), t);

    // A long list goes on over lines of about 60 characters, none ending in ",".
    for (int c = 190; c >= 100; c -= 3) f->commandesAutorisees.reset(static_cast<std::size_t>(c));
    const std::string longue = ecrit(*f);
    int lignesOptions = 0;
    for (const std::string& l : lignes(longue)) {
        if (l.rfind("Options interdites: ", 0) != 0) continue;
        ++lignesOptions;
        EXPECT_TRUE(l.back() != ',') << l;
    }
    EXPECT_GT(lignesOptions, 1);
    auto relueLongue = lue(longue);
    EXPECT_EQ(relueLongue->commandesAutorisees, f->commandesAutorisees);
    EXPECT_EQ(ecrit(*relueLongue), longue);
}

}  // namespace
}  // namespace flatfig
