// The space library's exports of values, texts and lines as a host calls
// them: a number of no living space figure gets each export's neutral
// answer, the absent value bit for bit, and no call fails.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

TEST(ValeursVolfig, NumerosSansFigure) {
    tests::BibliothequeChargee volfig("volfig.dll");
    ASSERT_TRUE(volfig.chargee());
    for (std::int16_t n : {std::int16_t{0}, std::int16_t{1}, std::int16_t{64}, std::int16_t{65}, std::int16_t{-1}}) {
        SCOPED_TRACE(n);
        char tampon[100];
        EXPECT_EQ(std::bit_cast<std::uint64_t>(EXPORT_DE(volfig, VXValeurScalaireDouble)(n, "rotHorizontale")),
                  std::bit_cast<std::uint64_t>(VOLFIG_REEL_ABSENT));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(VOLFIG_REEL_ABSENT), 0x400372242D213AA1u);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(VOLFIG_REEL_INDEFINI), 0x3FF6E1FF4D716277u);
        EXPECT_EQ(EXPORT_DE(volfig, VXAffecteScalaire)(n, "r", 1), 0);
        EXPECT_EQ(EXPORT_DE(volfig, VXObjetValide)(n, "r"), 0);
        for (auto copie : {EXPORT_DE(volfig, VXNomLibreActif), EXPORT_DE(volfig, VXDernierLibreBouge),
                           EXPORT_DE(volfig, VXTexteFigure)}) {
            std::memset(tampon, 'x', sizeof tampon);
            EXPECT_EQ(copie(n, tampon), 0);
            EXPECT_STREQ(tampon, "");
            EXPECT_EQ(copie(n, nullptr), 0);
        }
        std::memset(tampon, 'x', sizeof tampon);
        EXPECT_EQ(EXPORT_DE(volfig, VXfournitTexte)(n, "Texte de la figure", tampon), 0);
        EXPECT_STREQ(tampon, "");
        EXPORT_DE(volfig, VXExecuteLigneFig)(n, "A point libre dans l'espace");
        EXPORT_DE(volfig, VXExecuteLigneFigEtRedessine)(n, "Affecter toutes les propri\xE9t\xE9s TexteDeLaFigure");
        EXPORT_DE(volfig, VXExecuteLigneFigEtRedessine)(n, nullptr);
    }
}

}  // namespace

