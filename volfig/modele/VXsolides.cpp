/*
 * Keeps the solid records of a figure in numbered slots and handles their creation, copying,
 * lookup and release. An object kind is first mapped to a record kind, the record goes into the
 * lowest free slot, and the slot number returned is what later lookups take. The table must exist
 * before a record can be created. Slot 0 stands for "no record", so a failed creation and an
 * unused slot number read the same way.
 */
#include "volfig/modele/VXsolides.h"

#include <type_traits>

#include "commun/Surcharges.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

// Object kind -> record kind.
struct TgenreDeSolide {
    TgenreObjet objet;
    TgenreSolide solide;
};
// Several object kinds may share one record kind: cylinder, cone and frustum all map to rond. An
// object kind absent from the list gets no record.
constexpr TgenreDeSolide solidesDesObjets[] = {
    {TgenreObjet::cercle, TgenreSolide::disque},
    {TgenreObjet::polyedreConvexe, TgenreSolide::polyedre},
    {TgenreObjet::polygoneConvexe, TgenreSolide::polyedre},
    {TgenreObjet::sphere, TgenreSolide::sphere},
    {TgenreObjet::cylindre, TgenreSolide::rond},
    {TgenreObjet::cone, TgenreSolide::rond},
    {TgenreObjet::troncCone, TgenreSolide::rond},
    {TgenreObjet::patronPolyedre, TgenreSolide::patron},
    {TgenreObjet::calotteSpherique, TgenreSolide::calotte},
};

// Slot 0 is refused although the array has an entry there; the upper bound, 100, is the array's
// last index.
bool placeValide(std::uint16_t place) { return place >= 1 && place <= nombreMaxSolides; }

}  // namespace

// No catch-all case is given, so a new alternative in Tsolide fails to compile here until it has
// its own line.
TgenreSolide genreSolide(const Tsolide& s) {
    return std::visit(surcharges{
                          [](const TsolidePolyedre&) { return TgenreSolide::polyedre; },
                          [](const TsolideSphere&) { return TgenreSolide::sphere; },
                          [](const TsolideCalotte&) { return TgenreSolide::calotte; },
                          [](const TsolideDisque&) { return TgenreSolide::disque; },
                          [](const TsolidePatron&) { return TgenreSolide::patron; },
                          [](const TsolideRond&) { return TgenreSolide::rond; },
                      },
                      s);
}

bool alloueSolide(TgenreSolide genre, std::unique_ptr<Tsolide>& solide) {
    // Emptied before the switch, so a kind without a record leaves the pointer null and not on the
    // old record.
    solide.reset();
    switch (genre) {
    case TgenreSolide::polyedre: solide = std::make_unique<Tsolide>(std::in_place_type<TsolidePolyedre>); break;
    case TgenreSolide::sphere: solide = std::make_unique<Tsolide>(std::in_place_type<TsolideSphere>); break;
    case TgenreSolide::calotte: solide = std::make_unique<Tsolide>(std::in_place_type<TsolideCalotte>); break;
    case TgenreSolide::disque: solide = std::make_unique<Tsolide>(std::in_place_type<TsolideDisque>); break;
    case TgenreSolide::patron: solide = std::make_unique<Tsolide>(std::in_place_type<TsolidePatron>); break;
    case TgenreSolide::rond: solide = std::make_unique<Tsolide>(std::in_place_type<TsolideRond>); break;
    default: return false;
    }
    return true;
}

void libereSolide(std::unique_ptr<Tsolide>& solide) { solide.reset(); }

bool copieSolide(const Tsolide& source, Tsolide& cible) {
    // Checked first because std::get below throws when the target holds another alternative.
    if (source.index() != cible.index()) return false;
    // Only the alternative held: the records are plain data, and a copy of
    // the whole variant would move the room of its largest kind (a
    // polyhedron's some ten kilobytes) for a disc's few hundred bytes.
    std::visit([&cible](const auto& s) { std::get<std::decay_t<decltype(s)>>(cible) = s; }, source);
    return true;
}

TgenreSolide genreSolideDeObjet(TgenreObjet genre) {
    for (const auto& ligne : solidesDesObjets)
        if (ligne.objet == genre) return ligne.solide;
    return TgenreSolide::aucun;
}

void ReglesTablesFigure::libere(TtableSolides* table) { delete table; }  // the records go with their owners

// The caller owns the returned table. Until release, the unique_ptr holds it, so an allocation
// that throws during the copy doesn't leak it.
TtableSolides* ReglesTablesFigure::duplique(const TtableSolides& de) {
    auto vers = std::make_unique<TtableSolides>();
    copieTableSolidesDans(de, *vers);
    return vers.release();
}

