// Base procedures. Tests that show boxes or dialogs answer them with
// RepondeurBoites; the window tests need a display (Xvfb under wine).
#include "flatfig/model/baseProc.h"

#include "test/support/RepondeurBoites.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace flatfig {
namespace {

using tests::RepondeurBoites;

// ---------------------------------------------------------------- colours

TEST(BaseProcCouleurs, CouleurDeNumero) {
    struct Cas {
        int code;
        COLORREF attendu;
    };
    // The cases sit on the edges of the two ranges of codes, 1 to 15 and 101 to 120: 0, 16, 100
    // and 121 are the first values outside them.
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

// The reverse search answers 255 when no palette entry has exactly the given colour, so a caller
// has to treat 255 as "no code" and not as a code.
TEST(BaseProcCouleurs, NumeroDeCouleurNeChercheQueLaPalette) {
    // The round trip also shows that the twenty palette colours are all different: two equal
    // entries would both lead back to the same code, and one of them would fail here.
    for (int code = 101; code <= 120; ++code) {
        const COLORREF c = couleurDeNumero(static_cast<TcodeCouleur>(code));
        EXPECT_EQ(numeroDeCouleur(GetRValue(c), GetGValue(c), GetBValue(c)), code);
    }
    EXPECT_EQ(numeroDeCouleur(0, 0, 255), 255);  // code 1, a standard colour
    // The black given for unknown codes is not in the palette either, so it does not lead back to
    // a number.
    EXPECT_EQ(numeroDeCouleur(1, 0, 0), 255);
    // One unit of blue away from code 115 (255, 128, 0): the match is exact, with no search for
    // the nearest colour.
    EXPECT_EQ(numeroDeCouleur(255, 128, 1), 255);
}

TEST(BaseProcCouleurs, TexteCouleurRVB) {
    Chaine255 t;
    texteCouleurRVB(RGB(255, 128, 0), t);
    EXPECT_EQ(t.texte(), "255,128,0");
    // The components are written in the order red, green, blue, in decimal and without padding.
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
    EXPECT_FALSE(std::signbit(minReel(0.0, -0.0)));
}

// 255 is the answer for "no member", so a set that holds only 255 cannot be told from an empty
// one. The set is filled downwards, 254, then 200 and 3, then 0, so that the answer has to move to
// the new lowest member each time.
TEST(BaseProcEnsembles, PremierElement) {
    TensembleObjets e;
    EXPECT_EQ(premierElementEnsemble(e), 255);
    e.set(255);  // 255 is never answered as a member
    EXPECT_EQ(premierElementEnsemble(e), 255);
    e.set(254);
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
    // Each call moves the generator on by one draw, so the order of these three lines matters.
    EXPECT_DOUBLE_EQ(hasard(), 0.8147236863931789);
    EXPECT_DOUBLE_EQ(hasard(), 0.9057919370756192);
    EXPECT_DOUBLE_EQ(hasard(), 0.1269868162935061);

    fixeGraineHasard(42);
    std::vector<double> premiere;
    for (int i = 0; i < 5; ++i) premiere.push_back(hasard());
    // Setting the seed again restarts the sequence from its first draw. The comparison is exact,
    // since the same state has to give the same bits.
    fixeGraineHasard(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hasard(), premiere[i]);
}

TEST(BaseProcHasard, EntiersDansLIntervalle) {
    // A fixed seed makes the counts below the same on each run, so their limits cannot fail by
    // chance now and then.
    fixeGraineHasard(7);
    std::array<int, 6> faces{};
    for (int i = 0; i < 60000; ++i) {
        const std::int32_t k = hasardEntier(6);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 6);
        ++faces[static_cast<std::size_t>(k)];
    }
    // 60000 draws over 6 faces give 10000 each on average, with a standard deviation of about 91
    // (the root of 60000 x 1/6 x 5/6). The margin of 500 is therefore more than five deviations
    // wide, yet a skewed draw would leave it.
    for (int f : faces) {
        EXPECT_GT(f, 9500);
        EXPECT_LT(f, 10500);
    }
    for (int i = 0; i < 1000; ++i) {
        // The largest 32-bit bound: scaling a draw to it must neither overflow nor reach the bound
        // itself. The reals drawn in between must stay in [0, 1), with 1 excluded.
        const std::int32_t k = hasardEntier(2147483647);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 2147483647);
        const double r = hasard();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    // A bound of 1 leaves 0 as the sole result; bounds of zero or less have no valid range and
    // answer 0 too.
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
    minuscules(t);
    EXPECT_EQ(t.texte(), "abc été z");

    // Inner blanks go as well, unlike with the three trimming functions below.
    supprimeEspaces(Chaine255(" a b  c "), r);
    EXPECT_EQ(r.texte(), "abc");

    struct Cas {
        const char* texte;
        const char* attendu;
    };
    // Only the space character is trimmed. In the second case the tabs are the outer characters,
    // so they stay and so does the space before the last one. A text of blanks alone becomes
    // empty.
    const Cas bords[] = {{"  a b  ", "a b"}, {"\ta \t", "\ta \t"}, {"   ", ""}, {"", ""}, {"x", "x"}};
    for (const Cas& c : bords) {
        // The three functions share one signature and must agree on each case, so they run as
        // function pointers over the same table.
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
    // A byte above 127 is negative where char is signed, as it is on this platform; it has to be
    // taken as unsigned to find its place in the set.
    esperluette.set(0xFF);
    for (auto supprime : {supprimeCaracteres, supprimeCaracteresBis}) {
        Chaine255 t("&a&b&&c\xFF");
        supprime(t, esperluette);
        EXPECT_EQ(t.texte(), "abc");
    }

    Chaine255 t("a;b;;c");
    protegePointsVirgules(t);
    // Each semicolon becomes one 0xFF byte, so the length stays the same and the way back is one
    // for one. The literal is split because the letter b is a hexadecimal digit and would
    // otherwise be read as part of the escape before it.
    EXPECT_EQ(t.texte(), "a\xFF" "b\xFF\xFF" "c");
    restaurePointsVirgules(t);
    EXPECT_EQ(t.texte(), "a;b;;c");
    // Unlike the pair above, this change has no way back: a comma made here looks like one that
    // was already in the text.
    pointVirguleEnVirgule(t);
    EXPECT_EQ(t.texte(), "a,b,,c");
}

TEST(BaseProcChaines, LisJusquaPointVirgule) {
    struct Cas {
        const char* texte;
        const char* lu;
        const char* reste;
    };
    // The field is cut off the front of the text and its semicolon is dropped: "a;b;" gives "a"
    // and leaves "b;" for the next call. Without a semicolon the whole text is the field. Both ";"
    // and "" give an empty field and an empty rest, so a caller cannot tell them apart afterwards.
    const Cas cas[] = {
        {"a;b;", "a", "b;"}, {"ab", "ab", ""}, {";x", "", "x"}, {"", "", ""}, {";", "", ""},
    };
    for (const Cas& c : cas) {
        // The old content shows whether an empty field really clears the output.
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
    // A name is a letter followed by digits or quote marks, four characters at most: "AB" stops at
    // the second letter and "A1234" at the fourth character. In the first case the blanks and the
    // comma go first, which leaves "A1B'"; the name "A1" then ends at the letter B. A text that
    // starts with a digit gives an empty name and the digit stays.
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
        // Both versions have to give the same name and the same rest. The text is built anew for
        // each, as reading shortens it.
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
    // The search goes on after the end of a match, so matches do not overlap: "aaaa" holds "aa"
    // twice, and "aaa" once with one letter left over.
    EXPECT_EQ(compteOccurrences(Chaine255("aa"), Chaine255("aaaa")), 2);
    EXPECT_EQ(compteOccurrences(Chaine255("aa"), Chaine255("aaa")), 1);
    EXPECT_EQ(compteOccurrences(Chaine255("ab"), Chaine255("xabyab")), 2);
    // An empty token counts as not found; it would otherwise match at each position.
    EXPECT_EQ(compteOccurrences(Chaine255(""), Chaine255("abc")), 0);
    EXPECT_EQ(compteOccurrences(Chaine255("x"), Chaine255("")), 0);

    // Eleven bytes: seven characters, a NUL, two more letters and the closing NUL. The length
    // passed limits the search, and a NUL inside that length ends it sooner, which keeps the last
    // "ab" out of the count.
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
    // longueurMax limits the result, not the input: replacing b in "abc" makes "aXYZc", five
    // characters, and a limit of 4 leaves "aXYZ". A limit of 0 empties the text, while an empty
    // token leaves it as it was.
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
    // 200 tokens would grow to 400 characters; the limit of 1000 passed here does not lift the
    // capacity of the string.
    remplaceJeton(t, 1000, Chaine10("x"), Chaine255("yy"));
    EXPECT_EQ(t.texte(), std::string(255, 'y'));

    Chaine80 court("a.a.a");
    remplaceJetonCourt(court, Chaine10("a"), Chaine255(std::string(30, 'b')));
    // The cut falls inside the third replacement: 30 + 1 + 30 + 1 makes 62, which leaves 18 of the
    // 80 characters.
    EXPECT_EQ(court.texte(), std::string(30, 'b') + "." + std::string(30, 'b') + "." + std::string(18, 'b'));
}

TEST(BaseProcChaines, RemplaceJetonMajuscules) {
    // The token is found in any mix of case, but the text around it is left alone: x, y and z stay
    // in lower case.
    Chaine255 t("sin(x)+Sin(y)+SIN(z)");
    remplaceJetonMajuscules(Chaine10("SIN"), Chaine10("S"), t, 255);
    EXPECT_EQ(t.texte(), "S(x)+S(y)+S(z)");

    // The upper-case form of the replacement holds the token: once each.
    t = "sin(x)+Sin(y)";
    remplaceJetonMajuscules(Chaine10("SIN"), Chaine10("sinus"), t, 255);
    EXPECT_EQ(t.texte(), "sinus(x)+sinus(y)");

    t = "aXa";
    // The full result would be "a123a"; the limit of 3 cuts it inside the replacement.
    remplaceJetonMajuscules(Chaine10("X"), Chaine10("123"), t, 3);
    EXPECT_EQ(t.texte(), "a12");
}

TEST(BaseProcChaines, RemplaceNomDansTexte) {
    std::string texte;
    // The text goes from 400 to 500 characters, well past the 255 of the short strings.
    for (int i = 0; i < 100; ++i) texte += "A+B;";
    remplaceNomDansTexte(texte, Chaine10("A"), "AA");
    std::string attendu;
    for (int i = 0; i < 100; ++i) attendu += "AA+B;";
    EXPECT_EQ(texte, attendu);  // no length limit, no loop

    // An empty name changes nothing; inserting the replacement between all characters, or looping,
    // would show here.
    remplaceNomDansTexte(texte, Chaine10(""), "x");
    EXPECT_EQ(texte, attendu);
}

TEST(BaseProcChaines, MotDansPremiereLigne) {
    struct Cas {
        const char* mot;
        const char* texte;
        bool attendu;
    };
    // Either a carriage return or a line feed ends the first line, whichever comes first, so both
    // orders are tried. An empty word, an empty text and a null text all answer false.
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
    // A tab advances to the next multiple of 8: after 7 letters it adds one blank, after 8 it adds
    // eight. The line also ends at the byte 0xB6 or at the NUL. The position is left on the
    // character that ended the line, so the caller has to step over it. A line is cut to 255
    // characters but is still read to its end: 300 letters leave the position at 300, and 40 tabs,
    // worth 320 blanks, leave it at 40.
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
        const char* position = c.texte.c_str();
        Chaine255 ligne("ancien");
        lisLigneTexte(position, ligne);
        EXPECT_EQ(ligne.texte(), c.ligne) << c.texte;
        // Both sides are char pointers, so this compares addresses and not the texts.
        EXPECT_EQ(position, c.texte.c_str() + c.fin) << c.texte;
    }

    const char* nul = nullptr;
    Chaine255 ligne("ancien");
    // A null position gives an empty line and stays null instead of being moved.
    lisLigneTexte(nul, ligne);
    EXPECT_EQ(ligne.texte(), "");
    EXPECT_EQ(nul, nullptr);
}

TEST(BaseProcChaines, NomSansCheminNiExtension) {
    struct Cas {
        const char* nom;
        const char* attendu;
    };
    // The folder ends at the last backslash or at the colon of the drive, and dots before that
    // point do not count. The name then ends at its first dot, so "figure.old.k2f" gives "figure",
    // and ".k2f" leaves nothing.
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
        std::array<char, MAX_PATH> tmp{};
        GetTempPathA(static_cast<DWORD>(tmp.size()), tmp.data());
        // The process number and the test's name keep runs side by side out of each other's
        // folder. GetTempPathA ends its answer with a backslash, so none is added.
        dossier_ = std::string(tmp.data()) + "baseProc_" + std::to_string(GetCurrentProcessId()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(dossier_.c_str(), nullptr);
    }
    void TearDown() override {
        // The files have to go first, because RemoveDirectoryA fails on a folder that is not
        // empty.
        for (const std::string& f : fichiers_) DeleteFileA(f.c_str());
        RemoveDirectoryA(dossier_.c_str());
    }
    // Writes the bytes as they are, with no change to line ends or Ctrl+Z, which the reading tests
    // depend on. The path is noted for TearDown and returned in full.
    std::string ecrit(const std::string& nom, const std::string& contenu) {
        const std::string chemin = dossier_ + "\\" + nom;
        HANDLE h = CreateFileA(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD ecrits = 0;
        WriteFile(h, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr);
        CloseHandle(h);
        fichiers_.push_back(chemin);
        return chemin;
    }
    std::string dossier_;
    std::vector<std::string> fichiers_;
};

using BaseProcFichiers = DossierTemporaire;

TEST_F(BaseProcFichiers, LitFichierTexte) {
    constexpr int maximum = 10;
    struct Cas {
        std::string contenu;
        bool echec;
        std::string lu;
    };
    // The length of the text decides, not that of the file: with Ctrl+Z after two characters, a
    // file of 103 bytes is still read as "ab". One place is needed for the NUL, so 9 characters
    // fit in a maximum of 10.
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
        const std::string chemin = ecrit("f" + std::to_string(i++) + ".txt", c.contenu);
        // One byte more than the function is told of; its '#' must survive each call.
        std::array<char, maximum + 1> tampon;
        tampon.fill('#');
        // The answer is true on failure, the reverse of what the callers of many read functions
        // expect.
        EXPECT_EQ(litFichierTexte(Chaine255(chemin), tampon.data(), maximum), c.echec) << c.contenu;
        if (c.echec) {
            // After a failure there is no NUL to stop at, so the length is given; reading the
            // buffer as a C string would run on.
            EXPECT_EQ(std::string(tampon.data(), c.lu.size()), c.lu);
        } else {
            EXPECT_STREQ(tampon.data(), c.lu.c_str());
        }
        EXPECT_EQ(tampon[maximum], '#') << "written past the maximum";
    }
}

TEST_F(BaseProcFichiers, LitFichierTexteSansFichierNiTampon) {
    std::array<char, 10> tampon{};
    EXPECT_TRUE(litFichierTexte(Chaine255(dossier_ + "\\absent.txt"), tampon.data(), 10));
    EXPECT_TRUE(litFichierTexte(Chaine255(dossier_), tampon.data(), 10));  // a folder
    const std::string chemin = ecrit("present.txt", "abc");
    // The file exists here, so the null buffer and then the zero size are the reason for the
    // failure.
    EXPECT_TRUE(litFichierTexte(Chaine255(chemin), nullptr, 10));
    EXPECT_TRUE(litFichierTexte(Chaine255(chemin), tampon.data(), 0));
}

// The two exports drive the platform's open-file dialog; the answerer types
// the file's name into it and presses OK, or cancels it.
TEST_F(BaseProcFichiers, LitFichierEtRenvoieTexte) {
    const std::string contenu = "Figure\r\nligne 2\r\n";
    const std::string chemin = ecrit("texte.txt", contenu);
    std::vector<char> tampon(65535, '#');
    {
        // The answerer has to exist before the call, which does not return until its modal dialog
        // is closed.
        RepondeurBoites r(IDOK, chemin);
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt|Tous|*.*", tampon.data()),
                  static_cast<int>(contenu.size()));
        EXPECT_TRUE(r.aRepondu());
        EXPECT_STREQ(tampon.data(), contenu.c_str());
    }
    {
        RepondeurBoites r(IDCANCEL);
        // The buffer still holds the text of the block above, so the NUL checked below must come
        // from this call.
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt", tampon.data()), 0);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(tampon[0], '\0');
    }
    {
        RepondeurBoites r(IDOK, dossier_ + "\\absent.txt");
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt", tampon.data()), 0);
        EXPECT_TRUE(r.aRepondu());
    }
    {
        RepondeurBoites r(IDOK);
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt", nullptr), 0);
        EXPECT_FALSE(r.aRepondu()) << "no dialog for a null buffer";
    }
}

TEST_F(BaseProcFichiers, LitFichierEtRenvoieTexteALaLongueurMaximale) {
    // The limit counts the closing NUL: one character less fits, and a text of exactly that length
    // is refused.
    const std::string presque = ecrit("presque.txt", std::string(longueurMaxTexteHote - 1, 'p'));
    const std::string trop = ecrit("trop.txt", std::string(longueurMaxTexteHote, 't'));
    std::vector<char> tampon(65535, '#');
    {
        RepondeurBoites r(IDOK, presque);
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt", tampon.data()), longueurMaxTexteHote - 1);
        EXPECT_EQ(tampon[longueurMaxTexteHote - 1], '\0');
    }
    {
        RepondeurBoites r(IDOK, trop);
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt", tampon.data()), 0);
        EXPECT_EQ(tampon[0], '\0') << "a failed read leaves an empty text";
    }
}

TEST_F(BaseProcFichiers, RenvoieNomFichier) {
    const std::string image = ecrit("image.bmp", "BM");
    std::array<char, MAX_PATH> tampon;
    {
        // Filled again before each call, so that a path or NUL found later was written by that
        // call.
        tampon.fill('#');
        RepondeurBoites r(IDOK, image);
        const int n = RenvoieNomFichier(dossier_.c_str(), "Images|*.bmp", tampon.data());
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(n, static_cast<int>(image.size()));
        // Windows file names ignore case, so the path is compared in the same way.
        EXPECT_EQ(lstrcmpiA(tampon.data(), image.c_str()), 0) << tampon.data();
    }
    {
        // A bare name is looked for in the initial folder, with the default extension.
        tampon.fill('#');
        RepondeurBoites r(IDOK, "image");
        const int n = RenvoieNomFichier(dossier_.c_str(), "Images|*.bmp", tampon.data());
        EXPECT_EQ(n, static_cast<int>(image.size()));
        EXPECT_EQ(lstrcmpiA(tampon.data(), image.c_str()), 0) << tampon.data();
    }
    {
        tampon.fill('#');
        RepondeurBoites r(IDCANCEL);
        EXPECT_EQ(RenvoieNomFichier(dossier_.c_str(), "Images|*.bmp", tampon.data()), 0);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(tampon[0], '\0');
    }
    {
        tampon.fill('#');
        // Accepting a file that does not exist ends like a cancel: 0 and an empty name.
        RepondeurBoites r(IDOK, dossier_ + "\\absente.bmp");
        EXPECT_EQ(RenvoieNomFichier(dossier_.c_str(), "Images|*.bmp", tampon.data()), 0);
        EXPECT_EQ(tampon[0], '\0');
    }
    {
        RepondeurBoites r(IDOK);
        // With no buffer to fill, the call returns before any dialog opens.
        EXPECT_EQ(RenvoieNomFichier(nullptr, nullptr, nullptr), 0);
        EXPECT_FALSE(r.aRepondu());
    }
}

// ------------------------------------------------------------- message boxes

// Each test leaves the two process-wide switches as it found them (false).
class BaseProcMessages : public ::testing::Test {
protected:
    void TearDown() override {
        // The switches are globals, and a test that ends with one raised would silence or mislead
        // those after it.
        messagesSupprimes = false;
        boiteMessageOuverte = false;
    }
};

TEST_F(BaseProcMessages, LInterrupteurFaitTaireLesBoitesDInformation) {
    messagesSupprimes = true;
    RepondeurBoites r(IDOK);
    messageInformation(Chaine255("texte"), Chaine255("titre"));
    // 0 is not the number of any button, so a caller can tell a silenced question from an answered
    // one.
    EXPECT_EQ(messageAvecStyle(Chaine255("texte"), Chaine255("titre"), MB_YESNO), 0);
    afficheMessage("texte", "titre");
    messageValeurReelle("titre", 2.5);
    EXPECT_FALSE(r.aRepondu()) << "a box was shown while messages are silenced";
    EXPECT_FALSE(boiteMessageOuverte);
}

TEST_F(BaseProcMessages, QuestionOuiNonAnnulerRenvoieLeBoutonMemeEnSilence) {
    struct Cas {
        int bouton;
        int defaut;
        bool silence;
    };
    // The last case keeps the silence on: this question has no neutral answer to give in the
    // user's place, so the box is shown all the same.
    const Cas cas[] = {{IDYES, 1, false}, {IDNO, 2, false}, {IDCANCEL, 1, false}, {IDNO, 2, true}};
    for (const Cas& c : cas) {
        messagesSupprimes = c.silence;
        RepondeurBoites r(c.bouton);
        bool ouverteDurant = false;
        int defautDurant = 0;
        // Runs while the box is open, the one time when the flag is raised and the buttons can be
        // examined. The default button is the one whose type bits are BS_DEFPUSHBUTTON.
        r.avantReponse([&](HWND boite) {
            ouverteDurant = boiteMessageOuverte;
            for (int id : {IDYES, IDNO, IDCANCEL})
                if ((GetWindowLongPtrA(GetDlgItem(boite, id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                    defautDurant = id;
        });
        EXPECT_EQ(questionOuiNonAnnuler(Chaine255("Enregistrer la figure ?"), Chaine255("Figure"), c.defaut),
                  c.bouton);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Figure");
        EXPECT_NE(r.texteStatique().find("Enregistrer la figure ?"), std::string::npos) << r.texteStatique();
        EXPECT_TRUE(ouverteDurant);
        EXPECT_EQ(defautDurant, c.defaut == 2 ? IDNO : IDYES);
        EXPECT_FALSE(boiteMessageOuverte);
    }
}

TEST_F(BaseProcMessages, BoitesAffichees) {
    {
        RepondeurBoites r(IDOK);
        bool ouverteDurant = false;
        r.avantReponse([&](HWND) { ouverteDurant = boiteMessageOuverte; });
        messageInformation(Chaine255("Information"), Chaine255("Titre"));
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Titre");
        EXPECT_TRUE(ouverteDurant);
        EXPECT_FALSE(boiteMessageOuverte);
    }
    {
        RepondeurBoites r(IDNO);
        // The button pressed is handed back unchanged, whatever icon is added to the style.
        EXPECT_EQ(messageAvecStyle(Chaine255("Continuer ?"), Chaine255("Titre"), MB_YESNO | MB_ICONSTOP), IDNO);
        EXPECT_TRUE(r.aRepondu());
    }
    {
        RepondeurBoites r(IDOK);
        bool ouverteDurant = false;
        r.avantReponse([&](HWND) { ouverteDurant = boiteMessageOuverte; });
        messageValeurReelle("Erreur: figure déjà détruite", 7);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Erreur: figure déjà détruite");
        // Just the digit is looked for, which leaves the format of the number open.
        EXPECT_NE(r.texteStatique().find('7'), std::string::npos);
        EXPECT_TRUE(ouverteDurant);
    }
    {
        RepondeurBoites r(IDOK);
        // Null texts do not prevent the box; it still opens and has to be answered.
        afficheMessage(nullptr, nullptr);
        EXPECT_TRUE(r.aRepondu());
    }
}

TEST_F(BaseProcMessages, UneBoiteDansUneAutreLaisseLeDrapeauLeve) {
    boiteMessageOuverte = true;  // as while another box of the engine is shown
    RepondeurBoites r(IDOK);
    messageInformation(Chaine255("texte"), Chaine255("titre"));
    EXPECT_TRUE(r.aRepondu());
    // The inner box puts back the value it found. Writing false instead would lower the flag while
    // the outer box is still open.
    EXPECT_TRUE(boiteMessageOuverte);
}

// ------------------------------------------------------------------ windows

class BaseProcFenetres : public ::testing::Test {
protected:
    static HWND cree(const char* classe, DWORD style, HWND parent, int x = 0, int y = 0) {
        HWND h = CreateWindowExA(0, classe, "", style, x, y, 200, 100, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(h, nullptr);
        return h;
    }
    void TearDown() override {
        // Newest first, so children go before their parents. Destroying a window also destroys its
        // children and the windows it owns, hence the IsWindow test for handles that are already
        // gone.
        for (auto it = fenetres_.rbegin(); it != fenetres_.rend(); ++it)
            if (IsWindow(*it)) DestroyWindow(*it);
    }
    // Returns the handle it notes, so that a creation can be wrapped in place.
    HWND garde(HWND h) {
        fenetres_.push_back(h);
        return h;
    }
    std::vector<HWND> fenetres_;
};

TEST_F(BaseProcFenetres, FenetreRacine) {
    const HWND haut = garde(cree("STATIC", WS_OVERLAPPEDWINDOW, nullptr));
    const HWND enfant = garde(cree("STATIC", WS_CHILD, haut));
    const HWND petitEnfant = garde(cree("STATIC", WS_CHILD, enfant));
    const HWND possedee = garde(cree("STATIC", WS_POPUP, haut));  // owned, not a child
    // A top-level window has no root above it, so the answer is null and not the window itself.
    EXPECT_EQ(fenetreRacine(haut), nullptr);
    EXPECT_EQ(fenetreRacine(enfant), haut);
    EXPECT_EQ(fenetreRacine(petitEnfant), haut);
    // GetParent would answer the owner for this popup; a climb through owners would wrongly end at
    // haut.
    EXPECT_EQ(fenetreRacine(possedee), nullptr);
    EXPECT_EQ(fenetreRacine(nullptr), nullptr);
}

TEST_F(BaseProcFenetres, CacheEtDetacheFiche) {
    const HWND hote = garde(cree("STATIC", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr));
    const HWND fiche = garde(cree("STATIC", WS_CHILD | WS_VISIBLE, hote));
    cacheEtDetacheFiche(fiche);
    EXPECT_FALSE(IsWindowVisible(fiche));
    EXPECT_EQ(GetAncestor(fiche, GA_PARENT), GetDesktopWindow());
    // Changing the parent does not touch WS_CHILD, so the style has to be cleared as a separate
    // step.
    EXPECT_EQ(GetWindowLongPtrA(fiche, GWL_STYLE) & WS_CHILD, 0);

    cacheEtDetacheFiche(hote);  // already top-level: only hidden
    EXPECT_FALSE(IsWindowVisible(hote));
    EXPECT_EQ(GetAncestor(hote, GA_PARENT), GetDesktopWindow());
    cacheEtDetacheFiche(nullptr);
}

TEST_F(BaseProcFenetres, FocusRenduApresLaBoite) {
    const HWND hote = garde(cree("STATIC", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr));
    const HWND champ = garde(cree("EDIT", WS_CHILD | WS_VISIBLE, hote));
    SetForegroundWindow(hote);
    SetFocus(champ);
    // Without the focus in the field at the start, the last check would say nothing about giving
    // it back.
    ASSERT_EQ(GetFocus(), champ);
    RepondeurBoites r(IDOK);
    messageInformation(Chaine255("texte"), Chaine255("titre"));
    ASSERT_TRUE(r.aRepondu());
    EXPECT_EQ(GetFocus(), champ);
}

TEST_F(BaseProcFenetres, ConversionsDePoints) {
    // A popup without a frame has its client area at its own corner, so (3, 4) becomes (100 + 3,
    // 50 + 4) on the screen.
    const HWND h = garde(cree("STATIC", WS_POPUP, nullptr, 100, 50));
    POINT p{3, 4};
    clientVersEcran(h, p);
    EXPECT_EQ(p.x, 103);
    EXPECT_EQ(p.y, 54);
    ecranVersClient(h, p);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
}

TEST(BaseProcDessin, PointDansRectangleExclutLesBordsDroitEtBas) {
    const RECT r{0, 0, 10, 10};
    struct Cas {
        POINT p;
        bool dedans;
    };
    // A side of 10 covers the positions 0 to 9; two rectangles that touch therefore never both
    // hold a point of their common edge.
    const Cas cas[] = {{{0, 0}, true},   {{9, 9}, true},   {{10, 5}, false},
                       {{5, 10}, false}, {{-1, 0}, false}, {{0, -1}, false}};
    for (const Cas& c : cas) EXPECT_EQ(pointDansRectangle(r, c.p), c.dedans) << c.p.x << "," << c.p.y;
}

TEST(BaseProcDessin, EnveloppesDuContexte) {
    const HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    // The window extent is ignored in the default mapping mode, so the size read back below would
    // not be the one set.
    SetMapMode(dc, MM_ANISOTROPIC);
    POINT p{};
    deplaceVers(dc, 12, 34);
    GetCurrentPositionEx(dc, &p);
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 34);
    SIZE s{};
    fixeEtendueFenetre(dc, 300, 200);
    GetWindowExtEx(dc, &s);
    EXPECT_EQ(s.cx, 300);
    EXPECT_EQ(s.cy, 200);
    fixeOrigineFenetre(dc, -5, 7);
    GetWindowOrgEx(dc, &p);
    EXPECT_EQ(p.x, -5);
    EXPECT_EQ(p.y, 7);
    DeleteDC(dc);
}

TEST(BaseProcDessin, HeureEnSecondes) {
    SYSTEMTIME t;
    GetLocalTime(&t);
    const double attendu = t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond + t.wMilliseconds / 1000.0;
    const double h = heureEnSecondes();
    EXPECT_GE(h, 0.0);
    EXPECT_LT(h, 86400.0);
    // The clock is read a second time after attendu. In the last second of the day that reading
    // may already have started again near 0, so the comparison is left out.
    if (attendu < 86399.0) {
        EXPECT_NEAR(h, attendu, 1.0);  // unless midnight falls in between
    }
    EXPECT_EQ(h * 1000, std::round(h * 1000)) << "milliseconds";
}

// ------------------------------------------------------------------- menus

class BaseProcMenus : public ::testing::Test {
protected:
    // Builds a bar with &Fichier, &Edition, "Double" and "Aide". &Fichier holds a sub-menu of its
    // own, and "Double" appears both there and on the bar, which lets the search order be seen.
    void SetUp() override {
        barre = CreateMenu();
        fichier = CreatePopupMenu();
        profond = CreatePopupMenu();
        edition = CreatePopupMenu();
        AppendMenuA(profond, MF_STRING, 30, "Profond");
        AppendMenuA(profond, MF_STRING, 31, legendeLongue.c_str());
        AppendMenuA(fichier, MF_STRING, 10, "&Ouvrir");
        AppendMenuA(fichier, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(fichier, MF_POPUP, reinterpret_cast<UINT_PTR>(profond), "Sous-menu");
        AppendMenuA(fichier, MF_STRING, 11, "Double");
        AppendMenuA(edition, MF_STRING, 20, "Copier");
        AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(fichier), "&Fichier");
        AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(edition), "&Edition");
        AppendMenuA(barre, MF_STRING, 2, "Double");
        AppendMenuA(barre, MF_STRING, 3, "Aide");
    }
    // Destroying the bar also destroys the menus attached to it, at each level.
    void TearDown() override { DestroyMenu(barre); }

    // Fifty characters, five more than the part that is compared.
    const std::string legendeLongue = std::string(45, 'L') + "suite";
    HMENU barre{}, fichier{}, profond{}, edition{};
};

TEST_F(BaseProcMenus, IndexArticleMenu) {
    EXPECT_EQ(indexArticleMenu(barre, "&Fichier"), 0);
    EXPECT_EQ(indexArticleMenu(barre, "&Edition"), 1);
    EXPECT_EQ(indexArticleMenu(barre, "Aide"), 3);
    EXPECT_EQ(indexArticleMenu(barre, "Fichier"), -1);  // exact, "&" included
    EXPECT_EQ(indexArticleMenu(barre, "Copier"), -1);   // only this menu's items
    // Positions start at 0 and the separator takes one, which puts "Sous-menu" at 2.
    EXPECT_EQ(indexArticleMenu(fichier, "Sous-menu"), 2);
    EXPECT_EQ(indexArticleMenu(fichier, ""), -1);       // the separator has no caption
    EXPECT_EQ(indexArticleMenu(nullptr, "Aide"), -1);
    EXPECT_EQ(indexArticleMenu(barre, nullptr), -1);
    // Captions are compared on their first 45 characters.
    EXPECT_EQ(indexArticleMenu(profond, legendeLongue.c_str()), 1);
    EXPECT_EQ(indexArticleMenu(profond, legendeLongue.substr(0, 45).c_str()), 1);
    // With 44 letters the caption differs from the 45 compared: the match is for equality, not for
    // a common beginning.
    EXPECT_EQ(indexArticleMenu(profond, legendeLongue.substr(0, 44).c_str()), -1);
}

TEST_F(BaseProcMenus, ChercheSousMenu) {
    // The answer is the menu that holds the item, not the one the item opens; for "&Fichier" that
    // is the bar itself.
    EXPECT_EQ(chercheSousMenu(barre, "&Fichier"), barre);
    EXPECT_EQ(chercheSousMenu(barre, "&Ouvrir"), fichier);
    EXPECT_EQ(chercheSousMenu(barre, "Profond"), profond);
    EXPECT_EQ(chercheSousMenu(barre, "Copier"), edition);
    // The sub-menus of the first item are searched before the next items.
    EXPECT_EQ(chercheSousMenu(barre, "Double"), fichier);
    EXPECT_EQ(chercheSousMenu(barre, "Rien"), nullptr);
    // An empty caption does not match the separator in fichier, and the search ends with null.
    EXPECT_EQ(chercheSousMenu(barre, ""), nullptr);
    EXPECT_EQ(chercheSousMenu(nullptr, "Aide"), nullptr);
}

}  // namespace
}  // namespace flatfig
