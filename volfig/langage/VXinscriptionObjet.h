#pragma once
// Storing a creation request in a space figure: the fresh entry template of
// a construction, the request's values, parents, name, function record,
// side-table slot, work cells and compiled formulas appended to the figure's
// pools, and the entry placed in the object table (at the end for a new
// object, in place for a redefinition, one unnamed object per point pair
// for the lines, half-lines and segments through two points). A
// `SauvegardeCreation` keeps the figure as it was before a request, so that
// a refused request gives back everything it took.
#include <cstdint>
#include <memory>

#include "volfig/langage/VXdemandeCreation.h"

namespace volfig {

struct TfigureVolfig;

inline constexpr int nombreMaxObjetsCrees = 250;  // a target above is refused with 519

// The template of construction `entree.construction`, every other field
// cleared: kind and room from the catalogue; a drawn construction gets the
// style word `codeStyle` (plus 1024 for points, plus 2048 for circles, arcs,
// spheres, meshes and curves other than loci), the flag byte 1 for circles,
// arcs, curves, spheres and meshes, and a code below 15 as its colour.
void initialiseEntreeObjet(const TfigureVolfig& f, std::uint16_t codeStyle, TobjetVolfig& entree);

// Appends the request's template to the pools, each step refusing with 519
// before it passes its pool: side-table slot, values, parents (the
// template's count from the request's list), name and label, function
// record, work cells, formulas. Answers 0 or 519; what was taken before a
// refusal stays (the caller's `SauvegardeCreation` gives it back).
TnumeroPhrase inscritObjetDansFigure(TfigureVolfig& f, TdemandeCreation& d);

// Places the request: for a redefinition the old object's bits, label,
// protection, style and pool room are dealt with first; a target above 250
// is refused with 519 (below 14 with 547) before anything is stored; the
// pairs of 30, 33, 34 make one object each, 543 ("#1" the written name)
// when one already exists. The outcome is in the request's error word.
void placeEntreeObjet(TfigureVolfig& f, TdemandeCreation& d);

// The figure's state before a request: a copy of its record (with its own
// side tables) and the count of its window requests. `restaure` puts all of
// it back. Built on a backup `prise` of the same figure taken when it stood
// as it stands now (a caller's, for the whole request), it takes no copy and
// gives the figure back from that one.
class SauvegardeCreation {
public:
    explicit SauvegardeCreation(TfigureVolfig& f, SauvegardeCreation* prise = nullptr);
    ~SauvegardeCreation();
    SauvegardeCreation(const SauvegardeCreation&) = delete;
    SauvegardeCreation& operator=(const SauvegardeCreation&) = delete;
    void restaure();

private:
    TfigureVolfig& f_;
    SauvegardeCreation* prise_;
    std::unique_ptr<TfigureVolfig> copie_;
    std::size_t demandes_;
};

}  // namespace volfig