void copieTableSolidesDans(const TtableSolides& de, TtableSolides& vers) {
    vers.listeOpaques = de.listeOpaques;
    // Starts at 1, as slot 0 never holds a record.
    for (std::size_t place = 1; place < de.places.size(); ++place) {
        const std::unique_ptr<Tsolide>& source = de.places[place];
        std::unique_ptr<Tsolide>& cible = vers.places[place];
        if (source == nullptr) {
            // A slot free in the source must become free in the target too, or an old record would
            // survive there.
            cible.reset();
        } else if (cible == nullptr || !copieSolide(*source, *cible)) {
            // A record of the kind of the source first, then its alternative copied.
            alloueSolide(genreSolide(*source), cible);
            copieSolide(*source, *cible);
        }
    }
}

TtableSolides* tableSolides(TfigureVolfig& f) { return f.tableSolides.get(); }
const TtableSolides* tableSolides(const TfigureVolfig& f) { return f.tableSolides.get(); }
// Pointers obtained earlier from solideDePlace must not be used after this: the records of the
// previous table are gone.
void creeTableSolides(TfigureVolfig& f) { f.tableSolides.reset(new TtableSolides()); }
void libereTableSolides(TfigureVolfig& f) { f.tableSolides.reset(); }

void copieTableSolides(const TfigureVolfig& source, TfigureVolfig& cible) {
    // Without a source table the target keeps the one it has; it is not emptied.
    if (source.tableSolides != nullptr) cible.tableSolides = source.tableSolides;
}

// Lowest free slot, so freed numbers are reused first: with 1, 2 and 4 taken, it gives 3. A full
// table gives 0.
std::uint8_t premierePlaceSolideLibre(const TtableSolides& table) {
    for (int place = 1; place <= nombreMaxSolides; ++place)
        if (!table.places[place]) return static_cast<std::uint8_t>(place);
    return 0;
}

std::uint8_t nombrePlacesSolidesLibres(const TtableSolides& table) {
    int libres = 0;
    for (int place = 1; place <= nombreMaxSolides; ++place)
        if (!table.places[place]) ++libres;
    return static_cast<std::uint8_t>(libres);
}

// Nothing is changed when 0 is returned: the table, the kind and the free slot are all checked
// before allocating.
std::uint16_t creeSolidePourObjet(TfigureVolfig& f, TgenreObjet genre) {
    TtableSolides* table = tableSolides(f);
    const TgenreSolide genreRecord = genreSolideDeObjet(genre);
    if (table == nullptr || genreRecord == TgenreSolide::aucun) return 0;
    const std::uint8_t place = premierePlaceSolideLibre(*table);
    if (place == 0) return 0;
    alloueSolide(genreRecord, table->places[place]);
    // Polygons and polyhedra share a record kind, so this flag is what tells them apart
    // afterwards. For the other kinds get_if gives null and nothing is set.
    if (auto* polyedre = std::get_if<TsolidePolyedre>(table->places[place].get()))
        polyedre->polygone = genre == TgenreObjet::polygoneConvexe ? 1 : 0;
    return place;
}

// Objects that still carry this slot number are not updated. The slot can go to the next record
// created, which they would then find in its place.
void liberePlaceSolide(TfigureVolfig& f, std::uint16_t place) {
    TtableSolides* table = tableSolides(f);
    if (table != nullptr && placeValide(place)) libereSolide(table->places[place]);
}

// The table keeps ownership; the pointer is good only until the slot is freed or refilled with
// another record.
Tsolide* solideDePlace(TfigureVolfig& f, std::uint16_t place) {
    TtableSolides* table = tableSolides(f);
    return table != nullptr && placeValide(place) ? table->places[place].get() : nullptr;
}

const Tsolide* solideDePlace(const TfigureVolfig& f, std::uint16_t place) {
    const TtableSolides* table = tableSolides(f);
    return table != nullptr && placeValide(place) ? table->places[place].get() : nullptr;
}

TsolidePolyedre* polyedreDePlace(TfigureVolfig& f, std::uint16_t place) {
    Tsolide* s = solideDePlace(f, place);
    return s != nullptr ? std::get_if<TsolidePolyedre>(s) : nullptr;
}

const TsolidePolyedre* polyedreDePlace(const TfigureVolfig& f, std::uint16_t place) {
    const Tsolide* s = solideDePlace(f, place);
    return s != nullptr ? std::get_if<TsolidePolyedre>(s) : nullptr;
}

// Both vectors start from a, so the three objects are aligned exactly when the vectors are found
// collinear.
bool alignesTroisObjets(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    Tvecteur u, v;
    vecteurEntreObjets(f, a, b, u);
    vecteurEntreObjets(f, a, c, v);
    return colineaires(u, v);
}

}  // namespace volfig
