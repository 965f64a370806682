// The export tables of the built libraries, read from the files of both
// builds: every name the module-definition file declares is exported under
// exactly that name (no @N decoration), and every declared name is one of the
// names the libraries are meant to offer hosts and each other. The import
// table shows the runtime is linked in, not needed beside the library.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "test/support/CheminsEssai.h"
#include "test/support/HoteDll.h"
#include "test/support/ImagePE.h"

namespace {

// Every export name of flatfig that hosts and volfig may call.
constexpr const char* exportsConnus[] = {
    "FXCreeFigEtRenvoieNumero", "FXCreeFig", "creeFigureFXPourFenetreExterne", "FXDetruitFigure",
    "FXdetruitFigureMeme", "FXSize", "FXChangeCouleurFondFigure", "FXmetAjourFenetre", "FXRepeintFigure",
    "repeintFigureFXparNumero", "FXRedessineBrutal", "FXMouseDown", "traiteMessageFXParNumero",
    "FXimporteMouvement", "FXExecuteCommande", "FXValeurScalaireDouble", "FXAffecteScalaire", "FXNomLibreActif",
    "FXDernierLibreBouge", "FXObjetValide", "FXTexteFigure", "FXfournitTexte", "FXHandleSurligneCreation",
    "FXDessineFigureEnTexte", "CurseurFX", "FXNumeroVersion", "FX32NumeroVersion", "FXExecuterTexte",
    "FXExecuteLigneFig", "FXExecuteLigneFigEtRedessine", "FXInstalleTexteFigureNouvelle",
    "FXInstalleTexteFigureNouvelleEspace", "FXsauveFigure", "FXsauveFigureSous", "FXfigureModifiee",
    "FXTestParTexte", "FXAfficheEditeurFigure", "FXAfficheRappels", "FXAfficheCommentaire",
    "DemandeFermetureFenetreDuTableauDeValeurs", "AfficheEditeurExpression", "TermineEditeurExpression",
    "AfficheEditeurTexteMathematique", "TermineEditeurTexteMathematique", "Alerte", "FXAfficheMenu",
    "FXMenuDeLaFigure", "FXmiseAjourMenus", "FXmiseAjourBoutons", "FXphraseDeNumero", "FXphraseDeNumeroEx",
    "FXHandleSurPhraseDeNumero", "FXphraseSansEtCommercial", "FXappliqueLangue", "FXVXChangeLangue",
    "installeLangueProvisoire", "desinstalleLangueProvisoire", "AppelAideFX32", "EcritExpr", "ParamEncombr",
    "HauteurExpression", "AudessusExpression", "AudessousExpression", "LargeurExpression", "PeindreFenNotaform",
    "PeindreFenNotaformDansWord", "Syntax", "ListeDesVariables", "testeEgaliteEnsembles", "copieDessinTexte",
    "larg", "haut", "CouleurTexte", "SetTexteCoul", "SetFontTaille", "SetFontTailleEtType", "EmessG",
    "EmessStylePave", "DessineRectangle", "DessineSegment", "EncombrementExpG", "EncombrementExp",
    "EncomBrementTexteG", "expformTexte", "expformTexteColExpColTxtTypExpTypTxtTaille",
    "ExpFormColExpColTxtTypExpTypTxtTaille", "VXexpformTailleTypCol", "setSaveDCautorise", "largeurCombo",
    "montreExpression", "fermeFenetreExpression", "expressionSecondaireActive", "afficheInfoObj", "fermeInfoObj",
    "FXalerte", "FXalerteEnCours", "FXCopierDessin", "FXCopierDessinAjuste", "FXenregistreImageFigure",
    "enregistreImageJpegFigureFlatvol", "copieBitmapFigureFlatvol", "copieAjusteeBitmapFigureFlatvol",
    "remplitBitmapImpressionCopie", "imprimeFigureFlatvol", "FXmetAjourPrinter", "impressionPossible",
    "FXconfigureImprimante", "FXEnregistreTexte", "FXEnregistreTexteSous", "EnregistreTexteSous",
    "EnregistreTexteEtRenvoieLongueur", "NomDuFichierAcharger", "LitFichierEtRenvoieTexte", "RenvoieNomFichier",
    "FXTableDesVariablesPartagees", "inscription", "desinscription", "setVersionComprise", "getVersionComprise",
    "setVersionCompriseFX0VX0Defaut",
};

// Names of the DLLs the image imports, lower-cased.
std::set<std::string> bibliothequesImportees(const tests::ImagePE& image) {
    std::set<std::string> noms;
    const DWORD rva = image.repertoire(IMAGE_DIRECTORY_ENTRY_IMPORT);
    if (rva == 0) return noms;
    const std::size_t debut = image.versFichier(rva);
    IMAGE_IMPORT_DESCRIPTOR d{};
    for (std::size_t i = 0; image.lit(debut + i * sizeof(d), d) && d.Name != 0; ++i) {
        std::string nom;
        if (!image.chaine(d.Name, nom)) break;
        for (char& c : nom) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        noms.insert(nom);
    }
    return noms;
}

void verifieBibliotheque(const std::string& cheminDll, const std::string& cheminDef) {
    SCOPED_TRACE(cheminDll);
    const std::set<std::string> declares = tests::nomsDeclares(tests::cheminWindows(cheminDef));
    ASSERT_FALSE(declares.empty()) << "no export declared in " << cheminDef;
    const tests::ImagePE image(tests::litFichier(cheminDll));
    ASSERT_TRUE(image.valide()) << "library not built";
    std::set<std::string> exportes;
    std::string erreur;
    ASSERT_TRUE(tests::nomsExportes(image, exportes, erreur)) << erreur;
    // The runtime is linked statically: no mingw DLL has to travel with it.
    for (const std::string& dll : bibliothequesImportees(image)) {
        EXPECT_EQ(dll.find("libstdc++"), std::string::npos) << dll;
        EXPECT_EQ(dll.find("libgcc"), std::string::npos) << dll;
        EXPECT_EQ(dll.find("libwinpthread"), std::string::npos) << dll;
    }
    EXPECT_TRUE(bibliothequesImportees(image).count("kernel32.dll"));
    EXPECT_EQ(exportes, declares);
    const std::set<std::string> connus(std::begin(exportsConnus), std::end(exportsConnus));
    for (const std::string& nom : declares) {
        EXPECT_EQ(nom.find('@'), std::string::npos) << nom;
        EXPECT_TRUE(connus.count(nom)) << "unexpected export name " << nom;
    }
}

TEST(Exports, Flatfig64) {
    verifieBibliotheque(tests::dossierProgramme() + "flatfig.dll", tests::definitionFlatfig());
}

TEST(Exports, Flatfig32) {
    verifieBibliotheque(tests::cheminWindows(tests::binaires32()) + "\\flatfig.dll", tests::definitionFlatfig());
}

// What a host author takes: the DLL, the import library and the header, which
// declares every export and nothing else.
TEST(Exports, DossierDuHote) {
    const std::string dossier = tests::dossierLivraison("flatfig");
    for (const char* fichier : {"flatfig.dll", "libflatfig.dll.a", "flatfig.h"})
        EXPECT_NE(GetFileAttributesA((dossier + fichier).c_str()), INVALID_FILE_ATTRIBUTES) << dossier << fichier;
    EXPECT_EQ(tests::nomsEntete(dossier + "flatfig.h"), tests::nomsDeclares(tests::cheminWindows(tests::definitionFlatfig())));
}

}  // namespace
