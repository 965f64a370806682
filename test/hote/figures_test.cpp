// Figures made, read and destroyed by a host through the exports and
// messages only: the 64 slots, the notices a host gets and does not get while
// a figure is created, the title from the options, the value sentinels, a
// figure file that fails, a second destruction, and every export called with
// numbers of no living figure and with null or overlong texts.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "test/support/HoteDll.h"
#include "test/support/ObjetsInterface.h"
#include "test/support/RepondeurBoites.h"
#include "vcl/Gdi.h"

namespace {

constexpr double valeurAbsente = 2.430733063294;
constexpr double valeurIndefinie = 1.430175116073;
constexpr UINT messageFichierRefuse = 0x7F0;
constexpr WPARAM avisModifiee = 1025;
constexpr WPARAM avisSecond = 1088;

const char* const texteValeurs =
    "Figure Flatfig\r\nk = 2\r\nr r\xE9" "el libre\r\nu = sqrt(r-5)\r\n"
    "A point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n";

class Hote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        valeur = EXPORT_DE(dll, FXValeurScalaireDouble);
        affecte = EXPORT_DE(dll, FXAffecteScalaire);
        valide = EXPORT_DE(dll, FXObjetValide);
        executeTexte = EXPORT_DE(dll, FXExecuterTexte);
        ASSERT_TRUE(cree && detruit && valeur && affecte && valide && executeTexte);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes)
            if (n != 0) detruit(n);
        tests::pompeMessages();
    }
    // A new figure in the host window; a box shown meanwhile is answered and
    // reported, unless the test answers it itself.
    std::int16_t nouvelle(const char* fichier, const char* texte, const char* options, bool boiteAttendue = false) {
        std::int16_t n = 0;
        if (boiteAttendue) {
            n = cree(hote.hwnd(), fichier, texte, options);
        } else {
            tests::RepondeurBoites r(IDOK, 5);
            n = cree(hote.hwnd(), fichier, texte, options);
            EXPECT_EQ(r.nombreReponses(), 0) << (r.aRepondu() ? r.titres()[0] + ": " + r.textes()[0] : "");
        }
        vivantes.push_back(n);
        return n;
    }
    void oublie(std::int16_t n) {
        for (std::int16_t& v : vivantes)
            if (v == n) v = 0;
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> vivantes;
    decltype(&FXCreeFigEtRenvoieNumero) cree = nullptr;
    decltype(&FXDetruitFigure) detruit = nullptr;
    decltype(&FXValeurScalaireDouble) valeur = nullptr;
    decltype(&FXAffecteScalaire) affecte = nullptr;
    decltype(&FXObjetValide) valide = nullptr;
    decltype(&FXExecuterTexte) executeTexte = nullptr;
};

TEST_F(Hote, SoixanteQuatreEmplacementsNumerotesEtReutilises) {
    for (int attendu = 1; attendu <= 64; ++attendu)
        ASSERT_EQ(nouvelle(nullptr, attendu % 2 != 0 ? texteValeurs : nullptr, ""), attendu);
    EXPECT_EQ(cree(hote.hwnd(), nullptr, texteValeurs, ""), 0) << "all 64 slots are used";
    detruit(3);
    oublie(3);
    EXPECT_EQ(nouvelle(nullptr, texteValeurs, ""), 3) << "a destroyed number is the first one given again";
    tests::pompeMessages();
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisModifiee), 0u) << "no modified notice during a creation";
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSecond), 0u);

    // Once made, the figures tell their host again.
    executeTexte(64, texteValeurs);
    ASSERT_EQ(hote.nombre(WM_KEYUP, avisModifiee), 1u);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSecond), 1u);
    EXPECT_EQ(valeur(64, "k"), 2.0);
}

