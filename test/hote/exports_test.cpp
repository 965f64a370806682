// The export tables of the built libraries, read from the files of both
// builds: every name the module-definition file declares is exported under
// exactly that name (no @N decoration), and every declared name is one of the
// names the libraries are meant to offer hosts and each other.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test/support/HoteDll.h"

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

std::vector<char> litFichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Names of the export directory of a PE file (32- or 64-bit), read as data.
bool nomsExportes(const std::vector<char>& image, std::set<std::string>& noms, std::string& erreur) {
    auto lit = [&](std::size_t pos, auto& valeur) {
        if (pos + sizeof(valeur) > image.size()) return false;
        std::memcpy(&valeur, image.data() + pos, sizeof(valeur));
        return true;
    };
    IMAGE_DOS_HEADER dos{};
    if (!lit(0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE) return erreur = "no DOS header", false;
    const std::size_t pe = static_cast<std::size_t>(dos.e_lfanew);
    DWORD signature = 0;
    IMAGE_FILE_HEADER entete{};
    if (!lit(pe, signature) || signature != IMAGE_NT_SIGNATURE || !lit(pe + 4, entete)) return erreur = "no PE header", false;
    const std::size_t optionnel = pe + 4 + sizeof(IMAGE_FILE_HEADER);
    WORD magique = 0;
    lit(optionnel, magique);
    IMAGE_DATA_DIRECTORY repertoire{};
    if (magique == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
        IMAGE_OPTIONAL_HEADER32 o{};
        if (!lit(optionnel, o)) return erreur = "short header", false;
        repertoire = o.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    } else {
        IMAGE_OPTIONAL_HEADER64 o{};
        if (!lit(optionnel, o)) return erreur = "short header", false;
        repertoire = o.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    }
    const std::size_t sections = optionnel + entete.SizeOfOptionalHeader;
    auto versFichier = [&](DWORD rva) -> std::size_t {
        for (WORD i = 0; i < entete.NumberOfSections; ++i) {
            IMAGE_SECTION_HEADER s{};
            lit(sections + i * sizeof(s), s);
            if (rva >= s.VirtualAddress && rva < s.VirtualAddress + std::max(s.Misc.VirtualSize, s.SizeOfRawData))
                return rva - s.VirtualAddress + s.PointerToRawData;
        }
        return image.size();
    };
    if (repertoire.VirtualAddress == 0) return erreur = "no export directory", false;
    IMAGE_EXPORT_DIRECTORY exports{};
    if (!lit(versFichier(repertoire.VirtualAddress), exports)) return erreur = "bad export directory", false;
    const std::size_t tableNoms = versFichier(exports.AddressOfNames);
    for (DWORD i = 0; i < exports.NumberOfNames; ++i) {
        DWORD rva = 0;
        if (!lit(tableNoms + 4 * i, rva)) return erreur = "bad name table", false;
        const std::size_t pos = versFichier(rva);
        if (pos >= image.size()) return erreur = "bad name", false;
        const char* debut = image.data() + pos;
        noms.insert(std::string(debut, strnlen(debut, image.size() - pos)));
    }
    return true;
}

std::set<std::string> nomsDeclares(const std::string& cheminDef) {
    std::ifstream f(cheminDef);
    std::set<std::string> noms;
    std::string ligne;
    bool dansExports = false;
    while (std::getline(f, ligne)) {
        std::istringstream mots(ligne);
        std::string mot;
        if (!(mots >> mot) || mot[0] == ';') continue;
        if (mot == "EXPORTS") {
            dansExports = true;
            continue;
        }
        if (dansExports) noms.insert(mot);
    }
    return noms;
}

void verifieBibliotheque(const std::string& cheminDll, const std::string& cheminDef) {
    SCOPED_TRACE(cheminDll);
    const std::set<std::string> declares = nomsDeclares(tests::cheminWindows(cheminDef));
    ASSERT_FALSE(declares.empty()) << "no export declared in " << cheminDef;
    const std::vector<char> image = litFichier(cheminDll);
    ASSERT_FALSE(image.empty()) << "library not built";
    std::set<std::string> exportes;
    std::string erreur;
    ASSERT_TRUE(nomsExportes(image, exportes, erreur)) << erreur;
    EXPECT_EQ(exportes, declares);
    const std::set<std::string> connus(std::begin(exportsConnus), std::end(exportsConnus));
    for (const std::string& nom : declares) {
        EXPECT_EQ(nom.find('@'), std::string::npos) << nom;
        EXPECT_TRUE(connus.count(nom)) << "unexpected export name " << nom;
    }
}

TEST(Exports, Flatfig64) {
    verifieBibliotheque(tests::dossierProgramme() + "flatfig.dll", FIGURES_DEF_FLATFIG);
}

TEST(Exports, Flatfig32) {
    verifieBibliotheque(tests::cheminWindows(FIGURES_BIN32) + "\\flatfig.dll", FIGURES_DEF_FLATFIG);
}

}  // namespace
