// Math writing as a host reaches it through flatfig.dll: the text size the
// library starts with, the measures of formulas in every size, and formulas
// drawn into a memory context, whose ink must stay inside the measured box.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "test/support/HoteDll.h"
#include "test/support/Encre.h"
#include "vcl/Gdi.h"

namespace {

using commun::Chaine255;

struct Ecriture {
    tests::BibliothequeChargee flatfig{"flatfig.dll"};
    decltype(&::larg) larg = EXPORT_DE(flatfig, larg);
    decltype(&::haut) haut = EXPORT_DE(flatfig, haut);
    decltype(&::SetFontTaille) taille = EXPORT_DE(flatfig, SetFontTaille);
    decltype(&::SetFontTailleEtType) tailleEtType = EXPORT_DE(flatfig, SetFontTailleEtType);
    decltype(&::EncombrementExpG) encombrementG = EXPORT_DE(flatfig, EncombrementExpG);
    decltype(&::EncombrementExp) encombrement = EXPORT_DE(flatfig, EncombrementExp);
    decltype(&::EncomBrementTexteG) encombrementZ = EXPORT_DE(flatfig, EncomBrementTexteG);
    decltype(&::VXexpformTailleTypCol) dessine = EXPORT_DE(flatfig, VXexpformTailleTypCol);
    decltype(&::expformTexte) expform = EXPORT_DE(flatfig, expformTexte);
    decltype(&::EmessStylePave) pave = EXPORT_DE(flatfig, EmessStylePave);

