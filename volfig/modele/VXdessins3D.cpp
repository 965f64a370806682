#include "volfig/modele/VXdessins3D.h"

#include <type_traits>
#include <utility>

namespace volfig {

namespace {

using G = TgenreObjet;

// The allocation table: object kind (or the graduated line's code) → class.
struct TligneClasse {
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

void nouveauDessin3D(int code, PdessinObjet3D& dessin) {
    if (dessin != nullptr) return;
    const TclasseDessin3D classe = classeDessinDeCode(code);
    if (classe == TclasseDessin3D::aucune) return;
    auto d = std::make_unique<TdessinObjet3D>();
    d->classe = classe;
    switch (classe) {
        case TclasseDessin3D::point: d->contenu = TdessinPoint3D{}; break;
        case TclasseDessin3D::ligne: d->contenu = TdessinLigne3D{}; break;
        case TclasseDessin3D::polyligne: d->contenu = TdessinPolyligne3D{}; break;
        case TclasseDessin3D::axeGradue: d->contenu = TdessinAxeGradue3D{}; break;
        case TclasseDessin3D::polyedre: d->contenu = TdessinPolyedre3D{}; break;
        case TclasseDessin3D::sphere: d->contenu = TdessinSphere3D{}; break;
        case TclasseDessin3D::cylindre: d->contenu = TdessinCylindre3D{}; break;
        case TclasseDessin3D::calotte: d->contenu = TdessinCalotte3D{}; break;
        case TclasseDessin3D::maillage: d->contenu = TdessinMaillage3D{}; break;
        case TclasseDessin3D::aucune:
        case TclasseDessin3D::polyedreTrace: return;
    }
    dessin = std::move(d);
}

void libereDessin3D(PdessinObjet3D& dessin) { dessin.reset(); }

void copieDessin3D(const TdessinObjet3D& source, PdessinObjet3D& dessin) {
    dessin = std::make_unique<TdessinObjet3D>(source);
}

// ------------------------------------------------------------- the table

TdessinObjet3D* TtableDessins::dessin(int n) const {
    if (n < premierObjetDessine || n > nombreMaxObjets) return nullptr;
    return dessins[static_cast<std::size_t>(n - premierObjetDessine)].get();
}

void ReglesTablesFigure::libere(TtableDessins* table) { delete table; }  // each reference frees its record

TtableDessins* ReglesTablesFigure::duplique(const TtableDessins& de) {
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

int TtraceObjet::avanceEntree() {
    if (nombreEntrees < capacite()) {
        ++nombreEntrees;
        entreeCourante = nombreEntrees;
        std::visit(
            [](auto& liste) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(liste)>, std::monostate>) liste.emplace_back();
            },
            entrees);
    } else {
        entreeCourante = entreeCourante >= nombreEntrees ? 1 : entreeCourante + 1;
    }
    return entreeCourante - 1;
}

void nouvelleTrace(int genre, PtraceObjet& trace) {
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
