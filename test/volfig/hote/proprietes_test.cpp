// The space property tests as a host asks them through VXTestParTexte: the
// answer codes of a property that holds, one that does not, one that holds
// only now, a phrase that is no test, a null phrase and a number of no
// figure; the figure's text and modified mark are what they were.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "test/support/HoteDll.h"
#include "test/support/NomPartage.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

class ProprietesVolfig : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(volfig_.chargee());
        teste_ = EXPORT_DE(volfig_, VXTestParTexte);
    }
    std::int16_t cree(const char* lignes) {
        return EXPORT_DE(volfig_, VXCreeFigEtRenvoieNumero)(hote_.hwnd(), nullptr,
                                                             (std::string("Figure Volfig\r\n") + lignes).c_str(), "");
    }
    std::string texte(std::int16_t n) {
        std::string t(70000, '\0');
        t.resize(static_cast<std::size_t>(EXPORT_DE(volfig_, VXTexteFigure)(n, t.data())));
        return t;
    }
    tests::BibliothequeChargee volfig_{"volfig.dll"};
    tests::FenetreHote hote_;
    decltype(&VXTestParTexte) teste_ = nullptr;
};

TEST_F(ProprietesVolfig, NumerosSansFigure) {
    for (std::int16_t n : {std::int16_t{0}, std::int16_t{65}, std::int16_t{-1}, std::int16_t{64}}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(teste_(n, "Teste existence d'un objet A"), VOLFIG_TEST_INTROUVABLE);
        EXPECT_EQ(teste_(n, nullptr), VOLFIG_TEST_INTROUVABLE);
    }
}

TEST_F(ProprietesVolfig, CodesDeReponse) {
    const std::int16_t n = cree("A point libre dans l'espace\r\nB point libre dans l'espace\r\n"
                                "Objet libre A, param\xE8tres: 0, 0, 0\r\nObjet libre B, param\xE8tres: 4, 0, 0\r\n"
                                "D point de coordonn\xE9" "es (2,0,0) dans le rep\xE8re Rxyz\r\n"
                                "H point de coordonn\xE9" "es (0,0,3) dans le rep\xE8re Rxyz\r\n"
                                "K milieu du segment [AH]\r\n");
    ASSERT_NE(n, 0);
    const std::string avant = texte(n);
    const std::int32_t modifiee = EXPORT_DE(volfig_, VXfigureModifiee)(n);
    struct Cas {
        const char* phrase;
        std::uint8_t reponse;
    };
    const Cas cas[] = {
        {"Teste \xE9galit\xE9 de 2+4 et 6", VOLFIG_TEST_VRAI},
        {"Teste \xE9galit\xE9 de 2+4 et 7", VOLFIG_TEST_FAUX},
        {"Teste existence d'un objet A de genre point", VOLFIG_TEST_VRAI},
        {"Teste existence d'un objet Y", VOLFIG_TEST_INTROUVABLE},
        // The midpoint of a vertical segment lies on it, in every trial.
        {"Teste point K sur [AH]", VOLFIG_TEST_VRAI},
        // On (AB) now, not once A and B move.
        {"Teste point D sur (AB)", VOLFIG_TEST_MAINTENANT},
        {"Teste valeur du point D sur valeur de (AB)", VOLFIG_TEST_VRAI},
        {"Teste point H sur (AB)", VOLFIG_TEST_FAUX},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(teste_(n, c.phrase), c.reponse) << c.phrase;
        EXPECT_EQ(texte(n), avant) << c.phrase;
        EXPECT_EQ(EXPORT_DE(volfig_, VXfigureModifiee)(n), modifiee) << c.phrase;
    }
    // A phrase that is no test, and a null one, show a box and answer 50.
    for (const char* phrase : {"Teste rien du tout", static_cast<const char*>(nullptr)}) {
        tests::RepondeurBoites r(IDOK);
        EXPECT_EQ(teste_(n, phrase), VOLFIG_TEST_REJETE);
        EXPECT_TRUE(r.aRepondu());
        ASSERT_EQ(r.titres().size(), 1u);
        EXPECT_EQ(r.titres()[0], "Phrase de test non reconnue");
    }
    EXPORT_DE(volfig_, VXDetruitFigure)(n);
    EXPECT_EQ(teste_(n, "Teste existence d'un objet A"), VOLFIG_TEST_INTROUVABLE);
}

// The picture a host copies of a figure, as 32-bit pixels.
std::vector<std::uint32_t> picture(HMODULE dll, std::int16_t n, int largeur, int hauteur) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = largeur;
    bi.bmiHeader.biHeight = -hauteur;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    HDC dc = CreateCompatibleDC(nullptr);
    std::uint32_t* bits = nullptr;
    HBITMAP image = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ ancien = SelectObject(dc, image);
    auto repeint = reinterpret_cast<decltype(&repeintFigureVXparNumero)>(GetProcAddress(dll, "repeintFigureVXparNumero"));
    if (repeint != nullptr) repeint(n, dc);
    std::vector<std::uint32_t> pixels(bits, bits + largeur * hauteur);
    SelectObject(dc, ancien);
    DeleteObject(image);
    DeleteDC(dc);
    return pixels;
}

