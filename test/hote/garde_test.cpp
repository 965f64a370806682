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
#include "test/support/CheminsEssai.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "vcl/Gdi.h"

namespace {

// Closes the pop-up menu being shown, from the menu's own loop.
void CALLBACK fermeMenu(HWND, UINT, UINT_PTR id, DWORD) {
    // A timer set without a window is identified by its id alone, so it is killed with a null
    // window and the id Windows passes in. Killing it first keeps it from firing again, and
    // EndMenu then ends the menu active on this thread.
    KillTimer(nullptr, id);
    EndMenu();
}

#if defined(__i386__) || defined(__x86_64__)

// Invalid, division by zero and overflow unmasked on both units, inexact
// masked and its flag raised (a raised flag of an unmasked x87 exception
// would trap at the host's next instruction).
constexpr std::uint16_t controleHote = 0x0272;
// Bit 5 is the inexact flag, the one exception flag raised here. An export that clears the x87
// flags, or raises another one, leaves a value different from this.
constexpr std::uint16_t drapeauxHote = 0x0020;
// MXCSR holds masks and flags in one word: 0x1000, 0x0800 and 0x0100 mask inexact, underflow and
// denormal, and 0x0020 is the raised inexact flag. The mask bits for invalid, division by zero and
// overflow are clear, so these three trap.
constexpr std::uint32_t mxcsrHote = 0x1920;

// The floating-point state a call must hand back. The defaulted comparison covers the three
// fields, so a difference in a single mask or flag is enough to fail a call.
struct EtatFlottant {
    std::uint16_t controle = 0;
    std::uint16_t drapeaux = 0;  // x87 status word bits 0..5
    std::uint32_t mxcsr = 0;
    bool operator==(const EtatFlottant&) const = default;
};

// Reads both units without disturbing them. The fn forms do not wait for pending x87 exceptions,
// so the reading itself cannot trap. The status word also holds the stack top and condition codes,
// which may vary between calls; the mask 0x3F keeps the six exception flags, so 0x3820 is recorded
// as 0x20.
EtatFlottant litEtat() {
    EtatFlottant e;
    std::uint16_t etat = 0;
    std::uint32_t mxcsr = 0;
    __asm__ __volatile__("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2" : "=m"(e.controle), "=m"(etat), "=m"(mxcsr));
    e.drapeaux = etat & 0x3F;
    e.mxcsr = mxcsr;
    return e;
}

// Installs a state, flags included. No instruction loads the x87 status word alone, so the whole
// environment is stored, edited in memory and loaded back. In its 28-byte layout the control word
// is at offset 0 and the status word at offset 4; the tag word and pointers go back unchanged.
void fixeEtat(const EtatFlottant& e) {
    struct {
        std::uint8_t octets[28];
    } env;
    // Storing the environment also masks the x87 exceptions, so nothing can trap between here and
    // the reload.
    __asm__ __volatile__("fnstenv %0" : "=m"(env));
    std::uint16_t etat;
    std::memcpy(&etat, env.octets + 4, 2);
    // Clearing the low byte drops the six exception flags, the stack fault and the summary bit,
    // while the high byte keeps the stack top and condition codes. For example 0x3881 with flags
    // 0x20 becomes 0x3820. A wrong stack top would break x87 code that runs later.
    etat = static_cast<std::uint16_t>((etat & ~0x00FF) | e.drapeaux);
    std::memcpy(env.octets, &e.controle, 2);
    std::memcpy(env.octets + 4, &etat, 2);
    std::uint32_t mxcsr = e.mxcsr;
    // fldenv replaces control and status words together, so new masks never meet old flags; with
    // separate loads, an old flag could trap as soon as its exception was unmasked. Loading MXCSR
    // with a raised flag does not trap by itself.
    __asm__ __volatile__("fldenv %0\n\tldmxcsr %1" : : "m"(env), "m"(mxcsr));
}

// Serves twice: appelle installs it before each call, and the end of the test compares each
// recorded state with it.
const EtatFlottant etatHote{controleHote, drapeauxHote, mxcsrHote};


// Takes the name once and uses it both as the string to look up and as the declaration that gives
// the type, so the two cannot disagree. The leading :: is needed where the local variable has the
// export's own name, as with inscription or larg: the variable is already in scope in its own
// initializer and would hide the function. decltype does not evaluate its operand, so no import is
// linked.
#define EXPORT_APPELE(bibliotheque, nom) exportation<decltype(&::nom)>(bibliotheque, #nom)

// One call and what the host found after it.
struct Releve {
    // The label is what reponse searches for and what a failure message shows. Calls made in loops
    // share one label.
    std::string appel;
    EtatFlottant etat;
    // Stays 0 for a call that returns nothing, so a 0 under such a label says nothing about the
    // export.
    std::intptr_t reponse;
};

// Holds what the calls share: the state to return to, a small text file, one record per call and
// the names of the exports looked up. Calls only record; the records are judged at the end, after
// the library has been unloaded and the normal state restored, so one wrong state does not stop
// the calls that follow.
class ExportsSousExceptionsDemasquees : public ::testing::Test {
protected:
    void SetUp() override {
        char dossier[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, dossier);
        // GetTempPathA ends the folder with a backslash, so the file name is appended directly.
        fichier_ = std::string(dossier) + "flatfig_garde_test.txt";
        // Binary mode keeps the carriage return and line feed as written, so the file holds
        // exactly the 8 characters that the "lit" call is later compared with.
        if (std::FILE* f = std::fopen(fichier_.c_str(), "wb")) {
            std::fputs(contenu_, f);
            std::fclose(f);
        }
        // Taken before any call, so it is the state the test runner itself uses.
        origine_ = litEtat();
    }
    void TearDown() override {
        // An ASSERT may leave the test while the host's state is in force. Restoring here, before
        // anything else, keeps the unmasked exceptions from reaching the tests that run next.
        fixeEtat(origine_);
        std::remove(fichier_.c_str());
    }

    // Runs a call in the host's state and records the state it left.
    template <typename F>
    void appelle(const char* appel, F&& f) {
        // Set anew for each call, so a state spoilt by one export is charged to that call and not
        // to those after it. appelle does not go back to origine_ afterwards: code between two
        // calls runs in the state the last one left, until the test restores it.
        fixeEtat(etatHote);
        std::intptr_t reponse = 0;
        // The choice is made at compile time, because the result of a void call could not be
        // assigned. Other results must convert to intptr_t, which is why lambdas returning doubles
        // or handles cast or test them first.
        if constexpr (std::is_void_v<std::invoke_result_t<F>>)
            f();
        else
            reponse = f();
        // Objects local to the lambda, such as a dialog responder, are already destroyed when the
        // state is read, so what their destructors do falls within the recorded call.
        releves_.push_back({appel, litEtat(), reponse});
    }
    // An export of the library, noted as called by this test (EXPORT_APPELE
    // names it once and types it from the public header).
    template <typename F>
    F exportation(const tests::BibliothequeChargee& bibliotheque, const char* nom) {
        // The name is noted at the lookup, before it is known whether the library has it. Being a
        // set, it counts a name once however often it is looked up.
        exportsAppeles_.insert(nom);
        return bibliotheque.fonction<F>(nom);
    }
    std::intptr_t reponse(const std::string& appel) const {
        // The first record with the label wins. For a label used in a loop, such as "message sans
        // figure", that is the answer of the first turn, there the one for figure number 0.
        for (const Releve& r : releves_)
            if (r.appel == appel) return r.reponse;
        ADD_FAILURE() << "no call " << appel;
        // The failure is already recorded, so the value only has to be returned; it is unlike the
        // answers expected below, so a misspelt label also fails its comparison.
        return -12345;
    }

