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
//   TcoutureFiguresVX      the window layer's table of figures 1..64
//   TcoutureMenusVX        the window layer's menu tree of a space figure
#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "volfig/model/VXtype.h"

namespace volfig {

struct TfigureVolfig;

// Writes "volfig: <entree> not available (<proprietaire> absent)" to the
// debug output: what every default does.
void signaleCoutureVideVX(std::string_view proprietaire, std::string_view entree);

class TcoutureFiguresVX {
public:
    static constexpr const char* proprietaire = "space figure table";
    virtual ~TcoutureFiguresVX() = default;
    // The record of figure `numero` (1..64); null for a free number.
    virtual TfigureVolfig* figureDeNumero(int numero);
};

// The installed implementation, or the reporting default.
TcoutureFiguresVX& coutureFigures();
// Installs an implementation (null puts the default back); answers the one
// it replaces. The owner's object lives until it installs null again.
TcoutureFiguresVX* installeCoutureFigures(TcoutureFiguresVX* implementation);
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

// The owners of the seams still left to their defaults, for the start-up's
// report.
std::vector<std::string> coutureVidesVX();

// The figure numbered 1..64 exists in the table of figures.
bool numeroFigureValide(int numero);
// The 64 slots of the table of figures in slot order (element i - 1 for
// figure i, null for a free number); all null, said once, while the table's
// owner is absent.
std::array<TfigureVolfig*, nombreMaxFigures> figuresDeLaTable();

}  // namespace volfig
