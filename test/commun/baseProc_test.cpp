// Base procedures of the core. Boxes go to the recorder of the user
// interface; the window-layer half is tested in test/flatfig/fenetre/.
#include "commun/baseProc.h"

#include "test/support/InterfaceEnregistreuse.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace commun {
namespace {


// ---------------------------------------------------------------- colours

TEST(BaseProcCouleurs, CouleurDeNumero) {
    struct Cas {
        int code;
        COLORREF attendu;
    };
    // The codes stand on both sides of each border: 15 and 101 have a colour of their own while 16
    // and 100 fall to black, and so do 120 and 121.
    const Cas cas[] = {
        {1, RGB(0, 0, 255)},     {6, RGB(192, 192, 192)},   {8, RGB(128, 128, 0)},
        {15, RGB(255, 255, 255)}, {101, RGB(255, 255, 192)}, {115, RGB(255, 128, 0)},
        {120, RGB(255, 255, 128)},
        // Everything else is black, stored with red 1.
        {0, RGB(1, 0, 0)},       {16, RGB(1, 0, 0)},        {100, RGB(1, 0, 0)},
        {121, RGB(1, 0, 0)},     {255, RGB(1, 0, 0)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(couleurDeNumero(static_cast<TcodeCouleur>(c.code)), c.attendu) << "code " << c.code;
}

TEST(BaseProcCouleurs, NumeroDeCouleurNeChercheQueLaPalette) {
    // The round trip holds only if the twenty palette colours all differ: with a duplicate, the
    // reverse search would answer the same code for both.
    for (int code = 101; code <= 120; ++code) {
        const COLORREF c = couleurDeNumero(static_cast<TcodeCouleur>(code));
        EXPECT_EQ(numeroDeCouleur(GetRValue(c), GetGValue(c), GetBValue(c)), code);
    }
    EXPECT_EQ(numeroDeCouleur(0, 0, 255), 255);  // code 1, a standard colour
    // This is the black that couleurDeNumero gives for an unknown code. It is not in the palette,
    // so it does not lead back to a code.
    EXPECT_EQ(numeroDeCouleur(1, 0, 0), 255);
    // One unit of blue away from code 115, which is 255,128,0: the match is exact, with no search
    // for the nearest colour.
    EXPECT_EQ(numeroDeCouleur(255, 128, 1), 255);
}

TEST(BaseProcCouleurs, TexteCouleurRVB) {
    Chaine255 t;
    texteCouleurRVB(RGB(255, 128, 0), t);
    EXPECT_EQ(t.texte(), "255,128,0");
    // Components are written in the order red, green, blue, without padding: 7 stays "7".
    texteCouleurRVB(RGB(0, 7, 64), t);
    EXPECT_EQ(t.texte(), "0,7,64");
}

// ------------------------------------------------------- reals and sets

TEST(BaseProcReels, MaxEtMinReel) {
    EXPECT_EQ(maxReel(1, 2), 2);
    EXPECT_EQ(maxReel(2, 1), 2);
    EXPECT_EQ(minReel(1, 2), 1);
    EXPECT_EQ(minReel(2, -1), -1);
    // On equality max answers b and min answers a: visible with signed zeros.
    EXPECT_TRUE(std::signbit(maxReel(0.0, -0.0)));
    // The sign bit is read because 0.0 == -0.0 holds: a plain EXPECT_EQ would pass whichever
    // argument came back.
    EXPECT_FALSE(std::signbit(minReel(0.0, -0.0)));
}

TEST(BaseProcEnsembles, PremierElement) {
    TensembleObjets e;
    // 255 doubles as the answer for an empty set, so a caller cannot tell an empty set from one
    // that holds 255 alone.
    EXPECT_EQ(premierElementEnsemble(e), 255);
    e.set(255);  // 255 is never answered as a member
    EXPECT_EQ(premierElementEnsemble(e), 255);
    e.set(254);
    // From here members are added in falling order, 254, then 200 and 3, then 0, so each answer
    // must be the smallest member and not the first one added.
    EXPECT_EQ(premierElementEnsemble(e), 254);
    e.set(200);
    e.set(3);
    EXPECT_EQ(premierElementEnsemble(e), 3);
    e.set(0);
    EXPECT_EQ(premierElementEnsemble(e), 0);
}

// ------------------------------------------------------------ random source

TEST(BaseProcHasard, GraineFixeDonneLaMemeSuiteSurToutesLesCibles) {
    // Reference values of the 53-bit draws of mt19937 seeded with 5489.
    fixeGraineHasard(5489);
    EXPECT_DOUBLE_EQ(hasard(), 0.8147236863931789);
    EXPECT_DOUBLE_EQ(hasard(), 0.9057919370756192);
    EXPECT_DOUBLE_EQ(hasard(), 0.1269868162935061);

    fixeGraineHasard(42);
    std::vector<double> premiere;
    for (int i = 0; i < 5; ++i) premiere.push_back(hasard());
    fixeGraineHasard(42);
    // Exact equality is meant: the same seed must replay the same bits, not merely close values.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hasard(), premiere[i]);
}

TEST(BaseProcHasard, EntiersDansLIntervalle) {
    fixeGraineHasard(7);
    // 60000 draws over 6 faces give 10000 expected per face, with a standard deviation of about
    // 91. The bounds of 500 either way are more than five deviations wide, and the fixed seed
    // makes the outcome the same at every run.
    std::array<int, 6> faces{};
    for (int i = 0; i < 60000; ++i) {
        const std::int32_t k = hasardEntier(6);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 6);
        ++faces[static_cast<std::size_t>(k)];
    }
    for (int f : faces) {
        EXPECT_GT(f, 9500);
        EXPECT_LT(f, 10500);
    }
    for (int i = 0; i < 1000; ++i) {
        // The bound is the largest std::int32_t, where a scaling done in too narrow a type would
        // overflow or reach the bound itself. The real draws mixed in check that 1.0 stays
        // excluded.
        const std::int32_t k = hasardEntier(2147483647);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 2147483647);
        const double r = hasard();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    // With a bound of 1 the interval holds 0 alone. A zero or negative bound, whose interval is
    // empty, answers 0 as well, so callers get an index even when there is nothing to choose from.
    EXPECT_EQ(hasardEntier(1), 0);
    EXPECT_EQ(hasardEntier(0), 0);
    EXPECT_EQ(hasardEntier(-5), 0);
}

// ------------------------------------------------------ short-string helpers

TEST(BaseProcChaines, CasseEtEspaces) {
    Chaine255 r;
    majuscules(Chaine255("abcXYZ é1;"), r);
    EXPECT_EQ(r.texte(), "ABCXYZ é1;");  // accented letters stay as they are

    Chaine255 t("ABC été Z");
    // minuscules changes its argument in place, whereas majuscules reads one string and writes
    // another.
    minuscules(t);
    EXPECT_EQ(t.texte(), "abc été z");

    supprimeEspaces(Chaine255(" a b  c "), r);
    EXPECT_EQ(r.texte(), "abc");

    struct Cas {
        const char* texte;
        const char* attendu;
    };
    // Spaces alone are trimmed. In "\ta \t" the tabs are the outermost characters, so they stay
    // and shield the space between them.
    const Cas bords[] = {{"  a b  ", "a b"}, {"\ta \t", "\ta \t"}, {"   ", ""}, {"", ""}, {"x", "x"}};
    for (const Cas& c : bords) {
        // The three functions must agree on every case. Each gets a fresh copy because it trims in
        // place.
        for (auto elague : {supprimeEspacesBords, elagueEspaces, elagueEspacesTexte}) {
            Chaine255 s(c.texte);
            elague(s);
            EXPECT_EQ(s.texte(), c.attendu) << '"' << c.texte << '"';
        }
    }
}

TEST(BaseProcChaines, CaracteresEtPointsVirgules) {
    TensembleCaracteres esperluette;
    esperluette.set('&');
    // The byte \xFF is -1 where char is signed, so it is found in the set only if characters are
    // read as unsigned.
    esperluette.set(0xFF);
    for (auto supprime : {supprimeCaracteres, supprimeCaracteresBis}) {
        Chaine255 t("&a&b&&c\xFF");
        supprime(t, esperluette);
        EXPECT_EQ(t.texte(), "abc");
    }

    Chaine255 t("a;b;;c");
    // Each semicolon becomes one \xFF byte, so the length does not change and
    // restaurePointsVirgules can turn the bytes back one for one.
    protegePointsVirgules(t);
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // "\xFFb" would swallow the "b".
    EXPECT_EQ(t.texte(), "a\xFF" "b\xFF\xFF" "c");
    restaurePointsVirgules(t);
    EXPECT_EQ(t.texte(), "a;b;;c");
    pointVirguleEnVirgule(t);
    EXPECT_EQ(t.texte(), "a,b,,c");
}

TEST(BaseProcChaines, LisJusquaPointVirgule) {
    struct Cas {
        const char* texte;
        const char* lu;
        const char* reste;
    };
    // The semicolon is consumed and appears in neither part. Without one the whole text is read
    // and nothing remains, so "" and ";" end in the same state.
    const Cas cas[] = {
        {"a;b;", "a", "b;"}, {"ab", "ab", ""}, {";x", "", "x"}, {"", "", ""}, {";", "", ""},
    };
    for (const Cas& c : cas) {
        // The output starts with old text so that a call that forgets to clear it on an empty
        // reading is caught.
        Chaine255 t(c.texte), lu("ancien");
        lisJusquaPointVirgule(t, lu);
        EXPECT_EQ(lu.texte(), c.lu) << c.texte;
        EXPECT_EQ(t.texte(), c.reste) << c.texte;
    }
}

TEST(BaseProcChaines, LisNomObjet) {
    struct Cas {
        const char* texte;
        const char* nom;
        const char* reste;
    };
    // In these cases a name is a letter followed by at most three digits or quote marks: "A1234"
    // gives "A123" and leaves "4". A second letter ends the name, and a text that starts with a
    // digit gives an empty name and keeps the digit.
    const Cas cas[] = {
        {"A1 , B'", "A1", "B'"},
        {"1A", "", "1A"},
        {"AB", "A", "B"},
        {"A1234", "A123", "4"},
        {"a\"'1x", "a\"'1", "x"},
        {" , ,C", "C", ""},
        {"1 ,2", "", "12"},  // blanks and commas go from the whole text
        {"", "", ""},
    };
    for (const Cas& c : cas) {
        for (auto lis : {lisNomObjet, lisNomObjetBis}) {
            Chaine255 t(c.texte);
            Chaine10 nom("ancien");
            lis(t, nom);
            EXPECT_EQ(nom.texte(), c.nom) << c.texte;
            EXPECT_EQ(t.texte(), c.reste) << c.texte;
        }
    }
}

TEST(BaseProcChaines, CompteOccurrences) {
    // Occurrences do not overlap: after a match the search resumes behind it, so "aaaa" holds "aa"
    // at 0 and 2, and "aaa" at 0 alone. An empty pattern counts 0.
    EXPECT_EQ(compteOccurrences(Chaine255("aa"), Chaine255("aaaa")), 2);
    EXPECT_EQ(compteOccurrences(Chaine255("aa"), Chaine255("aaa")), 1);
    EXPECT_EQ(compteOccurrences(Chaine255("ab"), Chaine255("xabyab")), 2);
    EXPECT_EQ(compteOccurrences(Chaine255(""), Chaine255("abc")), 0);
    EXPECT_EQ(compteOccurrences(Chaine255("x"), Chaine255("")), 0);

    // The array takes 11 bytes with its closing NUL and holds "ab" four times, the last one behind
    // the inner NUL. A count of 4 below would mean that the search ran past the end of the text.
    const char texte[] = "abab ab\0ab";
    EXPECT_EQ(compteOccurrencesTexte(Chaine255("ab"), texte, 4), 2);
    EXPECT_EQ(compteOccurrencesTexte(Chaine255("ab"), texte, 3), 1);  // the second lies across the end
    EXPECT_EQ(compteOccurrencesTexte(Chaine255("ab"), texte, sizeof texte), 3);  // the NUL ends the text
    EXPECT_EQ(compteOccurrencesTexte(Chaine255("ab"), nullptr, 10), 0);
    EXPECT_EQ(compteOccurrencesTexte(Chaine255("ab"), texte, -1), 0);
}

TEST(BaseProcChaines, RemplaceJeton) {
    struct Cas {
        const char* texte;
        int longueurMax;
        const char* jeton;
        const char* remplacement;
        const char* attendu;
    };
    // The limit applies to the result: "abc" becomes "aXYZc", then "aXYZ" under a limit of 4, and
    // a limit of 0 empties the text. An empty token changes nothing, though it could be found at
    // any position.
    const Cas cas[] = {
        {"x+x", 255, "x", "(y)", "(y)+(y)"},
        // A replacement holding the token is inserted once, not looped on.
        {"x+x", 255, "x", "xx", "xx+xx"},
        {"ab", 255, "ab", "abab", "abab"},
        {"a*b", 255, "*", "", "ab"},
        {"abc", 4, "b", "XYZ", "aXYZ"},
        {"abc", 0, "b", "X", ""},
        {"x", 255, "", "y", "x"},
        {"sin", 255, "SIN", "cos", "sin"},  // exact comparison
    };
    for (const Cas& c : cas) {
        Chaine255 t(c.texte);
        remplaceJeton(t, c.longueurMax, Chaine10(c.jeton), Chaine255(c.remplacement));
        EXPECT_EQ(t.texte(), c.attendu) << c.texte << " " << c.jeton << " -> " << c.remplacement;
    }

    // The result is cut to 255 however much it grows.
    Chaine255 t(std::string(200, 'x'));
    // The 200 tokens would give 400 characters. The limit of 1000 passed here is above what a
    // Chaine255 holds, so the string's own capacity decides.
    remplaceJeton(t, 1000, Chaine10("x"), Chaine255("yy"));
    EXPECT_EQ(t.texte(), std::string(255, 'y'));

    Chaine80 court("a.a.a");
    remplaceJetonCourt(court, Chaine10("a"), Chaine255(std::string(30, 'b')));
    // Two replacements and two dots take 62 of the 80 characters, which leaves 18 for the third
    // replacement.
    EXPECT_EQ(court.texte(), std::string(30, 'b') + "." + std::string(30, 'b') + "." + std::string(18, 'b'));
}

TEST(BaseProcChaines, RemplaceJetonMajuscules) {
    Chaine255 t("sin(x)+Sin(y)+SIN(z)");
    // Here the token and its replacement come before the text, unlike in remplaceJeton. The token
    // is given in capitals and matches the text in any case.
    remplaceJetonMajuscules(Chaine10("SIN"), Chaine10("S"), t, 255);
    EXPECT_EQ(t.texte(), "S(x)+S(y)+S(z)");

    // The upper-case form of the replacement holds the token: once each.
    t = "sin(x)+Sin(y)";
    // The replacement goes in with its own lower case. A search resumed inside it would match its
    // "sin" again and not end.
    remplaceJetonMajuscules(Chaine10("SIN"), Chaine10("sinus"), t, 255);
    EXPECT_EQ(t.texte(), "sinus(x)+sinus(y)");

    t = "aXa";
    // The full result would be "a123a"; the limit of 3 cuts through the replacement.
    remplaceJetonMajuscules(Chaine10("X"), Chaine10("123"), t, 3);
    EXPECT_EQ(t.texte(), "a12");
}

TEST(BaseProcChaines, RemplaceNomDansTexte) {
    std::string texte;
    // The text has 400 characters and grows to 500, both beyond the 255 of the short strings, so
    // an intermediate Chaine255 would show as a cut.
    for (int i = 0; i < 100; ++i) texte += "A+B;";
    remplaceNomDansTexte(texte, Chaine10("A"), "AA");
    std::string attendu;
    for (int i = 0; i < 100; ++i) attendu += "AA+B;";
    EXPECT_EQ(texte, attendu);  // no length limit, no loop

    remplaceNomDansTexte(texte, Chaine10(""), "x");
    EXPECT_EQ(texte, attendu);
}

TEST(BaseProcChaines, MotDansPremiereLigne) {
    struct Cas {
        const char* mot;
        const char* texte;
        bool attendu;
    };
    // CR and LF each end the first line by themselves. The two "cd" cases place them in both
    // orders, so a search that stops at just one of them would still find the word. An empty word
    // is not found, and a null text counts as empty.
    const Cas cas[] = {
        {"Figure", "Figure plane\r\nx", true},
        {"x", "Figure\r\nx", false},
        {"cd", "ab\ncd\rx", false},
        {"cd", "ab\rcd\nx", false},
        {"b", "ab", true},
        {"", "ab", false},
        {"a", "", false},
        {"a", nullptr, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(motDansPremiereLigne(Chaine255(c.mot), c.texte), c.attendu) << c.mot;
}

TEST(BaseProcChaines, LisLigneTexte) {
    struct Cas {
        std::string texte;
        std::string ligne;
        std::size_t fin;  // where the position is left
    };
    const std::string longue(300, 'z');
    // A tab fills with spaces up to the next multiple of 8: after "a" it adds 7, after "abcdefg"
    // 1, after "abcdefgh" a full 8. The byte \xB6 ends a line as CR and LF do.
    const Cas cas[] = {
        {"a\tb", "a       b", 3},  // "b" in column 9
        {"\tx", "        x", 2},
        {"abcdefgh\tx", "abcdefgh        x", 10},
        {"abcdefg\tx", "abcdefg x", 9},
        {"a\t\tb", "a               b", 4},
        {"ligne\r\nsuite", "ligne", 5},
        {"ligne\nsuite", "ligne", 5},
        {"ab\xB6" "cd", "ab", 2},
        {"", "", 0},
        {longue + "\r", std::string(255, 'z'), 300},
        {std::string(40, '\t'), std::string(255, ' '), 40},
    };
    for (const Cas& c : cas) {
        // The position is advanced by the call and left on the line end, not behind it, so a
        // caller reading several lines must step over the break itself. A line too long for the
        // string is still passed whole: 300 characters are skipped although 255 are kept.
        const char* position = c.texte.c_str();
        Chaine255 ligne("ancien");
        lisLigneTexte(position, ligne);
        EXPECT_EQ(ligne.texte(), c.ligne) << c.texte;
        EXPECT_EQ(position, c.texte.c_str() + c.fin) << c.texte;
    }

    const char* nul = nullptr;
    Chaine255 ligne("ancien");
    // A null position gives an empty line and stays null, so nothing is read through it.
    lisLigneTexte(nul, ligne);
    EXPECT_EQ(ligne.texte(), "");
    EXPECT_EQ(nul, nullptr);
}

TEST(BaseProcChaines, NomSansCheminNiExtension) {
    struct Cas {
        const char* nom;
        const char* attendu;
    };
    // The name starts after the last backslash or drive colon and stops at its first dot, so
    // "figure.old.k2f" gives "figure". commun::nomFigureDuFichier differs: it removes the last
    // extension alone and gives "a.b" for "a.b.k3f".
    const Cas cas[] = {
        {"C:\\dossier\\figure.old.k2f", "figure"},
        {"figure", "figure"},
        {"C:figure.k2f", "figure"},
        {"\\\\serveur\\partage\\a.b", "a"},
        {"dossier.v2\\fig", "fig"},
        {".k2f", ""},
        {"", ""},
    };
    for (const Cas& c : cas) {
        Chaine255 r("ancien");
        nomSansCheminNiExtension(Chaine255(c.nom), r);
        EXPECT_EQ(r.texte(), c.attendu) << c.nom;
    }
}

// ------------------------------------------------------------------ files

// A fresh folder of the temporary folder, with helpers to write files in it.
class DossierTemporaire : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the fixture's address go into the folder name, to keep tests that
        // run side by side out of each other's files.
        dossier_ = std::filesystem::temp_directory_path() /
                   ("baseProc_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dossier_);
    }
    void TearDown() override {
        std::error_code e;
        // This overload reports a failure through e instead of throwing, so a file that cannot be
        // removed does not fail the test.
        std::filesystem::remove_all(dossier_, e);
    }
    std::string ecrit(const std::string& nom, const std::string& contenu) {
        const std::filesystem::path chemin = dossier_ / nom;
        // Binary mode keeps the bytes as given; in text mode Windows would write each \n as \r\n
        // and upset the lengths. The temporary stream closes at the end of the statement, so the
        // file is complete before it is read.
        std::ofstream(chemin, std::ios::binary) << contenu;
        return chemin.string();
    }
    std::string chemin(const std::string& nom) const { return (dossier_ / nom).string(); }
    std::filesystem::path dossier_;
};

using BaseProcFichiers = DossierTemporaire;

TEST_F(BaseProcFichiers, LitFichierTexte) {
    // The maximum counts the closing NUL: 9 characters fit and 10 do not. A longer file still
    // succeeds when Ctrl+Z comes early enough, as in "ab" followed by the mark and 100 more bytes.
    constexpr int maximum = 10;
    struct Cas {
        std::string contenu;
        bool echec;
        std::string lu;
    };
    const Cas cas[] = {
        {"abc", false, "abc"},
        {"l1\r\nl2", false, "l1\r\nl2"},
        {"", false, ""},
        {std::string(maximum - 1, 'x'), false, std::string(maximum - 1, 'x')},
        // Exactly the maximum counts as too long: the bytes are there, no NUL.
        {std::string(maximum, 'x'), true, std::string(maximum, 'x')},
        {std::string(5000, 'y'), true, std::string(maximum, 'y')},
        // Ctrl+Z ends the text as the end of the file does.
        {"ab\x1A" "cd", false, "ab"},
        {"ab\x1A" + std::string(100, 'w'), false, "ab"},
    };
    int i = 0;
    for (const Cas& c : cas) {
        const std::string fichier = ecrit("f" + std::to_string(i++) + ".txt", c.contenu);
        // One byte more than the function is told about. The '#' in it must survive, which shows
        // that neither text nor NUL goes past the maximum.
        std::array<char, maximum + 1> tampon;
        tampon.fill('#');
        // The function answers true on failure.
        EXPECT_EQ(litFichierTexte(Chaine255(fichier), tampon.data(), maximum), c.echec) << c.contenu;
        if (c.echec) {
            // Compared by length because a text that is too long has no NUL; EXPECT_STREQ would
            // read on past it.
            EXPECT_EQ(std::string(tampon.data(), c.lu.size()), c.lu);
        } else {
            EXPECT_STREQ(tampon.data(), c.lu.c_str());
        }
        EXPECT_EQ(tampon[maximum], '#') << "written past the maximum";
    }
}

TEST_F(BaseProcFichiers, LitFichierTexteSansFichierNiTampon) {
    std::array<char, 10> tampon{};
    EXPECT_TRUE(litFichierTexte(Chaine255(chemin("absent.txt")), tampon.data(), 10));
    EXPECT_TRUE(litFichierTexte(Chaine255(dossier_.string()), tampon.data(), 10));  // a folder
    const std::string present = ecrit("present.txt", "abc");
    // The file exists and is readable here, so the failure can come only from the null buffer, and
    // below from the size of 0.
    EXPECT_TRUE(litFichierTexte(Chaine255(present), nullptr, 10));
    EXPECT_TRUE(litFichierTexte(Chaine255(present), tampon.data(), 0));
}

TEST_F(BaseProcFichiers, LitFichierTexteDonneLaLongueur) {
    const std::string fichier = ecrit("long.txt", std::string(1000, 'a') + "\x1A" + "b");
    std::vector<char> tampon(2000, '#');
    // Starts at -1 to show that the call writes the length itself.
    int lus = -1;
    EXPECT_FALSE(litFichierTexte(fichier.c_str(), tampon.data(), 2000, lus));
    EXPECT_EQ(lus, 1000);
    // The 1000 letters fill the buffer before the Ctrl+Z is reached, so this is a failure, yet the
    // length still tells how many bytes were put there.
    EXPECT_TRUE(litFichierTexte(fichier.c_str(), tampon.data(), 1000, lus));
    EXPECT_EQ(lus, 1000);
    EXPECT_TRUE(litFichierTexte(nullptr, tampon.data(), 2000, lus));
    // The count left at 1000 by the previous call must be reset, even though no file could be
    // opened.
    EXPECT_EQ(lus, 0);
}

// ------------------------------------------------------------- message boxes

// Each test leaves the two process-wide switches as it found them (false).
class BaseProcMessages : public ::testing::Test {
protected:
    void TearDown() override {
        messagesSupprimes = false;
        boiteMessageOuverte = false;
    }
    // The framework builds a new fixture for each test, so every test starts with a recorder that
    // has no boxes and no prepared answers.
    tests::InterfaceEnregistreuse ui;
};

TEST_F(BaseProcMessages, LInterrupteurFaitTaireLesBoitesDInformation) {
    messagesSupprimes = true;
    messageInformation(Chaine255("texte"), Chaine255("titre"));
    // No button has the identifier 0, so the caller can tell a silenced box from an answered one.
    EXPECT_EQ(messageAvecStyle(Chaine255("texte"), Chaine255("titre"), MB_YESNO), 0);
    afficheMessage("texte", "titre");
    messageValeurReelle("titre", 2.5);
    EXPECT_TRUE(ui.boites.empty()) << "a box was shown while messages are silenced";
    EXPECT_FALSE(boiteMessageOuverte);
}

// In contrast to messageAvecStyle, which answers 0 when silenced, the question functions show
// their box and return the chosen button whatever the switch says.
TEST_F(BaseProcMessages, QuestionsRenvoientLeBoutonMemeEnSilence) {
    struct Cas {
        int bouton;
        int defaut;
        bool silence;
        UINT drapeaux;
    };
    // A default of 2 adds MB_DEFBUTTON2, which preselects No. A default of 1 adds no flag, since
    // the first button is preselected anyway.
    const Cas cas[] = {
        {IDYES, 1, false, MB_YESNOCANCEL | MB_ICONWARNING},
        {IDNO, 2, false, MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2},
        {IDCANCEL, 1, false, MB_YESNOCANCEL | MB_ICONWARNING},
        {IDNO, 2, true, MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2},
    };
    for (const Cas& c : cas) {
        messagesSupprimes = c.silence;
        ui.boites.clear();
        ui.reponses = {c.bouton};
        EXPECT_EQ(questionOuiNonAnnuler(Chaine255("Enregistrer la figure ?"), Chaine255("Figure"), c.defaut),
                  c.bouton);
        ASSERT_EQ(ui.boites.size(), 1u);
        const tests::BoiteMontree& b = ui.boites[0];
        EXPECT_EQ(b.titre, "Figure");
        EXPECT_EQ(b.texte, "Enregistrer la figure ?");
        EXPECT_EQ(b.drapeaux, c.drapeaux);
        EXPECT_TRUE(b.rendFocus);
        // The recorder noted boiteMessageOuverte while the box was up: it must be raised then and
        // lowered again once the call returns.
        EXPECT_TRUE(b.boiteOuverteDurant);
        EXPECT_FALSE(boiteMessageOuverte);
    }
    messagesSupprimes = true;
    ui.reponses = {IDNO};
    EXPECT_EQ(questionAvecStyle(Chaine255("Grouper ?"), Chaine255("Attention"), MB_YESNO), IDNO);
    // questionAvecStyle passes the caller's flags on as they are, without the warning icon that
    // questionOuiNonAnnuler adds.
    EXPECT_EQ(ui.boites.back().drapeaux, MB_YESNO);
}

TEST_F(BaseProcMessages, BoitesAffichees) {
    messageInformation(Chaine255("Information"), Chaine255("Titre"));
    ui.reponses = {IDNO};
    EXPECT_EQ(messageAvecStyle(Chaine255("Continuer ?"), Chaine255("Titre"), MB_YESNO | MB_ICONSTOP), IDNO);
    messageValeurReelle("Erreur: figure déjà détruite", 7);
    // Null pointers do not suppress the box: it is shown with an empty text.
    afficheMessage(nullptr, nullptr);
    const std::string longue(300, 'L');
    afficheMessage(longue.c_str(), "t");
    // An ASSERT, because the indexes 0 to 4 used below need all five boxes to exist.
    ASSERT_EQ(ui.boites.size(), 5u);
    EXPECT_EQ(ui.boites[0].titre, "Titre");
    EXPECT_EQ(ui.boites[0].drapeaux, MB_OK);
    EXPECT_EQ(ui.boites[1].drapeaux, MB_YESNO | MB_ICONSTOP);
    EXPECT_EQ(ui.boites[2].titre, "Erreur: figure déjà détruite");
    EXPECT_EQ(ui.boites[2].texte, "7");
    EXPECT_TRUE(ui.boites[0].rendFocus);
    // afficheMessage (and messageValeurReelle through it) leaves the focus
    // alone and shows its text whole.
    EXPECT_FALSE(ui.boites[2].rendFocus);
    EXPECT_EQ(ui.boites[3].texte, "");
    EXPECT_FALSE(ui.boites[3].rendFocus);
    EXPECT_EQ(ui.boites[4].texte, longue);
    for (const tests::BoiteMontree& b : ui.boites) EXPECT_TRUE(b.boiteOuverteDurant);
    EXPECT_FALSE(boiteMessageOuverte);
}

TEST_F(BaseProcMessages, UneBoiteDansUneAutreLaisseLeDrapeauLeve) {
    boiteMessageOuverte = true;  // as while another box of the engine is shown
    messageInformation(Chaine255("texte"), Chaine255("titre"));
    EXPECT_EQ(ui.boites.size(), 1u);
    // The call puts back the value it found rather than clearing the flag; otherwise the outer box
    // would count as closed while still on screen.
    EXPECT_TRUE(boiteMessageOuverte);
}

TEST_F(BaseProcMessages, BipEtSansInterface) {
    bipErreur();
    EXPECT_EQ(ui.bips, (std::vector<UINT>{MB_ICONHAND}));
    // Without an interface a box answers 0 and nothing breaks.
    InterfaceUtilisateur* avant = installeInterfaceUtilisateur(nullptr);
    EXPECT_EQ(questionOuiNonAnnuler(Chaine255("?"), Chaine255("t"), 1), 0);
    bipErreur();
    // The recorder goes back in place before the checks, so that the fixture ends with the
    // interface it started with.
    installeInterfaceUtilisateur(avant);
    EXPECT_EQ(ui.boites.size(), 0u);
    EXPECT_FALSE(boiteMessageOuverte);
}

// ------------------------------------------------------------ geometry, time

TEST(BaseProcDessin, PointDansRectangleExclutLesBordsDroitEtBas) {
    // A width of 10 covers the coordinates 0 to 9, so (9, 9) is the last point inside. Rectangles
    // that share an edge therefore do not both claim its points.
    const RECT r{0, 0, 10, 10};
    struct Cas {
        POINT p;
        bool dedans;
    };
    const Cas cas[] = {{{0, 0}, true},   {{9, 9}, true},   {{10, 5}, false},
                       {{5, 10}, false}, {{-1, 0}, false}, {{0, -1}, false}};
    for (const Cas& c : cas) EXPECT_EQ(pointDansRectangle(r, c.p), c.dedans) << c.p.x << "," << c.p.y;
}

TEST(BaseProcDessin, HeureEnSecondes) {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    // localtime_s takes the result first and the time second, the reverse of localtime_r below.
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    const double attendu = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    const double h = heureEnSecondes();
    EXPECT_GE(h, 0.0);
    EXPECT_LT(h, 86400.0);
    // 86398 is the day's 86400 seconds less the tolerance of 2. Closer to midnight the clock could
    // restart at 0 between the two readings and leave a difference of almost a whole day.
    if (attendu < 86398.0) {
        EXPECT_NEAR(h, attendu, 2.0);  // unless midnight falls in between
    }
    // A whole number of milliseconds, up to the rounding of the division by 1000.
    EXPECT_NEAR(h * 1000, std::round(h * 1000), 1e-6) << "milliseconds";
}

}  // namespace
}  // namespace commun
