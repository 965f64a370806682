#pragma once
// The code store both engines keep alike in their figure records: a
// directory of compiled formulas, each entry a slice of three packed pools
// (constants, program bytes, source text) and a constant flag, and the
// object pools (values, parents, names, work cells) in which each user object
// owns a run. Slices are 1-based; removing one closes the gap at once and
// lowers the start of every other owner above it, so the used counters are
// always the exact sizes of the pools.
//
// An engine describes where its record keeps each pool, counter and field
// (a constant description of member pointers, below); the algorithms are
// templates over it and know neither record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>
#include <span>
#include <string>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/EnteteProgramme.h"
#include "commun/OrdreObjets.h"

namespace commun {

inline constexpr TnumeroPhrase erreurStructureSatureeCodes = 519;  // "Structure saturée"

// One compiled formula as the store takes it: its source as written, its
// program (head and instructions), whether it reduced to a constant, and its
// constants in register order from register 13.
struct TcodeARanger {
    std::string_view source;
    std::span<const std::uint8_t> programme;
    bool constante = false;
    std::span<const double> constantes;
};

// An engine's description, a struct of static members:
//   Figure, Objet, Entree                  the record, object entry and directory entry types
//   repertoire, codesUtilises              directory (1-based array) and its counter
//   constantes, constantesUtilisees        constant pool and counter
//   octets, octetsUtilises                 program-byte pool and counter
//   texteCodes                             the code text (std::string)
//   nombreConstantes, debutConstantes,     the entry's slices
//   longueurSource, debutSource,
//   longueurProgramme, debutProgramme,
//   constante                              the entry's constant flag
//   objets, nombreObjets, premierUtilisateur  object table, count, first user object
//   nombreCodes, debutCodes                an object's run of directory entries
namespace codes_figure {

// Starts into the code text are 16-bit: the text may not grow past them.
inline constexpr std::size_t longueurMaxTexteCodes = std::numeric_limits<std::uint16_t>::max();

// True when the 1-based slice [debut, debut + nombre) lies in the used part of a pool.
inline bool trancheUtilisee(std::size_t debut, std::size_t nombre, std::size_t utilises) {
    return nombre > 0 && debut >= 1 && debut + nombre - 1 <= utilises;
}

// Moves the elements after a slice down over it and shortens the pool.
template <typename Element, typename Compteur>
void retireTranche(Element* pool, Compteur& utilises, std::size_t debut, std::size_t nombre) {
    std::copy(pool + debut + nombre, pool + utilises + 1, pool + debut);
    utilises = static_cast<Compteur>(utilises - nombre);
}

// Appends a slice to a 1-based pool (an array with element 0 unused) and
// sets its owner's count and start; nothing to append leaves them alone.
// False, and nothing written, when it does not fit in the pool or in the
// 8-bit count.
template <typename Pool, typename Compteur, typename Element, typename Nombre, typename Debut>
bool ajouteTranche(Pool& pool, Compteur& utilises, std::span<const Element> donnees, Nombre& nombre, Debut& debut) {
    const std::size_t n = donnees.size();
    if (n == 0) return true;
    if (n > std::numeric_limits<std::uint8_t>::max() || utilises + n > pool.size() - 1) return false;
    debut = static_cast<Debut>(utilises + 1);
    std::copy(donnees.begin(), donnees.end(), pool.begin() + debut);
    utilises = static_cast<Compteur>(utilises + n);
    nombre = static_cast<Nombre>(n);
    return true;
}

template <typename D>
constexpr int capaciteRepertoire() {
    return static_cast<int>(std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<typename D::Figure&>().*D::repertoire)>>) - 1;
}
template <typename D>
constexpr std::size_t capaciteConstantes() {
    return std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<typename D::Figure&>().*D::constantes)>> - 1;
}
template <typename D>
constexpr std::size_t capaciteOctets() {
    return std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<typename D::Figure&>().*D::octets)>> - 1;
}

