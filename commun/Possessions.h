#pragma once
// The owners a figure record of either engine holds its blocks through, one
// for each way a copy of the record treats a block:
// - PossessionNonCopiee: the block stays with the original (a copy starts
//   without it, a record assigned over a living one keeps its own);
// - PossessionDupliquee: the copy gets its own duplicate;
// - PossessionFenetre: a block of the window layer, handed over with its
//   deleter, so that a record can be destroyed in the layers below.
// A record then copies and assigns itself whole (no field can be forgotten)
// and never shares a block it would free; a reset assigns a default-built
// record over it, keeping only the fields it names (assigneEnGardant).
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "commun/Plateforme.h"

namespace commun {

// A block a record owns that a copy of the record does not take: a copy
// starts without it, and a record assigned over a living one keeps its own.
// The backup copy and the private copies of a figure, and the copies of a
// function record, copy their record whole this way (no field can be
// forgotten), then say for each owned block whether it is duplicated or stays
// with the original.
template <class T, class D = std::default_delete<T>>
class PossessionNonCopiee : public std::unique_ptr<T, D> {
    using Base = std::unique_ptr<T, D>;

public:
    using Base::Base;
    using Base::operator=;
    PossessionNonCopiee() noexcept = default;
    PossessionNonCopiee(Base&& p) noexcept : Base(std::move(p)) {}
    PossessionNonCopiee(PossessionNonCopiee&&) noexcept = default;
    PossessionNonCopiee& operator=(PossessionNonCopiee&&) noexcept = default;
    PossessionNonCopiee(const PossessionNonCopiee&) noexcept : Base() {}
    PossessionNonCopiee& operator=(const PossessionNonCopiee&) noexcept { return *this; }
    ~PossessionNonCopiee() = default;
};

// The deleter of a PossessionDupliquee: the rules' libere.
template <class T, class Regles>
struct LibereSelonRegles {
    void operator()(T* bloc) const { Regles::libere(bloc); }
};

// A block a record owns that a copy of the record duplicates: the copy owns
// its own duplicate, and a record assigned over frees its block and takes a
// duplicate of the other's. The block's type may be complete only in the
// unit that builds it: Regles names, for it, `static void libere(T*)` and
// `static T* duplique(const T&)`, defined there.
template <class T, class Regles>
class PossessionDupliquee : public std::unique_ptr<T, LibereSelonRegles<T, Regles>> {
    using Base = std::unique_ptr<T, LibereSelonRegles<T, Regles>>;

public:
    using Base::Base;
    using Base::operator=;
    PossessionDupliquee() noexcept = default;
    PossessionDupliquee(PossessionDupliquee&&) noexcept = default;
    PossessionDupliquee& operator=(PossessionDupliquee&&) noexcept = default;
    PossessionDupliquee(const PossessionDupliquee& autre)
        : Base(autre != nullptr ? Regles::duplique(*autre) : nullptr) {}
    PossessionDupliquee& operator=(const PossessionDupliquee& autre) {
        if (this != &autre) Base::reset(autre != nullptr ? Regles::duplique(*autre) : nullptr);
        return *this;
    }
    ~PossessionDupliquee() = default;
};

// A part of a record that a copy of the record does not take: a copy starts
// with an empty part, and a record assigned over a living one (a copy put
// back, a default-built record for a reset) keeps its own. Only assigning a
// T replaces it. A figure's window part is one: the copies of a figure never
// hold or take the living window's handles and blocks.
template <class T>
struct PartieNonCopiee : T {
    PartieNonCopiee() = default;
    PartieNonCopiee(const PartieNonCopiee&) noexcept : T() {}
    PartieNonCopiee(PartieNonCopiee&&) noexcept : T() {}
    PartieNonCopiee& operator=(const PartieNonCopiee&) noexcept { return *this; }
    PartieNonCopiee& operator=(PartieNonCopiee&&) noexcept { return *this; }
    PartieNonCopiee& operator=(T&& autre) noexcept {
        T::operator=(std::move(autre));
        return *this;
    }
    ~PartieNonCopiee() = default;
};

// A block of the window layer owned by a figure's window part. Its type is
// complete only up there, so the window layer hands each block over with its
// deleter: a figure (and any copy of it) can then be destroyed in the layers
// below, which never name the window layer's code. An owner without a deleter
// holds nothing.
template <class T>
struct LibereBlocFenetre {
    void (*libere)(T*) = nullptr;
    void operator()(T* bloc) const noexcept {
        if (libere != nullptr) libere(bloc);
    }
};
template <class T>
using PossessionFenetre = std::unique_ptr<T, LibereBlocFenetre<T>>;
using PbitmapFenetre = PossessionFenetre<std::remove_pointer_t<HBITMAP>>;
using PmenuFenetre = PossessionFenetre<std::remove_pointer_t<HMENU>>;

// Assigns `neuve` over `record`, but for the fields `champs` names: a
// callable answering, for a record, std::tie of those fields. They keep the
// record's values (moved out before the assignment and back after it, so an
// owner among them is neither freed nor copied).
template <class Record, class Champs>
void assigneEnGardant(Record& record, Record&& neuve, Champs champs) {
    auto gardes = std::apply([](auto&... champ) { return std::make_tuple(std::move(champ)...); }, champs(record));
    record = std::move(neuve);
    champs(record) = std::move(gardes);
}

}  // namespace commun
