// Entry point of the space engine library. Loading it has loaded the plane
// library first (it is linked to it by name), whose start-up made the
// process's shared record: the space units read that record in place. The
// units are started in one explicit order at load and stopped in the reverse
// order at unload.
//
// The public header's declaration of every export comes first here, then the
// engine's own: two declarations of one C function that differ in a type, or
// a calling convention missing from the header, stop the build
// (VXverifieEntete.cpp includes them the other way round).
#include "volfig/volfig.h"

#include <windows.h>

#include <array>
#include <string>

#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "volfig/model/VXcoutures.h"
#include "volfig/language/VXlangue.h"
#include "volfig/window/VXinterf.h"
#include "volfig/window/VXlangueFenetre.h"

namespace {

struct EtapeDemarrage {
    void (*demarre)();  // at load, under the loader lock
    void (*arrete)();   // may be null
};

// The shared record of the plane library; reading it runs nothing deferred
// there, so it may be done under this library's loader lock.
void demarrePartage() { flatfig::fixeTablePartagee(flatfig::depuisHote(FXTableDesVariablesPartagees())); }
void arretePartage() { flatfig::fixeTablePartagee(nullptr); }

// The seams of the core still left to their defaults, named in the
// debugger's output: what this build of the library does not do yet.
void signaleCouturesVides() {
    for (const std::string& proprietaire : volfig::coutureVidesVX()) {
        const std::string ligne = "volfig: start-up, not built: " + proprietaire + "\n";
        OutputDebugStringA(ligne.c_str());
    }
}

constexpr std::array etapes = {
    EtapeDemarrage{demarrePartage, arretePartage},
    // The keyword atoms and templates of the language then current.
    EtapeDemarrage{volfig::demarreVXlangue, volfig::arreteVXlangue},
    EtapeDemarrage{signaleCouturesVides, nullptr},
};

// Without the plane library's shared record the space units cannot run: the
// load fails and the debugger output says why.
BOOL demarreUnites() {
    for (const EtapeDemarrage& e : etapes) e.demarre();
    if (flatfig::tablePartagee() != nullptr) return TRUE;
    OutputDebugStringA("volfig: start-up incomplete, missing: the plane library's shared record\n");
    return FALSE;
}

void arreteUnites() {
    for (auto e = etapes.rbegin(); e != etapes.rend(); ++e)
        if (e->arrete != nullptr) e->arrete();
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD raison, LPVOID reserve) {
    switch (raison) {
        case DLL_PROCESS_ATTACH:
            return flatfig::appelGarde(FALSE, demarreUnites, flatfig::EntreeGardee::sansDemarrage);
        case DLL_PROCESS_DETACH:
            if (reserve == nullptr) flatfig::appelGarde(arreteUnites, flatfig::EntreeGardee::sansDemarrage);
            break;
        default:
            break;
    }
    return TRUE;
}