// Removes directory entry d's source from the code text; its length becomes
// 0 and the later sources move down.
template <typename D>
void retireTexteCode(typename D::Figure& f, int d) {
    if (d < 1 || d > capaciteRepertoire<D>()) return;
    auto& repertoire = f.*D::repertoire;
    auto& e = repertoire[static_cast<std::size_t>(d)];
    const std::size_t l = e.*D::longueurSource, t = e.*D::debutSource;
    e.*D::longueurSource = 0;
    std::string& texte = f.*D::texteCodes;
    if (!trancheUtilisee(t, l, texte.size())) return;
    for (int k = 1; k <= f.*D::codesUtilises && k <= capaciteRepertoire<D>(); ++k) {
        auto& x = repertoire[static_cast<std::size_t>(k)];
        if (k != d && x.*D::debutSource > t) x.*D::debutSource = static_cast<std::uint16_t>(x.*D::debutSource - l);
    }
    texte.erase(t - 1, l);
}

// Removes the constants, source and program of directory entry d from their
// pools; the entry keeps its place with zero counts. An entry whose source
// is empty leaves the code text as it is.
// Removes directory entry d's slice of one pool (count and start through
// the entry's member pointers); the other entries owning some of that pool
// above it move down.
template <typename D, typename Element, typename Compteur, typename Nombre, typename Debut>
void retireTrancheEntree(typename D::Figure& f, int d, Element* pool, Compteur& utilises, Nombre D::Entree::*nombre,
                         Debut D::Entree::*debut) {
    auto& repertoire = f.*D::repertoire;
    auto& e = repertoire[static_cast<std::size_t>(d)];
    const std::size_t c = e.*nombre, s = e.*debut;
    e.*nombre = 0;
    if (!trancheUtilisee(s, c, utilises)) return;
    for (int k = 1; k <= f.*D::codesUtilises && k <= capaciteRepertoire<D>(); ++k) {
        auto& x = repertoire[static_cast<std::size_t>(k)];
        if (k != d && x.*nombre > 0 && x.*debut > s) x.*debut = static_cast<Debut>(x.*debut - c);
    }
    retireTranche(pool, utilises, s, c);
}

template <typename D>
void videEntreeCode(typename D::Figure& f, int d) {
    if (d < 1 || d > capaciteRepertoire<D>()) return;
    retireTrancheEntree<D>(f, d, (f.*D::constantes).data(), f.*D::constantesUtilisees, D::nombreConstantes,
                           D::debutConstantes);
    retireTexteCode<D>(f, d);
    retireTrancheEntree<D>(f, d, (f.*D::octets).data(), f.*D::octetsUtilises, D::longueurProgramme,
                           D::debutProgramme);
}

// Replaces the content of directory entry d by the formula: its old
// constants, source and program are removed first, then the source is
// appended to the code text, the program to the program pool and (unless
// the formula is a constant, whose value its object holds) the constants to
// the constant pool. 519 in the error word when the program bytes or the
// constants would pass their pools, the code text its 16-bit starts, or d
// lies outside the directory. Each check is made before its pool is written
// and a count is set only with the data it counts, so a refused formula
// leaves the refused pool as it was and the entry never claims a slice it
// does not own: it keeps what was written before the refusal (its source,
// and for a constants overflow its program).
template <typename D>
void rangeCode(typename D::Figure& f, int d, const TcodeARanger& code, TnumeroPhrase& erreur) {
    const auto signale = [&erreur] {
        if (erreur <= 516) erreur = erreurStructureSatureeCodes;
    };
    if (d < 1 || d > capaciteRepertoire<D>()) {
        signale();
        return;
    }
    videEntreeCode<D>(f, d);
    auto& e = (f.*D::repertoire)[static_cast<std::size_t>(d)];

    std::string& texte = f.*D::texteCodes;
    const std::string_view source = code.source.substr(0, std::numeric_limits<std::uint8_t>::max());
    if (texte.size() + source.size() + 1 > longueurMaxTexteCodes) {
        signale();
        return;
    }
    e.*D::longueurSource = static_cast<std::uint8_t>(source.size());
    e.*D::debutSource = static_cast<std::uint16_t>(texte.size() + 1);
    texte += source;

    if (!ajouteTranche(f.*D::octets, f.*D::octetsUtilises, code.programme, e.*D::longueurProgramme,
                       e.*D::debutProgramme)) {
        signale();
        return;
    }
    // A constant formula's value is held by its object: no constant is kept.
    e.*D::constante = code.constante;
    if (!ajouteTranche(f.*D::constantes, f.*D::constantesUtilisees,
                       code.constante ? std::span<const double>{} : code.constantes, e.*D::nombreConstantes,
                       e.*D::debutConstantes))
        signale();
}