TEST_F(Hote, ValeursEtSentinelles) {
    const std::int16_t n = nouvelle(nullptr, texteValeurs, "");
    ASSERT_NE(n, 0);
    const struct {
        const char* nom;
        double valeur;
        std::uint8_t valide;
    } cas[] = {
        {"k", 2.0, 1},
        {"u", valeurIndefinie, 0},          // a real that is undefined
        {"A", valeurAbsente, 1},            // a point is no real
        {"zz", valeurAbsente, 0},           // no object of that name
        {"", valeurAbsente, 0},
        {"kkkkkkkkkkkkkkkkkkkkkk", valeurAbsente, 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(valeur(n, c.nom), c.valeur) << c.nom;
        EXPECT_EQ(valide(n, c.nom), c.valide) << c.nom;
    }
    // Only a free real takes a value from the host.
    EXPECT_EQ(affecte(n, "r", 7.5), 0);
    EXPECT_EQ(valeur(n, "r"), 7.5);
    EXPECT_EQ(affecte(n, "k", 7.5), 0);
    EXPECT_EQ(valeur(n, "k"), 2.0) << "a real given by a formula keeps its value";
}

// A point shown by a text of its own keeps its name for formulas: in a text
// whose display line comes before them, and in lines a host sends later.
TEST_F(Hote, PointAfficheParUnTexteNommeDansLesFormules) {
    const std::int16_t n = nouvelle(nullptr,
                                    "Figure Flatfig\r\n"
                                    "A point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
                                    "B point de coordonn\xE9" "es (4,6) dans le rep\xE8re Vovi\r\n"
                                    "A la place de B, afficher: bonjour\r\nvec(v) = vec(A,B)\r\n",
                                    "");
    ASSERT_NE(n, 0);
    EXPECT_EQ(valide(n, "vec(v)"), 1);
    {
        tests::RepondeurBoites r(IDOK, 3);
        EXPORT_DE(dll, FXExecuteLigneFig)(n, "vec(w) = vec(B,A)");
        EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
    }
    EXPECT_EQ(valide(n, "vec(w)"), 1);
}

TEST_F(Hote, TitreVenuDesOptions) {
    const std::string long90(90, 'a');
    const struct {
        std::string options;
        std::string titre;
    } cas[] = {
        {"Nom=Essai", "Essai : "},
        {"Nom=Essai,x;Image=", "Essai : "},
        {"x=1;Nom=Essai/y", "Essai : "},
        {"", "Figure-Flatfig n\xB0" "1 : "},
        {"nom=Essai", "Figure-Flatfig n\xB0" "1 : "},  // keys are case-sensitive
        {"Nom=" + long90, std::string(80, 'a')},
    };
    for (const auto& c : cas) {
        const std::int16_t n = nouvelle(nullptr, texteValeurs, c.options.c_str());
        ASSERT_EQ(n, 1);
        // The title is the caption of the box that refuses a wrong text,
        // after the box that shows the wrong line.
        tests::RepondeurBoites r(IDOK, 2);
        executeTexte(n, "Figure Flatfig\r\nk = 2\r\nligne fausse\r\n");
        ASSERT_EQ(r.nombreReponses(), 2) << c.options;
        EXPECT_EQ(r.titres()[1], c.titre) << c.options;
        EXPECT_EQ(r.textes()[1], "texte incorrect non appliqu\xE9.");
        EXPECT_EQ(valeur(n, "k"), 2.0) << "the figure is restored";
        detruit(n);
        oublie(n);
    }
}

TEST_F(Hote, ImageIllisibleSignalee) {
    const struct {
        const char* options;
        const char* nomAffiche;
    } cas[] = {
        {"Image=flatfig_absente.bmp", "flatfig_absente.bmp"},
        {"BitMap=flatfig_b.bmp;Image=flatfig_a.jpg", "flatfig_a.jpg"},  // Image= wins
        {"Nom=T;BitMap=flatfig_b.bmp", "flatfig_b.bmp"},
    };
    for (const auto& c : cas) {
        tests::RepondeurBoites r(IDOK);
        const std::int16_t n = nouvelle(nullptr, nullptr, c.options, true);
        ASSERT_NE(n, 0);
        ASSERT_TRUE(r.aRepondu()) << c.options;
        EXPECT_EQ(r.titre(), "Erreur");
        EXPECT_EQ(r.texteStatique(), std::string("Chargement impossible\r\n") + c.nomAffiche);
        detruit(n);
        oublie(n);
    }
}

TEST_F(Hote, DeuxiemeDestructionSignalee) {
    const std::int16_t n = nouvelle(nullptr, nullptr, "");
    ASSERT_EQ(n, 1);
    detruit(n);
    oublie(n);
    tests::RepondeurBoites r(IDOK);
    detruit(n);
    ASSERT_TRUE(r.aRepondu());
    EXPECT_EQ(r.titre(), "Erreur: figure d\xE9j\xE0 d\xE9truite");
    EXPECT_EQ(r.texteStatique(), "1");
    tests::RepondeurBoites aucune(IDOK);
    detruit(0);
    EXPECT_FALSE(aucune.aRepondu()) << "number 0 is ignored silently";
    // Numbers that never named a figure get the same box.
    for (std::int16_t autre : {std::int16_t{-1}, std::int16_t{65}, std::int16_t{32767}}) {
        tests::RepondeurBoites b(IDOK);
        detruit(autre);
        ASSERT_TRUE(b.aRepondu()) << autre;
        EXPECT_EQ(b.texteStatique(), std::to_string(autre));
    }
}

TEST_F(Hote, FichierRefuseOuTropLong) {
    const std::string refuse = tests::fichierTemporaire(
        "flatfig_refuse.k2f",
        "Figure Flatfig\r\nNum\xE9ro de version: 2\r\nk = 2\r\nk2 = k+1\r\nligne fausse\r\nk3 = 1\r\n");
    std::string long_ = "Figure Flatfig\r\nk = 2\r\n";
    while (long_.size() <= 65536) long_ += "% une ligne de commentaire pour allonger le fichier\r\n";
    const std::string trop = tests::fichierTemporaire("flatfig_trop_long.k2f", long_);
    const std::string bon = tests::fichierTemporaire("flatfig_bon.k2f", "Figure Flatfig\r\nk = 2\r\n");
    const struct {
        const std::string& fichier;
        double k;
        std::size_t refus;
    } cas[] = {
        {refuse, valeurAbsente, 1},  // fifth line wrong: empty figure, the host told once
        {trop, valeurAbsente, 0},    // not read at all
        {bon, 2.0, 0},
    };
    for (const auto& c : cas) {
        hote.recus.clear();
        tests::RepondeurBoites r(IDOK);
        const std::int16_t n = nouvelle(c.fichier.c_str(), nullptr, "", true);
        ASSERT_NE(n, 0);
        EXPECT_FALSE(r.aRepondu()) << c.fichier << " showed a box: " << r.texteStatique();
        EXPECT_EQ(valeur(n, "k"), c.k) << c.fichier;
        tests::pompeMessagesJusqua([] { return false; }, 200);
        EXPECT_EQ(hote.nombre(messageFichierRefuse), c.refus) << c.fichier;
        detruit(n);
        oublie(n);
    }
    std::remove(refuse.c_str());
    std::remove(trop.c_str());
    std::remove(bon.c_str());
}

TEST_F(Hote, LignesEtDirectivesDeLHote) {
    const auto lignes = EXPORT_DE(dll, FXExecuteLigneFig);
    const auto lignesRedessine = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
    const auto table = EXPORT_DE(dll, FXTableDesVariablesPartagees);
    ASSERT_TRUE(lignes && lignesRedessine && table);
    const std::int16_t n = nouvelle(nullptr, texteValeurs, "");
    ASSERT_EQ(n, 1);

    // A wrong line stops the run: the lines before it keep their effect,
    // nothing is notified.
    {
        tests::RepondeurBoites r(IDOK);
        lignes(n, "m = 5\r\nligne fausse\r\nm2 = 6");
        ASSERT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Phrase incorrecte.");
        EXPECT_EQ(r.texteStatique(), "ligne fausse");
    }
    EXPECT_EQ(valeur(n, "m"), 5.0);
    EXPECT_EQ(valeur(n, "m2"), valeurAbsente);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisModifiee), 0u);

    // Comments, blanks and tabs around lines are skipped; the host is told.
    lignes(n, "% un commentaire\r\n\t  m3 = 7 % la fin\r\n\r\n");
    EXPECT_EQ(valeur(n, "m3"), 7.0);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisModifiee), 1u);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSecond), 1u);

    // Directives only as the whole line: a sentence holding "DE" runs.
    lignesRedessine(n, "DE = 4");
    EXPECT_EQ(valeur(n, "DE"), 4.0);
    EXPECT_EQ(commun::depuisHote(table())->langue, 1);
    lignesRedessine(n, "Affecter la propri\xE9t\xE9 TexteDeLaFigure");
    EXPECT_EQ(hote.nombre(WM_KEYUP, 1028), 1u);
    lignesRedessine(n, " EN ");
    EXPECT_EQ(commun::depuisHote(table())->langue, 2);
    lignesRedessine(n, "Fran\xE7" "ais");
    EXPECT_EQ(commun::depuisHote(table())->langue, 1);
}