    bool complete() const {
        return larg && haut && taille && tailleEtType && encombrementG && encombrement && encombrementZ && dessine &&
               expform && pave;
    }
};

TEST(EcritureHote, LaBibliothequeDemarreEnTaille1) {
    Ecriture e;
    ASSERT_TRUE(e.flatfig.chargee() && e.complete());
    EXPECT_EQ(e.larg(), 7);
    EXPECT_EQ(e.haut(), 10);
    e.taille(4);
    EXPECT_EQ(e.larg(), 26);
    EXPECT_EQ(e.haut(), 45);
}

// Extents in cells, derived by hand from the layout rules.
struct CasFormule {
    const char* formule;
    double largeur, dessus, dessous;
    const char* derivation;
};
const CasFormule formules[] = {
    {"x", 1, 0, 1, "one letter: one cell, rows 0 to 1"},
    {"a/b", 2, -0.6, 1.65, "W max(1,1)+1; T L.T-L.B+0.4; B R.B-R.T+0.65"},
    {"x^2", 2, -0.5, 1, "W 1+1; T L.T+R.T-R.B+0.5; B L.B"},
    {"x_1", 2, 0, 1.5, "W 1+1; T L.T; B L.B-R.T+R.B-0.5"},
    {"2*3", 3.2, 0, 1, "two numbers: cross sign, 1+1+1.2"},
    {"sqrt(x)", 1.6, -0.25, 1, "n = (1-0) x 0.5; n+1+0.1; T-0.25"},
    {"(a+b)^2", 6.2, -0.55, 1.05, "(a+b): 3.2+2, T -0.05, B 1.05; ^: +1, T -0.05+0-1+0.5"},
    {"integrale(,,,)", 1, -1, 1.5, "four empty arguments: the sign alone"},
    {"sigma(k=1,n,k^2)", 5.7, -1.75, 2.25, "m 1.7; max(3.4,1,1.7+2+2); 0-1-0.5-0.25; 1-0+1+0.25"},
    {"sin(x)*y", 9.2, -0.1, 1.1, "sin(x) 3+3+0.1 in parentheses +2, *y +1+0.1; T,B of the parentheses twice"},
};

struct Cellule {
    int largeur, hauteur;
    int hauteurPolice;  // the font is taller than the cell in every size
};
const Cellule cellules[] = {{8, 15, 16}, {7, 10, 14}, {8, 18, 20}, {14, 18, 20}, {26, 45, 55}, {10, 15, 18}};

std::int32_t pixels(double cellules, int cellule) { return static_cast<std::int32_t>(std::nearbyint(cellules * cellule)); }

TEST(EcritureHote, MesureDesFormulesDansChaqueTaille) {
    Ecriture e;
    ASSERT_TRUE(e.flatfig.chargee() && e.complete());
    for (int taille = 0; taille <= 5; ++taille) {
        e.taille(static_cast<std::uint8_t>(taille));
        const Cellule c = cellules[taille];
        for (const CasFormule& f : formules) {
            const Chaine255 texte(std::string("\\") + f.formule + "\\");
            std::int32_t dessus = 99, dessous = 99, largeur = 99;
            std::uint8_t resultat = 0;
            e.encombrementG(commun::versHote(&texte), &dessus, &dessous, FX_PILE(&largeur, &resultat));
            // Pixels: each extent times the cell, to the nearest (ties to even).
            EXPECT_EQ(dessus, pixels(f.dessus, c.hauteur)) << f.formule << " size " << taille << ": " << f.derivation;
            EXPECT_EQ(dessous, pixels(f.dessous, c.hauteur)) << f.formule << " size " << taille << ": " << f.derivation;
            EXPECT_EQ(largeur, pixels(f.largeur, c.largeur)) << f.formule << " size " << taille << ": " << f.derivation;
            EXPECT_EQ(resultat, 1) << f.formule;
            double d = 0, b = 0, l = 0;
            e.encombrement(commun::versHote(&texte), &d, &b, FX_PILE(&l, &resultat));
            EXPECT_DOUBLE_EQ(l, pixels(f.largeur, c.largeur) / static_cast<double>(c.largeur)) << f.formule;
            EXPECT_DOUBLE_EQ(d, pixels(f.dessus, c.hauteur) / static_cast<double>(c.hauteur)) << f.formule;
        }
    }
}

TEST(EcritureHote, TextesEtResultatDAnalyse) {
    Ecriture e;
    ASSERT_TRUE(e.flatfig.chargee() && e.complete());
    e.taille(0);
    // A formula that does not parse: its two characters, one row, false.
    const Chaine255 faux("\\1+\\");
    double d = 9, b = 9, l = 9;
    std::uint8_t resultat = 1;
    e.encombrement(commun::versHote(&faux), &d, &b, FX_PILE(&l, &resultat));
    EXPECT_EQ(l, 2);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(resultat, 0);
    // Without a formula the result stays as the caller set it.
    const Chaine255 simple("abc");
    for (std::uint8_t avant : {0, 1}) {
        resultat = avant;
        e.encombrement(commun::versHote(&simple), &d, &b, FX_PILE(&l, &resultat));
        EXPECT_EQ(resultat, avant);
        EXPECT_EQ(l, 3);
    }
    // Two lines: "a/b" (-9 to 25) then "x" adds 15; a trailing CR one more line.
    const Chaine255 deux("\\a/b\\\rx\r");
    std::int32_t dessus = 0, dessous = 0, largeur = 0;
    e.encombrementG(commun::versHote(&deux), &dessus, &dessous, FX_PILE(&largeur, &resultat));
    EXPECT_EQ(dessus, -9);
    EXPECT_EQ(dessous, 25 + 15 + 15);
    EXPECT_EQ(largeur, 16);
    // Zero-ended, CR LF between lines, a second CR an empty line, a tab.
    e.encombrementZ("a\r\n\r\n\tb", &dessus, &dessous, FX_PILE(&largeur));
    EXPECT_EQ(dessus, 0);
    EXPECT_EQ(dessous, 45);
    EXPECT_EQ(largeur, 9 * 8);
    e.encombrementZ(nullptr, &dessus, &dessous, FX_PILE(&largeur));  // no text: no crash
    e.encombrementG(nullptr, &dessus, &dessous, FX_PILE(&largeur, &resultat));
}

TEST(EcritureHote, LEncreResteDansLaBoiteMesuree) {
    Ecriture e;
    ASSERT_TRUE(e.flatfig.chargee() && e.complete());
    const char* textes[] = {"\\a/b\\", "\\x^2+1\\", "\\sqrt(x+1)\\", "\\(a+b)^2\\", "\\sigma(k=1,n,k^2)\\",
                            "\\abs(x)*y\\", "\\cnp(2,n)\\", "\\root(3,x+1)\\", "x=\\a/b\\+1"};
    for (int taille = 0; taille <= 5; ++taille) {
        for (const char* t : textes) {
            e.taille(static_cast<std::uint8_t>(taille));
            const Cellule c = cellules[taille];
            const Chaine255 texte(t);
            std::int32_t dessus = 0, dessous = 0, largeur = 0;
            std::uint8_t resultat = 0;
            e.encombrementG(commun::versHote(&texte), &dessus, &dessous, FX_PILE(&largeur, &resultat));
            vcl::ContexteMemoire m(600, 400);
            ASSERT_TRUE(m.valide());
            const double colonne = 2, ligne = 4;
            e.dessine(m.dc(), commun::versHote(&texte), static_cast<std::uint8_t>(taille),
                      FX_PILE(colonne, ligne, 0, RGB(0, 0, 0)));
            const RECT boite{static_cast<LONG>(colonne * c.largeur), static_cast<LONG>(ligne * c.hauteur + dessus),
                             static_cast<LONG>(colonne * c.largeur + largeur),
                             static_cast<LONG>(ligne * c.hauteur + dessous)};
            const RECT r = tests::encre(m);
            ASSERT_LT(r.left, r.right) << t << " size " << taille << ": no ink";
            // Glyphs overhang their cells by as much as the font is taller than
            // the cell, plus a pixel of antialiasing.
            const LONG marge = c.hauteurPolice - c.hauteur + 1;
            EXPECT_GE(r.left, boite.left - marge) << t << " size " << taille;
            EXPECT_GE(r.top, boite.top - marge) << t << " size " << taille;
            EXPECT_LE(r.right, boite.right + marge) << t << " size " << taille;
            EXPECT_LE(r.bottom, boite.bottom + marge) << t << " size " << taille;
            // And the ink fills the box: it reaches its first and last cells.
            EXPECT_LT(r.left, boite.left + c.largeur) << t << " size " << taille;
            EXPECT_GT(r.right, boite.right - c.largeur) << t << " size " << taille;
        }
    }
}

TEST(EcritureHote, PaveAvecTexteStyle) {
    Ecriture e;
    ASSERT_TRUE(e.flatfig.chargee() && e.complete());
    vcl::ContexteMemoire m(200, 200);
    e.tailleEtType(0, 0);
    const Chaine255 vide("");
    e.pave(m.dc(), commun::versHote(&vide), RGB(0, 0, 0), FX_PILE(10, 20, 110, 120, RGB(255, 0, 0), 0));
    EXPECT_EQ(m.pixel(50, 50), RGB(255, 0, 0)) << "the box filled";
    EXPECT_EQ(m.pixel(150, 150), RGB(255, 255, 255));
    // Text in blue on a white box: its ink starts at the cell of x = 10 + (100 - 16) / 2.
    m.efface();
    const Chaine255 ab("$kab");
    e.pave(m.dc(), commun::versHote(&ab), RGB(0, 0, 0), FX_PILE(10, 20, 110, 120, RGB(255, 255, 255), 0));
    RECT r{200, 200, -1, -1};
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (m.pixel(x, y) != RGB(255, 255, 255)) {
                // Antialiased blue on white: blue stays full, red and green equal.
                const COLORREF p = m.pixel(x, y);
                EXPECT_TRUE(GetBValue(p) == 0xFF && GetRValue(p) == GetGValue(p)) << "not blue at " << x << "," << y;
                r.left = std::min<LONG>(r.left, x);
                r.right = std::max<LONG>(r.right, x + 1);
                r.top = std::min<LONG>(r.top, y);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    ASSERT_LT(r.left, r.right);
    EXPECT_GE(r.left, 52);
    EXPECT_LE(r.right, 52 + 16);
    EXPECT_GE(r.top, 20 + 42);
    EXPECT_LE(r.bottom, 20 + 42 + 16);
}

TEST(EcritureHote, LesRoutinesRendentLaPoliceEtLeStyloDuSysteme) {
    Ecriture e;
    ASSERT_TRUE(e.flatfig.chargee() && e.complete());
    const auto emessG = EXPORT_DE(e.flatfig, EmessG);
    const auto segment = EXPORT_DE(e.flatfig, DessineSegment);
    const auto saveDC = EXPORT_DE(e.flatfig, setSaveDCautorise);
    ASSERT_TRUE(emessG && segment && saveDC);
    vcl::ContexteMemoire m(200, 100);
    const HGDIOBJ policeSysteme = GetStockObject(SYSTEM_FONT);
    const HGDIOBJ styloNoir = GetStockObject(BLACK_PEN);
    // No saved state to hide what is left selected: the fonts and pens the
    // drawing made are all given up, the stock objects selected in their place.
    saveDC(0);
    const Chaine255 texte("a~b\\x^2+sqrt(y)\\");
    const Chaine255 grec("x~py");
    struct Appel {
        const char* nom;
        bool police, stylo;  // what the routine draws with
        std::function<void()> f;
    };
    const Appel appels[] = {
        {"EmessG", true, false, [&] { emessG(m.dc(), commun::versHote(&grec), FX_PILE(0, 0)); }},
        {"DessineSegment", false, true, [&] { segment(m.dc(), 3, RGB(0, 0, 0), FX_PILE(0, 0, 50, 50)); }},
        {"EmessStylePave", true, true,
         [&] { e.pave(m.dc(), commun::versHote(&grec), 0, FX_PILE(0, 0, 80, 40, RGB(0, 255, 0), 2)); }},
        {"VXexpformTailleTypCol", true, true,
         [&] { e.dessine(m.dc(), commun::versHote(&texte), 2, FX_PILE(1, 1, 3, RGB(0, 0, 255))); }},
        {"expformTexte", true, true, [&] { e.expform(m.dc(), "{a\\b/c\\\rd", FX_PILE(1, 1)); }},
    };
    for (const Appel& a : appels) {
        SelectObject(m.dc(), GetStockObject(ANSI_FIXED_FONT));
        SelectObject(m.dc(), GetStockObject(WHITE_PEN));
        a.f();
        if (a.police) {
            EXPECT_EQ(GetCurrentObject(m.dc(), OBJ_FONT), policeSysteme) << a.nom;
        }
        if (a.stylo) {
            EXPECT_EQ(GetCurrentObject(m.dc(), OBJ_PEN), styloNoir) << a.nom;
        }
    }
    saveDC(1);
}

// The fonts of the writes are kept from one write to the next, and the six
// sizes in the eight text styles (each with a Greek letter in the symbol
// style) are more fonts than the library keeps at once: each text written
// again after all the others, in the other order (its font made again or
// taken back), has the pixels of its first write.
TEST(EcritureHote, LesPolicesGardeesEcriventCommeNeuves) {
    Ecriture e;
    ASSERT_TRUE(e.flatfig.chargee() && e.complete());
    const auto emessG = EXPORT_DE(e.flatfig, EmessG);
    ASSERT_TRUE(emessG);
    constexpr int W = 120, H = 60;
    const Chaine255 texte("Ab~p1");
    const auto ecrit = [&](int taille, int style) {
        vcl::ContexteMemoire m(W, H);
        m.efface();
        e.tailleEtType(static_cast<std::uint8_t>(taille), static_cast<std::uint8_t>(style));
        emessG(m.dc(), commun::versHote(&texte), FX_PILE(2, 2));
        std::vector<COLORREF> pixels;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) pixels.push_back(m.pixel(x, y));
        return pixels;
    };
    std::vector<std::vector<COLORREF>> premieres;
    for (int taille = 0; taille <= 5; ++taille)
        for (int style = 0; style <= 7; ++style) premieres.push_back(ecrit(taille, style));
    for (int taille = 5; taille >= 0; --taille)
        for (int style = 7; style >= 0; --style) {
            const std::vector<COLORREF>& premiere = premieres[static_cast<std::size_t>(taille * 8 + style)];
            EXPECT_NE(std::count(premiere.begin(), premiere.end(), RGB(255, 255, 255)), W * H) << "ink";
            EXPECT_EQ(ecrit(taille, style), premiere) << "size " << taille << ", style " << style;
        }
    e.tailleEtType(0, 0);
}

TEST(EcritureHote, AccoladeSurDeuxLignes) {
    Ecriture e;
    ASSERT_TRUE(e.flatfig.chargee() && e.complete());
    e.tailleEtType(0, 0);
    vcl::ContexteMemoire m(200, 200);
    e.expform(m.dc(), "{x=1\ry=2", FX_PILE(1, 2));
    // The brace is 1 x 15 / 16 wide in column 1 (pixels 8..9), rows 2 to 4.
    int encreColonneAccolade = 0, encreAuDessus = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 8; x <= 9; ++x)
            if (m.pixel(x, y) != 0xFFFFFF) (y >= 30 && y <= 60 ? encreColonneAccolade : encreAuDessus) += 1;
    EXPECT_GT(encreColonneAccolade, 20) << "one brace over both lines";
    EXPECT_EQ(encreAuDessus, 0);
    // The lines themselves start one column further right.
    RECT r{200, 200, -1, -1};
    for (int y = 0; y < 200; ++y)
        for (int x = 12; x < 200; ++x)
            if (m.pixel(x, y) != 0xFFFFFF) r.left = std::min<LONG>(r.left, x);
    EXPECT_GE(r.left, 16);
}

}  // namespace
