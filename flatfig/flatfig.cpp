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
#include "commun/FXmessages.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/formula/Arbana.h"
#include "flatfig/formula/ArbanaMesure.h"
#include "flatfig/formula/DesExp.h"
#include "flatfig/formula/Partiesr.h"
#include "flatfig/formula/desText.h"
#include "flatfig/language/FXappliqueDialogue.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/dialogs/FXserviceAnnexes.h"
#include "flatfig/language/FXexePhrases.h"
#include "flatfig/language/FXexeTex.h"
#include "flatfig/language/FXfrigo.h"
#include "flatfig/language/FXlangue.h"
#include "flatfig/model/FXcalculLieux.h"
#include "flatfig/model/FXcontroleDemarrage.h"
#include "flatfig/model/FXtablePartagee.h"
#include "flatfig/model/FXtype.h"
#include "flatfig/model/FXvariablesPartagees.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/window/DesExpFenetre.h"
#include "flatfig/window/FXcharge.h"
#include "flatfig/window/FXclose.h"
#include "flatfig/window/FXexeclig.h"
#include "flatfig/window/FXfenMer.h"
#include "flatfig/window/FXinterf.h"
#include "flatfig/window/FXlangueFenetre.h"
#include "flatfig/window/FXmenuFigure.h"
#include "flatfig/window/FXposte.h"
#include "flatfig/window/FXpreDes.h"
#include "flatfig/window/FXsouris.h"
#include "flatfig/window/fxexetesFenetre.h"
#include "flatfig/window/FXsauveFigure.h"
#include "flatfig/window/FXediteurExpression.h"
#include "flatfig/window/FXediteurTexteMaths.h"
#include "flatfig/window/FXfenetreExpression.h"
#include "flatfig/window/FXimages.h"
#include "flatfig/window/FXinfoObj.h"
#include "flatfig/window/FXservicesTexte.h"
#include "flatfig/window/FxNumeroAide.h"
#include "flatfig/window/baseProcFenetre.h"
#include "flatfig/window/desTextFenetre.h"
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
    EtapeDemarrage{flatfig::initialiseHasard, nullptr, nullptr},
    // The math writing's font and cell defaults come before every other unit.
    EtapeDemarrage{flatfig::demarreDesText, nullptr, nullptr},
    EtapeDemarrage{flatfig::demarreDesExp, nullptr, nullptr},
    EtapeDemarrage{flatfig::demarreBaseType, nullptr, flatfig::arreteBaseType},
    EtapeDemarrage{flatfig::demarreFXcalculLieux, nullptr, nullptr},
    // The user interface before anything that may show a box.
    EtapeDemarrage{flatfig::demarreInterfaceWindows, nullptr, flatfig::arreteInterfaceWindows},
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
    // The drawing block's busy state.
    EtapeDemarrage{flatfig::demarreFXpreDes, nullptr, nullptr},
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
            return flatfig::appelGarde(
                FALSE,
                [] {
                    demarreUnites();
                    if (!demarrageComplet()) return FALSE;
                    flatfig::armeDemarrageDiffere(demarreUnitesDifferees);
                    return TRUE;
                },
                flatfig::EntreeGardee::sansDemarrage);
        case DLL_PROCESS_DETACH:
            flatfig::armeDemarrageDiffere(nullptr);
            // At process exit (reserve set) the system reclaims everything and
            // other threads are gone: stop the units only on a real unload.
            if (reserve == nullptr) flatfig::appelGarde(arreteUnites, flatfig::EntreeGardee::sansDemarrage);
            break;
        default:
            break;
    }
    return TRUE;
}
