// Every export of flatfig.dll called by a host that unmasks floating-point
// exceptions, as some development tools' runtimes do: ordinary and degenerate
// input, loading and unloading included. Nothing traps or crashes, and after
// each call the host's x87 control word, x87 flags and MXCSR are as it set
// them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <windows.h>

#include "flatfig/language/FxNumero.h"
#include "flatfig/model/BaseType.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

#if defined(__i386__) || defined(__x86_64__)

// Invalid, division by zero and overflow unmasked on both units, inexact
// masked and its flag raised (a raised flag of an unmasked x87 exception
// would trap at the host's next instruction).
constexpr std::uint16_t controleHote = 0x0272;
constexpr std::uint16_t drapeauxHote = 0x0020;
constexpr std::uint32_t mxcsrHote = 0x1920;

struct EtatFlottant {
    std::uint16_t controle = 0;
    std::uint16_t drapeaux = 0;  // x87 status word bits 0..5
    std::uint32_t mxcsr = 0;
    bool operator==(const EtatFlottant&) const = default;
};

EtatFlottant litEtat() {
    EtatFlottant e;
    std::uint16_t etat = 0;
    std::uint32_t mxcsr = 0;
    __asm__ __volatile__("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2" : "=m"(e.controle), "=m"(etat), "=m"(mxcsr));
    e.drapeaux = etat & 0x3F;
    e.mxcsr = mxcsr;
    return e;
}

void fixeEtat(const EtatFlottant& e) {
    struct {
        std::uint8_t octets[28];
    } env;
    __asm__ __volatile__("fnstenv %0" : "=m"(env));
    std::uint16_t etat;
    std::memcpy(&etat, env.octets + 4, 2);
    etat = static_cast<std::uint16_t>((etat & ~0x00FF) | e.drapeaux);
    std::memcpy(env.octets, &e.controle, 2);
    std::memcpy(env.octets + 4, &etat, 2);
    std::uint32_t mxcsr = e.mxcsr;
    __asm__ __volatile__("fldenv %0\n\tldmxcsr %1" : : "m"(env), "m"(mxcsr));
}

const EtatFlottant etatHote{controleHote, drapeauxHote, mxcsrHote};

using FnTable = flatfig::TtableDesVariablesPartagees*(FX_REGISTRE*)();
using FnSetVersion = void(FX_REGISTRE*)(std::int32_t);
using FnGetVersion = std::int32_t(FX_REGISTRE*)();
using FnSansArgument = void(FX_REGISTRE*)();
using FnPhrase = void(FX_REGISTRE*)(std::uint16_t, flatfig::Chaine255*);
using FnLangue = void(FX_REGISTRE*)(flatfig::TcodeLangue);
using FnChangeLangue = void(FX_STDCALL*)(const char*);
using FnAide = std::intptr_t(FX_REGISTRE*)(HWND, std::uint16_t, std::uint16_t);
using FnLitFichier = int(__stdcall*)(const char*, char*);
using FnNomFichier = int(__stdcall*)(const char*, const char*, char*);
using FnInstalleTexte = bool(FX_REGISTRE*)(const flatfig::Chaine255*);
using FnInstalleTexteEspace = void(FX_REGISTRE*)(const char*);

// One call and what the host found after it.
struct Releve {
    std::string appel;
    EtatFlottant etat;
    std::intptr_t reponse;
};

class ExportsSousExceptionsDemasquees : public ::testing::Test {
protected:
    void SetUp() override {
        char dossier[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, dossier);
        fichier_ = std::string(dossier) + "flatfig_garde_test.txt";
        if (std::FILE* f = std::fopen(fichier_.c_str(), "wb")) {
            std::fputs(contenu_, f);
            std::fclose(f);
        }
        origine_ = litEtat();
    }
    void TearDown() override {
        fixeEtat(origine_);
        std::remove(fichier_.c_str());
    }

