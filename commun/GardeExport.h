#pragma once
// The guard every export of the library runs inside, and its start-up with it.
// A host may call with floating-point exceptions unmasked (some development
// tools' runtimes unmask them by default) and expects its control word and
// MXCSR back as it set them; a C++ exception must never unwind into a host
// built with other tools. So each export body is one guarded call:
//
//   extern "C" int __stdcall Export(char* tampon) {
//       return appelGarde(0, [&] { return travail(tampon); });
//   }
//
// which saves the caller's floating-point environment, masks every exception
// for the engine's work, restores the caller's on the way out, and answers the
// export's failure value (0 above) for any exception the work lets out.
#include <concepts>
#include <type_traits>
#include <utility>

#include "commun/AppelsBibliotheque.h"
#include "commun/GardeFlottant.h"

namespace commun {

// The part of the library's start-up that may show a window, create one or
// take long: none of that may happen under the loader lock, so the entry
// point arms it and the first guarded export call runs it, once, before its
// own work. Null disarms. The engine's exports are called on one thread.
void armeDemarrageDiffere(void (*phase)());
// Runs the armed phase, disarmed first so that an export it calls does not
// run it again; nothing when none is armed.
void executeDemarrageDiffere();

// How a guarded call enters the engine.
enum class EntreeGardee : bool {
    // A call of a host or of the other library: the deferred start-up runs first.
    exportation,
    // The loader's call of the entry point, or an accessor the other library
    // may call from its own entry point: nothing deferred runs then.
    sansDemarrage,
};

// The floating-point environment of the caller set aside for the guard's
// lifetime (see GardeFautes), the deferred start-up run under it, and the
// call counted as one into the library (AppelBibliotheque).
class GardeExport {
public:
    explicit GardeExport(EntreeGardee entree) {
        if (entree == EntreeGardee::exportation) executeDemarrageDiffere();
    }
    GardeExport(const GardeExport&) = delete;
    GardeExport& operator=(const GardeExport&) = delete;

private:
    GardeFautes flottant_;  // set before the deferred start-up runs
    // Gone before the caller's environment comes back: what the outermost
    // call frees is freed under the engine's.
    AppelBibliotheque appel_;
};

// The work's answer, or valeurEchec when it lets any exception out.
template <std::invocable F>
std::invoke_result_t<F> appelGarde(std::type_identity_t<std::invoke_result_t<F>> valeurEchec, F&& travail,
                                   EntreeGardee entree = EntreeGardee::exportation) noexcept {
    try {
        const GardeExport garde(entree);
        return std::forward<F>(travail)();
    } catch (...) {
        return valeurEchec;
    }
}

// The same for an export without answer: an exception ends the work there.
template <std::invocable F>
void appelGarde(F&& travail, EntreeGardee entree = EntreeGardee::exportation) noexcept {
    try {
        const GardeExport garde(entree);
        std::forward<F>(travail)();
    } catch (...) {
    }
}

}  // namespace commun
