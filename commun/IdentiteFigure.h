#pragma once
// The figures of a library by number, and who a figure is beyond its number.
// A host may destroy a figure, or destroy it and create another in the same
// slot, from any loop the library runs its code in (a box's, a notice's
// handler). Each figure put in a slot gets a serial that no figure of the
// library had before, so work that held a figure across the host's code can
// tell whether its slot still holds it: the number alone cannot say.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace commun {

struct IdentiteFigure {
    std::int32_t numero = 0;
    // 0 for a figure outside the table (a trial, a copy): no host can name,
    // so none can destroy it.
    std::uint64_t serie = 0;
};

// The serial of the figure in each slot 1..capacite (slot 0 unused).
template <int capacite>
class SeriesFigures {
public:
    // Slot n receives a new figure.
    void nouvelle(std::int32_t n) {
        if (valide(n)) series_[static_cast<std::size_t>(n)] = ++derniere_;
    }
    // The serial slot n gave its figure; 0 for a number outside the slots.
    std::uint64_t serie(std::int32_t n) const { return valide(n) ? series_[static_cast<std::size_t>(n)] : 0; }

private:
    static bool valide(std::int32_t n) { return n >= 1 && n <= capacite; }
    std::array<std::uint64_t, capacite + 1> series_{};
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
    // Puts a new figure in slot n, freeing the one there if any, under a
    // serial of its own; the figure placed.
    Figure& place(std::int32_t n, std::unique_ptr<Figure> f) {
        Figure& figure = *f;
        series_.nouvelle(n);
        emplacements_[static_cast<std::size_t>(n)] = std::move(f);
        return figure;
    }
    // The figure's number and, when its slot holds it, the slot's serial (0
    // otherwise); a prototype's inner figure lives and dies with its owner.
    IdentiteFigure identite(const Figure& f) const {
        if (const Figure* p = f.*proprietaire; p != nullptr && p != &f) return identite(*p);
        return {f.numeroFigure, figure(f.numeroFigure) == &f ? series_.serie(f.numeroFigure) : 0};
    }
    // The figure of that identity while its slot holds it; null once the host
    // destroyed it or put another figure there, and for serial 0.
    Figure* figureDIdentite(const IdentiteFigure& id) const {
        return id.serie != 0 && series_.serie(id.numero) == id.serie ? figure(id.numero) : nullptr;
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