// A creation text whose lines act as commands. While the figure is made:
// the live commands (assignment, deletion, renaming) are ignored, the test
// and undo lines do nothing, the start-up commands are kept, and the host
// gets no notice; a query line refuses the whole text. The kept lines run once the host has painted the
// figure, in the figure as it is then: the first starts the clock, which
// sets the time; the host set x to 0 meanwhile, so the second, which runs
// the command x times, is refused and shown. Running them tells the host
// nothing.
TEST_F(Hote, LignesDeCommandeDuTexteDeCreation) {
    const auto repeint = EXPORT_DE(dll, FXRepeintFigure);
    const auto texteFigure = EXPORT_DE(dll, FXTexteFigure);
    ASSERT_TRUE(repeint && texteFigure);
    const char* const demarrageCommande = "D\xE9marrer en ex\xE9" "cutant  x fois les commandes c";
    const std::string texte = std::string(
        "Figure Flatfig\r\n"
        "x r\xE9" "el libre\r\nObjet libre x, param\xE8tre: 1\r\n"
        "A point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
        "c (touche K) position m\xE9moris\xE9" "e de x\r\nParam\xE8tres pour c: 7\r\n"
        "k = 2\r\n"
        "Affecter la variable num\xE9rique x, valeur: 5\r\n"
        "Supprimer A\r\n"
        "Renommer A: B\r\n"
        "Teste existence d'un objet A\r\n"
        "Annuler\r\n"
        "D\xE9marrer avec le temps actif\r\n") +
        demarrageCommande + "\r\n";
    const std::int16_t n = nouvelle(nullptr, texte.c_str(), "");
    ASSERT_NE(n, 0);
    EXPECT_EQ(valeur(n, "x"), 1.0) << "an assignment is a live command";
    EXPECT_EQ(valeur(n, "k"), 2.0);
    EXPECT_EQ(valide(n, "A"), 1) << "neither deleted nor renamed";
    EXPECT_EQ(valide(n, "B"), 0);
    std::vector<char> tampon(static_cast<std::size_t>(texteFigure(n, nullptr)) + 1);
    texteFigure(n, tampon.data());
    const std::string ecrit(tampon.data());
    EXPECT_NE(ecrit.find("\r\nD\xE9marrer avec le temps actif\r\n" + std::string(demarrageCommande) + "\r\n"),
              std::string::npos)
        << ecrit;
    EXPECT_EQ(ecrit.find("Supprimer"), std::string::npos);

    affecte(n, "x", 0);
    affecte(n, "time", -1);
    {
        tests::RepondeurBoites r(IDOK, 2);
        EXPECT_FALSE(tests::pompeMessagesJusqua([&] { return r.aRepondu(); }, 1500))
            << "the kept lines wait for the host's first paint";
        HDC dc = GetDC(hote.hwnd());
        repeint(n, dc);
        ReleaseDC(hote.hwnd(), dc);
        // The handler's own report may come first (the first report after
        // the library's load is swallowed); the line's box comes last.
        const auto ligneMontree = [&] {
            return r.aRepondu() && r.titres().back() == "Phrase incorrecte.";
        };
        ASSERT_TRUE(tests::pompeMessagesJusqua(ligneMontree, 5000));
        EXPECT_EQ(r.textes().back(), ";\\;2247;\\;x;\\;c") << "the kept line as it is kept";
    }
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return valeur(n, "time") >= 0; }, 2000))
        << "the clock started by the kept line sets the time of day";
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisModifiee), 0u);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSecond), 0u);

    // A query answers only a host's question: in a text it is a wrong line.
    tests::RepondeurBoites r(IDOK, 2);
    const std::int16_t m = nouvelle(nullptr, (texte + "Phrase de cr\xE9" "ation de A\r\n").c_str(), "", true);
    ASSERT_NE(m, 0);
    ASSERT_EQ(r.nombreReponses(), 2);
    EXPECT_EQ(r.titres()[0], "Phrase incorrecte.");
    EXPECT_EQ(r.textes()[0], "Phrase de cr\xE9" "ation de A");
    EXPECT_EQ(r.textes()[1], "texte incorrect non appliqu\xE9.");
    EXPECT_EQ(valide(m, "A"), 0) << "the figure stays empty";
    tests::pompeMessages();
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisModifiee), 0u);
}