// Removes object n's run (count through `nombre`, start through `debut`)
// from a pool whose owners are the user objects: every other user object
// owning some of it above n's start moves down.
template <typename D, typename Element, typename Compteur, typename Nombre, typename Debut>
void retireRunObjet(typename D::Figure& f, int n, Element* pool, Compteur& utilises, Nombre D::Objet::*nombre,
                    Debut D::Objet::*debut) {
    auto& objets = f.*D::objets;
    const auto& o = objets[static_cast<std::size_t>(n)];
    const std::size_t c = o.*nombre, s = o.*debut;
    if (!trancheUtilisee(s, c, utilises)) return;
    for (int a = D::premierUtilisateur; a <= f.*D::nombreObjets; ++a) {
        auto& x = objets[static_cast<std::size_t>(a)];
        if (a != n && x.*nombre != 0 && x.*debut > s) x.*debut = static_cast<Debut>(x.*debut - c);
    }
    retireTranche(pool, utilises, s, c);
}

// The same for a run of a text (object names): the characters are deleted.
template <typename D, typename Nombre, typename Debut>
void retireTexteObjet(typename D::Figure& f, int n, std::string& texte, Nombre D::Objet::*longueur,
                      Debut D::Objet::*debut) {
    auto& objets = f.*D::objets;
    const auto& o = objets[static_cast<std::size_t>(n)];
    const std::size_t l = o.*longueur, t = o.*debut;
    if (!trancheUtilisee(t, l, texte.size())) return;
    for (int a = D::premierUtilisateur; a <= f.*D::nombreObjets; ++a) {
        auto& x = objets[static_cast<std::size_t>(a)];
        if (a != n && x.*longueur != 0 && x.*debut > t) x.*debut = static_cast<Debut>(x.*debut - l);
    }
    texte.erase(t - 1, l);
}

// Empties every directory entry of object n's run, then removes the run from
// the directory: the later entries move down and every other user object's
// run starting above it starts lower by its length.
template <typename D>
void retireCodesObjet(typename D::Figure& f, int n) {
    auto& objets = f.*D::objets;
    const auto& o = objets[static_cast<std::size_t>(n)];
    const std::size_t nombre = o.*D::nombreCodes, premier = o.*D::debutCodes;
    if (!trancheUtilisee(premier, nombre, f.*D::codesUtilises)) return;
    for (std::size_t k = 0; k < nombre; ++k) videEntreeCode<D>(f, static_cast<int>(premier + k));
    for (int a = D::premierUtilisateur; a <= f.*D::nombreObjets; ++a) {
        auto& x = objets[static_cast<std::size_t>(a)];
        if (a != n && x.*D::debutCodes > premier) x.*D::debutCodes = static_cast<std::uint16_t>(x.*D::debutCodes - nombre);
    }
    auto& repertoire = f.*D::repertoire;
    retireTranche(repertoire.data(), f.*D::codesUtilises, premier, nombre);
    // The entries freed at the end still describe the slices of the entries
    // moved down: emptied, so that filling them again (which first removes
    // what an entry owns) does not take those slices from their owners.
    for (std::size_t k = 1; k <= nombre; ++k) repertoire[static_cast<std::size_t>(f.*D::codesUtilises) + k] = {};
}

// Gives the objects read by every stored program the number the table maps
// them to.
template <typename D>
void renumeroteProgrammes(typename D::Figure& f, const TrenumerotationObjets& nouveau) {
    auto& octets = f.*D::octets;
    for (int d = 1; d <= f.*D::codesUtilises && d <= capaciteRepertoire<D>(); ++d) {
        const auto& e = (f.*D::repertoire)[static_cast<std::size_t>(d)];
        if (!trancheUtilisee(e.*D::debutProgramme, e.*D::longueurProgramme, f.*D::octetsUtilises)) continue;
        for (std::uint8_t& k : objetsLusModifiables(std::span(octets).subspan(e.*D::debutProgramme, e.*D::longueurProgramme)))
            k = nouveau[k];
    }
}

}  // namespace codes_figure
}  // namespace commun