    // Runs a call in the host's state and records the state it left.
    template <typename F>
    void appelle(const char* appel, F&& f) {
        fixeEtat(etatHote);
        std::intptr_t reponse = 0;
        if constexpr (std::is_void_v<std::invoke_result_t<F>>)
            f();
        else
            reponse = f();
        releves_.push_back({appel, litEtat(), reponse});
    }
    // An export of the library, noted as called by this test.
    template <typename F>
    F exportation(const tests::BibliothequeChargee& bibliotheque, const char* nom) {
        exportsAppeles_.insert(nom);
        return bibliotheque.fonction<F>(nom);
    }
    std::intptr_t reponse(const std::string& appel) const {
        for (const Releve& r : releves_)
            if (r.appel == appel) return r.reponse;
        ADD_FAILURE() << "no call " << appel;
        return -12345;
    }

    static constexpr const char* contenu_ = "Figure\r\n";
    std::string fichier_;
    EtatFlottant origine_;
    std::vector<Releve> releves_;
    std::set<std::string> exportsAppeles_;
};

TEST_F(ExportsSousExceptionsDemasquees, NiPiegeNiEtatChange) {
    const std::string longTexte(1 << 20, 'E');
    const std::string longDossier(MAX_PATH + 40, 'd');  // longer than any folder name
    const std::string filtreAbsurde = "|||" + std::string(5000, '*') + "|";
    flatfig::Chaine255 phrase;
    std::vector<char> tampon(65535, '#');
    std::vector<char> nom(MAX_PATH, '#');
    std::int32_t versionLue = 0, versionExtreme = 0;
    bool tableObtenue = false;
    std::string phraseLue;
    {
        std::optional<tests::BibliothequeChargee> flatfig;
        appelle("LoadLibrary", [&] { return static_cast<std::intptr_t>(flatfig.emplace("flatfig.dll").chargee()); });
        fixeEtat(origine_);
        ASSERT_TRUE(flatfig->chargee());
        auto table = exportation<FnTable>(*flatfig, "FXTableDesVariablesPartagees");
        auto setVersion = exportation<FnSetVersion>(*flatfig, "setVersionComprise");
        auto getVersion = exportation<FnGetVersion>(*flatfig, "getVersionComprise");
        auto versionDefaut = exportation<FnSansArgument>(*flatfig, "setVersionCompriseFX0VX0Defaut");
        auto sansEt = exportation<FnPhrase>(*flatfig, "FXphraseSansEtCommercial");
        auto provisoire = exportation<FnLangue>(*flatfig, "installeLangueProvisoire");
        auto retour = exportation<FnSansArgument>(*flatfig, "desinstalleLangueProvisoire");
        auto applique = exportation<FnLangue>(*flatfig, "FXappliqueLangue");
        auto change = exportation<FnChangeLangue>(*flatfig, "FXVXChangeLangue");
        auto aide = exportation<FnAide>(*flatfig, "AppelAideFX32");
        auto litFichier = exportation<FnLitFichier>(*flatfig, "LitFichierEtRenvoieTexte");
        auto nomFichier = exportation<FnNomFichier>(*flatfig, "RenvoieNomFichier");
        auto installeTexte = exportation<FnInstalleTexte>(*flatfig, "FXInstalleTexteFigureNouvelle");
        auto installeEspace = exportation<FnInstalleTexteEspace>(*flatfig, "FXInstalleTexteFigureNouvelleEspace");
        ASSERT_TRUE(table && setVersion && getVersion && versionDefaut && sansEt && provisoire && retour &&
                    applique && change && aide && litFichier && nomFichier && installeTexte && installeEspace);

        // The first export runs the deferred start-up (template cache and
        // self-check) under the host's state too.
        appelle("phrase 1", [&] {
            sansEt(1, &phrase);
            phraseLue = phrase.texte();
        });
        appelle("phrase 65535", [&] { sansEt(65535, &phrase); });
        appelle("phrase null", [&] { sansEt(0, nullptr); });
        appelle("table", [&] { tableObtenue = table() != nullptr; });
        appelle("version max", [&] {
            setVersion(std::numeric_limits<std::int32_t>::max());
            versionExtreme = getVersion();
        });
        appelle("version min", [&] { setVersion(std::numeric_limits<std::int32_t>::min()); });
        appelle("version defaut", [&] {
            versionDefaut();
            versionLue = getVersion();
        });
        for (flatfig::TcodeLangue langue : {0, 3, 6, 65535}) {
            appelle("provisoire", [&] { provisoire(langue); });
            appelle("retour", [&] { retour(); });
        }
        appelle("retour sans provisoire", [&] { retour(); });
        for (flatfig::TcodeLangue langue : {0, 4, 65535, 1})
            appelle("applique", [&] { applique(langue); });
        for (const char* code : {static_cast<const char*>(nullptr), "", "Z", "\xFF\xFE", "FRA", longTexte.c_str()})
            appelle("change absurde", [&] { change(code); });
        appelle("change en", [&] { change("en"); });
        // English help goes to WinHelp: closing a help that is not open
        // answers without starting a viewer.
        appelle("aide", [&] { return aide(nullptr, HELP_QUIT, 0); });
        appelle("aide donnee", [&] { return aide(nullptr, HELP_QUIT, 65535); });
        appelle("change fr", [&] { change("FR"); });

        appelle("lit null", [&] { return litFichier(nullptr, nullptr); });
        appelle("lit annule", [&] {
            tests::RepondeurBoites r(IDCANCEL);
            return litFichier(filtreAbsurde.c_str(), tampon.data());
        });
        appelle("lit", [&] {
            tests::RepondeurBoites r(IDOK, fichier_);
            return litFichier("Textes|*.txt|Tous|*.*", tampon.data());
        });
        appelle("nom null", [&] { return nomFichier(nullptr, nullptr, nullptr); });
        appelle("nom annule", [&] {
            tests::RepondeurBoites r(IDCANCEL);
            return nomFichier(longDossier.c_str(), "", nom.data());
        });
        appelle("nom", [&] {
            tests::RepondeurBoites r(IDOK, fichier_);
            return nomFichier("", "Textes|*.txt", nom.data());
        });

        // A text is tried in a scratch figure, its formulas evaluated there.
        const std::string valide = fichier_ + ".k2f";
        if (std::FILE* f = std::fopen(valide.c_str(), "wb")) {
            std::fputs("Figure Flatfig\r\nk = sqrt(2)/3", f);
            std::fclose(f);
        }
        const flatfig::Chaine255 fichierValide(valide), fichierInvalide(fichier_), absent(longDossier);
        appelle("modele", [&] { return installeTexte(&fichierValide); });
        std::remove(valide.c_str());
        appelle("modele invalide", [&] { return installeTexte(&fichierInvalide); });
        appelle("modele absent", [&] { return installeTexte(&absent); });
        appelle("modele null", [&] { return installeTexte(nullptr); });
        appelle("modele espace", [&] { installeEspace("Figure\r\n"); });
        appelle("modele espace null", [&] { installeEspace(nullptr); });

        appelle("FreeLibrary", [&] { flatfig.reset(); });
    }
    fixeEtat(origine_);

    EXPECT_EQ(exportsAppeles_, tests::nomsDeclares(tests::cheminWindows(FIGURES_DEF_FLATFIG)))
        << "every export of the library is called here";
    for (const Releve& r : releves_) EXPECT_EQ(r.etat, etatHote) << "after " << r.appel;
    // The calls did their work.
    EXPECT_EQ(reponse("LoadLibrary"), 1);
    EXPECT_EQ(phraseLue, "A abscisse enti\xE8re");
    EXPECT_TRUE(tableObtenue);
    EXPECT_EQ(versionExtreme, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(versionLue, 2);
    EXPECT_NE(reponse("aide"), 0);
    EXPECT_EQ(reponse("lit null"), 0);
    EXPECT_EQ(reponse("lit annule"), 0);
    EXPECT_EQ(reponse("lit"), static_cast<std::intptr_t>(std::strlen(contenu_)));
    EXPECT_STREQ(tampon.data(), contenu_);
    EXPECT_EQ(reponse("nom null"), 0);
    EXPECT_EQ(reponse("nom annule"), 0);
    EXPECT_EQ(reponse("nom"), static_cast<std::intptr_t>(fichier_.size()));
    EXPECT_EQ(reponse("modele") & 0xFF, 1);
    EXPECT_EQ(reponse("modele invalide") & 0xFF, 0);
    EXPECT_EQ(reponse("modele absent") & 0xFF, 0);
    EXPECT_EQ(reponse("modele null") & 0xFF, 0);
}

#endif

}  // namespace
