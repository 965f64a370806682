#pragma once
// The undo store both engines specify alike: one store per library of
// snapshots of figure texts, each a fixed block holding a zero-ended text and
// the figure it belongs to, oldest first. A push makes room by the eviction
// rule, a new change forgets the figure's redo snapshot, and undo and redo
// take the figure's newest snapshot out after pushing the other side.
//
// An engine describes its store (capacity, block size, and where its figure
// record keeps the undo and redo flags) and hands in, with each call that may
// evict, its figure table in slot order; writing a figure's text and
// executing a snapshot into the emptied figure stay the engine's, passed in as
// functions. A snapshot keeps, with its text, the drawing the figure's
// objects were placed for, which the engine reads the text back at. Nothing
// here knows either figure record.
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commun/TailleLecture.h"

namespace commun {

// Eviction: another figure holding fewer than this many snapshots loses one
// only when the figure that needs room holds no more than `seuilFigureCourante`.
inline constexpr int seuilAutreFigure = 7;
inline constexpr int seuilFigureCourante = 8;

template <class Figure>
struct DescriptionAnnulation {
    int capacite;            // snapshots the store holds
    std::size_t tailleBloc;  // bytes of a snapshot's block, its zero included
    bool Figure::*annulationPossible;     // a snapshot of the figure may be restored
    bool Figure::*retablissementPossible;  // the figure's newest snapshot is the redo snapshot
};

template <class Figure>
class PileAnnulation {
public:
    // The figures of the engine's table, in slot order (null for an empty slot).
    using TableFigures = std::span<Figure* const>;

    explicit PileAnnulation(const DescriptionAnnulation<Figure>& description)
        : d_(description), etats_(static_cast<std::size_t>(description.capacite) + 1) {}

    int nombre() const { return nombre_; }
    // Snapshot i (1 the oldest .. nombre()) and its figure; null outside.
    const char* texte(int i) const { return dansPile(i) ? etats_[i].bloc.get() : nullptr; }
    const Figure* figure(int i) const { return dansPile(i) ? etats_[i].figure : nullptr; }
    // The drawing snapshot i is read back at; none outside.
    TtailleLecture taille(int i) const { return dansPile(i) ? etats_[i].taille : TtailleLecture{}; }

    int nombreEtatsFigure(const Figure& f) const {
        int n = 0;
        for (int i = 1; i <= nombre_; ++i)
            if (etats_[i].figure == &f) ++n;
        return n;
    }
    // Index of the figure's newest snapshot, 0 when none.
    int dernierEtatFigure(const Figure& f) const {
        for (int i = nombre_; i >= 1; --i)
            if (etats_[i].figure == &f) return i;
        return 0;
    }

    // Frees entry i's block and closes the gap; out-of-range i does nothing.
    void retire(int i) {
        if (!dansPile(i)) return;
        for (int j = i; j < nombre_; ++j) etats_[j] = std::move(etats_[j + 1]);
        etats_[nombre_] = Etat{};
        --nombre_;
    }

    // Every snapshot of the figure removed (it is being destroyed).
    void oublieFigure(const Figure& f) {
        for (int i = nombre_; i >= 1; --i)
            if (etats_[i].figure == &f) retire(i);
    }
    void vide() {
        while (nombre_ > 0) retire(nombre_);
        enRestauration_ = nullptr;
    }

    // Makes room for a push of f: the figure of the table other than f holding
    // most snapshots (the lowest slot among equals) loses its oldest, unless
    // it holds fewer than seuilAutreFigure and f more than seuilFigureCourante,
    // or it holds none, when f loses its own. When the loser holds none (every
    // snapshot belongs to figures outside the table, such as scratch copies),
    // the oldest entry of the store goes, so the store always shrinks. False
    // when nothing could be removed.
    bool libereUnEtat(Figure& f, TableFigures table) {
        Figure* plusGrande = nullptr;
        int nombreG = 0;
        for (Figure* g : table) {
            if (g == nullptr || g == &f) continue;
            if (const int k = nombreEtatsFigure(*g); k > nombreG) {
                plusGrande = g;
                nombreG = k;
            }
        }
        const bool perdantCourante =
            plusGrande == nullptr || (nombreG < seuilAutreFigure && nombreEtatsFigure(f) > seuilFigureCourante);
        if (oublieEtatPlusAncien(perdantCourante ? f : *plusGrande)) return true;
        return retirePlusAncien([](const Etat&) { return true; });
    }

    // A new change forgets the figure's redo snapshot, its newest.
    void oublieRetablissement(Figure& f) {
        if (!(f.*d_.retablissementPossible)) return;
        retire(dernierEtatFigure(f));
        f.*d_.retablissementPossible = false;
    }