// A test in trial mode moves the free points and puts them back: the figure
// a host then copies is, pixel for pixel, the one it copied before.
TEST_F(ProprietesVolfig, ImageInchangeeApresLesEssais) {
    const std::int16_t n = cree("A point libre dans l'espace\r\nB point libre dans l'espace\r\n"
                                "Objet libre A, param\xE8tres: -3, 1, 0\r\nObjet libre B, param\xE8tres: 4, -2, 1\r\n"
                                "s segment [AB]\r\nK milieu du segment [AB]\r\n");
    ASSERT_NE(n, 0);
    RECT client{};
    GetClientRect(hote_.hwnd(), &client);
    const auto avant = picture(volfig_.module(), n, client.right, client.bottom);
    EXPECT_EQ(teste_(n, "Teste point K sur [AB]"), VOLFIG_TEST_VRAI);
    const auto apres = picture(volfig_.module(), n, client.right, client.bottom);
    EXPECT_TRUE(avant == apres);
    EXPECT_NE(std::count(avant.begin(), avant.end(), avant.front()), static_cast<std::ptrdiff_t>(avant.size()))
        << "the segment is drawn";
    EXPORT_DE(volfig_, VXDetruitFigure)(n);
}

// A figure of 250 objects has no room for the temporary object an
// expression needs; objects it names are still compared.
TEST_F(ProprietesVolfig, FigurePleine) {
    std::string lignes;
    for (int k = 1; k <= 250 - 13; ++k) lignes += "r" + std::to_string(k) + " = 1\r\n";
    const std::int16_t n = cree(lignes.c_str());
    ASSERT_NE(n, 0);
    const std::string avant = texte(n);
    EXPECT_EQ(teste_(n, "Teste \xE9galit\xE9 de 1 et 1"), VOLFIG_TEST_INTROUVABLE);
    EXPECT_EQ(teste_(n, "Teste \xE9galit\xE9 de r1 et r2"), VOLFIG_TEST_VRAI);
    EXPECT_EQ(texte(n), avant);
    EXPORT_DE(volfig_, VXDetruitFigure)(n);
}

// Literal bounds and counts are numbers whatever their value, 255
// included; a text with a ';' is judged as written, not read as a head of
// free letters.
TEST_F(ProprietesVolfig, BornesLitteralesEtNatureDUneExpression) {
    const std::int16_t n = cree("f fonction: x|->x*x\r\ng fonction: x|->x^2\r\nh fonction: x|->x^3\r\n");
    ASSERT_NE(n, 0);
    struct Cas {
        const char* phrase;
        std::uint8_t reponse;
    };
    const Cas cas[] = {
        {"Teste \xE9galit\xE9 des valeurs des fonctions f et g sur 0,255", VOLFIG_TEST_VRAI},
        {"Teste \xE9galit\xE9 des valeurs des fonctions f et g sur 255,300", VOLFIG_TEST_VRAI},
        {"Teste \xE9galit\xE9 des valeurs des fonctions f et h sur 0,255", VOLFIG_TEST_FAUX},
        {"Teste x;x+1 est une expression alg\xE9" "brique", VOLFIG_TEST_AUTRE_GENRE},
        {"Teste 2*3+1 est une expression alg\xE9" "brique", VOLFIG_TEST_VRAI},
    };
    for (const Cas& c : cas) EXPECT_EQ(teste_(n, c.phrase), c.reponse) << c.phrase;
    EXPORT_DE(volfig_, VXDetruitFigure)(n);
}

// A test leaves the figure as it found it: a figure that imports its free
// real still shares it after a trial test whose arguments are refused (two
// functions compared without an interval), and the display zone it set
// keeps its height, and its line in the figure text, after a test that
// made and deleted temporary objects in a figure with no display.
TEST_F(ProprietesVolfig, FigureLaisseeCommeAvant) {
    const std::int16_t n = cree("r r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 1\r\n"
                                "f fonction: x|->x*x\r\ng fonction: x|->x^2+1\r\n"
                                "Importation active\r\nHauteur de la zone des affichages: 60\r\n");
    ASSERT_NE(n, 0);
    commun::TtableDesVariablesPartagees* partage = tests::partageVX();
    ASSERT_NE(partage, nullptr);
    const auto partageR = [&] { return tests::nomPartage(*partage, "r"); };
    ASSERT_TRUE(partageR());
    const std::string avant = texte(n);
    ASSERT_NE(avant.find("Hauteur de la zone des affichages: 60"), std::string::npos);
    struct Cas {
        const char* phrase;
        std::uint8_t reponse;
    };
    const Cas cas[] = {
        {"Teste existence d'un objet \xE9gal \xE0 f", VOLFIG_TEST_FAUX},
        {"Teste \xE9galit\xE9 de f et g", VOLFIG_TEST_FAUX},
        {"Teste \xE9galit\xE9 de 1 et 1", VOLFIG_TEST_VRAI},
        {"Teste \xE9galit\xE9 de r et 2-1", VOLFIG_TEST_MAINTENANT},
        {"Teste r variable", VOLFIG_TEST_VRAI},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(teste_(n, c.phrase), c.reponse) << c.phrase;
        EXPECT_TRUE(partageR()) << c.phrase;
        EXPECT_EQ(texte(n), avant) << c.phrase;
    }
    EXPORT_DE(volfig_, VXDetruitFigure)(n);
    EXPECT_FALSE(partageR());
}

}  // namespace
