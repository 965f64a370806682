#pragma once
// A record made equal to a new one while the lists it names keep their
// storage, emptied: records taken off objects and made again at each drag
// step then allocate nothing.
#include <tuple>
#include <utility>

namespace commun {

// The list emptied, its storage kept. A field made of lists has its own
// overload in its type's namespace, found from here by its argument.
template <class Liste>
Liste videe(Liste& liste) {
    Liste v = std::move(liste);
    v.clear();
    return v;
}

// Every field of `e` as a new record has it; the fields named keep their
// lists' storage.
template <class Enregistrement, class... Champs>
void remetANeufGardantListes(Enregistrement& e, Champs Enregistrement::*... champs) {
    std::tuple<Champs...> gardes{videe(e.*champs)...};
    e = {};
    std::apply([&](Champs&... g) { ((e.*champs = std::move(g)), ...); }, gardes);
}

}  // namespace commun