BOOL CALLBACK compteEnfantVisible(HWND h, LPARAM n) {
    if (IsWindowVisible(h)) ++*reinterpret_cast<int*>(n);
    return TRUE;
}

int enfantsVisibles(HWND parent) {
    int n = 0;
    EnumChildWindows(parent, compteEnfantVisible, reinterpret_cast<LPARAM>(&n));
    return n;
}

// A press forwarded by the host activates the figure (its form laid over the
// host window); action 3 opens the direct-execution box, which proposes
// "Anglais": accepted as it is, the engine speaks English.
TEST_F(Hote, ClicDeLHoteEtExecutionDirecte) {
    const auto souris = EXPORT_DE(dll, FXMouseDown);
    const auto table = EXPORT_DE(dll, FXTableDesVariablesPartagees);
    ASSERT_TRUE(souris && table);
    const std::int16_t n = nouvelle(nullptr, texteValeurs, "");
    ASSERT_EQ(n, 1);
    EXPECT_EQ(enfantsVisibles(hote.hwnd()), 0) << "an inactive figure's form stays hidden";
    std::string propose;
    {
        tests::RepondeurBoites r(IDOK);
        r.avantReponse([&](HWND boite) {
            std::array<char, 300> texte{};
            GetWindowTextA(FindWindowExA(boite, nullptr, "Edit", nullptr), texte.data(),
                           static_cast<int>(texte.size()));
            propose = texte.data();
        });
        souris(n, 1, 3, 12.4f, 30.6f);
        ASSERT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Execution directe");
    }
    EXPECT_EQ(propose, "Anglais");
    EXPECT_EQ(commun::depuisHote(table())->langue, 2);
    EXPECT_EQ(enfantsVisibles(hote.hwnd()), 1) << "the form lies over the host window";
}