    // Appends the text as a snapshot of f, with the drawing it is to be read
    // back at, evicting first when the store is full and while no block can
    // be had; forgets f's redo snapshot when asked. False, nothing stored,
    // when there is no room or the text does not fit a block. The flags are
    // the caller's.
    bool empile(Figure& f, std::string_view texte, bool oublieRetablissementAvant, TableFigures table,
                TtailleLecture taille = {}) {
        if (texte.size() >= d_.tailleBloc) return false;
        if (nombre_ >= d_.capacite) libereUnEtat(f, table);
        std::unique_ptr<char[]> bloc(allouer());
        while (bloc == nullptr) {
            if (nombre_ == 0 || !libereUnEtat(f, table)) return false;
            bloc.reset(allouer());
        }
        if (oublieRetablissementAvant) oublieRetablissement(f);
        if (nombre_ >= d_.capacite) return false;
        std::memcpy(bloc.get(), texte.data(), texte.size());
        bloc[texte.size()] = '\0';
        ++nombre_;
        etats_[nombre_] = Etat{std::move(bloc), &f, taille};
        return true;
    }

    // Undo of f: its newest snapshot, the redo snapshot dropped first, taken
    // out after the figure's current text and drawing (ecritCourant(text,
    // drawing): false when it has none to give) are pushed as the other side,
    // then handed to restaure(text, drawing). The
    // redo flag tells whether that push succeeded; the undo flag whether
    // snapshots remain. False, nothing restored, when there is nothing to undo.
    template <class EcritCourant, class Restaure>
    bool annule(Figure& f, TableFigures table, EcritCourant ecritCourant, Restaure restaure) {
        if (!(f.*d_.annulationPossible)) return false;
        oublieRetablissement(f);
        const int i = dernierEtatFigure(f);
        if (i == 0) {
            f.*d_.annulationPossible = false;
            return false;
        }
        std::string texte;
        TtailleLecture taille;
        const bool autreCote = sors(f, i, table, ecritCourant, texte, taille);
        restaure(texte, taille);
        f.*d_.retablissementPossible = autreCote;
        // The redo snapshot counts: an undo with nothing older then drops it.
        f.*d_.annulationPossible = nombreEtatsFigure(f) > 0;
        return true;
    }

    // Redo of f: its redo snapshot taken out the same way and restored.
    template <class EcritCourant, class Restaure>
    bool refait(Figure& f, TableFigures table, EcritCourant ecritCourant, Restaure restaure) {
        if (!(f.*d_.retablissementPossible)) return false;
        const int i = dernierEtatFigure(f);
        f.*d_.retablissementPossible = false;
        if (i == 0) return false;
        std::string texte;
        TtailleLecture taille;
        sors(f, i, table, ecritCourant, texte, taille);
        restaure(texte, taille);
        f.*d_.annulationPossible = nombreEtatsFigure(f) > 0;
        return true;
    }

private:
    struct Etat {
        std::unique_ptr<char[]> bloc;
        Figure* figure = nullptr;
        TtailleLecture taille;
    };

    bool dansPile(int i) const { return i >= 1 && i <= nombre_; }
    char* allouer() const { return new (std::nothrow) char[d_.tailleBloc]; }

    int indexDuBloc(const char* bloc) const {
        for (int i = 1; i <= nombre_; ++i)
            if (etats_[i].bloc.get() == bloc) return i;
        return 0;
    }

    // Removes the oldest entry that the test accepts, never the one being
    // restored; false when there is none.
    template <class Test>
    bool retirePlusAncien(Test accepte) {
        for (int i = 1; i <= nombre_; ++i)
            if (etats_[i].bloc.get() != enRestauration_ && accepte(etats_[i])) {
                retire(i);
                return true;
            }
        return false;
    }

    // The figure's oldest snapshot removed; a figure left with none can
    // neither undo nor redo.
    bool oublieEtatPlusAncien(Figure& f) {
        if (!retirePlusAncien([&f](const Etat& e) { return e.figure == &f; })) return false;
        if (nombreEtatsFigure(f) == 0) f.*d_.annulationPossible = f.*d_.retablissementPossible = false;
        return true;
    }

    // Takes snapshot i out for a restore: its text, the other side pushed
    // first (while the entry still counts for the eviction, which spares it);
    // answers whether that push succeeded.
    template <class EcritCourant>
    bool sors(Figure& f, int i, TableFigures table, EcritCourant& ecritCourant, std::string& texte,
              TtailleLecture& taille) {
        texte = etats_[i].bloc.get();
        taille = etats_[i].taille;
        enRestauration_ = etats_[i].bloc.get();
        std::string courant;
        TtailleLecture tailleCourante;
        const bool autreCote =
            ecritCourant(courant, tailleCourante) && empile(f, courant, false, table, tailleCourante);
        retire(indexDuBloc(enRestauration_));
        enRestauration_ = nullptr;
        return autreCote;
    }

    const DescriptionAnnulation<Figure>& d_;
    int nombre_ = 0;
    std::vector<Etat> etats_;  // entries 1..nombre_ in push order; slot 0 unused
    // The block of the snapshot an undo or a redo is restoring: the pushes and
    // evictions made meanwhile move entries, and never remove this one.
    const char* enRestauration_ = nullptr;
};

}  // namespace commun
