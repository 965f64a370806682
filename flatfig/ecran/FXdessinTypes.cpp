/*
 * Makes, recycles and frees the screen records of a figure, its drawing block and the histories of
 * traced objects. A record taken off an object goes onto the block's free list for its drawing
 * type; the next request for that type takes it from there and resets it, and a new one is
 * allocated only when the list is empty. The free lists belong to the block, so they disappear
 * with it.
 */
#include "flatfig/ecran/FXdessinTypes.h"

namespace flatfig {

Pdessin nouveauDessin(TtypeDessin type) {
    switch (type) {
        case TtypeDessin::point:
            return std::make_unique<TdessinPoint>();
        case TtypeDessin::trait:
        case TtypeDessin::ellipse:
        case TtypeDessin::rectangle:
            return std::make_unique<TdessinObjet>(type);
        case TtypeDessin::courbe:
            return std::make_unique<TdessinCourbe>();
        case TtypeDessin::repere:
            return std::make_unique<TdessinRepere>();
        case TtypeDessin::polygone:
            return std::make_unique<TdessinPolygone>();
        case TtypeDessin::arc:
            return std::make_unique<TdessinArc>();
        case TtypeDessin::affichage:
            return std::make_unique<TdessinAffichage>();
        case TtypeDessin::droiteGraduee:
            return std::make_unique<TdessinDroiteGraduee>();
        case TtypeDessin::aucun:
            break;
    }
    return nullptr;
}

void libereDessin(Pdessin& dessin) { dessin.reset(); }

namespace {

// The cast is unchecked: d must really be a T, which the switch on its type below ensures.
// Assigning a whole new T also clears counts and texts left by the previous object.
template <class T>
void remetANeuf(TdessinObjet& d) {
    static_cast<T&>(d) = T();
}

// Every field of the record as a new one of its type has it.
void remetANeuf(TdessinObjet& d) {
    switch (d.type) {
        case TtypeDessin::point: remetANeuf<TdessinPoint>(d); return;
        case TtypeDessin::courbe: remetANeuf<TdessinCourbe>(d); return;
        case TtypeDessin::repere: remetANeuf<TdessinRepere>(d); return;
        case TtypeDessin::polygone: remetANeuf<TdessinPolygone>(d); return;
        case TtypeDessin::arc: remetANeuf<TdessinArc>(d); return;
        case TtypeDessin::affichage: remetANeuf<TdessinAffichage>(d); return;
        case TtypeDessin::droiteGraduee: remetANeuf<TdessinDroiteGraduee>(d); return;
        case TtypeDessin::trait:
        case TtypeDessin::ellipse:
        case TtypeDessin::rectangle:
        // These types share the plain header class, so the type has to be passed on to survive the
        // reset.
        case TtypeDessin::aucun: d = TdessinObjet(d.type); return;
    }
}

std::vector<Pdessin>& libresDuType(TblocDessin& bloc, TtypeDessin type) {
    return bloc.dessinsLibres[static_cast<std::size_t>(type)];
}

}  // namespace

void rendsDessin(TblocDessin& bloc, Pdessin& dessin) {
    // A null record is not kept, so a free list holds no null and its entries can be dereferenced
    // unchecked.
    if (dessin != nullptr) libresDuType(bloc, dessin->type).push_back(std::move(dessin));
}

Pdessin nouveauDessin(TblocDessin& bloc, TtypeDessin type) {
    std::vector<Pdessin>& libres = libresDuType(bloc, type);
    if (type == TtypeDessin::aucun || libres.empty()) return nouveauDessin(type);
    Pdessin d = std::move(libres.back());
    libres.pop_back();
    remetANeuf(*d);
    return d;
}

// The count already includes the returned slot, so the caller must fill it. With capacity 100 and
// prochain at 100, the call returns 100 and prochain wraps to 1, not 0; nombre then stays at 100
// while slot 1, the oldest, is next to be overwritten.
std::int32_t TtraceObjet::emplacementSuivant() {
    const std::int32_t emplacement = prochain;
    prochain = prochain >= capacite ? 1 : prochain + 1;
    if (nombre < capacite) ++nombre;
    return emplacement;
}

Ptrace nouvelleTrace(TgenreObjet genre) {
    switch (genre) {
        case TgenreObjet::point:
            return std::make_unique<TtracePoint>();
        case TgenreObjet::segment:
        case TgenreObjet::droite:
        case TgenreObjet::demiDroite:
        case TgenreObjet::cercle:
        case TgenreObjet::rectangle:
        case TgenreObjet::cadre:
            return std::make_unique<TtraceQuatre>();
        case TgenreObjet::arc:
            return std::make_unique<TtraceArc>();
        case TgenreObjet::polygone:
        case TgenreObjet::demiPlan:
            return std::make_unique<TtracePolygone>();
        case TgenreObjet::courbe:
            return std::make_unique<TtraceCourbe>();
        default:
            return nullptr;
    }
}

// A curve's history owns its sample copies (unique pointers): the history's
// destructor frees them before the history itself.
void libereTrace(Ptrace& trace) { trace.reset(); }

PossessionFenetre<TblocDessin> possedeBlocDessin(std::unique_ptr<TblocDessin> bloc) {
    return PossessionFenetre<TblocDessin>(bloc.release(), {[](TblocDessin* b) { delete b; }});
}

void nouveauBlocDessin(PossessionFenetre<TblocDessin>& bloc) {
    // The new block is complete before the assignment replaces the old one, so a failed allocation
    // leaves the old block in place.
    bloc = possedeBlocDessin(std::make_unique<TblocDessin>());
}

void libereBlocDessin(PossessionFenetre<TblocDessin>& bloc) { bloc.reset(); }

}  // namespace flatfig