TEST_F(Hote, FigureDansUneFenetreExterne) {
    const auto creeExterne = EXPORT_DE(dll, creeFigureFXPourFenetreExterne);
    const auto detruitMeme = EXPORT_DE(dll, FXdetruitFigureMeme);
    const auto table = EXPORT_DE(dll, FXTableDesVariablesPartagees);
    ASSERT_TRUE(creeExterne && detruitMeme && table);
    const struct {
        const char* nom;
        const char* dossier;
    } cas[] = {
        {"flatfig_sans_dossier.k2f", ""},  // no "\": no folder, no hang
        {"C:\\un dossier\\flatfig.k2f", "C:\\un dossier\\"},
    };
    for (const auto& c : cas) {
        const std::int32_t n = creeExterne(hote.hwnd(), c.nom, RGB(1, 2, 3));
        ASSERT_EQ(n, 1) << c.nom;
        EXPECT_EQ(commun::depuisHote(table())->dossierFigures.texte(), c.dossier);
        detruitMeme(n);
    }
    detruitMeme(0);
    detruitMeme(65);
    detruitMeme(1);  // already destroyed
}

// Destroying a figure closes its open annex window before the call returns,
// with no message loop run in between, and the shared record then knows
// none: for each kind of window, through FXDetruitFigure for a figure in the
// host window and FXdetruitFigureMeme for one in an outside window.
TEST_F(Hote, AnnexeFermeeAvecSaFigure) {
    const auto table = EXPORT_DE(dll, FXTableDesVariablesPartagees);
    const auto creeExterne = EXPORT_DE(dll, creeFigureFXPourFenetreExterne);
    const auto detruitMeme = EXPORT_DE(dll, FXdetruitFigureMeme);
    ASSERT_TRUE(table && creeExterne && detruitMeme);
    using Ouvre = void (*)(const tests::BibliothequeChargee&, std::int16_t);
    const struct {
        const char* classe;
        Ouvre ouvre;
    } fenetres[] = {
        {"FXRappels", [](const tests::BibliothequeChargee& d, std::int16_t n) {
             EXPORT_DE(d, FXAfficheRappels)(static_cast<std::uint32_t>(n));
         }},
        {"FXFenCommentaire", [](const tests::BibliothequeChargee& d, std::int16_t n) {
             EXPORT_DE(d, FXAfficheCommentaire)(static_cast<std::uint32_t>(n));
         }},
        {"FXEditeurFigure", [](const tests::BibliothequeChargee& d, std::int16_t n) {
             EXPORT_DE(d, FXAfficheEditeurFigure)(n);
         }},
    };
    const std::string texte = std::string(texteValeurs) + "Commentaire\r\nLe point \\A\\";
    tests::FenetreHote externe;
    for (const bool hebergee : {true, false}) {
        for (const auto& c : fenetres) {
            SCOPED_TRACE(std::string(c.classe) + (hebergee ? " hosted" : " outside"));
            std::int16_t n = 0;
            if (hebergee) {
                n = nouvelle(nullptr, texte.c_str(), "");
            } else {
                n = static_cast<std::int16_t>(creeExterne(externe.hwnd(), nullptr, RGB(255, 255, 255)));
                tests::RepondeurBoites r(IDOK, 3);
                executeTexte(n, texte.c_str());
            }
            ASSERT_GT(n, 0);
            c.ouvre(dll, n);
            HWND fenetre = nullptr;
            ASSERT_TRUE(tests::pompeMessagesJusqua(
                [&] {
                    fenetre = tests::fenetreDeClasse(hebergee ? hote.hwnd() : externe.hwnd(), c.classe);
                    return fenetre != nullptr && IsWindowVisible(fenetre);
                },
                3000));
            ASSERT_NE(commun::depuisHote(table())->genreAnnexe, 0);
            if (hebergee) {
                detruit(n);
                oublie(n);
            } else {
                detruitMeme(n);
            }
            EXPECT_FALSE(IsWindow(fenetre)) << "closed within the call";
            EXPECT_EQ(commun::depuisHote(table())->genreAnnexe, 0);
            tests::pompeMessages();
        }
    }
}

