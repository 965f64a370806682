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
#include "commun/InterfaceUtilisateur.h"
#include "vcl/InterfaceWindows.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/fenetre/VXcharge.h"
#include "volfig/fenetre/VXclose.h"
#include "volfig/fenetre/VXcreationFigures.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXexportsTextes.h"
#include "volfig/fenetre/VXexportsValeurs.h"
#include "volfig/fenetre/VXimagesFigure.h"
#include "volfig/fenetre/VXfenMer.h"
#include "volfig/dialogues/VXserviceAnnexes.h"
#include "volfig/fenetre/VXinterf.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/fenetre/VXmenuFigure.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXsauveFigure.h"
#include "volfig/fenetre/VXtexteFigureNouvelle.h"
#include "volfig/VXexportTests.h"

namespace {

struct EtapeDemarrage {
    void (*demarre)();  // at load, under the loader lock; may be null
    void (*arrete)();   // may be null
    // At the first export call (windows are not made under the loader
    // lock); may be null.
    void (*demarreDiffere)() = nullptr;
};

// What the plane library lacks for this one to run: its shared record, or
// exports looked up by name; empty when nothing is missing.
std::string manquesPlans;

// The shared record of the plane library and the exports this library
// calls for its shared variables; reading them runs nothing deferred there,
// so it may be done under this library's loader lock.
void demarrePartage() {
    commun::fixeTablePartagee(commun::depuisHote(FXTableDesVariablesPartagees()));
    manquesPlans = commun::tablePartagee() == nullptr ? "the plane library's shared record" : "";
    const std::string exports = volfig::importeExportsPlans(GetModuleHandleA("flatfig.dll"));
    if (!exports.empty())
        manquesPlans += (manquesPlans.empty() ? "" : ", ") + std::string("flatfig.dll's exports ") + exports;
}
void arretePartage() {
    volfig::oublieExportsPlans();
    commun::fixeTablePartagee(nullptr);
}

constexpr std::array etapes = {
    // The user interface first: the lines the core writes to the journal
    // reach the debugger from then on.
    EtapeDemarrage{vcl::demarreInterfaceWindows, vcl::arreteInterfaceWindows},
    EtapeDemarrage{demarrePartage, arretePartage},
    // The keyword atoms and templates of the language then current.
    EtapeDemarrage{volfig::demarreVXlangue, volfig::arreteVXlangue},
    // The mother window, whose handle the shared record publishes.
    EtapeDemarrage{nullptr, volfig::arreteVXfenMer, volfig::demarreVXfenMerDiffere},
    // The annex windows and the command dialog, served from the mother window's requests.
    EtapeDemarrage{nullptr, volfig::arreteVXserviceAnnexes, volfig::demarreVXserviceAnnexesDiffere},
};

// Without the plane library's shared record and exports the space units
// cannot run: the load fails and the debugger output says why.
void demarreUnitesDifferees() {
    for (const EtapeDemarrage& e : etapes)
        if (e.demarreDiffere != nullptr) e.demarreDiffere();
}

BOOL demarreUnites() {
    for (const EtapeDemarrage& e : etapes)
        if (e.demarre != nullptr) e.demarre();
    if (manquesPlans.empty()) {
        commun::armeDemarrageDiffere(demarreUnitesDifferees);
        return TRUE;
    }
    commun::ecritJournal("volfig: start-up incomplete, missing: " + manquesPlans);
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
            return commun::appelGarde(FALSE, demarreUnites, commun::EntreeGardee::sansDemarrage);
        case DLL_PROCESS_DETACH:
            commun::armeDemarrageDiffere(nullptr);
            if (reserve == nullptr) commun::appelGarde(arreteUnites, commun::EntreeGardee::sansDemarrage);
            break;
        default:
            break;
    }
    return TRUE;
}
