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

#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "vcl/Gdi.h"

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
using FnInscription = void(FX_REGISTRE*)(flatfig::TlisteVariablesPartagees*);
using FnDesinscription = void(FX_REGISTRE*)(std::int32_t);
using FnPhrase = void(FX_REGISTRE*)(std::uint16_t, flatfig::Chaine255*);
using FnLangue = void(FX_REGISTRE*)(flatfig::TcodeLangue);
using FnChangeLangue = void(FX_STDCALL*)(const char*);
using FnAide = std::intptr_t(FX_REGISTRE*)(HWND, std::uint16_t, std::uint16_t);
using FnLitFichier = int(__stdcall*)(const char*, char*);
using FnNomFichier = int(__stdcall*)(const char*, const char*, char*);
using FnEnregistreTexte = std::uint8_t(FX_REGISTRE*)(const char*, const flatfig::Chaine255*);
using FnEnregistreTexteSous = void(FX_REGISTRE*)(const char*, const flatfig::Chaine255*, const flatfig::Chaine255*,
                                                 FX_PILE(flatfig::Chaine255*));
using FnEnregistreHote = int(__stdcall*)(const char*, const char*, char*);
using FnACharger = void(FX_REGISTRE*)(const flatfig::Chaine255*, const flatfig::Chaine255*, flatfig::Chaine255*);
using FnCopieTexte = std::uint8_t(FX_REGISTRE*)(const char*);
using FnInstalleTexte = bool(FX_REGISTRE*)(const flatfig::Chaine255*);
using FnInstalleTexteEspace = void(FX_REGISTRE*)(const char*);
using FnSyntax = std::int32_t(__stdcall*)(const char*);
using FnListe = char*(__stdcall*)(const char*);
using FnCellule = std::uint8_t(FX_REGISTRE*)();
using FnCouleur = COLORREF(FX_REGISTRE*)();
using FnTaille = void(FX_REGISTRE*)(std::uint8_t);
using FnTailleEtType = void(FX_REGISTRE*)(std::uint8_t, std::uint8_t);
using FnTexteCoul = void(FX_REGISTRE*)(HDC, COLORREF);
using FnEmessG = void(FX_REGISTRE*)(HDC, const flatfig::Chaine255*, FX_PILE(double, double));
using FnTrait = void(FX_REGISTRE*)(HDC, std::uint8_t, COLORREF, FX_PILE(double, double, double, double));
using FnPave = void(FX_REGISTRE*)(HDC, const flatfig::Chaine255*, COLORREF,
                                  FX_PILE(double, double, double, double, COLORREF, std::uint8_t));
using FnEncombrementG = void(FX_REGISTRE*)(const flatfig::Chaine255*, std::int32_t*, std::int32_t*,
                                           FX_PILE(std::int32_t*, std::uint8_t*));
using FnEncombrement = void(FX_REGISTRE*)(const flatfig::Chaine255*, double*, double*, FX_PILE(double*, std::uint8_t*));
using FnEncombrementZ = void(FX_REGISTRE*)(const char*, std::int32_t*, std::int32_t*, FX_PILE(std::int32_t*));
using FnExpForm = void(FX_REGISTRE*)(HDC, const flatfig::Chaine255*, COLORREF*,
                                     FX_PILE(double, double, COLORREF*, std::uint8_t*, std::uint8_t*, std::uint8_t));
using FnExpFormZ = void(FX_REGISTRE*)(HDC, const char*, COLORREF,
                                      FX_PILE(double, double, COLORREF, std::uint8_t, std::uint8_t, std::uint8_t));
using FnExpformTexte = void(FX_REGISTRE*)(HDC, const char*, FX_PILE(double, double));
using FnVXexpform = void(FX_REGISTRE*)(HDC, const flatfig::Chaine255*, std::uint8_t,
                                       FX_PILE(double, double, std::uint8_t, COLORREF));
