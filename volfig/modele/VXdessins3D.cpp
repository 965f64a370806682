/*
 * Makes, recycles, copies and frees the 3D drawing records of a figure's objects and their trace
 * buffers. An integer code is looked up in a constant table to get a class, and the class selects
 * which content type the record's variant holds. A record given back to its table waits in a free
 * list indexed by that variant alternative, and the next record made there with the same content
 * takes it over, lists included. Trace buffers follow the same path from kind to class to list
 * type, then fill as rings. Both tables hand out their records by object number, shifted so that
 * the first drawn object sits at index 0.
 */
#include "volfig/modele/VXdessins3D.h"

#include <type_traits>
#include <utility>

#include "commun/RemiseANeuf.h"

namespace volfig {

namespace {

using G = TgenreObjet;

// The allocation table: object kind (or the graduated line's code) → class.
struct TligneClasse {
    // A plain int rather than the enum, because codeAxeGradue is tested in the same column as the
    // object kinds.
    int code;
    TclasseDessin3D classe;
};
constexpr std::array<TligneClasse, 17> classesDesCodes = {{
    {static_cast<int>(G::point), TclasseDessin3D::point},
    {static_cast<int>(G::segment), TclasseDessin3D::ligne},
    {static_cast<int>(G::droite), TclasseDessin3D::ligne},
    {static_cast<int>(G::demiDroite), TclasseDessin3D::ligne},
    {static_cast<int>(G::cercle), TclasseDessin3D::polyligne},
    {static_cast<int>(G::arc), TclasseDessin3D::polyligne},
    {static_cast<int>(G::courbe), TclasseDessin3D::polyligne},
    {static_cast<int>(G::polyedreConvexe), TclasseDessin3D::polyedre},
    {static_cast<int>(G::polygoneConvexe), TclasseDessin3D::polyedre},
    {static_cast<int>(G::patronPolyedre), TclasseDessin3D::polyedre},
    {static_cast<int>(G::sphere), TclasseDessin3D::sphere},
    {static_cast<int>(G::cylindre), TclasseDessin3D::cylindre},
    {static_cast<int>(G::cone), TclasseDessin3D::cylindre},
    {static_cast<int>(G::troncCone), TclasseDessin3D::cylindre},
    {static_cast<int>(G::calotteSpherique), TclasseDessin3D::calotte},
    {static_cast<int>(G::maillage), TclasseDessin3D::maillage},
    {codeAxeGradue, TclasseDessin3D::axeGradue},
}};

struct TligneTrace {
    int genre;
    TclasseTrace classe;
};
// Shorter than the table above: nets, spheres, cylinders, cones, frustums, caps and the graduated
// line have no row, so nouvelleTrace leaves them without a buffer.
constexpr std::array<TligneTrace, 10> classesDesTraces = {{
    {static_cast<int>(G::point), TclasseTrace::point},
    {static_cast<int>(G::segment), TclasseTrace::ligne},
    {static_cast<int>(G::droite), TclasseTrace::ligne},
    {static_cast<int>(G::demiDroite), TclasseTrace::ligne},
    {static_cast<int>(G::cercle), TclasseTrace::polyligne},
    {static_cast<int>(G::arc), TclasseTrace::polyligne},
    {static_cast<int>(G::courbe), TclasseTrace::polyligne},
    {static_cast<int>(G::polyedreConvexe), TclasseTrace::polyedre},
    {static_cast<int>(G::polygoneConvexe), TclasseTrace::polyedre},
    {static_cast<int>(G::maillage), TclasseTrace::maillage},
}};

}  // namespace

TclasseDessin3D classeDessinDeCode(int code) {
    for (const auto& ligne : classesDesCodes)
        if (ligne.code == code) return ligne.classe;
    return TclasseDessin3D::aucune;
}

// The outline as new, its lists keeping their storage (found by its
// argument from commun::remetANeufGardantListes).
static TcontourRond3D videe(TcontourRond3D& c) {
    // Only the two lists are carried over; nombrePas starts again at 0 with the rest of the new
    // outline.
    TcontourRond3D v;
    v.cosinus = commun::videe(c.cosinus);
    v.sinus = commun::videe(c.sinus);
    return v;
}

namespace {

// The content as new, the fields named keeping their lists' storage.
template <class Contenu, class... Champs>
void commeNeuve(Contenu& p, Champs Contenu::*... champs) {
    commun::remetANeufGardantListes(p, champs...);
}

// Each class's content as new, its lists keeping their storage.
void commeNeuve(TdessinPoint3D& p) { p = {}; }
void commeNeuve(TdessinLigne3D& p) { p = {}; }
// The call with a field goes to the template above. The hatch block is not named, so it is not
// among what is kept.
void commeNeuve(TdessinPolyligne3D& p) { commeNeuve(p, &TdessinPolyligne3D::points); }
void commeNeuve(TdessinAxeGradue3D& p) { commeNeuve(p, &TdessinAxeGradue3D::graduations); }
void commeNeuve(TdessinPolyedre3D& p) { commeNeuve(p, &TdessinPolyedre3D::aretes, &TdessinPolyedre3D::faces); }
void commeNeuve(TdessinSphere3D& p) { commeNeuve(p, &TdessinSphere3D::contour); }
void commeNeuve(TdessinCylindre3D& p) { commeNeuve(p, &TdessinCylindre3D::base, &TdessinCylindre3D::sommet); }
void commeNeuve(TdessinCalotte3D& p) {
    commeNeuve(p, &TdessinCalotte3D::base, &TdessinCalotte3D::contourVisible, &TdessinCalotte3D::contour);
}
void commeNeuve(TdessinMaillage3D& p) { commeNeuve(p, &TdessinMaillage3D::noeuds); }

// The rank of a content type among the alternatives of a record.
template <class Contenu, class Variante>
struct RangContenu;
// The alternatives are unpacked from the variant itself, so reordering them in the record moves
// the ranks along with them.
template <class Contenu, class... Contenus>
struct RangContenu<Contenu, std::variant<Contenus...>> {
    // Computed at compile time as the position of the first matching type. std::monostate holds
    // rank 0, so TdessinPoint3D gets 1 and TdessinAxeGradue3D gets 4. A type that is not an
    // alternative would run past the end of memes, which a constant expression rejects, so the
    // mistake stops the build.
    static constexpr std::size_t rang = [] {
        constexpr bool memes[] = {std::is_same_v<Contenu, Contenus>...};
        std::size_t r = 0;
        while (!memes[r]) ++r;
        return r;
    }();
};

// The record of that class equal to a new one, made in `d`: in the storage
// of a record of the same content the table kept when there is one, else a new
// allocation.
template <class Contenu>
void fabriqueDessin3D(TclasseDessin3D classe, PdessinObjet3D& d, TtableDessins* table) {
    // The same rank that rendsDessin3D files by, so whatever waits in this list already holds a
    // Contenu. Without a table there is no list and the record is allocated.
    auto* libres = table != nullptr ? &table->libres[RangContenu<Contenu, decltype(d->contenu)>::rang] : nullptr;
    if (libres != nullptr && !libres->empty()) {
        d = std::move(libres->back());
        libres->pop_back();
        // The content is set aside before the record is reset, since the reset would destroy it
        // and the storage of its lists. The reset is what brings the header fields, such as
        // couleur and dansPlanIsole, back to their defaults.
        auto contenu = std::move(d->contenu);
        *d = TdessinObjet3D{};
        d->contenu = std::move(contenu);
        // The overload for the exact type wins over the template. A content type added without its
        // own overload would still compile, through the template with no field named, and its
        // lists would not be kept. part throws if the record holds another alternative.
        commeNeuve(d->part<Contenu>());
    } else {
        d = std::make_unique<TdessinObjet3D>();
        d->contenu = Contenu{};
    }
    // Set last for both branches, as a reset or new record has the class aucune.
    d->classe = classe;
}

// The new record of the class of a kind code in `dessin` when it is null.
void faitDessin3D(int code, PdessinObjet3D& dessin, TtableDessins* table) {
    // A record already there is kept even if its class does not suit the code, so an object that
    // changes kind must have its record given back or freed first.
    if (dessin != nullptr) return;
    const TclasseDessin3D classe = classeDessinDeCode(code);
    switch (classe) {
        case TclasseDessin3D::point: fabriqueDessin3D<TdessinPoint3D>(classe, dessin, table); break;
        case TclasseDessin3D::ligne: fabriqueDessin3D<TdessinLigne3D>(classe, dessin, table); break;
        case TclasseDessin3D::polyligne: fabriqueDessin3D<TdessinPolyligne3D>(classe, dessin, table); break;
        case TclasseDessin3D::axeGradue: fabriqueDessin3D<TdessinAxeGradue3D>(classe, dessin, table); break;
        case TclasseDessin3D::polyedre: fabriqueDessin3D<TdessinPolyedre3D>(classe, dessin, table); break;
        case TclasseDessin3D::sphere: fabriqueDessin3D<TdessinSphere3D>(classe, dessin, table); break;
        case TclasseDessin3D::cylindre: fabriqueDessin3D<TdessinCylindre3D>(classe, dessin, table); break;
        case TclasseDessin3D::calotte: fabriqueDessin3D<TdessinCalotte3D>(classe, dessin, table); break;
        case TclasseDessin3D::maillage: fabriqueDessin3D<TdessinMaillage3D>(classe, dessin, table); break;
        // The first has no record and the second is in no row of classesDesCodes; dessin stays
        // null.
        case TclasseDessin3D::aucune:
        case TclasseDessin3D::polyedreTrace: break;
    }
}

}  // namespace

void nouveauDessin3D(int code, PdessinObjet3D& dessin) { faitDessin3D(code, dessin, nullptr); }

void nouveauDessin3D(int code, PdessinObjet3D& dessin, TtableDessins& table) { faitDessin3D(code, dessin, &table); }

void rendsDessin3D(TtableDessins& table, PdessinObjet3D& dessin) {
    if (dessin == nullptr) return;
    // The filing goes by the content actually held, not by the classe field. A variant left
    // without a value by an exception reports an index beyond every list, and its record is then
    // freed instead of kept.
    const std::size_t rang = dessin->contenu.index();
    if (rang < table.libres.size()) table.libres[rang].push_back(std::move(dessin));
    else dessin.reset();
}

void libereDessin3D(PdessinObjet3D& dessin) { dessin.reset(); }

void copieDessin3D(const TdessinObjet3D& source, PdessinObjet3D& dessin) {
    // The copy is complete before the old record is freed, so source may be the very record that
    // dessin holds. The free lists are not used here.
    dessin = std::make_unique<TdessinObjet3D>(source);
}

// ------------------------------------------------------------- the table

TdessinObjet3D* TtableDessins::dessin(int n) const {
    // With objects 7 to 255, object 7 is at index 0 and object 255 at index 248. The reference
    // method makes no such range check.
    if (n < premierObjetDessine || n > nombreMaxObjets) return nullptr;
    return dessins[static_cast<std::size_t>(n - premierObjetDessine)].get();
}

void ReglesTablesFigure::libere(TtableDessins* table) { delete table; }  // each reference frees its record

TtableDessins* ReglesTablesFigure::duplique(const TtableDessins& de) {
    // Held by a unique_ptr until the end, so that an exception while copying a record frees the
    // part already built. The caller owns the released pointer. The free lists of the copy start
    // empty.
    auto vers = std::make_unique<TtableDessins>();
    for (std::size_t i = 0; i < de.dessins.size(); ++i)
        if (de.dessins[i] != nullptr) copieDessin3D(*de.dessins[i], vers->dessins[i]);
    return vers.release();
}

void creeTableDessins(PtableDessins& table) {
    libereTableDessins(table);
    table.reset(new TtableDessins());
}

void libereTableDessins(PtableDessins& table) { table.reset(); }

void copieTableDessins(const PtableDessins& source, PtableDessins& destination) { destination = source; }

// ------------------------------------------------------------- the traces

TclasseTrace classeTraceDeGenre(int genre) {
    for (const auto& ligne : classesDesTraces)
        if (ligne.genre == genre) return ligne.classe;
    return TclasseTrace::aucune;
}

// The limit depends on the class and not on the list type: polylines and meshes store the same
// snapshot type, but keep 100 and 20 entries.
int TtraceObjet::capacite() const {
    switch (classe) {
        case TclasseTrace::point: return capaciteTracePoint;
        case TclasseTrace::ligne: return capaciteTraceLigne;
        case TclasseTrace::polyligne:
        case TclasseTrace::polyedre: return capaciteTraceInstantanes;
        case TclasseTrace::maillage: return capaciteTraceMaillage;
        case TclasseTrace::aucune: return 0;
    }
    return 0;
}

// Relies on nouvelleTrace having set a class and the list type that goes with it. While the ring
// grows, appending may move the entries, so references to earlier ones do not outlast the call.
int TtraceObjet::avanceEntree() {
    if (nombreEntrees < capacite()) {
        ++nombreEntrees;
        entreeCourante = nombreEntrees;
        std::visit(
            [](auto& liste) {
                // std::monostate has no emplace_back, so this branch must be discarded at compile
                // time for it.
                if constexpr (!std::is_same_v<std::decay_t<decltype(liste)>, std::monostate>) liste.emplace_back();
            },
            entrees);
    } else {
        // For a full mesh ring of 20, position 20 goes back to 1 and index 0 is returned; the next
        // call gives position 2, index 1. The entry still holds its old values, so the caller must
        // write every field.
        entreeCourante = entreeCourante >= nombreEntrees ? 1 : entreeCourante + 1;
    }
    return entreeCourante - 1;
}

void nouvelleTrace(int genre, PtraceObjet& trace) {
    // Done before the kind is looked up, so a kind without a trace class ends with a null buffer
    // and not with the old one.
    libereTrace(trace);
    const TclasseTrace classe = classeTraceDeGenre(genre);
    if (classe == TclasseTrace::aucune) return;
    auto t = std::make_unique<TtraceObjet>();
    t->classe = classe;
    switch (classe) {
        case TclasseTrace::point: t->entrees = std::vector<TpositionTracePoint>{}; break;
        case TclasseTrace::ligne: t->entrees = std::vector<TpositionTraceLigne>{}; break;
        case TclasseTrace::polyligne:
        case TclasseTrace::maillage: t->entrees = std::vector<TinstantaneDessin>{}; break;
        case TclasseTrace::polyedre: t->entrees = std::vector<TinstantanePolyedre>{}; break;
        case TclasseTrace::aucune: return;
    }
    trace = std::move(t);
}

void libereTrace(PtraceObjet& trace) { trace.reset(); }

TtraceObjet* TtableTraces::trace(int n) const {
    if (n < premierObjetDessine || n > nombreMaxObjets) return nullptr;
    return traces[static_cast<std::size_t>(n - premierObjetDessine)].get();
}

void ReglesTablesFigure::libere(TtableTraces* table) { delete table; }

TtableTraces* ReglesTablesFigure::duplique(const TtableTraces& de) {
    auto vers = std::make_unique<TtableTraces>();
    // Each ring is copied whole, its count and current position included, so the copy goes on
    // overwriting at the same place.
    for (std::size_t i = 0; i < de.traces.size(); ++i)
        if (de.traces[i] != nullptr) vers->traces[i] = std::make_unique<TtraceObjet>(*de.traces[i]);
    return vers.release();
}

void creeTableTraces(PtableTraces& table) {
    libereTableTraces(table);
    table.reset(new TtableTraces());
}

void libereTableTraces(PtableTraces& table) { table.reset(); }

void copieTableTraces(const PtableTraces& source, PtableTraces& destination) { destination = source; }

}  // namespace volfig