namespace {

// A space figure made from a text through the creation export: its values
// and view angles by name, and its text given back byte for byte, the same
// when the figure is made again from it.
TEST(ValeursVolfig, FigureCreeeParTexte) {
    tests::BibliothequeChargee volfig("volfig.dll");
    ASSERT_TRUE(volfig.chargee());
    tests::FenetreHote hote;
    const auto cree = EXPORT_DE(volfig, VXCreeFigEtRenvoieNumero);
    const auto valeur = EXPORT_DE(volfig, VXValeurScalaireDouble);
    const auto texte = EXPORT_DE(volfig, VXTexteFigure);
    const std::int16_t n = cree(hote.hwnd(), nullptr,
                                "Figure Volfig\r\nr r\xE9" "el libre\r\n   Objet libre r, param\xE8" "tre: 2\r\nd = 2*r\r\n",
                                "");
    ASSERT_NE(n, 0);
    EXPECT_EQ(valeur(n, "r"), 2.0);
    EXPECT_EQ(valeur(n, "d"), 4.0);
    EXPECT_DOUBLE_EQ(valeur(n, "rotHorizontale"), 25 * 3.14159265358979323846 / 180);
    EXPECT_DOUBLE_EQ(valeur(n, "rotVerticale"), -20 * 3.14159265358979323846 / 180);
    std::string ecrit(70000, '\0');
    const std::int32_t longueur = texte(n, ecrit.data());
    ASSERT_GT(longueur, 0);
    ecrit.resize(static_cast<std::size_t>(longueur));
    EXPECT_EQ(texte(n, nullptr), longueur);
    EXPECT_NE(ecrit.find("d = 2*r"), std::string::npos) << ecrit;
    EXPORT_DE(volfig, VXDetruitFigure)(n);

    const std::int16_t m = cree(hote.hwnd(), nullptr, ecrit.c_str(), "");
    ASSERT_NE(m, 0);
    std::string relu(70000, '\0');
    ASSERT_EQ(texte(m, relu.data()), longueur);
    relu.resize(static_cast<std::size_t>(longueur));
    EXPECT_EQ(relu, ecrit);
    EXPECT_EQ(valeur(m, "d"), 4.0);
    EXPORT_DE(volfig, VXDetruitFigure)(m);
}

// The names no object may take, in each library: the frame's vectors (i, j,
// and k in space) and a name holding a formula's function (pi, sin, max...).
// A line giving one is refused with a box and no notice, a whole text giving
// one is refused whole, and the object test answers 0 for the name. A plane
// figure may name a real k.
TEST(ValeursVolfig, NomsQuAucunObjetNePrend) {
    tests::BibliothequeChargee volfig("volfig.dll");
    ASSERT_TRUE(volfig.chargee());
    tests::FenetreHote hote;
    struct Cas {
        bool espace;
        const char* nom;
        const char* ligne;
        bool refuse;
    };
    const Cas cas[] = {
        {false, "i", "i = 3", true},          {false, "j", "j point libre", true},
        {false, "pi", "pi = 3", true},        {false, "sinus", "sinus = 2", true},
        {false, "k", "k = 3", false},         {true, "i", "i = 3", true},
        {true, "j", "j = 3", true},           {true, "k", "k point libre dans l'espace", true},
        {true, "pi", "pi = 3", true},         {true, "maxi", "maxi = 2", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.espace ? "space: " : "plane: ") + c.ligne);
        const std::string entete = c.espace ? "Figure Volfig\r\n" : "Figure Flatfig\r\n";
        const auto cree = c.espace ? EXPORT_DE(volfig, VXCreeFigEtRenvoieNumero) : EXPORT_DE(volfig, FXCreeFigEtRenvoieNumero);
        const auto ligne = c.espace ? EXPORT_DE(volfig, VXExecuteLigneFig) : EXPORT_DE(volfig, FXExecuteLigneFig);
        const auto texte = c.espace ? EXPORT_DE(volfig, VXExecuterTexte) : EXPORT_DE(volfig, FXExecuterTexte);
        const auto valeur = c.espace ? EXPORT_DE(volfig, VXValeurScalaireDouble) : EXPORT_DE(volfig, FXValeurScalaireDouble);
        const auto valide = c.espace ? EXPORT_DE(volfig, VXObjetValide) : EXPORT_DE(volfig, FXObjetValide);
        const auto detruit = c.espace ? EXPORT_DE(volfig, VXDetruitFigure) : EXPORT_DE(volfig, FXDetruitFigure);
        const std::int16_t n = cree(hote.hwnd(), nullptr, (entete + "q = 4\r\n").c_str(), "");
        ASSERT_NE(n, 0);
        EXPECT_EQ(valide(n, c.nom), 0);
        {
            tests::RepondeurBoites r(IDOK, 4);
            hote.recus.clear();
            ligne(n, c.ligne);
            EXPECT_EQ(r.aRepondu(), c.refuse);
            EXPECT_EQ(hote.nombre(WM_KEYUP, 1025), c.refuse ? 0u : 1u);
            EXPECT_EQ(valide(n, c.nom), c.refuse ? 0 : 1);
        }
        {
            tests::RepondeurBoites r(IDOK, 4);
            texte(n, (entete + "w = 5\r\n" + c.ligne + "\r\n").c_str());
            EXPECT_EQ(r.aRepondu(), c.refuse);
            EXPECT_EQ(valeur(n, "w"), c.refuse ? VOLFIG_REEL_ABSENT : 5.0) << "refused whole";
            EXPECT_EQ(valeur(n, "q"), c.refuse ? 4.0 : VOLFIG_REEL_ABSENT) << "the figure as it was";
        }
        detruit(n);
    }
}

