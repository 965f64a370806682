// The lines of the reminders chooser and window on a fixture figure: the
// line "aucun" and the preselections, the four groups under their headings,
// the marks of undefined and blocked objects, the built-in objects' lines in
// each language as written and as drawn, a full figure kept whole, and the
// size cut to the host's client area.
#include "flatfig/ecran/FXlignesRappels.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/formule/DesExp.h"
#include "flatfig/formule/desText.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXdemandesSelection.h"
#include "test/support/FixturesFigures.h"
#include "test/support/TestFigureTexte.h"
#include "test/support/TraceurEnregistreur.h"

namespace flatfig {
namespace {

constexpr TgenreDemande demandePoints = 54;

class LignesRappels : public tests::TestFigureTexte {
protected:
    void SetUp() override { installe(tests::litFixture("petite-fr.txt")); }
    static std::vector<int> objets(const std::vector<TligneRappel>& lignes) {
        std::vector<int> r;
        for (const TligneRappel& l : lignes) r.push_back(l.objet);
        return r;
    }
};

TEST_F(LignesRappels, ChoixAucunEtPreselection) {
    const int a = numero("A"), d = numero("D");
    // Command 77: "aucun" first, the keyboard object's line chosen, one line only.
    f->objetPiloteClavier = static_cast<std::uint8_t>(d);
    const TlignesChoix pilote = lignesChoixRappels(*f, commandePiloterClavier, genreDemandeSelonCommande(77));
    ASSERT_FALSE(pilote.lignes.empty());
    EXPECT_EQ(pilote.lignes[0].texte, "aucun");
    EXPECT_EQ(pilote.lignes[0].objet, 0);
    EXPECT_TRUE(pilote.choixUnique);
    ASSERT_EQ(pilote.choisies.size(), 1u);
    EXPECT_EQ(pilote.lignes[pilote.choisies[0]].objet, d);
    f->objetPiloteClavier = 0;
    EXPECT_EQ(lignesChoixRappels(*f, 77, genreDemandeSelonCommande(77)).choisies, std::vector<std::size_t>{0});

    // Command 84: the traced objects chosen; other commands choose nothing.
    f->selectionTrace.set(static_cast<std::size_t>(a));
    f->selectionTrace.set(static_cast<std::size_t>(d));
    const TlignesChoix trace = lignesChoixRappels(*f, commandeSelectionTrace, demandePoints);
    EXPECT_FALSE(trace.choixUnique);
    std::vector<int> choisis;
    for (std::size_t i : trace.choisies) choisis.push_back(trace.lignes[i].objet);
    EXPECT_EQ(choisis, (std::vector<int>{a, d}));
    EXPECT_TRUE(lignesChoixRappels(*f, 92, demandePoints).choisies.empty());

    // Every admissible object, in increasing number, with its marked description.
    const TensembleObjets admis = objetsSelectionnables(*f, demandePoints, false);
    std::vector<int> attendus;
    for (int n = 1; n <= f->nombreObjets; ++n)
        if (admis.test(static_cast<std::size_t>(n))) attendus.push_back(n);
    EXPECT_EQ(objets(trace.lignes), attendus);
    EXPECT_EQ(objets(lignesDemandeRappels(*f, demandePoints)), attendus);
    EXPECT_NE(trace.lignes[0].texte.find('A'), std::string::npos) << trace.lignes[0].texte;
}

TEST_F(LignesRappels, GroupesDeLaFenetre) {
    const TlignesFigure r = lignesRappelsFigure(*f);
    std::vector<std::string> titres;
    for (const TligneRappel& l : r.lignes)
        if (l.objet == 0) titres.push_back(l.texte);
    EXPECT_EQ(titres, (std::vector<std::string>{"$r----- OBJETS PR\xC9" "D\xC9" "FINIS -----",
                                                "$r----- OBJETS CR\xC9\xC9S -----", "$r----- AFFICHAGES -----",
                                                "$r----- COMMANDES -----"}));
    ASSERT_GT(r.ligneObjetsCrees, 0);
    EXPECT_EQ(r.lignes[static_cast<std::size_t>(r.ligneObjetsCrees)].texte, titres[1]);
    EXPECT_EQ(r.lignes[static_cast<std::size_t>(r.ligneObjetsCrees) + 1].objet, 9) << "created objects from 9 on";
    // The display and the command sit in their own groups, at the end.
    EXPECT_EQ(r.lignes[r.lignes.size() - 3].objet, numero("af"));
    EXPECT_EQ(r.lignes.back().objet, numero("qt"));
    EXPECT_FALSE(r.nonValide);
    EXPECT_FALSE(r.indisponible);

    // An undefined object and a blocked free point raise the flags and mark their lines.
    const int d = numero("D"), e = numero("E");
    f->objets[static_cast<std::size_t>(e)].indefini = true;
    fixeBitsEtat(f->objets[static_cast<std::size_t>(d)], etatPilotageInterdit, true);
    const TlignesFigure marquees = lignesRappelsFigure(*f);
    EXPECT_TRUE(marquees.nonValide);
    EXPECT_TRUE(marquees.indisponible);
    for (const TligneRappel& l : marquees.lignes) {
        if (l.objet == e) {
            EXPECT_EQ(l.texte.substr(0, 3), "xx ") << l.texte;
        }
        if (l.objet == d) {
            EXPECT_EQ(l.texte.substr(l.texte.size() - 4), " (*)") << l.texte;
        }
    }
    // Access-forbidden objects are not listed.
    fixeBitsEtat(f->objets[static_cast<std::size_t>(d)], etatAccesInterdit, true);
    for (const TligneRappel& l : lignesRappelsFigure(*f).lignes) EXPECT_NE(l.objet, d);
}

// The text of a phrase of the current language with each placeholder put
// in whole.
std::string phraseRemplie(TnumeroPhrase n, const std::vector<std::pair<std::string, std::string>>& parties) {
    std::string t = textePhraseDeNumero(n);
    for (const auto& [cle, partie] : parties)
        for (std::size_t p = t.find(cle); p != std::string::npos; p = t.find(cle, p + partie.size()))
            t.replace(p, cle.size(), partie);
    return t;
}

// The characters a line of the window shows, drawn as the window draws it
// (formulas in bold), blanks included.
std::string caracteresDessines(const std::string& ligne) {
    tests::TraceurEnregistreur t;
    std::uint8_t style = 2;
    COLORREF couleur = 0;
    appliqueTailleEtType(0, 0);
    dessineTexteFormules(t, ligne, 0, 0, 0, style, couleur);
    return t.texte();
}

// In each language of the catalogues, the window's line of each built-in
// object is its sentence with its names in formula notation, and a protected
// object with a limited reminder reads its name and its kind: a name's ";s:"
// list stays inside its formula (the length unit's once split the frame's
// name off its sentence, and its line showed "s:Uoxy;" before the frame).
TEST_F(LignesRappels, ObjetsPredefinisEtRappelLimiteDansChaqueLangue) {
    const std::string repere = "\\Vovi;s:Vovi\\";
    const struct {
        int objet;
        TnumeroPhrase phrase;
        const char* nom;
        const char* vu;  // the name's characters as drawn
    } predefinis[] = {
        {1, 2473, "\\o\\", "o"},
        {2, 2474, "\\ox\\", "ox"},
        {3, 2475, "\\oy\\", "oy"},
        {4, 2476, "\\Vovi;s:Vovi\\", "Vovi"},
        {5, 2477, "\\vec(i)\\", "i"},
        {6, 2478, "\\vec(j)\\", "j"},
        {7, 2182, "\\Uoxy;s:Uoxy\\", "Uoxy"},
        {8, 2479, "\\time;s:time\\", "time"},
    };
    const struct {
        const char* nom;
        const char* ecrit;  // the name as the line writes it
        const char* vu;
        TgenreObjet genre;
    } limites[] = {
        {"A", "\\A;s:A\\", "A", TgenreObjet::point},
        {"x", "\\x;s:x\\", "x", TgenreObjet::reel},
        {"vec(v)", "\\vec(v)\\", "v", TgenreObjet::vecteur},
    };
    for (const auto& l : limites) {
        const int a = numero(l.nom);
        ASSERT_GT(a, 0) << l.nom;
        ASSERT_EQ(f->objets[static_cast<std::size_t>(a)].genre, l.genre) << l.nom;
        fixeBitsEtat(f->objets[static_cast<std::size_t>(a)], etatProtege | etatRappelLimite, true);
    }
    for (const int langue : {1, 2, 3, 4}) {
        SCOPED_TRACE("language " + std::to_string(langue));
        installeLangueProvisoire(static_cast<TcodeLangue>(langue));
        std::vector<std::string> lignes(static_cast<std::size_t>(f->nombreObjets) + 1);
        for (const TligneRappel& l : lignesRappelsFigure(*f).lignes) lignes[l.objet] = l.texte;
        for (const auto& p : predefinis) {
            const std::string& ligne = lignes[static_cast<std::size_t>(p.objet)];
            EXPECT_EQ(ligne, phraseRemplie(p.phrase, {{"#1", p.nom}, {"#2", repere}})) << "object " << p.objet;
            EXPECT_EQ(caracteresDessines(ligne), phraseRemplie(p.phrase, {{"#1", p.vu}, {"#2", "Vovi"}}))
                << "object " << p.objet;
        }
        for (const auto& l : limites) {
            const std::string& ligne = lignes[static_cast<std::size_t>(numero(l.nom))];
            const std::string genre = textePhraseDeNumero(phraseDeTypeObjet(l.genre));
            EXPECT_EQ(ligne, std::string(l.ecrit) + " " + genre) << l.nom;
            EXPECT_EQ(caracteresDessines(ligne), std::string(l.vu) + " " + genre) << l.nom;
        }
        desinstalleLangueProvisoire();
    }
}

// The built-in objects alone: one heading and no created group to scroll to.
TEST(LignesRappelsVide, SeulementPredefinis) {
    tests::LangageDemarre demarrage;
    tests::InterfaceEnregistreuse ui;
    const auto f = tests::figureTexte();
    const TlignesFigure r = lignesRappelsFigure(*f);
    EXPECT_EQ(r.ligneObjetsCrees, -1);
    ASSERT_FALSE(r.lignes.empty());
    EXPECT_EQ(r.lignes[0].objet, 0);
    for (std::size_t i = 1; i < r.lignes.size(); ++i) EXPECT_NE(r.lignes[i].objet, 0) << i;
}

// A full figure: the chooser holds "aucun" and every object, the window
// every object and its headings.
class LignesRappelsPleine : public tests::TestFigureTexte {};

TEST_F(LignesRappelsPleine, RienNeManque) {
    std::string texte = "Figure Flatfig\r\n";
    for (int i = 0; i < dernierObjetUtilisateur - 8; ++i) texte += "P" + std::to_string(i) + " point libre\r\n";
    installe(texte);
    ASSERT_EQ(f->nombreObjets, dernierObjetUtilisateur);
    EXPECT_EQ(lignesChoixRappels(*f, 77, 0).lignes.size(), dernierObjetUtilisateur + 1u);
    EXPECT_EQ(lignesRappelsFigure(*f).lignes.size(), dernierObjetUtilisateur + 2u);
}

TEST(TailleDansHote, Bornes) {
    const struct {
        int x, y, largeur, hauteur, cadreX, cadreY, droite, bas;
        TtailleClient attendue;
    } cas[] = {
        {0, 0, 300, 200, 8, 30, 640, 480, {300, 200}},
        {601, 0, 300, 200, 8, 30, 640, 480, {31, 200}},   // cut at the host's right edge
        {0, 0, 300, 900, 8, 30, 640, 480, {300, 425}},    // bottom 25 pixels above the host's
        {700, 500, 300, 200, 8, 30, 640, 480, {0, 0}},    // outside: nothing, never negative
    };
    for (const auto& c : cas) {
        const TtailleClient t = tailleDansHote(c.x, c.y, c.largeur, c.hauteur, c.cadreX, c.cadreY, c.droite, c.bas);
        EXPECT_EQ(t.largeur, c.attendue.largeur) << c.x;
        EXPECT_EQ(t.hauteur, c.attendue.hauteur) << c.x;
    }
}

}  // namespace
}  // namespace flatfig
