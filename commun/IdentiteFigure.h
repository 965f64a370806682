#pragma once
// The figures of a library by number, and who a figure is beyond its number.
// A host may destroy a figure, or destroy it and create another in the same
// slot, from any loop the library runs its code in (a box's, a notice's
// handler). Each figure put in a slot gets a serial that no figure of the
// library had before, so work that held a figure across the host's code can
// tell whether its slot still holds it: the number alone cannot say.
//
// The same holds when the host changes the figure in place from there
// instead: a text applied or executed, an undo or a redo, a file read, a
// reset, made through an export while a call of the library is under way
// further up. The record, the slot and the windows stay, but the figure is
// another one for the work that call was doing: the change gives the slot a
// new serial, so that work finds its figure lost and stops, as after a
// re-creation, and nothing of it (a backup put back, the old text's
// remaining lines, an object it had chosen, an editor's text) reaches the
// host's figure. The call that makes the change goes on with its own work:
// the identities taken at its depth or deeper before the change still hold.
// A change made outside any other call keeps the serial.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "commun/AppelsBibliotheque.h"

namespace commun {

struct IdentiteFigure {
    std::int32_t numero = 0;
    // 0 for a figure outside the table (a trial, a copy): no host can name,
    // so none can destroy it.
    std::uint64_t serie = 0;
    // The depth of library calls (profondeurAppels) when it was taken: a
    // change in place made deeper down, from the host's code this work
    // called, ends it; one made at its own depth, by the work itself, does not.
    int profondeur = 0;
};

// The serial of the figure in each slot 1..capacite (slot 0 unused).
template <int capacite>
class SeriesFigures {
public:
    // Slot n receives a new figure.
    void nouvelle(std::int32_t n) {
        if (!valide(n)) return;
        Serie& s = series_[static_cast<std::size_t>(n)];
        s = Serie{++derniere_, 0, 0};
    }
    // The figure of slot n changed in place by a call at depth `profondeur`:
    // from inside another call (a depth above 1), a new serial that the
    // identities of the calls further up no longer match. The serial before
    // still holds for the identities taken at that depth or deeper.
    void changeEnPlace(std::int32_t n, int profondeur) {
        if (!valide(n) || profondeur <= 1) return;
        Serie& s = series_[static_cast<std::size_t>(n)];
        s = Serie{++derniere_, s.actuelle, profondeur};
    }
    // The serial slot n gave its figure; 0 for a number outside the slots.
    std::uint64_t serie(std::int32_t n) const { return valide(n) ? series_[static_cast<std::size_t>(n)].actuelle : 0; }
    // Whether slot n still holds the figure of that identity.
    bool tient(const IdentiteFigure& id) const {
        if (id.serie == 0 || !valide(id.numero)) return false;
        const Serie& s = series_[static_cast<std::size_t>(id.numero)];
        return id.serie == s.actuelle || (id.serie == s.avantChangement && id.profondeur >= s.profondeurChangement);
    }

private:
    struct Serie {
        std::uint64_t actuelle = 0;
        // Before the last change in place, and the depth it was made at.
        std::uint64_t avantChangement = 0;
        int profondeurChangement = 0;
    };
    static bool valide(std::int32_t n) { return n >= 1 && n <= capacite; }
    std::array<Serie, capacite + 1> series_{};
    std::uint64_t derniere_ = 0;
};

// The slots 1..capacite of a library's figures (slot 0 unused), which own
// the records, with their serials. `proprietaire` is the figure a
// prototype's inner figure belongs to (null or itself for any other).
template <class Figure, int capacite, Figure* Figure::*proprietaire>
class TableFigures {
public:
    using Emplacement = std::unique_ptr<Figure>;

    Emplacement& operator[](std::size_t n) { return emplacements_[n]; }
    const Emplacement& operator[](std::size_t n) const { return emplacements_[n]; }
    auto begin() { return emplacements_.begin(); }
    auto end() { return emplacements_.end(); }

