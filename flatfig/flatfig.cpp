// Entry point of the plane engine library. The units are started in one
// explicit order when the library is loaded and stopped in the reverse order
// when it is unloaded, rather than by the order of static constructors.
// Under the loader lock a unit only allocates and sets defaults; what may
// show a window, create one or take long is its deferred step, run by the
// first export call (see GardeExport.h).
//
// It also holds the public header to the engine: the header's declaration of
// every export comes first here, then the engine's own (the headers of the
// units that define them), and two declarations of one C function that differ
// in a type stop the build. GCC lets a later declaration that leaves out a
// calling convention inherit it from an earlier one: with the header first, a
// convention missing from the header stops the build here; one missing from
// the engine's declarations stops it in FXverifieEntete.cpp, which includes
// them the other way round and checks the header's records and numbers.
#include "flatfig/flatfig.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/Messages.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/formule/Arbana.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/DesExp.h"
#include "flatfig/formule/Partiesr.h"
#include "flatfig/formule/desText.h"
#include "flatfig/langage/FXappliqueDialogue.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/dialogues/FXserviceAnnexes.h"
#include "flatfig/langage/FXexePhrases.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/modele/FXcalculLieux.h"
#include "flatfig/modele/FXcontroleDemarrage.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/modele/FXtype.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXclose.h"
#include "flatfig/fenetre/FXexeclig.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXinterf.h"
#include "flatfig/fenetre/FXlangueFenetre.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/fenetre/FXposte.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXsouris.h"
#include "flatfig/fenetre/fxexetesFenetre.h"
#include "flatfig/fenetre/FXsauveFigure.h"
#include "flatfig/fenetre/FXediteurExpression.h"
#include "flatfig/fenetre/FXediteurTexteMaths.h"
#include "flatfig/fenetre/FXfenetreExpression.h"
#include "flatfig/fenetre/FXimages.h"
#include "flatfig/fenetre/FXinfoObj.h"
#include "flatfig/fenetre/FXservicesTexte.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "flatfig/fenetre/baseProcFenetre.h"
#include "flatfig/fenetre/desTextFenetre.h"
#include "vcl/InterfaceWindows.h"

namespace {

struct EtapeDemarrage {
    void (*demarre)();         // at load, under the loader lock; may be null
    void (*demarreDiffere)();  // at the first export call; may be null
    void (*arrete)();          // may be null
};

// Dependency order, in both phases: the shared record exists before any
// window is made.
constexpr std::array etapes = {
    EtapeDemarrage{commun::initialiseHasard, nullptr, nullptr},
    // The math writing's font and cell defaults come before every other unit.
    EtapeDemarrage{flatfig::demarreDesText, nullptr, nullptr},
    EtapeDemarrage{flatfig::demarreDesExp, nullptr, nullptr},
    EtapeDemarrage{flatfig::demarreBaseType, nullptr, flatfig::arreteBaseType},
    EtapeDemarrage{flatfig::demarreFXcalculLieux, nullptr, nullptr},
    // The user interface before anything that may show a box.
    EtapeDemarrage{vcl::demarreInterfaceWindows, nullptr, vcl::arreteInterfaceWindows},
    // The mother window, whose handle the shared record keeps, before the
    // language unit's deferred phase.
    EtapeDemarrage{nullptr, flatfig::demarreFXfenMerDiffere, flatfig::arreteFXfenMer},
    // The dialogs layer watches the mother window for the window layer's
    // requests; stopped first, its windows gone before the classes.
    EtapeDemarrage{nullptr, flatfig::demarreFXserviceAnnexesDiffere, flatfig::arreteFXserviceAnnexes},
    // The printer chosen in the set-up dialog, kept until unload, and the
    // copied picture the shared record holds, freed before the record goes.
    EtapeDemarrage{nullptr, nullptr, flatfig::arreteFXimages},
    // The math windows go before the mother window unregisters the classes.
    EtapeDemarrage{nullptr, nullptr, flatfig::fermeInfoObj},
    EtapeDemarrage{nullptr, nullptr, flatfig::fermeFenetreExpression},
    EtapeDemarrage{nullptr, nullptr, flatfig::arreteEditeurExpression},
    EtapeDemarrage{nullptr, nullptr, flatfig::arreteEditeurTexteMaths},
    EtapeDemarrage{flatfig::demarreFXerreurs, nullptr, nullptr},
    EtapeDemarrage{flatfig::demarreFXlangue, flatfig::demarreFXlangueDiffere, flatfig::arreteFXlangue},
    EtapeDemarrage{flatfig::demarreFXexeTex, nullptr, nullptr},
    EtapeDemarrage{flatfig::demarreAnnulation, nullptr, nullptr},
    EtapeDemarrage{flatfig::demarreFXexePhrases, nullptr, nullptr},
    EtapeDemarrage{flatfig::demarreFXtype, nullptr, nullptr},
    // The host interface: its cursors.
    EtapeDemarrage{flatfig::demarreFXinterf, nullptr, nullptr},
    EtapeDemarrage{flatfig::demarreFXsouris, nullptr, nullptr},
    // The figure records' text size: code 1 once everything else has started.
    EtapeDemarrage{flatfig::demarrePoliceFigures, nullptr, nullptr},
};

void demarreUnites() {
    for (const EtapeDemarrage& e : etapes)
        if (e.demarre != nullptr) e.demarre();
}

void demarreUnitesDifferees() {
    for (const EtapeDemarrage& e : etapes)
        if (e.demarreDiffere != nullptr) e.demarreDiffere();
}

void arreteUnites() {
    for (auto e = etapes.rbegin(); e != etapes.rend(); ++e)
        if (e->arrete != nullptr) e->arrete();
}

// A library that misses its user interface or its shared record must not run
// half-wired: the load fails, and the debugger output names what is missing.
bool demarrageComplet() {
    const std::vector<std::string> manques = flatfig::manquesAuDemarrage();
    if (manques.empty()) return true;
    std::string texte = "flatfig: start-up incomplete, missing:";
    for (const std::string& m : manques) texte += " " + m;
    texte += "\n";
    OutputDebugStringA(texte.c_str());
    return false;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD raison, LPVOID reserve) {
    switch (raison) {
        case DLL_PROCESS_ATTACH:
            // A failed start-up fails the load; the loader then calls the
            // detach below, which stops what had started.
            return commun::appelGarde(
                FALSE,
                [] {
                    demarreUnites();
                    if (!demarrageComplet()) return FALSE;
                    commun::armeDemarrageDiffere(demarreUnitesDifferees);
                    return TRUE;
                },
                commun::EntreeGardee::sansDemarrage);
        case DLL_PROCESS_DETACH:
            commun::armeDemarrageDiffere(nullptr);
            // At process exit (reserve set) the system reclaims everything and
            // other threads are gone: stop the units only on a real unload.
            if (reserve == nullptr) commun::appelGarde(arreteUnites, commun::EntreeGardee::sansDemarrage);
            break;
        default:
            break;
    }
    return TRUE;
}