// A number that names no living figure: 0, negative, too large, destroyed.
TEST_F(Hote, TexteDeLaFigureMesureEtCopie) {
    const auto texteFigure = EXPORT_DE(dll, FXTexteFigure);
    const auto fournit = EXPORT_DE(dll, FXfournitTexte);
    const auto lignes = EXPORT_DE(dll, FXExecuteLigneFig);
    ASSERT_TRUE(texteFigure && fournit && lignes);
    const std::int16_t n = nouvelle(nullptr, texteValeurs, "");
    ASSERT_NE(n, 0);

    // Measured without a buffer, then copied whole into length + 1 bytes.
    const std::int32_t longueur = texteFigure(n, nullptr);
    ASSERT_GT(longueur, 0);
    std::vector<char> tampon(static_cast<std::size_t>(longueur) + 1, '#');
    EXPECT_EQ(texteFigure(n, tampon.data()), longueur);
    const std::string texte(tampon.data());
    EXPECT_EQ(texte.size(), static_cast<std::size_t>(longueur));
    EXPECT_EQ(texte.rfind("Figure Flatfig\r\n", 0), 0u);
    EXPECT_NE(texte.find("\r\nk = 2\r\n"), std::string::npos);
    EXPECT_EQ(texte.substr(texte.size() - 16), "Fin de la figure");
    // The query answers the same text; a figure made from it writes it again.
    std::vector<char> reponse(65537, '#');
    EXPECT_EQ(fournit(n, "Texte de la figure", reponse.data()), longueur);
    EXPECT_EQ(std::string(reponse.data()), texte);
    const std::int16_t copie = nouvelle(nullptr, texte.c_str(), "");
    ASSERT_NE(copie, 0);
    EXPECT_EQ(valeur(copie, "k"), 2.0);
    EXPECT_EQ(texteFigure(copie, nullptr), longueur);

    // 244 points with long coordinates and long substitute texts: their text
    // would pass 65,536 characters. Both exports answer 0 and an empty text.
    const std::int16_t grande = nouvelle(nullptr, "Figure Flatfig\r\n", "");
    std::string un = "1", deux = "2";
    while (un.size() < 77) un += "+1", deux += "+0";
    for (int i = 1; i <= 244;) {
        std::string paquet;
        for (int j = 0; j < 20 && i <= 244; ++j, ++i) {
            const std::string nom = "P" + std::to_string(i);
            paquet += nom + " point de coordonn\xE9" "es (" + un + "," + deux + ") dans le rep\xE8re Vovi\r\n";
            paquet += "A la place de " + nom + ", afficher en grand: " + std::string(70, 'x') + "\r\n";
        }
        lignes(grande, paquet.c_str());
    }
    EXPECT_EQ(valeur(grande, "P244"), valeurAbsente) << "a point is no number";
    EXPECT_EQ(valide(grande, "P244"), 1);
    tampon.assign(70000, '#');
    EXPECT_EQ(texteFigure(grande, nullptr), 0);
    EXPECT_EQ(texteFigure(grande, tampon.data()), 0);
    EXPECT_EQ(tampon[0], '\0');
    reponse.assign(65537, '#');
    EXPECT_EQ(fournit(grande, "Texte de la figure", reponse.data()), 0);
    EXPECT_EQ(reponse[0], '\0');
}