// Lines and directives a host sends a living figure: the lines told to the
// host (sent, so received when the call returns), a free real set, the
// language changed only by a whole-text word.
TEST(ValeursVolfig, LignesEtDirectives) {
    tests::BibliothequeChargee volfig("volfig.dll");
    ASSERT_TRUE(volfig.chargee());
    tests::FenetreHote hote;
    const std::int16_t n = EXPORT_DE(volfig, VXCreeFigEtRenvoieNumero)(hote.hwnd(), nullptr, "", "");
    ASSERT_NE(n, 0);
    hote.recus.clear();
    EXPORT_DE(volfig, VXExecuteLigneFig)(n, "r r\xE9" "el libre\r\nd = 3*r\r\nt affichage du texte: English");
    EXPECT_EQ(hote.nombre(WM_KEYUP, 1025), 1u);
    EXPECT_EQ(hote.nombre(WM_KEYUP, 1088), 1u);
    EXPORT_DE(volfig, VXAffecteScalaire)(n, "r", 2);
    EXPECT_EQ(EXPORT_DE(volfig, VXValeurScalaireDouble)(n, "d"), 6.0);
    EXPECT_EQ(EXPORT_DE(volfig, VXObjetValide)(n, "t"), 1);

    char debut[40] = {};
    std::string texte(70000, '\0');
    EXPORT_DE(volfig, VXTexteFigure)(n, texte.data());
    std::memcpy(debut, texte.data(), sizeof debut - 1);
    EXPECT_EQ(std::string(debut).rfind("Figure Volfig", 0), 0u) << debut;
    EXPORT_DE(volfig, VXExecuteLigneFigEtRedessine)(n, "English");
    EXPORT_DE(volfig, VXTexteFigure)(n, texte.data());
    EXPECT_EQ(texte.rfind("Volfig figure (English)", 0), 0u) << texte.substr(0, 40);
    EXPORT_DE(volfig, VXExecuteLigneFigEtRedessine)(n, "French");
    EXPORT_DE(volfig, VXTexteFigure)(n, texte.data());
    EXPECT_EQ(texte.rfind("Figure Volfig", 0), 0u) << texte.substr(0, 40);

    // A whole figure text replaces the figure, by either export.
    EXPORT_DE(volfig, VXExecuteLigneFigEtRedessine)(n, "Figure Volfig\r\nB point libre dans l'espace\r\n");
    EXPECT_EQ(EXPORT_DE(volfig, VXObjetValide)(n, "B"), 1);
    EXPECT_EQ(EXPORT_DE(volfig, VXObjetValide)(n, "t"), 0);
    EXPORT_DE(volfig, VXExecuterTexte)(n, "Figure Volfig\r\nC point libre dans l'espace\r\n");
    EXPECT_EQ(EXPORT_DE(volfig, VXObjetValide)(n, "C"), 1);
    EXPECT_EQ(EXPORT_DE(volfig, VXObjetValide)(n, "B"), 0);
    EXPORT_DE(volfig, VXDetruitFigure)(n);
}

// A point shown by a text of its own keeps its name for formulas: in a text
// whose display line comes before them, and in lines a host sends later.
TEST(ValeursVolfig, PointAfficheParUnTexteNommeDansLesFormules) {
    tests::BibliothequeChargee volfig("volfig.dll");
    ASSERT_TRUE(volfig.chargee());
    tests::FenetreHote hote;
    const auto valide = EXPORT_DE(volfig, VXObjetValide);
    const auto valeur = EXPORT_DE(volfig, VXValeurScalaireDouble);
    std::int16_t n = 0;
    {
        tests::RepondeurBoites r(IDOK, 3);
        n = EXPORT_DE(volfig, VXCreeFigEtRenvoieNumero)(
            hote.hwnd(), nullptr,
            "Figure Volfig\r\nA point libre dans l'espace\r\nB point libre dans l'espace\r\n"
            "Objet libre A, param\xE8tres: 0, 0, 0\r\nObjet libre B, param\xE8tres: 3, 4, 0\r\n"
            "A la place de B, afficher: bonjour\r\n"
            "vec(v) = vec(A,B)\r\nlg = norm(vec(v))\r\nab = dist(A,B)\r\n",
            "");
        EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
    }
    ASSERT_NE(n, 0);
    EXPECT_EQ(valeur(n, "lg"), 5.0);
    EXPECT_EQ(valeur(n, "ab"), 5.0);
    {
        tests::RepondeurBoites r(IDOK, 3);
        EXPORT_DE(volfig, VXExecuteLigneFig)(n, "vec(w) = vec(B,A)\r\nlw = norm(vec(w))\r\nba = dist(B,A)");
        EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
    }
    EXPECT_EQ(valeur(n, "lw"), 5.0);
    EXPECT_EQ(valeur(n, "ba"), 5.0);
    EXPORT_DE(volfig, VXDetruitFigure)(n);
}

}  // namespace
