// Fuzz target of the readers of a function's pairs: the bytes, as a pasted
// text and as a typed pair, into a table being edited. Every pair added must
// be finite, the antecedents strictly increasing and the count within the
// table; undoing every step must come back to the empty table.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "flatfig/langage/FXcouplesValeurs.h"

namespace {

using namespace flatfig;
using namespace commun;

void verifie(const TtablePoints& t) {
    if (t.nombrePoints > nombreMaxPointsTable) std::abort();
    for (int i = 1; i <= t.nombrePoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!std::isfinite(t.abscisses[k]) || !std::isfinite(t.ordonnees[k])) std::abort();
        if (i > 1 && !(t.abscisses[k] > t.abscisses[k - 1])) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    TeditionCouples e;
    e.colle(texte);
    verifie(e.table());
    for (const auto& [x, y] : lisCouplesColles(texte))
        if (!std::isfinite(x) || !std::isfinite(y)) std::abort();
    std::string fautif, suivant;
    const std::size_t ligne = texte.find('\n');
    e.ajouteTape(texte.substr(0, ligne), fautif, suivant);
    verifie(e.table());
    if (!e.table().nombrePoints) return 0;
    e.supprime(1, static_cast<int>(taille % 7) + 1);
    verifie(e.table());
    while (e.annule()) verifie(e.table());
    if (e.table().nombrePoints != 0) std::abort();
    return 0;
}