// Lines whose writing read back as another text: a prompt and a point's
// display text cut to 80 characters on a blank, a prototype title that the
// opening phrase of another language would push past 80 characters, a
// comment after which the text stops without its end line. A figure made
// from a figure's text writes that text again.
TEST_F(Hote, TexteEcritReluTelQuel) {
    const auto texteFigure = EXPORT_DE(dll, FXTexteFigure);
    ASSERT_TRUE(texteFigure);
    const auto texteDe = [&](std::int16_t figure) {
        std::string t(70000, '\0');
        t.resize(static_cast<std::size_t>(texteFigure(figure, t.data())));
        return t;
    };
    const std::string invite = std::string(70, 'x') + "123456789", titre = std::string(68, 't') + "!",
                      affiche = std::string(77, 'y');
    const std::string source = "Figure Flatfig\r\nD\xE9" "but de [" + titre +
                               "]\r\nA point donn\xE9\r\nB point donn\xE9\r\nI milieu du segment [AB]\r\n"
                               "Description de l'interface\r\nI milieu de AB\r\n" + invite +
                               " et la suite\r\nPoint 2:\r\nMilieu:\r\nFin de [" + titre +
                               "]\r\nP point libre\r\nA la place de P, afficher: " + affiche +
                               "  suite\r\nCommentaire\r\nUn commentaire  \r\n\r\n";
    const std::int16_t n = nouvelle(nullptr, source.c_str(), "");
    ASSERT_NE(n, 0);
    const std::string premier = texteDe(n);
    EXPECT_NE(premier.find("\r\n" + invite + "\r\nPoint 2:"), std::string::npos) << premier;
    EXPECT_NE(premier.find("afficher: " + affiche + "\r\n"), std::string::npos) << premier;
    EXPECT_NE(premier.find("\r\nUn commentaire\r\nFin de la figure"), std::string::npos) << premier;
    const std::int16_t copie = nouvelle(nullptr, premier.c_str(), "");
    ASSERT_NE(copie, 0);
    EXPECT_EQ(texteDe(copie), premier);
    // Written in English, whose opening phrase is longer, the block reads back.
    const auto langue = EXPORT_DE(dll, FXVXChangeLangue);
    ASSERT_TRUE(langue);
    langue("EN");
    const std::string anglais = texteDe(n);
    const std::int16_t relue = nouvelle(nullptr, anglais.c_str(), "");
    const std::string reecrit = relue != 0 ? texteDe(relue) : std::string();
    langue("FR");
    EXPECT_NE(anglais.find("\r\nBeginning of [" + titre + "]\r\n"), std::string::npos) << anglais;
    ASSERT_NE(relue, 0);
    EXPECT_EQ(reecrit, anglais);
}

TEST_F(Hote, NumerosSansFigureEtTextesAbsurdes) {
    const std::int16_t detruite = nouvelle(nullptr, texteValeurs, "");
    ASSERT_EQ(detruite, 1);
    detruit(detruite);
    oublie(detruite);
    const std::int16_t vivante = nouvelle(nullptr, texteValeurs, "");
    ASSERT_EQ(vivante, 1);
    const std::int16_t autre = nouvelle(nullptr, texteValeurs, "");
    ASSERT_EQ(autre, 2);
    detruit(autre);
    oublie(autre);

    const std::string long_(1 << 20, 'E');
    std::vector<char> tampon(70000, '#');
    const auto creeFig = EXPORT_DE(dll, FXCreeFig);
    const auto size = EXPORT_DE(dll, FXSize);
    const auto couleur = EXPORT_DE(dll, FXChangeCouleurFondFigure);
    const auto brutal = EXPORT_DE(dll, FXRedessineBrutal);
    const auto repeint = EXPORT_DE(dll, FXRepeintFigure);
    const auto souris = EXPORT_DE(dll, FXMouseDown);
    const auto commande = EXPORT_DE(dll, FXExecuteCommande);
    const auto libre = EXPORT_DE(dll, FXNomLibreActif);
    const auto bouge = EXPORT_DE(dll, FXDernierLibreBouge);
    const auto texteFigure = EXPORT_DE(dll, FXTexteFigure);
    const auto fournit = EXPORT_DE(dll, FXfournitTexte);
    const auto ligneCreation = EXPORT_DE(dll, FXHandleSurligneCreation);
    const auto copie = EXPORT_DE(dll, FXCopierDessin);
    const auto copieAjustee = EXPORT_DE(dll, FXCopierDessinAjuste);
    const auto lignes = EXPORT_DE(dll, FXExecuteLigneFig);
    const auto lignesRedessine = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
    ASSERT_TRUE(creeFig && size && couleur && brutal && repeint && souris && commande && libre && bouge &&
                texteFigure && fournit && ligneCreation && copie && copieAjustee && lignes && lignesRedessine);
    vcl::ContexteMemoire dc(50, 50);
    for (std::int16_t n : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{65}, std::int16_t{32767}, autre}) {
        SCOPED_TRACE(n);
        for (const char* t : {static_cast<const char*>(nullptr), "", "k", "k = 5", long_.c_str()}) {
            tests::RepondeurBoites r(IDOK);
            EXPECT_EQ(valeur(n, t), valeurAbsente);
            EXPECT_EQ(affecte(n, t, 1.0), 0);
            EXPECT_EQ(valide(n, t), 0);
            commande(n, t);
            executeTexte(n, t);
            lignes(n, t);
            lignesRedessine(n, t);
            tampon[0] = '#';
            EXPECT_EQ(fournit(n, t, tampon.data()), 0);
            EXPECT_EQ(tampon[0], '\0');
            HGLOBAL bloc = ligneCreation(n, t);
            ASSERT_NE(bloc, nullptr);
            EXPECT_STREQ(static_cast<const char*>(bloc), "");
            GlobalFree(bloc);
            creeFig(n, nullptr, t, t);
            EXPECT_FALSE(r.aRepondu()) << "no box for a number of no figure";
        }
        for (char* b : {static_cast<char*>(nullptr), tampon.data()}) {
            EXPECT_EQ(libre(n, b), 0);
            EXPECT_EQ(bouge(n, b), 0);
            EXPECT_EQ(texteFigure(n, b), 0);
        }
        size(n, 0);
        couleur(n, RGB(0, 0, 0));
        brutal(n);
        repeint(n, dc.dc());
        souris(n, 1, 1, 10.0f, 10.0f);
        souris(n, 2, 3, -1e30f, 1e30f);
        copie(n);
        copieAjustee(n, -5);
    }
    // The living figure is untouched by all of it.
    EXPECT_EQ(valeur(vivante, "k"), 2.0);
    // Overlong and null texts for a living figure.
    tests::RepondeurBoites r(IDOK, 3);
    EXPECT_EQ(valeur(vivante, long_.c_str()), valeurAbsente);
    EXPECT_EQ(valide(vivante, nullptr), 0);
    EXPECT_EQ(fournit(vivante, long_.c_str(), nullptr), 0);
    EXPECT_EQ(fournit(vivante, "phrase qui n'en est pas une", tampon.data()), 0);
    EXPECT_EQ(tampon[0], '\0');
    EXPECT_EQ(r.nombreReponses(), 1) << "the failed query is reported once";
    lignes(vivante, nullptr);
    executeTexte(vivante, nullptr);
    EXPECT_EQ(valeur(vivante, "k"), 2.0);
}