    // n lies in 1..capacite and its slot holds a figure.
    bool valide(std::int32_t n) const {
        return n >= 1 && n <= capacite && emplacements_[static_cast<std::size_t>(n)] != nullptr;
    }
    // The figure of number n; null when n is not valid.
    Figure* figure(std::int32_t n) const { return valide(n) ? emplacements_[static_cast<std::size_t>(n)].get() : nullptr; }
    // The slots in slot order (element n - 1 for figure n, null when free).
    std::array<Figure*, capacite> figures() const {
        std::array<Figure*, capacite> liste{};
        for (std::size_t n = 1; n <= capacite; ++n) liste[n - 1] = emplacements_[n].get();
        return liste;
    }
    // Puts a new figure in slot n under a serial of its own; the figure
    // placed. Null, the new figure freed, for a null figure, a number outside
    // 1..capacite or a slot that holds a figure: that one goes only through
    // its destruction, which hands its record to libereApresAppels.
    Figure* place(std::int32_t n, std::unique_ptr<Figure> f) {
        if (f == nullptr || n < 1 || n > capacite || emplacements_[static_cast<std::size_t>(n)] != nullptr)
            return nullptr;
        Figure* figure = f.get();
        series_.nouvelle(n);
        emplacements_[static_cast<std::size_t>(n)] = std::move(f);
        return figure;
    }
    // The figure's number and, when its slot holds it, the slot's serial (0
    // otherwise); a prototype's inner figure lives and dies with its owner.
    IdentiteFigure identite(const Figure& f) const {
        if (const Figure* p = f.*proprietaire; p != nullptr && p != &f) return identite(*p);
        return {f.numeroFigure, figure(f.numeroFigure) == &f ? series_.serie(f.numeroFigure) : 0, profondeurAppels()};
    }
    // The host changed f in place (a whole text, an undo, a file, a reset);
    // see the head of this file. Nothing for a figure outside the table.
    void changeEnPlace(const Figure& f) {
        if (figure(f.numeroFigure) == &f) series_.changeEnPlace(f.numeroFigure, profondeurAppels());
    }
    // The figure of that identity while its slot holds it; null once the host
    // destroyed it, put another figure there or changed it in place from
    // inside the work, and for serial 0.
    Figure* figureDIdentite(const IdentiteFigure& id) const {
        return series_.tient(id) ? figure(id.numero) : nullptr;
    }
    // Whether the host's code, run meanwhile, took the figure away. A figure
    // outside the table never goes so.
    bool perdue(const IdentiteFigure& id) const { return id.serie != 0 && figureDIdentite(id) == nullptr; }

private:
    std::array<Emplacement, capacite + 1> emplacements_{};
    SeriesFigures<capacite> series_;
};

// A figure watched across a call out to the host's code. Whatever the
// library shows or tells in the middle of its work on a figure (a box, a
// question, a notice, a dialog), the host may, from its loop or handler,
// destroy that figure, or destroy it and create another in its slot, which
// the number alone cannot tell from it. The record the work holds stays
// allocated until the host's call returns (AppelsBibliotheque.h), so the
// work may still read it; but work that would write into the figure, its
// window or its slot, or tell the host about it, stops once perdue() says
// the figure went.
//
// Each library names its own, bound to its table (FigureSuivie):
//   const FigureSuivie suivie(f);
//   questionOuiNon(...);
//   if (suivie.perdue()) return;
template <class Table>
class SuiviFigure {
public:
    template <class Figure>
    SuiviFigure(const Table& table, const Figure& f) : table_(&table), identite_(table.identite(f)) {}
    bool perdue() const { return table_->perdue(identite_); }
    // The figure while its slot still holds it; null once it went.
    auto* figure() const { return table_->figureDIdentite(identite_); }
    const IdentiteFigure& identite() const { return identite_; }

private:
    const Table* table_;
    IdentiteFigure identite_;
};

}  // namespace commun
