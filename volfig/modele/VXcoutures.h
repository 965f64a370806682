#pragma once
// The seams of the space engine's core to units this library does not have
// yet, one interface per owner. Each interface's own virtual functions are
// the defaults: they do nothing of the feature, write a line naming the entry
// and its owner to the debug output and answer the value that says "not
// done" (false, none, empty), which every caller checks. The owner will
// derive from the class, override what it serves and install one object at
// its start-up; once it exists, the code that asks moves to call it directly
// and the seam's methods go.
//
//   interface              owner
//   TcoutureMenusVX        the window layer's menu tree of a space figure
//   TcoutureDessinsVX      the window layer's drawing precomputation
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

struct TfigureVolfig;

// Writes "volfig: <entree> not available (<proprietaire> absent)" to the
// debug output: what every default does.
void signaleCoutureVideVX(std::string_view proprietaire, std::string_view entree);

class TcoutureMenusVX {
public:
    static constexpr const char* proprietaire = "space menu tree";
    virtual ~TcoutureMenusVX() = default;
    // The menu paths ("2-1-1-9") of the commands the set does not allow, in
    // menu order, a submenu none of whose commands is allowed by its own
    // path. False when not done.
    virtual bool cheminsOptionsInterdites(const std::bitset<256>& permises, std::vector<std::string>& chemins);
};

TcoutureMenusVX& coutureMenus();
TcoutureMenusVX* installeCoutureMenus(TcoutureMenusVX* implementation);

class TcoutureDessinsVX {
public:
    static constexpr const char* proprietaire = "space drawing precomputation";
    virtual ~TcoutureDessinsVX() = default;
    // The drawing records of every object of the figure rebuilt from its
    // current values (after the property tests put back a figure their
    // random trials moved). False when not done.
    virtual bool recalculeFigureEtDessins(TfigureVolfig& f);
};

TcoutureDessinsVX& coutureDessins();
TcoutureDessinsVX* installeCoutureDessins(TcoutureDessinsVX* implementation);

// The owners of the seams still left to their defaults, for the start-up's
// report.
std::vector<std::string> coutureVidesVX();


}  // namespace volfig