TEST_F(Hote, CreationsEtDestructionsNeLaissentRien) {
    // One cycle first: what the library makes once for its life (the mother
    // window, cached objects) is not a leak.
    detruit(nouvelle(nullptr, texteValeurs, "Nom=Essai"));
    oublie(1);
    tests::pompeMessages();
    const tests::ObjetsInterface avant = tests::compteObjetsInterface();
    for (int i = 0; i < 64; ++i) {
        const std::int16_t n = cree(hote.hwnd(), nullptr, i % 2 != 0 ? texteValeurs : nullptr, "Nom=Essai");
        ASSERT_EQ(n, 1);
        detruit(n);
    }
    tests::pompeMessages();
    EXPECT_EQ(tests::compteObjetsInterfaceAuCalme(avant), avant) << "every form is destroyed with its figure, and its objects";
}

// A painted figure holds pens, brushes and fonts from paint to paint: a
// hundred figures created, painted as a host paints them (twice, the second
// paint taking what the first made) and destroyed leave the process's
// objects as they were.
TEST_F(Hote, FiguresPeintesPuisDetruitesNeLaissentRien) {
    const auto repeint = EXPORT_DE(dll, FXRepeintFigure);
    const auto redessine = EXPORT_DE(dll, FXRedessineBrutal);
    ASSERT_TRUE(repeint && redessine);
    const char* texte =
        "Figure Flatfig\r\nr r\xE9" "el libre\r\nObjet libre r, param\xE8" "tre: 2\r\n"
        "A point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
        "B point de coordonn\xE9" "es (-3,1) dans le rep\xE8re Vovi\r\n"
        "c cercle de centre A passant par B\r\nDessin de c: rouge, hachures crois\xE9" "es\r\n"
        "s segment [AB]\r\nDessin de s: couleur RVB(100, 0, 0), tiret\xE9\r\n"
        "aff affichage du scalaire r (2 d\xE9" "cimales)\r\n";
    const vcl::ContexteMemoire image(200, 150);
    const auto cycle = [&] {
        const std::int16_t n = cree(hote.hwnd(), nullptr, texte, "Nom=Essai");
        if (n == 0) return false;
        repeint(n, image.dc());
        redessine(n);
        repeint(n, image.dc());
        detruit(n);
        return true;
    };
    const tests::BilanCycles bilan = tests::bilanCycles(cycle, 100);
    ASSERT_EQ(bilan.echec, -1);
    EXPECT_EQ(bilan.apres, bilan.avant) << "the objects a figure's paints kept go with the figure";
}

}  // namespace