    // Both the content of the temporary file and a minimal figure text: "lit" must return it
    // whole, "modele invalide" must refuse it, and the text-saving calls write it.
    static constexpr const char* contenu_ = "Figure\r\n";
    std::string fichier_;
    EtatFlottant origine_;
    std::vector<Releve> releves_;
    std::set<std::string> exportsAppeles_;
};

TEST_F(ExportsSousExceptionsDemasquees, NiPiegeNiEtatChange) {
    // 1,048,576 characters without a backslash, hence without a formula, and far more than the 255
    // a short string or the 65,535 a 16-bit length can count.
    const std::string longTexte(1 << 20, 'E');
    const std::string longDossier(MAX_PATH + 40, 'd');  // longer than any folder name
    // 5,004 characters of empty and endless filter parts, which also exceed a short string when
    // the text is turned into one.
    const std::string filtreAbsurde = "|||" + std::string(5000, '*') + "|";
    commun::Chaine255 phrase;
    // Filled with # instead of zeros, so a terminating zero found later was written by the export
    // and not left over from the allocation.
    std::vector<char> tampon(65535, '#');
    std::vector<char> nom(MAX_PATH, '#');
    // These results are declared outside the block that holds the library, so they can be checked
    // after it has been unloaded.
    std::int32_t versionLue = 0, versionExtreme = 0;
    bool tableObtenue = false;
    std::string phraseLue;
    {
        // An optional lets loading and unloading happen inside appelle, through emplace and reset,
        // so that the library's start-up and shutdown code is held to the same rule as its
        // exports.
        std::optional<tests::BibliothequeChargee> flatfig;
        appelle("LoadLibrary", [&] { return static_cast<std::intptr_t>(flatfig.emplace("flatfig.dll").chargee()); });
        // The checks and lookups that follow run in the normal state; the next appelle sets the
        // host's again.
        fixeEtat(origine_);
        ASSERT_TRUE(flatfig->chargee());
        auto table = EXPORT_APPELE(*flatfig, FXTableDesVariablesPartagees);
        auto setVersion = EXPORT_APPELE(*flatfig, setVersionComprise);
        auto getVersion = EXPORT_APPELE(*flatfig, getVersionComprise);
        auto versionDefaut = EXPORT_APPELE(*flatfig, setVersionCompriseFX0VX0Defaut);
        auto sansEt = EXPORT_APPELE(*flatfig, FXphraseSansEtCommercial);
        auto provisoire = EXPORT_APPELE(*flatfig, installeLangueProvisoire);
        auto retour = EXPORT_APPELE(*flatfig, desinstalleLangueProvisoire);
        auto applique = EXPORT_APPELE(*flatfig, FXappliqueLangue);
        auto change = EXPORT_APPELE(*flatfig, FXVXChangeLangue);
        auto aide = EXPORT_APPELE(*flatfig, AppelAideFX32);
        auto litFichier = EXPORT_APPELE(*flatfig, LitFichierEtRenvoieTexte);
        auto nomFichier = EXPORT_APPELE(*flatfig, RenvoieNomFichier);
        auto installeTexte = EXPORT_APPELE(*flatfig, FXInstalleTexteFigureNouvelle);
        auto installeEspace = EXPORT_APPELE(*flatfig, FXInstalleTexteFigureNouvelleEspace);
        auto syntax = EXPORT_APPELE(*flatfig, Syntax);
        auto liste = EXPORT_APPELE(*flatfig, ListeDesVariables);
        auto egalite = EXPORT_APPELE(*flatfig, testeEgaliteEnsembles);
        // A missing export gives a null pointer, so each group of lookups is checked before its
        // first call; otherwise the failure would be a crash instead of a message.
        ASSERT_TRUE(table && setVersion && getVersion && versionDefaut && sansEt && provisoire && retour &&
                    applique && change && aide && litFichier && nomFichier && installeTexte && installeEspace &&
                    syntax && liste && egalite);

        // The first export runs the deferred start-up (template cache and
        // self-check) under the host's state too.
        appelle("phrase 1", [&] {
            sansEt(1, commun::versHote(&phrase));
            // Copied within the call, because the next one writes its own sentence into the same
            // phrase.
            phraseLue = phrase.texte();
        });
        appelle("phrase 65535", [&] { sansEt(65535, commun::versHote(&phrase)); });
        appelle("phrase null", [&] { sansEt(0, nullptr); });
        // The table belongs to the library, so only the presence of a pointer is noted and nothing
        // is kept past the unloading.
        appelle("table", [&] { tableObtenue = table() != nullptr; });
        appelle("version max", [&] {
            setVersion(std::numeric_limits<std::int32_t>::max());
            // Read back at once, because the two calls below overwrite the setting: the largest
            // 32-bit value must return unchanged, and versionDefaut must then bring back 2 even
            // after the smallest one.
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
        auto inscription = EXPORT_APPELE(*flatfig, inscription);
        auto desinscription = EXPORT_APPELE(*flatfig, desinscription);
        ASSERT_TRUE(inscription && desinscription);
        commun::TlisteVariablesPartagees vide{}, debordante{}, nonNombres{};
        debordante.nombreListe = 255;
        nonNombres.nombreListe = 2;
        // The names and values are filled from index 1, in step with nombreListe at 2. Both
        // entries carry the same name, so the list holds a duplicate as well as a NaN and an
        // infinity.
        nonNombres.nomsListe[1] = "k";
        nonNombres.nomsListe[2] = "k";
        nonNombres.valeursListe[1] = std::numeric_limits<double>::quiet_NaN();
        nonNombres.valeursListe[2] = std::numeric_limits<double>::infinity();
        appelle("inscription null", [&] { inscription(nullptr); });
        appelle("inscription vide", [&] { inscription(commun::versHote(&vide)); });
        appelle("inscription debordante", [&] { inscription(commun::versHote(&debordante)); });
        appelle("inscription non nombres", [&] { inscription(commun::versHote(&nonNombres)); });
        // Seven calls under one label; their states are each compared at the end, as the final
        // loop goes through the records and not through the labels.
        for (std::int32_t emplacement : {0, -1, 101, std::numeric_limits<std::int32_t>::min(), 3, 2, 1})
            appelle("desinscription", [&] { desinscription(emplacement); });
        for (commun::TcodeLangue langue : {0, 3, 6, 65535}) {
            appelle("provisoire", [&] { provisoire(langue); });
            appelle("retour", [&] { retour(); });
        }
        // Each turn of the loop has already removed what it installed, so this removal has nothing
        // to match it.
        appelle("retour sans provisoire", [&] { retour(); });
        for (commun::TcodeLangue langue : {0, 4, 65535, 1})
            appelle("applique", [&] { applique(langue); });
        // The codes are in turn null, empty, one letter, two bytes that are not letters, three
        // letters and a million letters.
        for (const char* code : {static_cast<const char*>(nullptr), "", "Z", "\xFF\xFE", "FRA", longTexte.c_str()})
            appelle("change absurde", [&] { change(code); });
        appelle("change en", [&] { change("en"); });
        // English help goes to WinHelp: closing a help that is not open
        // answers without starting a viewer.
        appelle("aide", [&] { return aide(nullptr, HELP_QUIT, 0); });
        appelle("aide donnee", [&] { return aide(nullptr, HELP_QUIT, 65535); });
        // Back to French before the checks that rely on French text: "phrase ex" must later answer
        // 18, the length of "Phrase incorrecte.", and the figure texts are written in French.
        appelle("change fr", [&] { change("FR"); });

        appelle("lit null", [&] { return litFichier(nullptr, nullptr); });
        appelle("lit annule", [&] {
            // A file dialog blocks its caller until it is closed, so the responder has to exist
            // before the export is called. It lives for this one lambda and thus cannot answer a
            // later dialog.
            tests::RepondeurBoites r(IDCANCEL);
            return litFichier(filtreAbsurde.c_str(), tampon.data());
        });
        appelle("lit", [&] {
            tests::RepondeurBoites r(IDOK, fichier_);
            // The filter gives pairs of label and pattern separated by bars. The dialog is
            // accepted with the path of the temporary file, so the export goes on to read that
            // file into tampon, and its answer is compared with the 8 characters written in SetUp.
            return litFichier("Textes|*.txt|Tous|*.*", tampon.data());
        });
        appelle("nom null", [&] { return nomFichier(nullptr, nullptr, nullptr); });
        appelle("nom annule", [&] {
            tests::RepondeurBoites r(IDCANCEL);
            // The starting folder has 300 characters, as MAX_PATH is 260 and 40 are added, so it
            // cannot fit in a buffer of MAX_PATH characters.
            return nomFichier(longDossier.c_str(), "", nom.data());
        });
        appelle("nom", [&] {
            tests::RepondeurBoites r(IDOK, fichier_);
            return nomFichier("", "Textes|*.txt", nom.data());
        });

        // Text files and the formula picture: null arguments, names past what a
        // short string or a folder holds, dialogs cancelled, a text too tall.
        auto enregistre = EXPORT_APPELE(*flatfig, FXEnregistreTexte);
        auto enregistreSous = EXPORT_APPELE(*flatfig, FXEnregistreTexteSous);
        auto enregistreHote = EXPORT_APPELE(*flatfig, EnregistreTexteSous);
        auto aCharger = EXPORT_APPELE(*flatfig, NomDuFichierAcharger);
        auto copieTexte = EXPORT_APPELE(*flatfig, copieDessinTexte);
        ASSERT_TRUE(enregistre && enregistreSous && enregistreHote && aCharger && copieTexte);
        // Adding longDossier takes the name well past 255 characters, and filtreAbsurde is past it
        // too, so both are built from more text than a short string holds.
        const commun::Chaine255 nomEcrit(fichier_ + ".ecrit"), nomTropLong(fichier_ + "\\" + longDossier),
            filtreLong(filtreAbsurde), titre("Ouvrir");
        commun::Chaine255 choisi;
        std::vector<char> nomHote(257, '#');
        const std::string pageNomLong = std::string(300, 'n') + "<HTML>page";
        std::string tropHaut;
        // Two hundred short lines: the trouble comes from the height of the picture and not from a
        // long line or a faulty formula.
        for (int i = 0; i < 200; ++i) tropHaut += "ligne\r\n";
        appelle("enregistre null", [&] { return enregistre(nullptr, nullptr); });
        appelle("enregistre nom long", [&] { return enregistre(contenu_, commun::versHote(&nomTropLong)); });
        appelle("texte enregistre", [&] { return enregistre(contenu_, commun::versHote(&nomEcrit)); });
        // The export has created a real file here. The view is turned into a std::string because
        // remove needs a name ending in a zero.
        std::remove(std::string(nomEcrit.vue()).c_str());
        appelle("enregistre sous null", [&] { enregistreSous(nullptr, nullptr, nullptr, FX_PILE(nullptr)); });
        appelle("enregistre sous annule", [&] {
            tests::RepondeurBoites r(IDCANCEL);
            enregistreSous(longTexte.c_str(), commun::versHote(&nomTropLong), commun::versHote(&filtreLong),
                           FX_PILE(commun::versHote(&choisi)));
            // The length of the chosen name serves as the answer: a cancelled dialog must give an
            // empty name, hence 0.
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
            // The name starts as "x", so the length 0 expected afterwards shows that the export
            // emptied it on cancel and did not merely leave it alone.
            choisi = "x";
            aCharger(commun::versHote(&filtreLong), commun::versHote(&titre), commun::versHote(&choisi));
            return static_cast<std::intptr_t>(choisi.size());
        });
        appelle("copie null", [&] { return copieTexte(nullptr); });
        appelle("copie vide", [&] { return copieTexte(""); });
        appelle("copie texte", [&] { return copieTexte("\\x^2+1\\"); });
        appelle("copie trop haute", [&] {
            // The responder is there for a message box the refusal may show, which would otherwise
            // wait for a user. The answer must be 0, against 1 for the small text copied just
            // before.
            tests::RepondeurBoites r(IDOK);
            return copieTexte(tropHaut.c_str());
        });

        // A text is tried in a scratch figure, its formulas evaluated there.
        const std::string valide = fichier_ + ".k2f";
        // Unlike the file of SetUp, which holds the word Figure alone, this one starts with
        // "Figure Flatfig" and defines k. The first must be refused and this one accepted.
        if (std::FILE* f = std::fopen(valide.c_str(), "wb")) {
            std::fputs("Figure Flatfig\r\nk = sqrt(2)/3", f);
            std::fclose(f);
        }
        const commun::Chaine255 fichierValide(valide), fichierInvalide(fichier_), absent(longDossier);
        appelle("modele", [&] { return installeTexte(commun::versHote(&fichierValide)); });
        // Removed as soon as it has been read; the later "sauve" call writes a file of the same
        // name and must create it itself.
        std::remove(valide.c_str());
        appelle("modele invalide", [&] { return installeTexte(commun::versHote(&fichierInvalide)); });
        appelle("modele absent", [&] { return installeTexte(commun::versHote(&absent)); });
        appelle("modele null", [&] { return installeTexte(nullptr); });
        appelle("modele espace", [&] { installeEspace("Figure\r\n"); });
        appelle("modele espace null", [&] { installeEspace(nullptr); });
        appelle("syntax", [&] { return syntax("\\x^2+1\\"); });
        appelle("syntax null", [&] { return syntax(nullptr); });
        appelle("syntax long", [&] { return syntax(longTexte.c_str()); });
        appelle("liste", [&] {
            char* bloc = liste("a+b");
            // Compared before the block is freed, with the null test first so that strcmp never
            // receives a null pointer. The names come in reverse order: a+b lists b, then a.
            const bool bonne = bloc != nullptr && std::strcmp(bloc, "b;a;") == 0;
            GlobalFree(bloc);
            return static_cast<std::intptr_t>(bonne);
        });
        appelle("liste null", [&] {
            char* bloc = liste(nullptr);
            GlobalFree(bloc);
            // After the free only the pointer is looked at, not the memory. An empty formula must
            // still produce a block, which holds the word Erreur.
            return static_cast<std::intptr_t>(bloc != nullptr);
        });
        // Bounds whose evaluation divides by zero, overflows or leaves its domain.
        commun::Chaine255 ensembleA, ensembleB;
        ensembleA = "[0,10^20*10^20]";
        ensembleB = "{1/0}";
        appelle("ensembles fautifs",
                [&] { return egalite(commun::versHote(&ensembleA), commun::versHote(&ensembleB), 0); });
        // The upper bounds agree, so the lower ones decide: sqrt(2) is about 1.414 and
        // ln(exp(1))+0.5 is 1.5. The first interval therefore contains the second without being
        // equal to it, and the expected answer is 77.
        ensembleA = "[sqrt(2),2^100]";
        ensembleB = "[ln(exp(1))+0.5,2^100]";
        appelle("ensembles", [&] { return egalite(commun::versHote(&ensembleA), commun::versHote(&ensembleB), 0); });
        appelle("ensembles null", [&] { return egalite(nullptr, nullptr, 0); });

        // The math writing: measures and drawing of formulas that divide by
        // zero, overflow and nest, into a memory context.
        auto larg = EXPORT_APPELE(*flatfig, larg);
        auto haut = EXPORT_APPELE(*flatfig, haut);
        auto couleurTexte = EXPORT_APPELE(*flatfig, CouleurTexte);
        auto taille = EXPORT_APPELE(*flatfig, SetFontTaille);
        auto tailleEtType = EXPORT_APPELE(*flatfig, SetFontTailleEtType);
        auto texteCoul = EXPORT_APPELE(*flatfig, SetTexteCoul);
        auto emessG = EXPORT_APPELE(*flatfig, EmessG);
        auto rectangle = EXPORT_APPELE(*flatfig, DessineRectangle);
        auto segment = EXPORT_APPELE(*flatfig, DessineSegment);
        auto pave = EXPORT_APPELE(*flatfig, EmessStylePave);
        auto encombrementG = EXPORT_APPELE(*flatfig, EncombrementExpG);
        auto encombrement = EXPORT_APPELE(*flatfig, EncombrementExp);
        auto encombrementZ = EXPORT_APPELE(*flatfig, EncomBrementTexteG);
        auto expForm = EXPORT_APPELE(*flatfig, ExpFormColExpColTxtTypExpTypTxtTaille);
        auto expFormZ = EXPORT_APPELE(*flatfig, expformTexteColExpColTxtTypExpTypTxtTaille);
        auto expformTexte = EXPORT_APPELE(*flatfig, expformTexte);
        auto vxExpform = EXPORT_APPELE(*flatfig, VXexpformTailleTypCol);
        auto saveDC = EXPORT_APPELE(*flatfig, setSaveDCautorise);
        ASSERT_TRUE(larg && haut && couleurTexte && taille && tailleEtType && texteCoul && emessG && rectangle &&
                    segment && pave && encombrementG && encombrement && encombrementZ && expForm && expFormZ &&
                    expformTexte && vxExpform && saveDC);
        {
            // The context is declared in a block of its own, so it goes away before the figure
            // calls, which use another.
            vcl::ContexteMemoire m(300, 200);
            const commun::Chaine255 formules("\\1/0+sqrt(-1)^99999\\ \\integrale(0,1e308,x,x)\\ \\1+\\");
            const commun::Chaine255 grec("~p$ga$$b$");
            // One backslash, forty times "(a+", a final a and forty closing brackets: a balanced
            // formula nested forty deep. It is followed by a carriage return and an opening brace
            // that nothing closes, so the text after the formula is faulty too.
            std::string imbriquee = "\\";
            for (int i = 0; i < 40; ++i) imbriquee += "(a+";
            imbriquee += "a" + std::string(40, ')') + "\\\r{";
            appelle("taille", [&] { taille(250); });
            appelle("taille et type", [&] { tailleEtType(4, 250); });
            appelle("larg", [&] { return static_cast<std::intptr_t>(larg()); });
            appelle("haut", [&] { return static_cast<std::intptr_t>(haut()); });
            appelle("texte coul", [&] { texteCoul(m.dc(), RGB(1, 2, 3)); });
            appelle("couleur texte", [&] { return static_cast<std::intptr_t>(couleurTexte()); });
            // Coordinates of 1e300 do not fit in the integers GDI draws with. The conversion is
            // what could raise an invalid operation here, and with it a trap under the host's
            // state.
            appelle("emessG", [&] { emessG(m.dc(), commun::versHote(&grec), FX_PILE(1e300, -1e300)); });
            appelle("emessG null", [&] { emessG(m.dc(), nullptr, FX_PILE(0, 0)); });
            appelle("rectangle", [&] { rectangle(m.dc(), 255, RGB(0, 0, 0), FX_PILE(-1e9, 0, 1e9, 1e300)); });
            appelle("segment", [&] { segment(m.dc(), 1, RGB(0, 0, 0), FX_PILE(0, 0, 1e308, 1e308)); });
            appelle("pave",
                    [&] { pave(m.dc(), commun::versHote(&grec), 0, FX_PILE(0, 0, 100, 50, RGB(9, 9, 9), 99)); });
            // One family of exports measures in whole units and the other in doubles, so each has
            // its own set of results to write to.
            std::int32_t d = 0, b = 0, l = 0;
            double dr = 0, br = 0, lr = 0;
            std::uint8_t resultat = 1;
            appelle("encombrementG",
                    [&] { encombrementG(commun::versHote(&formules), &d, &b, FX_PILE(&l, &resultat)); });
            appelle("encombrement",
                    [&] { encombrement(commun::versHote(&formules), &dr, &br, FX_PILE(&lr, &resultat)); });
            // The pointer for the result is null as well as the text, while the three measures
            // still have somewhere to go.
            appelle("encombrement null", [&] { encombrement(nullptr, &dr, &br, FX_PILE(&lr, nullptr)); });
            appelle("encombrementZ", [&] { encombrementZ(imbriquee.c_str(), &d, &b, FX_PILE(&l)); });
            appelle("encombrementZ long", [&] { encombrementZ(longTexte.c_str(), &d, &b, FX_PILE(&l)); });
            COLORREF cf = 0, ct = 0;
            std::uint8_t sf = 0, st = 0;
            appelle("expform",
                    [&] { expForm(m.dc(), commun::versHote(&formules), &cf, FX_PILE(0, 1, &ct, &sf, &st, 2)); });
            appelle("expform null", [&] {
                expForm(m.dc(), commun::versHote(&formules), nullptr, FX_PILE(0, 1, nullptr, &sf, &st, 2));
            });
            appelle("expformZ", [&] { expFormZ(m.dc(), imbriquee.c_str(), 0, FX_PILE(1, 1, 0, 3, 9, 200)); });
            appelle("expformZ long", [&] { expFormZ(m.dc(), longTexte.c_str(), 0, FX_PILE(1, 1, 0, 0, 0, 0)); });
            // Points at the last character of the nested text, so the export receives the lone
            // opening brace and its terminating zero.
            appelle("expformTexte", [&] { expformTexte(m.dc(), imbriquee.c_str() + imbriquee.size() - 1, FX_PILE(0, 0)); });
            appelle("expformTexte null", [&] { expformTexte(m.dc(), nullptr, FX_PILE(0, 0)); });
            // The setting outlasts the call, so it is turned off around the one drawing below and
            // turned on again right after it; otherwise the painting that follows would run with
            // it off.
            appelle("sans SaveDC", [&] { saveDC(0); });
            appelle("vxExpform",
                    [&] { vxExpform(m.dc(), commun::versHote(&formules), 5, FX_PILE(-3, 1e10, 8, RGB(0, 0, 255))); });
            appelle("avec SaveDC", [&] { saveDC(1); });
            // The hosts' measures and painting, matrices of every size included.
            auto largeurExp = EXPORT_APPELE(*flatfig, LargeurExpression);
            auto hauteurExp = EXPORT_APPELE(*flatfig, HauteurExpression);
            auto dessusExp = EXPORT_APPELE(*flatfig, AudessusExpression);
            auto dessousExp = EXPORT_APPELE(*flatfig, AudessousExpression);
            auto peint = EXPORT_APPELE(*flatfig, PeindreFenNotaform);
            auto peintWord = EXPORT_APPELE(*flatfig, PeindreFenNotaformDansWord);
            ASSERT_TRUE(largeurExp && hauteurExp && dessusExp && dessousExp && peint && peintWord);
            std::string matrice = "[";
            // Twelve entries, each a division by zero followed by the same two bytes, inside
            // brackets whose exponent is itself outside its domain: the square root of -1.
            for (int i = 0; i < 12; ++i) matrice += "\\1/0\\" "\x86\x87";
            matrice += "]^\\sqrt(-1)\\\r";
            const tests::FenetreExacte fenetre(300, 200);
            // Pointers are enough, and they spare a copy of the text of a million characters.
            const std::string* textesHote[] = {&imbriquee, &matrice, &longTexte};
            for (const std::string* texte : textesHote) {
                // The last argument changes from one export to the next, from -1 to the largest
                // 32-bit integer. With three texts and six exports this makes eighteen calls, and
                // what is checked of them is the state they leave.
                appelle("largeur expression", [&] { return largeurExp(texte->c_str(), -1); });
                appelle("hauteur expression", [&] { return hauteurExp(texte->c_str(), 0x7FFFFFFF); });
                appelle("dessus expression", [&] { return dessusExp(texte->c_str(), 4); });
                appelle("dessous expression", [&] { return dessousExp(texte->c_str(), 1); });
                appelle("peint", [&] { peint(fenetre.hwnd(), m.dc(), texte->c_str(), 300, -1); });
                appelle("peint word", [&] { peintWord(fenetre.hwnd(), m.dc(), texte->c_str(), 0, 0x7FFFFFFF); });
            }
            appelle("largeur expression null", [&] { return largeurExp(nullptr, 2); });
            appelle("peint null", [&] { peint(nullptr, nullptr, nullptr, 0, 0); });
            appelle("peint sans fenetre", [&] { peintWord(nullptr, m.dc(), "{a\rb", 1, 2); });
        }

        // The figure form's dispatcher and the mother window's services.
        auto traiteMessage = EXPORT_APPELE(*flatfig, traiteMessageFXParNumero);
        auto largeurCombo = EXPORT_APPELE(*flatfig, largeurCombo);
        auto configure = EXPORT_APPELE(*flatfig, FXconfigureImprimante);
        ASSERT_TRUE(traiteMessage && largeurCombo && configure);
        commun::TMessageFigure message;
        message.message = WM_TIMER;
        message.wParam = 271;
        // No figure has been created yet, so number 1 is as empty as the others. The other values
        // lie around both ends of what could be a figure number: 0, -1, 64, 65 and the largest
        // 16-bit integer.
        for (std::int16_t numero : {0, -1, 1, 64, 65, 32767})
            appelle("message sans figure", [&] { return traiteMessage(numero, commun::versHote(&message)); });
        appelle("message null", [&] { return traiteMessage(1, nullptr); });
        auto importe = EXPORT_APPELE(*flatfig, FXimporteMouvement);
        ASSERT_TRUE(importe);
        // The low 16 bits of 0x10001 are 1, so an export that cut the number to 16 bits would take
        // it for figure 1. In the lists below 0x10000 plays the same part for 0.
        for (std::int32_t numero : {0, -1, 1, 64, 65, 0x10001})
            appelle("importation sans figure", [&] { importe(numero); });
        auto rappels = EXPORT_APPELE(*flatfig, FXAfficheRappels);
        ASSERT_TRUE(rappels);
        for (std::uint32_t numero : {0u, 0xFFFFFFFFu, 64u, 65u, 0x10000u})
            appelle("rappels sans figure", [&] { rappels(numero); });
        auto commentaire = EXPORT_APPELE(*flatfig, FXAfficheCommentaire);
        ASSERT_TRUE(commentaire);
        for (std::uint32_t numero : {0u, 0xFFFFFFFFu, 64u, 65u, 0x10000u})
            appelle("commentaire sans figure", [&] { commentaire(numero); });
        auto editeur = EXPORT_APPELE(*flatfig, FXAfficheEditeurFigure);
        ASSERT_TRUE(editeur);
        for (std::int16_t numero : {0, -1, 64, 65, 32767})
            appelle("editeur sans figure", [&] { editeur(numero); });
        auto fermeTableau = EXPORT_APPELE(*flatfig, DemandeFermetureFenetreDuTableauDeValeurs);
        ASSERT_TRUE(fermeTableau);
        appelle("tableau de valeurs absent", [&] { fermeTableau(); });
        const commun::Chaine255 articles(std::string(255, ';')), comboVide;
        appelle("combo", [&] { return largeurCombo(commun::versHote(&articles)); });
        appelle("combo vide", [&] { return largeurCombo(commun::versHote(&comboVide)); });
        appelle("combo null", [&] { return largeurCombo(nullptr); });
        // Kept outside the lambda because the responder is destroyed when the call ends. configure
        // returns nothing, so this is the sign that a dialog did open.
        bool imprimanteRepondue = false;
        appelle("imprimante", [&] {
            tests::RepondeurBoites r(IDCANCEL);
            configure();
            imprimanteRepondue = r.aRepondu();
        });
        EXPECT_TRUE(imprimanteRepondue) << "the printer set-up dialog was shown";

        // The math windows: the alert answered, refused, fed degenerate texts;
        // the expression window and the info tip shown and closed twice.
        auto alerte = EXPORT_APPELE(*flatfig, Alerte);
        auto alerteRegistre = EXPORT_APPELE(*flatfig, FXalerte);
        auto alerteEnCours = EXPORT_APPELE(*flatfig, FXalerteEnCours);
        auto montreExpression = EXPORT_APPELE(*flatfig, montreExpression);
        auto fermeExpression = EXPORT_APPELE(*flatfig, fermeFenetreExpression);
        auto expressionActive = EXPORT_APPELE(*flatfig, expressionSecondaireActive);
        auto afficheInfo = EXPORT_APPELE(*flatfig, afficheInfoObj);
        auto fermeInfo = EXPORT_APPELE(*flatfig, fermeInfoObj);
        ASSERT_TRUE(alerte && alerteRegistre && alerteEnCours && montreExpression && fermeExpression &&
                    expressionActive && afficheInfo && fermeInfo);
        appelle("alerte", [&] {
            // The button identifiers start at 11 for the first choice: answering 11 must return 1,
            // and answering 12 in "alerte registre" must return 2.
            tests::RepondeurBoites r(11);
            return alerte(longTexte.c_str(), longTexte.c_str(), "\\1/0\\,en bas,\xE0 droite");
        });
        // No responder here: a list of commas names no choice, and the expected answer is -1
        // rather than a window waiting for a click.
        appelle("alerte refusee", [&] { return alerte(nullptr, nullptr, ",,,,,"); });
        const commun::Chaine255 titreAlerte("\\sqrt(-1)\\"), listeAlerte(",en haut,en haut");
        appelle("alerte registre", [&] {
            tests::RepondeurBoites r(12);
            return alerteRegistre("\\1/0\\\r\n\\x^99999\\", commun::versHote(&titreAlerte),
                                  commun::versHote(&listeAlerte));
        });
        appelle("alerte registre null", [&] {
            tests::RepondeurBoites r(11);
            return alerteRegistre(nullptr, nullptr, nullptr);
        });
        appelle("alerte en cours", [&] { return alerteEnCours(); });
        const commun::Chaine255 formuleFautive("\\1/0+sqrt(-1)^99999\\");
        // This window is also the host of the two editors opened further down, so it must outlive
        // them.
        const tests::FenetreHote appelantExpression;
        appelle("montre expression", [&] {
            // The coordinates lie far outside any screen, one negative and one positive, and the
            // formula both divides by zero and leaves the domain of the square root.
            montreExpression(appelantExpression.hwnd(), commun::versHote(&formuleFautive), -100000, FX_PILE(100000));
        });
        appelle("montre expression null", [&] { montreExpression(nullptr, nullptr, 0, FX_PILE(0)); });
        appelle("expression active", [&] { return expressionActive(); });
        appelle("ferme expression", [&] { fermeExpression(); });
        appelle("ferme expression encore", [&] { fermeExpression(); });
        appelle("affiche info", [&] { afficheInfo(-2147483647, 2147483647, commun::versHote(&formuleFautive)); });
        appelle("affiche info null", [&] { afficheInfo(0, 0, nullptr); });
        appelle("ferme info", [&] { fermeInfo(); });
        appelle("ferme info encore", [&] { fermeInfo(); });

        // The math editors opened on faulty and null texts, with a null host,
        // collected into a null buffer and again without editor.
        auto afficheEditeur = EXPORT_APPELE(*flatfig, AfficheEditeurExpression);
        auto termineEditeur = EXPORT_APPELE(*flatfig, TermineEditeurExpression);
        ASSERT_TRUE(afficheEditeur && termineEditeur);
        char tamponEditeur[256] = {};
        appelle("editeur expression", [&] { return afficheEditeur(appelantExpression.hwnd(), longTexte.c_str()); });
        // The editor opened just before has not been collected yet, so this call meets one that is
        // still open.
        appelle("editeur expression ouvert", [&] { return afficheEditeur(nullptr, nullptr); });
        appelle("termine expression", [&] { return termineEditeur(tamponEditeur); });
        appelle("editeur expression null", [&] { return afficheEditeur(nullptr, nullptr); });
        appelle("termine expression null", [&] { return termineEditeur(nullptr); });
        // The editor was collected by the previous call, so this one finds none although its
        // buffer is valid.
        appelle("termine expression sans editeur", [&] { return termineEditeur(tamponEditeur); });
        auto afficheTexte = EXPORT_APPELE(*flatfig, AfficheEditeurTexteMathematique);
        auto termineTexte = EXPORT_APPELE(*flatfig, TermineEditeurTexteMathematique);
        ASSERT_TRUE(afficheTexte && termineTexte);
        std::string tamponTexte(5000, '\0');
        appelle("editeur texte", [&] { return afficheTexte(appelantExpression.hwnd(), longTexte.c_str()); });
        appelle("editeur texte ouvert", [&] { return afficheTexte(nullptr, nullptr); });
        appelle("termine texte", [&] { return termineTexte(tamponTexte.data()); });
        appelle("editeur texte accolade", [&] { return afficheTexte(nullptr, "{\\1/0\\\r\n\\x^99999\\"); });
        appelle("termine texte null", [&] { return termineTexte(nullptr); });
        appelle("termine texte sans editeur", [&] { return termineTexte(tamponTexte.data()); });

        // Figures in a host window and in an outside window, every host
        // export on them, the figure number and texts degenerate too.
        {
            // Declared inside the block, so the host window is destroyed when the block ends,
            // after the calls that destroy the figures and before the library is unloaded.
            tests::FenetreHote hote;
            auto cree = EXPORT_APPELE(*flatfig, FXCreeFigEtRenvoieNumero);
            auto refait = EXPORT_APPELE(*flatfig, FXCreeFig);
            auto detruit = EXPORT_APPELE(*flatfig, FXDetruitFigure);
            // Within this block taille, valide and enregistre name figure exports and hide the
            // outer variables of the same names. Mind the scope when moving a call in or out.
            auto taille = EXPORT_APPELE(*flatfig, FXSize);
            auto fond = EXPORT_APPELE(*flatfig, FXChangeCouleurFondFigure);
            auto brutal = EXPORT_APPELE(*flatfig, FXRedessineBrutal);
            auto repeint = EXPORT_APPELE(*flatfig, FXRepeintFigure);
            auto souris = EXPORT_APPELE(*flatfig, FXMouseDown);
            auto commande = EXPORT_APPELE(*flatfig, FXExecuteCommande);
            auto valeur = EXPORT_APPELE(*flatfig, FXValeurScalaireDouble);
            auto affecte = EXPORT_APPELE(*flatfig, FXAffecteScalaire);
            auto libreActif = EXPORT_APPELE(*flatfig, FXNomLibreActif);
            auto dernierBouge = EXPORT_APPELE(*flatfig, FXDernierLibreBouge);
            auto valide = EXPORT_APPELE(*flatfig, FXObjetValide);
            auto testeTexte = EXPORT_APPELE(*flatfig, FXTestParTexte);
            auto texteFigure = EXPORT_APPELE(*flatfig, FXTexteFigure);
            auto fournit = EXPORT_APPELE(*flatfig, FXfournitTexte);
            auto ligneCreation = EXPORT_APPELE(*flatfig, FXHandleSurligneCreation);
            auto copie = EXPORT_APPELE(*flatfig, FXCopierDessin);
            auto copieAjustee = EXPORT_APPELE(*flatfig, FXCopierDessinAjuste);
            auto dessineTexte = EXPORT_APPELE(*flatfig, FXDessineFigureEnTexte);
            auto ecritExpr = EXPORT_APPELE(*flatfig, EcritExpr);
            auto paramEncombr = EXPORT_APPELE(*flatfig, ParamEncombr);
            auto curseur = EXPORT_APPELE(*flatfig, CurseurFX);
            auto phraseNumero = EXPORT_APPELE(*flatfig, FXphraseDeNumero);
            auto phraseEx = EXPORT_APPELE(*flatfig, FXphraseDeNumeroEx);
            auto phraseBloc = EXPORT_APPELE(*flatfig, FXHandleSurPhraseDeNumero);
            auto enregistre = EXPORT_APPELE(*flatfig, EnregistreTexteEtRenvoieLongueur);
            auto version = EXPORT_APPELE(*flatfig, FXNumeroVersion);
            auto version32 = EXPORT_APPELE(*flatfig, FX32NumeroVersion);
            auto creeExterne = EXPORT_APPELE(*flatfig, creeFigureFXPourFenetreExterne);
            auto detruitMeme = EXPORT_APPELE(*flatfig, FXdetruitFigureMeme);
            auto metAjour = EXPORT_APPELE(*flatfig, FXmetAjourFenetre);
            auto repeintParNumero = EXPORT_APPELE(*flatfig, repeintFigureFXparNumero);
            auto executeTexte = EXPORT_APPELE(*flatfig, FXExecuterTexte);
            auto lignes = EXPORT_APPELE(*flatfig, FXExecuteLigneFig);
            auto lignesRedessine = EXPORT_APPELE(*flatfig, FXExecuteLigneFigEtRedessine);
            auto sauve = EXPORT_APPELE(*flatfig, FXsauveFigure);
            auto sauveSous = EXPORT_APPELE(*flatfig, FXsauveFigureSous);
            auto modifiee = EXPORT_APPELE(*flatfig, FXfigureModifiee);
            auto afficheMenu = EXPORT_APPELE(*flatfig, FXAfficheMenu);
            auto menuFigure = EXPORT_APPELE(*flatfig, FXMenuDeLaFigure);
            auto etatMenus = EXPORT_APPELE(*flatfig, FXmiseAjourMenus);
            auto etatBoutons = EXPORT_APPELE(*flatfig, FXmiseAjourBoutons);
            ASSERT_TRUE(afficheMenu && menuFigure && etatMenus && etatBoutons);
            ASSERT_TRUE(cree && refait && detruit && taille && fond && brutal && repeint && souris && commande &&
                        valeur && affecte && libreActif && dernierBouge && valide && testeTexte && texteFigure && fournit &&
                        ligneCreation && copie && copieAjustee && dessineTexte && ecritExpr && paramEncombr &&
                        curseur && phraseNumero && phraseEx && phraseBloc && enregistre && version && version32 &&
                        creeExterne && detruitMeme && metAjour && repeintParNumero && executeTexte && lignes &&
                        lignesRedessine && sauve && sauveSous && modifiee);
            vcl::ContexteMemoire m(300, 200);
            // A figure with a constant, a free real and a value that depends on it: u exists only
            // when r is at least 5, so the same figure gives defined and undefined values. The
            // literal is cut after \xE9 because the next letter, e, is a hexadecimal digit and
            // would join the escape.
            const char* texteFigureEssai = "Figure Flatfig\r\nk = sqrt(2)/3\r\nr r\xE9" "el libre\r\nu = sqrt(r-5)\r\n";
            std::int16_t n = 0;
            // The number is kept in n for the calls that follow and returned as the answer, which
            // must be 1 for the first figure.
            appelle("cree", [&] { return n = cree(hote.hwnd(), nullptr, texteFigureEssai, "Nom=Garde"); });
            // Even without a window or a text this must create a figure, with number 2. It has to
            // be destroyed further down like the first.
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
            // Answers are recorded as integers, so the value is scaled and truncated: sqrt(2)/3 is
            // 0.4714045..., which becomes 471404.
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
                // A null sentence instead of one the figure can test; the responder is ready
                // should a box report it.
                return testeTexte(n, nullptr);
            });
            appelle("texte figure", [&] { return texteFigure(n, nullptr); });
            appelle("fournit", [&] {
                tests::RepondeurBoites r(IDOK);
                // The buffer is one character longer than a 65,536-character block and is local to
                // the call, so the text itself is dropped and only the answer is kept.
                std::vector<char> reponse(65537, '#');
                return fournit(n, "pas une question", reponse.data());
            });
            appelle("ligne creation", [&] {
                HGLOBAL bloc = ligneCreation(n, "k");
                GlobalFree(bloc);
                // The block is freed inside the call that received it; what is recorded is whether
                // there was one.
                return static_cast<std::intptr_t>(bloc != nullptr);
            });
            appelle("copie", [&] { copie(0); });
            appelle("copie ajustee", [&] { copieAjustee(65, 100); });
            // Pictures: saved by extension, the slot filled and consumed.
            auto enregistreImage = EXPORT_APPELE(*flatfig, FXenregistreImageFigure);
            auto jpegEnAttente = EXPORT_APPELE(*flatfig, enregistreImageJpegFigureFlatvol);
            auto remplitImage = EXPORT_APPELE(*flatfig, remplitBitmapImpressionCopie);
            auto copieAjusteeAttente = EXPORT_APPELE(*flatfig, copieAjusteeBitmapFigureFlatvol);
            auto copieAttente = EXPORT_APPELE(*flatfig, copieBitmapFigureFlatvol);
            auto imprime = EXPORT_APPELE(*flatfig, imprimeFigureFlatvol);
            auto metAjourImprimante = EXPORT_APPELE(*flatfig, FXmetAjourPrinter);
            auto imprimantePresente = EXPORT_APPELE(*flatfig, impressionPossible);
            ASSERT_TRUE(enregistreImage && jpegEnAttente && remplitImage && copieAjusteeAttente && copieAttente &&
                        imprime && metAjourImprimante && imprimantePresente);
            const std::string imageJpeg = fichier_ + ".jpg";
            appelle("image jpeg", [&] { return enregistreImage(n, imageJpeg.c_str()); });
            // The picture has really been written to disk, so it is removed as soon as the call is
            // over.
            std::remove(imageJpeg.c_str());
            appelle("image absurde", [&] { return enregistreImage(65, nullptr); });
            appelle("image nom long", [&] { return enregistreImage(n, longTexte.c_str()); });
            const vcl::Bitmap graphique(vcl::creeBitmap32(30, 20));
            // The order of these calls matters. Each copy takes what was put in the slot just
            // before, so the printing call and the JPEG call after them find it empty, and the
            // JPEG one must answer 0.
            appelle("image remplie", [&] { remplitImage(graphique.get()); });
            appelle("image copie ajustee", [&] { copieAjusteeAttente(); });
            // A handle that designates no bitmap: the export must cope with GDI functions failing
            // on it.
            appelle("image remplie faux", [&] { remplitImage(reinterpret_cast<HBITMAP>(std::intptr_t{0x1234})); });
            appelle("image copie", [&] { copieAttente(); });
            appelle("image imprime vide", [&] { imprime(); });
            appelle("image jpeg vide", [&] { return jpegEnAttente(nullptr); });
            appelle("met a jour imprimante", [&] { metAjourImprimante(); });
            appelle("imprimante presente", [&] { return imprimantePresente(); });
            appelle("lignes", [&] { lignes(n, "% rien\r\n"); });
            appelle("lignes redessine", [&] { lignesRedessine(n, "Affecter la propri\xE9t\xE9 TexteDeLaFigure"); });
            appelle("execute texte", [&] { executeTexte(n, texteFigureEssai); });
            // Undo and redo execute a stored text again, which evaluates the figure.
            commun::TMessageFigure menu;
            menu.message = WM_COMMAND;
            // The number 93 is sent as the undo command and 122 as redo. Undo has to come first,
            // since there is nothing to redo until something has been undone.
            menu.wParam = 93;
            appelle("menu annuler", [&] { return traiteMessage(n, commun::versHote(&menu)); });
            menu.wParam = 122;
            appelle("menu refaire", [&] { return traiteMessage(n, commun::versHote(&menu)); });
            const std::string figureSauvee = fichier_ + ".k2f";
            // Three calls that depend on their order: the figure counts as modified (1), is saved
            // without error (0), and then no longer counts as modified (0). Note that sauve
            // answers 0 on success and 1 on failure, unlike the picture export, which answers 1
            // when it has written its file.
            appelle("modifiee", [&] { return modifiee(n); });
            appelle("sauve", [&] { return sauve(n, figureSauvee.c_str()); });
            appelle("sauvee", [&] { return modifiee(n); });
            std::remove(figureSauvee.c_str());
            appelle("sauve absurde", [&] { return sauve(65, longDossier.c_str()); });
            appelle("sauve null", [&] { return sauve(n, nullptr); });
            appelle("sauve nom long", [&] { return sauve(n, longTexte.c_str()); });
            appelle("modifiee absurde", [&] { return modifiee(-1); });
            std::vector<std::uint8_t> etat(896);
            appelle("etat menus", [&] { etatMenus(n, etat.data()); });
            appelle("etat menus null", [&] { etatMenus(n, nullptr); });
            appelle("etat menus absurde", [&] { etatMenus(-1, etat.data()); });
            appelle("etat boutons", [&] { etatBoutons(n, etat.data()); });
            appelle("etat boutons absurde", [&] { etatBoutons(65, nullptr); });
            appelle("affiche menu", [&] {
                // Closed at once from a thread timer that only the menu's loop dispatches.
                const UINT_PTR minuterie = SetTimer(nullptr, 0, 50, &fermeMenu);
                const std::int32_t r = afficheMenu(n);
                // Normally the callback has already stopped the timer. If the menu never opened,
                // this keeps it from firing later and closing some other menu.
                KillTimer(nullptr, minuterie);
                return r;
            });
            appelle("menu de la figure", [&] { return static_cast<std::intptr_t>(menuFigure(n) != nullptr); });
            appelle("affiche menu absurde", [&] { return afficheMenu(-1); });
            appelle("menu absurde", [&] { return reinterpret_cast<std::intptr_t>(menuFigure(65)); });
            appelle("sauve sous annule", [&] {
                tests::RepondeurBoites r(IDCANCEL);
                // The export answers with a text, whose length is recorded: 0 after a cancel.
                // strlen needs a real string, so the call on an absent figure below must also
                // return an empty text and not a null pointer.
                return static_cast<std::intptr_t>(std::strlen(sauveSous(n, commun::versHote(&nomTropLong))));
            });
            appelle("sauve sous absurde", [&] { return static_cast<std::intptr_t>(std::strlen(sauveSous(65, nullptr))); });
            appelle("detruit", [&] { detruit(n); });
            appelle("detruit deux fois", [&] {
                // The figure is already gone, so the responder stands ready for a box that may
                // report it.
                tests::RepondeurBoites r(IDOK);
                detruit(n);
            });
            appelle("detruit 2", [&] { detruit(2); });
            appelle("detruit 3", [&] { detruit(3); });
            std::int32_t externe = 0;
            // The earlier figures have been destroyed by now, so the number 1 is free again and is
            // the one expected here. The assignment inside the return both records the answer and
            // keeps the number for the next call.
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
            appelle("phrase numero", [&] { phraseNumero(600, commun::versHote(&phrase)); });
            appelle("phrase ex", [&] { return phraseEx(600, nom.data()); });
            appelle("phrase bloc", [&] {
                HGLOBAL bloc = phraseBloc(-1);
                GlobalFree(bloc);
                return static_cast<std::intptr_t>(bloc != nullptr);
            });
            appelle("enregistre", [&] {
                // With GMEM_FIXED the handle is the address itself, so the text can be copied in
                // without locking. The four bytes are "abc" and its zero, and the expected answer
                // is 3, the length without the zero.
                HGLOBAL bloc = GlobalAlloc(GMEM_FIXED, 4);
                std::memcpy(bloc, "abc", 4);
                return enregistre(bloc, fichier_.c_str());
            });
            appelle("version", [&] { return version(nom.data()); });
            appelle("version 32", [&] { return version32(nom.data()); });
        }

        // The last call on record is the unloading itself. The function pointers obtained above
        // are invalid from here on, and the block ends right after so that none can be used.
        appelle("FreeLibrary", [&] { flatfig.reset(); });
    }
    // The comparisons below run in the normal state, so that a trap inside the test framework
    // cannot hide the results.
    fixeEtat(origine_);

    // The comparison works both ways: an export in the library's definition that is not looked up
    // here fails, and so does a name looked up here that the definition lacks. A new export
    // therefore needs a lookup, and a call, in this test.
    EXPECT_EQ(exportsAppeles_, tests::nomsDeclares(tests::cheminWindows(tests::definitionFlatfig())))
        << "every export of the library is called here";
    // Goes through the records one by one, so calls that share a label are each checked; several
    // failures may show the same name.
    for (const Releve& r : releves_) EXPECT_EQ(r.etat, etatHote) << "after " << r.appel;
    // The calls did their work.
    EXPECT_EQ(reponse("LoadLibrary"), 1);
    EXPECT_EQ(phraseLue, "A abscisse enti\xE8re");
    EXPECT_TRUE(tableObtenue);
    EXPECT_EQ(versionExtreme, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(versionLue, 2);
    EXPECT_NE(reponse("aide"), 0);
    EXPECT_EQ(reponse("lit null"), 0);
    // The mask keeps the low byte of the answer, the part compared here and in the checks below
    // written the same way.
    EXPECT_EQ(reponse("message sans figure") & 0xFF, 1);
    EXPECT_EQ(reponse("message null") & 0xFF, 1);
    EXPECT_EQ(reponse("combo"), 1);  // empty items only
    EXPECT_EQ(reponse("combo null"), 1);
    EXPECT_EQ(reponse("lit annule"), 0);
    EXPECT_EQ(reponse("lit"), static_cast<std::intptr_t>(std::strlen(contenu_)));
    // Since the buffer was filled with #, equality also shows that the export wrote the
    // terminating zero right after the 8 characters.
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
    // Accepting the dialog must return the length of the chosen path, without its zero.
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
    // The same answer as for null sets below: 71 stands here for sets that could not be read,
    // whether their bounds fail or there is no text at all.
    EXPECT_EQ(reponse("ensembles fautifs"), 71);
    EXPECT_EQ(reponse("ensembles"), 77) << "[1.414..] holds [1.5..]";
    EXPECT_EQ(reponse("ensembles null"), 71);
    EXPECT_EQ(reponse("cree"), 1);
    EXPECT_EQ(reponse("cree null"), 2);
    EXPECT_EQ(reponse("valeur"), 471404) << "sqrt(2)/3";
    // An absent figure still answers a number, about 2.430733 before the scaling by a million, so
    // a host cannot tell a missing value by testing for 0.
    EXPECT_EQ(reponse("valeur absente"), 2430733);
    EXPECT_EQ(reponse("affecte"), 0);
    EXPECT_EQ(reponse("valide"), 1);
    EXPECT_EQ(reponse("fournit"), 0);
    EXPECT_EQ(reponse("ligne creation"), 1);
    EXPECT_EQ(reponse("largeur expression null"), 0);
    EXPECT_EQ(reponse("alerte"), 1);
    EXPECT_EQ(reponse("alerte refusee"), -1);
    EXPECT_EQ(reponse("alerte registre"), 2);
    EXPECT_EQ(reponse("alerte registre null"), 1);
    EXPECT_EQ(reponse("alerte en cours") & 0xFF, 0);
    EXPECT_EQ(reponse("image jpeg") & 0xFF, 1);
    EXPECT_EQ(reponse("image absurde") & 0xFF, 0);
    EXPECT_EQ(reponse("image nom long") & 0xFF, 0);
    EXPECT_EQ(reponse("image jpeg vide") & 0xFF, 0);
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
