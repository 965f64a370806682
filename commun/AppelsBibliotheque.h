#pragma once
// The calls into the library under way, and what waits for the outermost one
// to return. A host may destroy a figure from code the library runs in the
// middle of its work on it (a box's loop, a notice's handler): that work
// still holds the record and goes on with it until it looks the figure up
// again, perhaps much later, perhaps never. So a record taken out of its
// slot is kept until no call is under way: whatever path, checked or not,
// the work follows, it reads and writes a record of its own, never freed
// memory, and never the host's new figure, which cannot come back at the
// same address. The slot, the windows and the timers still go at once.
#include <memory>
#include <utility>

namespace commun {

// One call into the library for its lifetime: the guard of every export and
// every window procedure of the library hold one. The outermost frees, as it
// returns, what was handed to libereApresAppels meanwhile.
class AppelBibliotheque {
public:
    AppelBibliotheque();
    ~AppelBibliotheque();
    AppelBibliotheque(const AppelBibliotheque&) = delete;
    AppelBibliotheque& operator=(const AppelBibliotheque&) = delete;
};

// Whether a call into the library is under way.
bool appelEnCours();
// How many calls into the library are under way, one inside the other: 1 in
// an export the host called from its own code, more in one it called from a
// box or a notice the library showed or sent.
int profondeurAppels();

// What libereApresAppels keeps: its destructor frees it.
class ObjetDiffere {
public:
    virtual ~ObjetDiffere() = default;
};

// Keeps the object until the outermost call returns; frees it at once when
// no call is under way.
void differeLiberation(std::unique_ptr<ObjetDiffere> objet);

// What a record needs done as it goes, beyond its destructor: nothing here.
struct RienALaFin {
    template <class T>
    void operator()(T&) const {}
};

// `fin` runs on the object just before it is freed: what the work holding it
// left meanwhile outside it (an undo snapshot keyed by its address) goes
// with it.
template <class T, class Fin = RienALaFin>
void libereApresAppels(std::unique_ptr<T> objet, Fin fin = {}) {
    struct Tenu final : ObjetDiffere {
        Tenu(std::unique_ptr<T> o, Fin f) : objet(std::move(o)), fin(std::move(f)) {}
        ~Tenu() override { fin(*objet); }
        std::unique_ptr<T> objet;
        Fin fin;
    };
    if (objet != nullptr) differeLiberation(std::make_unique<Tenu>(std::move(objet), std::move(fin)));
}

}  // namespace commun