using FnSaveDC = void(FX_REGISTRE*)(std::uint8_t);
using FnTraiteMessage = std::uint8_t(FX_REGISTRE*)(std::int16_t, flatfig::TMessageFigure*);
using FnLargeurCombo = std::int32_t(FX_REGISTRE*)(const flatfig::Chaine255*);
using FnConfigureImprimante = void(FX_STDCALL*)();
using FnEgaliteEnsembles = std::uint8_t(FX_REGISTRE*)(const flatfig::Chaine255*, const flatfig::Chaine255*, std::uint8_t);
using FnSauve = std::uint8_t(FX_REGISTRE*)(std::int16_t, const char*);
using FnSauveSous = const char*(FX_REGISTRE*)(std::int16_t, const flatfig::Chaine255*);
using FnModifiee = bool(FX_REGISTRE*)(std::int16_t);
using FnCreeFigure = std::int16_t(FX_STDCALL*)(HWND, const char*, const char*, const char*);
using FnRefaitFigure = void(FX_STDCALL*)(std::int16_t, const char*, const char*, const char*);
using FnNumero = void(FX_STDCALL*)(std::int16_t);
using FnNumeroEntier = void(FX_STDCALL*)(std::int16_t, std::int32_t);
using FnNumeroDc = void(FX_STDCALL*)(std::int16_t, HDC);
using FnNumeroTexte = void(FX_STDCALL*)(std::int16_t, const char*);
using FnSouris = void(FX_STDCALL*)(std::int16_t, std::int16_t, std::int16_t, float, float);
using FnValeurNom = double(FX_STDCALL*)(std::int16_t, const char*);
using FnAffecteNom = std::int16_t(FX_STDCALL*)(std::int16_t, const char*, double);
using FnTamponFigure = std::int32_t(FX_STDCALL*)(std::int16_t, char*);
using FnValideNom = std::uint8_t(FX_STDCALL*)(std::int16_t, const char*);
using FnFournit = std::int32_t(FX_STDCALL*)(std::int16_t, const char*, char*);
using FnBlocNom = HGLOBAL(FX_STDCALL*)(std::int16_t, const char*);
using FnNumeroCourt = void(FX_STDCALL*)(std::int16_t, std::int16_t);
using FnDessineTexte = void(FX_STDCALL*)(HDC, std::int16_t, std::int16_t, const char*);
using FnEcritExpr = void(FX_STDCALL*)(HDC, const char*, std::uint16_t, std::uint16_t);
using FnBlocTexte = HGLOBAL(FX_STDCALL*)(const char*);
using FnTexteSeul = void(FX_STDCALL*)(const char*);
using FnBlocPhrase = HGLOBAL(FX_STDCALL*)(std::int16_t);
using FnEnregistre = std::int32_t(FX_STDCALL*)(HGLOBAL, const char*);
using FnVersionTampon = std::int32_t(FX_STDCALL*)(char*);
using FnCreeExterne = std::int32_t(FX_REGISTRE*)(HWND, const char*, COLORREF);
using FnDetruitMeme = void(FX_REGISTRE*)(std::int32_t);
using FnNumeroDcRegistre = void(FX_REGISTRE*)(std::int32_t, HDC);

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
        auto syntax = exportation<FnSyntax>(*flatfig, "Syntax");
        auto liste = exportation<FnListe>(*flatfig, "ListeDesVariables");
        auto egalite = exportation<FnEgaliteEnsembles>(*flatfig, "testeEgaliteEnsembles");
        ASSERT_TRUE(table && setVersion && getVersion && versionDefaut && sansEt && provisoire && retour &&
                    applique && change && aide && litFichier && nomFichier && installeTexte && installeEspace &&
                    syntax && liste && egalite);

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
        // Shared variables registered as the space engine registers them:
        // lists absent, empty, with a count past their capacity, with values
        // that are not numbers; slots out of range and empty.
        auto inscription = exportation<FnInscription>(*flatfig, "inscription");
        auto desinscription = exportation<FnDesinscription>(*flatfig, "desinscription");
        ASSERT_TRUE(inscription && desinscription);
        flatfig::TlisteVariablesPartagees vide{}, debordante{}, nonNombres{};
        debordante.nombreListe = 255;
        nonNombres.nombreListe = 2;
        nonNombres.nomsListe[1] = "k";
        nonNombres.nomsListe[2] = "k";
        nonNombres.valeursListe[1] = std::numeric_limits<double>::quiet_NaN();
        nonNombres.valeursListe[2] = std::numeric_limits<double>::infinity();
        appelle("inscription null", [&] { inscription(nullptr); });
        appelle("inscription vide", [&] { inscription(&vide); });
        appelle("inscription debordante", [&] { inscription(&debordante); });
        appelle("inscription non nombres", [&] { inscription(&nonNombres); });
        for (std::int32_t emplacement : {0, -1, 101, std::numeric_limits<std::int32_t>::min(), 3, 2, 1})
            appelle("desinscription", [&] { desinscription(emplacement); });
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

        // Text files and the formula picture: null arguments, names past what a
        // short string or a folder holds, dialogs cancelled, a text too tall.
        auto enregistre = exportation<FnEnregistreTexte>(*flatfig, "FXEnregistreTexte");
        auto enregistreSous = exportation<FnEnregistreTexteSous>(*flatfig, "FXEnregistreTexteSous");
        auto enregistreHote = exportation<FnEnregistreHote>(*flatfig, "EnregistreTexteSous");
        auto aCharger = exportation<FnACharger>(*flatfig, "NomDuFichierAcharger");
        auto copieTexte = exportation<FnCopieTexte>(*flatfig, "copieDessinTexte");
        ASSERT_TRUE(enregistre && enregistreSous && enregistreHote && aCharger && copieTexte);
        const flatfig::Chaine255 nomEcrit(fichier_ + ".ecrit"), nomTropLong(fichier_ + "\\" + longDossier),
            filtreLong(filtreAbsurde), titre("Ouvrir");
        flatfig::Chaine255 choisi;
        std::vector<char> nomHote(257, '#');
        const std::string pageNomLong = std::string(300, 'n') + "<HTML>page";
        std::string tropHaut;
        for (int i = 0; i < 200; ++i) tropHaut += "ligne\r\n";
        appelle("enregistre null", [&] { return enregistre(nullptr, nullptr); });
        appelle("enregistre nom long", [&] { return enregistre(contenu_, &nomTropLong); });
        appelle("texte enregistre", [&] { return enregistre(contenu_, &nomEcrit); });
        std::remove(std::string(nomEcrit.vue()).c_str());
        appelle("enregistre sous null", [&] { enregistreSous(nullptr, nullptr, nullptr, FX_PILE(nullptr)); });
        appelle("enregistre sous annule", [&] {
            tests::RepondeurBoites r(IDCANCEL);
            enregistreSous(longTexte.c_str(), &nomTropLong, &filtreLong, FX_PILE(&choisi));
            return static_cast<std::intptr_t>(choisi.size());
        });
        appelle("enregistre hote null", [&] { return enregistreHote(nullptr, nullptr, nullptr); });
        appelle("enregistre hote nom long", [&] {
            tests::RepondeurBoites r(IDCANCEL);
            return enregistreHote(pageNomLong.c_str(), "htm", nomHote.data());
        });
        appelle("enregistre hote annule", [&] {
            tests::RepondeurBoites r(IDCANCEL);
            return enregistreHote(longTexte.c_str(), longDossier.c_str(), nomHote.data());
        });
        appelle("a charger null", [&] { aCharger(nullptr, nullptr, nullptr); });
        appelle("a charger annule", [&] {
            tests::RepondeurBoites r(IDCANCEL);
            choisi = "x";
            aCharger(&filtreLong, &titre, &choisi);
            return static_cast<std::intptr_t>(choisi.size());
        });
        appelle("copie null", [&] { return copieTexte(nullptr); });
        appelle("copie vide", [&] { return copieTexte(""); });
        appelle("copie texte", [&] { return copieTexte("\\x^2+1\\"); });
        appelle("copie trop haute", [&] {
            tests::RepondeurBoites r(IDOK);
            return copieTexte(tropHaut.c_str());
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
        appelle("syntax", [&] { return syntax("\\x^2+1\\"); });
        appelle("syntax null", [&] { return syntax(nullptr); });
        appelle("syntax long", [&] { return syntax(longTexte.c_str()); });
        appelle("liste", [&] {
            char* bloc = liste("a+b");
            const bool bonne = bloc != nullptr && std::strcmp(bloc, "b;a;") == 0;
            GlobalFree(bloc);
            return static_cast<std::intptr_t>(bonne);
        });
        appelle("liste null", [&] {
            char* bloc = liste(nullptr);
            GlobalFree(bloc);
            return static_cast<std::intptr_t>(bloc != nullptr);
        });
        // Bounds whose evaluation divides by zero, overflows or leaves its domain.
        flatfig::Chaine255 ensembleA, ensembleB;
        ensembleA = "[0,10^20*10^20]";
        ensembleB = "{1/0}";
        appelle("ensembles fautifs", [&] { return egalite(&ensembleA, &ensembleB, 0); });
        ensembleA = "[sqrt(2),2^100]";
        ensembleB = "[ln(exp(1))+0.5,2^100]";
        appelle("ensembles", [&] { return egalite(&ensembleA, &ensembleB, 0); });
        appelle("ensembles null", [&] { return egalite(nullptr, nullptr, 0); });

        // The math writing: measures and drawing of formulas that divide by
        // zero, overflow and nest, into a memory context.
        auto larg = exportation<FnCellule>(*flatfig, "larg");
        auto haut = exportation<FnCellule>(*flatfig, "haut");
        auto couleurTexte = exportation<FnCouleur>(*flatfig, "CouleurTexte");
        auto taille = exportation<FnTaille>(*flatfig, "SetFontTaille");
        auto tailleEtType = exportation<FnTailleEtType>(*flatfig, "SetFontTailleEtType");
        auto texteCoul = exportation<FnTexteCoul>(*flatfig, "SetTexteCoul");
        auto emessG = exportation<FnEmessG>(*flatfig, "EmessG");
        auto rectangle = exportation<FnTrait>(*flatfig, "DessineRectangle");
        auto segment = exportation<FnTrait>(*flatfig, "DessineSegment");
        auto pave = exportation<FnPave>(*flatfig, "EmessStylePave");
        auto encombrementG = exportation<FnEncombrementG>(*flatfig, "EncombrementExpG");
        auto encombrement = exportation<FnEncombrement>(*flatfig, "EncombrementExp");
        auto encombrementZ = exportation<FnEncombrementZ>(*flatfig, "EncomBrementTexteG");
        auto expForm = exportation<FnExpForm>(*flatfig, "ExpFormColExpColTxtTypExpTypTxtTaille");
        auto expFormZ = exportation<FnExpFormZ>(*flatfig, "expformTexteColExpColTxtTypExpTypTxtTaille");
        auto expformTexte = exportation<FnExpformTexte>(*flatfig, "expformTexte");
        auto vxExpform = exportation<FnVXexpform>(*flatfig, "VXexpformTailleTypCol");
        auto saveDC = exportation<FnSaveDC>(*flatfig, "setSaveDCautorise");
        ASSERT_TRUE(larg && haut && couleurTexte && taille && tailleEtType && texteCoul && emessG && rectangle &&
                    segment && pave && encombrementG && encombrement && encombrementZ && expForm && expFormZ &&
                    expformTexte && vxExpform && saveDC);
        {
            vcl::ContexteMemoire m(300, 200);
            const flatfig::Chaine255 formules("\\1/0+sqrt(-1)^99999\\ \\integrale(0,1e308,x,x)\\ \\1+\\");
            const flatfig::Chaine255 grec("~p$ga$$b$");
            std::string imbriquee = "\\";
            for (int i = 0; i < 40; ++i) imbriquee += "(a+";
            imbriquee += "a" + std::string(40, ')') + "\\\r{";
            appelle("taille", [&] { taille(250); });
            appelle("taille et type", [&] { tailleEtType(4, 250); });
            appelle("larg", [&] { return static_cast<std::intptr_t>(larg()); });
            appelle("haut", [&] { return static_cast<std::intptr_t>(haut()); });
            appelle("texte coul", [&] { texteCoul(m.dc(), RGB(1, 2, 3)); });
            appelle("couleur texte", [&] { return static_cast<std::intptr_t>(couleurTexte()); });
            appelle("emessG", [&] { emessG(m.dc(), &grec, FX_PILE(1e300, -1e300)); });
            appelle("emessG null", [&] { emessG(m.dc(), nullptr, FX_PILE(0, 0)); });
            appelle("rectangle", [&] { rectangle(m.dc(), 255, RGB(0, 0, 0), FX_PILE(-1e9, 0, 1e9, 1e300)); });
            appelle("segment", [&] { segment(m.dc(), 1, RGB(0, 0, 0), FX_PILE(0, 0, 1e308, 1e308)); });
            appelle("pave", [&] { pave(m.dc(), &grec, 0, FX_PILE(0, 0, 100, 50, RGB(9, 9, 9), 99)); });
            std::int32_t d = 0, b = 0, l = 0;
            double dr = 0, br = 0, lr = 0;
            std::uint8_t resultat = 1;
            appelle("encombrementG", [&] { encombrementG(&formules, &d, &b, FX_PILE(&l, &resultat)); });
            appelle("encombrement", [&] { encombrement(&formules, &dr, &br, FX_PILE(&lr, &resultat)); });
            appelle("encombrement null", [&] { encombrement(nullptr, &dr, &br, FX_PILE(&lr, nullptr)); });
            appelle("encombrementZ", [&] { encombrementZ(imbriquee.c_str(), &d, &b, FX_PILE(&l)); });
            appelle("encombrementZ long", [&] { encombrementZ(longTexte.c_str(), &d, &b, FX_PILE(&l)); });
            COLORREF cf = 0, ct = 0;
            std::uint8_t sf = 0, st = 0;
            appelle("expform", [&] { expForm(m.dc(), &formules, &cf, FX_PILE(0, 1, &ct, &sf, &st, 2)); });
            appelle("expform null", [&] { expForm(m.dc(), &formules, nullptr, FX_PILE(0, 1, nullptr, &sf, &st, 2)); });
            appelle("expformZ", [&] { expFormZ(m.dc(), imbriquee.c_str(), 0, FX_PILE(1, 1, 0, 3, 9, 200)); });
            appelle("expformZ long", [&] { expFormZ(m.dc(), longTexte.c_str(), 0, FX_PILE(1, 1, 0, 0, 0, 0)); });
            appelle("expformTexte", [&] { expformTexte(m.dc(), imbriquee.c_str() + imbriquee.size() - 1, FX_PILE(0, 0)); });
            appelle("expformTexte null", [&] { expformTexte(m.dc(), nullptr, FX_PILE(0, 0)); });
            appelle("sans SaveDC", [&] { saveDC(0); });
            appelle("vxExpform", [&] { vxExpform(m.dc(), &formules, 5, FX_PILE(-3, 1e10, 8, RGB(0, 0, 255))); });
            appelle("avec SaveDC", [&] { saveDC(1); });
        }

        // The figure form's dispatcher and the mother window's services.
        auto traiteMessage = exportation<FnTraiteMessage>(*flatfig, "traiteMessageFXParNumero");
        auto largeurCombo = exportation<FnLargeurCombo>(*flatfig, "largeurCombo");
        auto configure = exportation<FnConfigureImprimante>(*flatfig, "FXconfigureImprimante");
        ASSERT_TRUE(traiteMessage && largeurCombo && configure);
        flatfig::TMessageFigure message;
        message.message = WM_TIMER;
        message.wParam = 271;
        for (std::int16_t numero : {0, -1, 1, 64, 65, 32767})
            appelle("message sans figure", [&] { return traiteMessage(numero, &message); });
        appelle("message null", [&] { return traiteMessage(1, nullptr); });
        const flatfig::Chaine255 articles(std::string(255, ';')), comboVide;
        appelle("combo", [&] { return largeurCombo(&articles); });
        appelle("combo vide", [&] { return largeurCombo(&comboVide); });
        appelle("combo null", [&] { return largeurCombo(nullptr); });
        bool imprimanteRepondue = false;
        appelle("imprimante", [&] {
            tests::RepondeurBoites r(IDCANCEL);
            configure();
            imprimanteRepondue = r.aRepondu();
        });
        EXPECT_TRUE(imprimanteRepondue) << "the printer set-up dialog was shown";

        // Figures in a host window and in an outside window, every host
        // export on them, the figure number and texts degenerate too.
        {
            tests::FenetreHote hote;
            auto cree = exportation<FnCreeFigure>(*flatfig, "FXCreeFigEtRenvoieNumero");
            auto refait = exportation<FnRefaitFigure>(*flatfig, "FXCreeFig");
            auto detruit = exportation<FnNumero>(*flatfig, "FXDetruitFigure");
            auto taille = exportation<FnNumeroEntier>(*flatfig, "FXSize");
            auto fond = exportation<FnNumeroEntier>(*flatfig, "FXChangeCouleurFondFigure");
            auto brutal = exportation<FnNumero>(*flatfig, "FXRedessineBrutal");
            auto repeint = exportation<FnNumeroDc>(*flatfig, "FXRepeintFigure");
            auto souris = exportation<FnSouris>(*flatfig, "FXMouseDown");
            auto commande = exportation<FnNumeroTexte>(*flatfig, "FXExecuteCommande");
            auto valeur = exportation<FnValeurNom>(*flatfig, "FXValeurScalaireDouble");
            auto affecte = exportation<FnAffecteNom>(*flatfig, "FXAffecteScalaire");
            auto libreActif = exportation<FnTamponFigure>(*flatfig, "FXNomLibreActif");
            auto dernierBouge = exportation<FnTamponFigure>(*flatfig, "FXDernierLibreBouge");
            auto valide = exportation<FnValideNom>(*flatfig, "FXObjetValide");
            auto testeTexte = exportation<FnValideNom>(*flatfig, "FXTestParTexte");
            auto texteFigure = exportation<FnTamponFigure>(*flatfig, "FXTexteFigure");
            auto fournit = exportation<FnFournit>(*flatfig, "FXfournitTexte");
            auto ligneCreation = exportation<FnBlocNom>(*flatfig, "FXHandleSurligneCreation");
            auto copie = exportation<FnNumero>(*flatfig, "FXCopierDessin");
            auto copieAjustee = exportation<FnNumeroCourt>(*flatfig, "FXCopierDessinAjuste");
            auto dessineTexte = exportation<FnDessineTexte>(*flatfig, "FXDessineFigureEnTexte");
            auto ecritExpr = exportation<FnEcritExpr>(*flatfig, "EcritExpr");
            auto paramEncombr = exportation<FnBlocTexte>(*flatfig, "ParamEncombr");
            auto curseur = exportation<FnTexteSeul>(*flatfig, "CurseurFX");
            auto phraseNumero = exportation<FnPhrase>(*flatfig, "FXphraseDeNumero");
            auto phraseEx = exportation<FnTamponFigure>(*flatfig, "FXphraseDeNumeroEx");
            auto phraseBloc = exportation<FnBlocPhrase>(*flatfig, "FXHandleSurPhraseDeNumero");
            auto enregistre = exportation<FnEnregistre>(*flatfig, "EnregistreTexteEtRenvoieLongueur");
            auto version = exportation<FnVersionTampon>(*flatfig, "FXNumeroVersion");
            auto version32 = exportation<FnVersionTampon>(*flatfig, "FX32NumeroVersion");
            auto creeExterne = exportation<FnCreeExterne>(*flatfig, "creeFigureFXPourFenetreExterne");
            auto detruitMeme = exportation<FnDetruitMeme>(*flatfig, "FXdetruitFigureMeme");
            auto metAjour = exportation<FnDetruitMeme>(*flatfig, "FXmetAjourFenetre");
            auto repeintParNumero = exportation<FnNumeroDcRegistre>(*flatfig, "repeintFigureFXparNumero");
            auto executeTexte = exportation<FnNumeroTexte>(*flatfig, "FXExecuterTexte");
            auto lignes = exportation<FnNumeroTexte>(*flatfig, "FXExecuteLigneFig");
            auto lignesRedessine = exportation<FnNumeroTexte>(*flatfig, "FXExecuteLigneFigEtRedessine");
            auto sauve = exportation<FnSauve>(*flatfig, "FXsauveFigure");
            auto sauveSous = exportation<FnSauveSous>(*flatfig, "FXsauveFigureSous");
            auto modifiee = exportation<FnModifiee>(*flatfig, "FXfigureModifiee");
            ASSERT_TRUE(cree && refait && detruit && taille && fond && brutal && repeint && souris && commande &&
                        valeur && affecte && libreActif && dernierBouge && valide && testeTexte && texteFigure && fournit &&
                        ligneCreation && copie && copieAjustee && dessineTexte && ecritExpr && paramEncombr &&
                        curseur && phraseNumero && phraseEx && phraseBloc && enregistre && version && version32 &&
                        creeExterne && detruitMeme && metAjour && repeintParNumero && executeTexte && lignes &&
                        lignesRedessine && sauve && sauveSous && modifiee);
            vcl::ContexteMemoire m(300, 200);
            const char* texteFigureEssai = "Figure Flatfig\r\nk = sqrt(2)/3\r\nr r\xE9" "el libre\r\nu = sqrt(r-5)\r\n";
            std::int16_t n = 0;
            appelle("cree", [&] { return n = cree(hote.hwnd(), nullptr, texteFigureEssai, "Nom=Garde"); });
            appelle("cree null", [&] { return cree(nullptr, nullptr, nullptr, nullptr); });
            appelle("cree fichier absent", [&] { return cree(hote.hwnd(), longDossier.c_str(), nullptr, longTexte.c_str()); });
            appelle("refait", [&] { refait(2, nullptr, texteFigureEssai, nullptr); });
            appelle("refait absurde", [&] { refait(-7, nullptr, longTexte.c_str(), nullptr); });
            appelle("taille figure", [&] { taille(n, 0); });
            appelle("fond", [&] { fond(n, RGB(200, 100, 50)); });
            appelle("brutal", [&] { brutal(n); });
            appelle("repeint", [&] { repeint(n, m.dc()); });
            appelle("met a jour", [&] { metAjour(n); });
            appelle("met a jour absurde", [&] { metAjour(-3); });
            appelle("repeint par numero", [&] { repeintParNumero(n, m.dc()); });
            appelle("repeint par numero sans contexte", [&] { repeintParNumero(n, nullptr); });
            appelle("souris", [&] { souris(n, 2, 7, 1e30f, -1e30f); });
            appelle("commande", [&] { commande(n, "k"); });
            appelle("valeur", [&] { return static_cast<std::intptr_t>(valeur(n, "k") * 1e6); });
            appelle("valeur indefinie", [&] { return static_cast<std::intptr_t>(valeur(n, "u") * 1e6); });
            appelle("valeur absente", [&] { return static_cast<std::intptr_t>(valeur(-1, "k") * 1e6); });
            appelle("affecte", [&] { return affecte(n, "k", std::numeric_limits<double>::infinity()); });
            appelle("libre actif", [&] { return libreActif(n, nom.data()); });
            appelle("dernier bouge", [&] { return dernierBouge(32767, nom.data()); });
            appelle("valide", [&] { return valide(n, "k"); });
            // Trials move r, so that u is undefined in some and not in others.
            appelle("test avec essais", [&] { return testeTexte(n, "Egalit\xE9 de u et sqrt(r-5)+0*k"); });
            appelle("test phrase nulle", [&] {
                tests::RepondeurBoites r(IDOK);
                return testeTexte(n, nullptr);
            });
            appelle("texte figure", [&] { return texteFigure(n, nullptr); });
            appelle("fournit", [&] {
                tests::RepondeurBoites r(IDOK);
                std::vector<char> reponse(65537, '#');
                return fournit(n, "pas une question", reponse.data());
            });
            appelle("ligne creation", [&] {
                HGLOBAL bloc = ligneCreation(n, "k");
                GlobalFree(bloc);
                return static_cast<std::intptr_t>(bloc != nullptr);
            });
            appelle("copie", [&] { copie(0); });
            appelle("copie ajustee", [&] { copieAjustee(65, 100); });
            appelle("lignes", [&] { lignes(n, "% rien\r\n"); });
            appelle("lignes redessine", [&] { lignesRedessine(n, "Affecter la propri\xE9t\xE9 TexteDeLaFigure"); });
            appelle("execute texte", [&] { executeTexte(n, texteFigureEssai); });
            // Undo and redo execute a stored text again, which evaluates the figure.
            flatfig::TMessageFigure menu;
            menu.message = WM_COMMAND;
            menu.wParam = 93;
            appelle("menu annuler", [&] { return traiteMessage(n, &menu); });
            menu.wParam = 122;
            appelle("menu refaire", [&] { return traiteMessage(n, &menu); });
            const std::string figureSauvee = fichier_ + ".k2f";
            appelle("modifiee", [&] { return modifiee(n); });
            appelle("sauve", [&] { return sauve(n, figureSauvee.c_str()); });
            appelle("sauvee", [&] { return modifiee(n); });
            std::remove(figureSauvee.c_str());
            appelle("sauve absurde", [&] { return sauve(65, longDossier.c_str()); });
            appelle("sauve null", [&] { return sauve(n, nullptr); });
            appelle("sauve nom long", [&] { return sauve(n, longTexte.c_str()); });
            appelle("modifiee absurde", [&] { return modifiee(-1); });
            appelle("sauve sous annule", [&] {
                tests::RepondeurBoites r(IDCANCEL);
                return static_cast<std::intptr_t>(std::strlen(sauveSous(n, &nomTropLong)));
            });
            appelle("sauve sous absurde", [&] { return static_cast<std::intptr_t>(std::strlen(sauveSous(65, nullptr))); });
            appelle("detruit", [&] { detruit(n); });
            appelle("detruit deux fois", [&] {
                tests::RepondeurBoites r(IDOK);
                detruit(n);
            });
            appelle("detruit 2", [&] { detruit(2); });
            appelle("detruit 3", [&] { detruit(3); });
            std::int32_t externe = 0;
            appelle("externe", [&] { return externe = creeExterne(hote.hwnd(), "sans_dossier.k2f", RGB(1, 2, 3)); });
            appelle("detruit meme", [&] { detruitMeme(externe); });
            appelle("detruit meme absurde", [&] { detruitMeme(-1); });
            appelle("dessine texte", [&] { dessineTexte(m.dc(), 300, 200, texteFigureEssai); });
            appelle("dessine texte null", [&] { dessineTexte(nullptr, -1, -1, nullptr); });
            appelle("ecrit expr", [&] { ecritExpr(m.dc(), "\\1/0\\", 65535, 0); });
            appelle("param encombr", [&] {
                HGLOBAL bloc = paramEncombr("\\x^2\\");
                GlobalFree(bloc);
                return static_cast<std::intptr_t>(bloc != nullptr);
            });
            appelle("curseur", [&] { curseur("ARROW"); });
            appelle("curseur inconnu", [&] { curseur(nullptr); });
            appelle("phrase numero", [&] { phraseNumero(600, &phrase); });
            appelle("phrase ex", [&] { return phraseEx(600, nom.data()); });
            appelle("phrase bloc", [&] {
                HGLOBAL bloc = phraseBloc(-1);
                GlobalFree(bloc);
                return static_cast<std::intptr_t>(bloc != nullptr);
            });
            appelle("enregistre", [&] {
                HGLOBAL bloc = GlobalAlloc(GMEM_FIXED, 4);
                std::memcpy(bloc, "abc", 4);
                return enregistre(bloc, fichier_.c_str());
            });
            appelle("version", [&] { return version(nom.data()); });
            appelle("version 32", [&] { return version32(nom.data()); });
        }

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
    EXPECT_EQ(reponse("message sans figure") & 0xFF, 1);
    EXPECT_EQ(reponse("message null") & 0xFF, 1);
    EXPECT_EQ(reponse("combo"), 1);  // empty items only
    EXPECT_EQ(reponse("combo null"), 1);
    EXPECT_EQ(reponse("lit annule"), 0);
    EXPECT_EQ(reponse("lit"), static_cast<std::intptr_t>(std::strlen(contenu_)));
    EXPECT_STREQ(tampon.data(), contenu_);
    EXPECT_EQ(reponse("nom null"), 0);
    EXPECT_EQ(reponse("enregistre null") & 0xFF, 0);
    EXPECT_EQ(reponse("enregistre nom long") & 0xFF, 0);
    EXPECT_EQ(reponse("texte enregistre") & 0xFF, 1);
    EXPECT_EQ(reponse("enregistre sous annule"), 0);
    EXPECT_EQ(reponse("enregistre hote null"), 0);
    EXPECT_EQ(reponse("menu annuler") & 0xFF, 1);
    EXPECT_EQ(reponse("menu refaire") & 0xFF, 1);
    EXPECT_EQ(reponse("modifiee") & 0xFF, 1);
    EXPECT_EQ(reponse("sauve") & 0xFF, 0);
    EXPECT_EQ(reponse("sauvee") & 0xFF, 0);
    EXPECT_EQ(reponse("sauve absurde") & 0xFF, 1);
    EXPECT_EQ(reponse("sauve null") & 0xFF, 1);
    EXPECT_EQ(reponse("sauve nom long") & 0xFF, 1);
    EXPECT_EQ(reponse("modifiee absurde") & 0xFF, 0);
    EXPECT_EQ(reponse("sauve sous annule"), 0);
    EXPECT_EQ(reponse("sauve sous absurde"), 0);
    EXPECT_EQ(reponse("enregistre hote nom long"), 0);
    EXPECT_EQ(reponse("enregistre hote annule"), 0);
    EXPECT_EQ(reponse("a charger annule"), 0);
    EXPECT_EQ(reponse("copie null") & 0xFF, 0);
    EXPECT_EQ(reponse("copie vide") & 0xFF, 0);
    EXPECT_EQ(reponse("copie texte") & 0xFF, 1);
    EXPECT_EQ(reponse("copie trop haute") & 0xFF, 0);
    EXPECT_EQ(reponse("nom annule"), 0);
    EXPECT_EQ(reponse("nom"), static_cast<std::intptr_t>(fichier_.size()));
    EXPECT_EQ(reponse("modele") & 0xFF, 1);
    EXPECT_EQ(reponse("modele invalide") & 0xFF, 0);
    EXPECT_EQ(reponse("modele absent") & 0xFF, 0);
    EXPECT_EQ(reponse("modele null") & 0xFF, 0);
    EXPECT_EQ(reponse("syntax"), -1);
    EXPECT_EQ(reponse("syntax null"), 0);
    EXPECT_EQ(reponse("syntax long"), -1) << "a text without backslash has no formula to refuse";
    EXPECT_EQ(reponse("liste"), 1);
    EXPECT_EQ(reponse("liste null"), 1) << "an empty formula lists Erreur";
    EXPECT_EQ(reponse("ensembles fautifs"), 71);
    EXPECT_EQ(reponse("ensembles"), 77) << "[1.414..] holds [1.5..]";
    EXPECT_EQ(reponse("ensembles null"), 71);
    EXPECT_EQ(reponse("cree"), 1);
    EXPECT_EQ(reponse("cree null"), 2);
    EXPECT_EQ(reponse("valeur"), 471404) << "sqrt(2)/3";
    EXPECT_EQ(reponse("valeur absente"), 2430733);
    EXPECT_EQ(reponse("affecte"), 0);
    EXPECT_EQ(reponse("valide"), 1);
    EXPECT_EQ(reponse("fournit"), 0);
    EXPECT_EQ(reponse("ligne creation"), 1);
    EXPECT_EQ(reponse("externe"), 1);
    EXPECT_EQ(reponse("param encombr"), 1);
    EXPECT_EQ(reponse("phrase ex"), 18) << "Phrase incorrecte.";
    EXPECT_EQ(reponse("phrase bloc"), 1);
    EXPECT_EQ(reponse("enregistre"), 3);
    EXPECT_EQ(reponse("version"), 7);
    EXPECT_EQ(reponse("version 32"), 7);
}

#endif

}  // namespace
