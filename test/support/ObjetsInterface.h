#pragma once
// The GDI and USER objects the process holds, counted without
// GetGuiResources, which answers 0 under Wine 8 (a leak test built on it
// passes whatever leaks):
// - GDI objects: every handle of the process's GDI handle table that
//   GetObjectType recognises. Wine accepts a handle given by its table index
//   alone (a high word of 0), so the whole table is probed by index.
// - USER objects: the process's windows (top-level, message-only and their
//   children) and the menus that IsMenu recognises, probed by index over the
//   USER handle range likewise.
// Counts are compared before and after a cycle, not read as absolute numbers.
#include <functional>
#include <ostream>

namespace tests {

struct ObjetsInterface {
    int gdi = 0;
    int fenetres = 0;
    int menus = 0;

    bool operator==(const ObjetsInterface&) const = default;
};

std::ostream& operator<<(std::ostream& os, const ObjetsInterface& o);

ObjetsInterface compteObjetsInterface();

// The count once the process is quiet: messages are pumped and the objects
// counted again, for up to ten seconds, until they equal `attendu`. Wine
// makes and drops some windows of its own a little after the calls that
// cause them (more slowly on a loaded machine, and much
// more slowly under the 32-bit emulation); a real leak stays, and the
// last count is returned.
ObjetsInterface compteObjetsInterfaceAuCalme(const ObjetsInterface& attendu);

// A cycle (make, use, destroy) run once, since what a library makes once
// for its life is not a leak, then `fois` times: the objects counted
// before those runs and, once quiet, after them; `echec` is the run whose
// cycle answered false (which stops them), -1 when none did.
struct BilanCycles {
    int echec = -1;
    ObjetsInterface avant, apres;
};
BilanCycles bilanCycles(const std::function<bool()>& cycle, int fois);

}  // namespace tests
