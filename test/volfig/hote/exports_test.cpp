// The export table of the space library, read from the DLL files of both
// builds: the 48 entries at ordinals 1..48 forward to the plane library's
// functions of the same names (FXMouseDown twice, ordinal 15 without a
// name), every own export stands at its fixed ordinal, and the directory
// holds exactly what the module-definition file declares. Then, loaded as a
// host loads it, a plane export reached through the space library is the
// plane library's function and answers as it does.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "test/support/CheminsEssai.h"
#include "test/support/HoteDll.h"
#include "test/support/ImagePE.h"

namespace {

// The plane exports handed on, by ordinal 1..48.
constexpr std::array<std::string_view, 48> exportsPlansRenvoyes = {
    "FXDetruitFigure", "FXSize", "FXCreeFig", "FXCreeFigEtRenvoieNumero", "FXMouseDown", "FXRepeintFigure",
    "DemandeFermetureFenetreDuTableauDeValeurs", "RenvoieNomFichier", "LitFichierEtRenvoieTexte",
    "ListeDesVariables", "CurseurFX", "FXDessineFigureEnTexte", "EnregistreTexteSous", "Syntax", "FXMouseDown",
    "Alerte", "FXNumeroVersion", "AudessousExpression", "LargeurExpression", "AudessusExpression",
    "HauteurExpression", "TermineEditeurTexteMathematique", "TermineEditeurExpression",
    "AfficheEditeurTexteMathematique", "AfficheEditeurExpression", "PeindreFenNotaformDansWord",
    "PeindreFenNotaform", "FXfournitTexte", "FXObjetValide", "FXDernierLibreBouge", "FXNomLibreActif",
    "FXTestParTexte", "FXAfficheRappels", "FXAfficheEditeurFigure", "FXAfficheCommentaire", "FXAffecteScalaire",
    "FXChangeCouleurFondFigure", "ParamEncombr", "EcritExpr", "FXTexteFigure", "FXCopierDessinAjuste",
    "FXCopierDessin", "FXValeurScalaireDouble", "FXRedessineBrutal", "FXExecuteCommande", "FXExecuterTexte",
    "FXExecuteLigneFigEtRedessine", "FXExecuteLigneFig",
};
// The second FXMouseDown: a name is exported once, so the public header
// gives hosts this ordinal to reach it by.
constexpr DWORD ordinalSansNom = VOLFIG_ORDINAL_FXMOUSEDOWN_BIS;
static_assert(exportsPlansRenvoyes[VOLFIG_ORDINAL_FXMOUSEDOWN - 1] == "FXMouseDown");
static_assert(exportsPlansRenvoyes[ordinalSansNom - 1] == "FXMouseDown");

// The space library's own exports and their fixed ordinals: each stands in
// both builds' tables at its ordinal, and nothing else does.
const std::map<std::string_view, DWORD> ordinauxPropres = {
    {"CurseurVX", 49}, {"VXNumeroVersion", 50}, {"VXObjetValide", 51}, {"VXmetAjourFenetre", 52},
    {"VXInstalleTexteFigureNouvelle", 53}, {"AppelAideVX32", 54}, {"VXappliqueLangue", 55},
    {"VXmiseAjourBoutons", 56}, {"VXmiseAjourMenus", 57}, {"VXPhraseDeNumero", 58}, {"VXAfficheMenu", 59},
    {"VXfigureModifiee", 60}, {"VXsauveFigureSous", 61}, {"VXsauveFigure", 62}, {"VXdetruitFigureMeme", 63},
    {"VXMenuDeLaFigure", 64}, {"VXimporteMouvement", 65}, {"traiteMessageVXParNumero", 66},
    {"repeintFigureVXparNumero", 67}, {"creeFigureVXPourFenetreExterne", 68}, {"VXenregistreImageFigure", 69},
    {"VXfournitTexte", 70}, {"VXDernierLibreBouge", 71}, {"VXNomLibreActif", 72}, {"VXTestParTexte", 73},
    {"VXAfficheRappels", 74}, {"VXAfficheEditeurFigure", 75}, {"VXAfficheCommentaire", 76},
    {"VXAffecteScalaire", 77}, {"VXChangeCouleurFondFigure", 78}, {"VXTexteFigure", 79},
    {"VXCopierDessinAjuste", 80}, {"VXCopierDessin", 81}, {"VXValeurScalaireDouble", 82},
    {"VXRedessineBrutal", 83}, {"VXExecuteCommande", 84}, {"VXExecuterTexte", 85},
    {"VXExecuteLigneFigEtRedessine", 86}, {"VXExecuteLigneFig", 87}, {"VXDetruitFigure", 88}, {"VXSize", 89},
    {"VXCreeFig", 90}, {"VXCreeFigEtRenvoieNumero", 91}, {"VXKeyDown", 92}, {"VXKeyPress", 93},
    {"VXMouseUp", 94}, {"VXMouseMove", 95}, {"VXMouseDown", 96}, {"VXRepeintFigure", 97},
};

void verifieTable(const std::string& cheminDll) {
    SCOPED_TRACE(cheminDll);
    const tests::ImagePE image(tests::litFichier(cheminDll));
    ASSERT_TRUE(image.valide()) << "library not built";
    std::map<DWORD, tests::EntreeExport> entrees;
    std::string erreur;
    ASSERT_TRUE(tests::entreesExportees(image, entrees, erreur)) << erreur;
    std::map<DWORD, tests::EntreeExport> declarees;
    for (const tests::EntreeExport& e : tests::entreesDeclarees(tests::cheminWindows(tests::definitionVolfig())))
        declarees[e.ordinal] = e;
    EXPECT_EQ(entrees, declarees);
    for (DWORD n = 1; n <= exportsPlansRenvoyes.size(); ++n) {
        SCOPED_TRACE(n);
        const tests::EntreeExport& e = entrees[n];
        const std::string_view nom = exportsPlansRenvoyes[n - 1];
        EXPECT_EQ(e.renvoi, "flatfig." + std::string(nom));
        EXPECT_EQ(e.nom, n == ordinalSansNom ? "" : nom);
    }
    for (const auto& [ordinal, e] : entrees) {
        if (ordinal <= exportsPlansRenvoyes.size()) continue;
        SCOPED_TRACE(e.nom);
        EXPECT_TRUE(e.renvoi.empty());
        const auto attendu = ordinauxPropres.find(e.nom);
        ASSERT_NE(attendu, ordinauxPropres.end()) << "unexpected export";
        EXPECT_EQ(ordinal, attendu->second);
    }
    for (const auto& [nom, ordinal] : ordinauxPropres) {
        SCOPED_TRACE(nom);
        const auto e = entrees.find(ordinal);
        ASSERT_NE(e, entrees.end()) << "missing export";
        EXPECT_EQ(e->second.nom, nom);
    }
    EXPECT_EQ(entrees.size(), exportsPlansRenvoyes.size() + ordinauxPropres.size());
}

TEST(ExportsVolfig, Table64) { verifieTable(tests::dossierProgramme() + "volfig.dll"); }

TEST(ExportsVolfig, Table32) { verifieTable(tests::cheminWindows(tests::binaires32()) + "\\volfig.dll"); }

// Every plane export reached through the space library, by name or by
// ordinal, is the plane library's own function.
TEST(ExportsVolfig, RenvoisVersLaBibliothequePlane) {
    tests::BibliothequeChargee volfig("volfig.dll");
    ASSERT_TRUE(volfig.chargee());
    const HMODULE plan = GetModuleHandleA("flatfig.dll");
    ASSERT_NE(plan, nullptr);
    for (DWORD n = 1; n <= exportsPlansRenvoyes.size(); ++n) {
        const std::string nom(exportsPlansRenvoyes[n - 1]);
        SCOPED_TRACE(nom);
        const FARPROC plane = GetProcAddress(plan, nom.c_str());
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(GetProcAddress(volfig.module(), MAKEINTRESOURCEA(n)), plane);
        if (n != ordinalSansNom) {
            EXPECT_EQ(GetProcAddress(volfig.module(), nom.c_str()), plane);
        }
    }
}

// The same calls through both libraries answer alike, a plane figure
// created through the space library included.
TEST(ExportsVolfig, AppelsParLesDeuxBibliotheques) {
    tests::BibliothequeChargee volfig("volfig.dll");
    tests::BibliothequeChargee flatfig("flatfig.dll");
    ASSERT_TRUE(volfig.chargee());
    ASSERT_TRUE(flatfig.chargee());
    tests::FenetreHote hote;
    for (const tests::BibliothequeChargee* b : {&volfig, &flatfig}) {
        char tampon[80] = {};
        EXPECT_EQ(EXPORT_DE(*b, FXNumeroVersion)(tampon), 7);
        EXPECT_STREQ(tampon, "1.6.0.0");
        EXPECT_EQ(EXPORT_DE(*b, Syntax)("\\x^2\\"), EXPORT_DE(flatfig, Syntax)("\\x^2\\"));
        EXPECT_EQ(EXPORT_DE(*b, LargeurExpression)("\\x^2\\", 0), EXPORT_DE(flatfig, LargeurExpression)("\\x^2\\", 0));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(EXPORT_DE(*b, FXValeurScalaireDouble)(0, "k")),
                  0x400372242D213AA1u);
    }
    // Created through one library, read and changed through the other.
    const std::int16_t n =
        EXPORT_DE(volfig, FXCreeFigEtRenvoieNumero)(hote.hwnd(), nullptr, "Figure Flatfig\r\nk = 2\r\n", "");
    ASSERT_NE(n, 0);
    EXPECT_EQ(EXPORT_DE(flatfig, FXValeurScalaireDouble)(n, "k"), 2.0);
    EXPECT_EQ(EXPORT_DE(volfig, FXValeurScalaireDouble)(n, "k"), 2.0);
    EXPECT_EQ(EXPORT_DE(volfig, FXObjetValide)(n, "k"), 1);
    char texteVolfig[70000], texteFlatfig[70000];
    EXPECT_EQ(EXPORT_DE(volfig, FXTexteFigure)(n, texteVolfig), EXPORT_DE(flatfig, FXTexteFigure)(n, texteFlatfig));
    EXPECT_STREQ(texteVolfig, texteFlatfig);
    EXPORT_DE(volfig, FXDetruitFigure)(n);
    EXPECT_EQ(EXPORT_DE(flatfig, FXObjetValide)(n, "k"), 0);
}

}  // namespace
