// Records allocated by drawing type, histories by object kind, and the ring
// buffers that keep the most recent stamps.
#include "flatfig/ecran/FXdessinTypes.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <tuple>
#include <type_traits>

namespace flatfig {
namespace {

// Exercises the life cycle of drawing records, window blocks and stamp histories: making them,
// releasing them, reusing them and wrapping round. The first test uses the plain factories, where
// releasing empties the caller's holder. The reuse test goes through a block instead: it dirties
// one record per type with salit, hands them back, asks again, and lets commeNeufSelonType pick
// the comparison with a fresh record. What salit writes and what commeNeuf reads must therefore
// stay in step, or a leftover value passes unseen. The last test drives the histories' slot
// counter past its capacity.
TEST(FXdessinTypes, RecordDeChaqueTypeEtBlocVide) {
    for (int t = 1; t <= 10; ++t) {
        const auto type = static_cast<TtypeDessin>(t);
        Pdessin d = nouveauDessin(type);
        ASSERT_NE(d, nullptr) << t;
        EXPECT_EQ(d->type, type);
        libereDessin(d);
        EXPECT_EQ(d, nullptr);
    }
    EXPECT_EQ(nouveauDessin(TtypeDessin::aucun), nullptr);
    // The temporary record lives until the end of the full expression, so the pointer is still
    // valid when compared with null.
    EXPECT_NE(dessinDeType<TdessinCourbe>(nouveauDessin(TtypeDessin::courbe).get()), nullptr);
    EXPECT_EQ(dessinDeType<TdessinCourbe>(nouveauDessin(TtypeDessin::point).get()), nullptr);

    PossessionFenetre<TblocDessin> bloc;
    nouveauBlocDessin(bloc);
    ASSERT_NE(bloc, nullptr);
    bloc->dessins[objetRepere] = nouveauDessin(TtypeDessin::repere);
    EXPECT_TRUE(bloc->zones[premierObjetUtilisateur].vide);
    EXPECT_TRUE(bloc->zones[dernierObjetDessine].vide);
    EXPECT_EQ(bloc->tampon, nullptr) << "the back buffer is the window layer's, made by its first paint";
    nouveauBlocDessin(bloc);  // the old block and its record go
    EXPECT_EQ(bloc->dessins[objetRepere], nullptr);
    libereBlocDessin(bloc);
    EXPECT_EQ(bloc, nullptr);
    // A second release, now on a null holder, must simply return.
    libereBlocDessin(bloc);
}

// Every field of a record filled, so that a reused one shows what it kept.
void salit(TdessinObjet& d) {
    d.style.motStyle = 0x1234;
    d.style.rouge = 7;
    d.objetCadre = 12;
    d.c1 = d.c2 = d.c3 = d.c4 = 99;
    // dessinDeType gives null when the type differs, so at most one branch runs; a type without a
    // branch is dirtied only in the common fields above.
    if (auto* p = dessinDeType<TdessinPoint>(&d)) {
        p->etiquette = "A'";
        p->etiquetteEstTexte = true;
    } else if (auto* c = dessinDeType<TdessinCourbe>(&d)) {
        c->nombre = 1500;
        // Lists count from 1, so index 1500 is the last sample when nombre is 1500.
        c->echantillons[1500].x = 5;
    } else if (auto* r = dessinDeType<TdessinRepere>(&d)) {
        r->nombreTicksX = 50;
        r->ticksX[50] = {3, 4};
        r->nombreEtiquettes = 20;
        r->etiquettes[20].texte = "10";
        r->modeBordure = r->etiquettesXEnBas = r->etiquettesYAGauche = true;
    } else if (auto* g = dessinDeType<TdessinPolygone>(&d)) {
        g->nombre = 40;
        g->sommets[40] = {1, 2};
    } else if (auto* a = dessinDeType<TdessinArc>(&d)) {
        a->debut = a->fin = {8, 9};
    } else if (auto* f = dessinDeType<TdessinAffichage>(&d)) {
        f->hautTexte = -12;
        f->texte = "x=1";
    } else if (auto* l = dessinDeType<TdessinDroiteGraduee>(&d)) {
        l->classe = 3;
        l->nombreTicks = l->nombreEtiquettes = 10;
        // Tick 50 lies beyond the count of 10 set above, so a reset that cleared only the counted
        // ticks would leave it behind and be caught.
        l->ticks[50] = {6, 7};
        l->textesEtiquettes[10] = "5";
    }
}

// The bytes of a record's fields that a new one of its type has too.
template <class T>
bool commeNeuf(const TdessinObjet& d) {
    // The cast is unchecked: T must match d.type, which the switch in commeNeufSelonType ensures.
    const T& t = static_cast<const T&>(d);
    // The common fields are compared with what T's own constructor sets, the type included, rather
    // than with fixed zeros.
    const T neuf;
    const auto entete = [](const TdessinObjet& x) {
        return std::make_tuple(x.style.motStyle, x.style.rouge, x.objetCadre, x.type, x.c1, x.c2, x.c3, x.c4);
    };
    if (entete(t) != entete(neuf)) return false;
    // Branches not taken for T are discarded at compile time, which lets each one name fields that
    // only its own record has.
    if constexpr (std::is_same_v<T, TdessinPoint>) {
        return t.etiquette.vue() == neuf.etiquette.vue() && t.etiquetteEstTexte == neuf.etiquetteEstTexte;
    } else if constexpr (std::is_same_v<T, TdessinCourbe>) {
        return t.nombre == 0 && t.echantillons[1500].x == neuf.echantillons[1500].x;
    } else if constexpr (std::is_same_v<T, TdessinRepere>) {
        return t.nombreTicksX == 0 && t.ticksX[50].x == 0 && t.nombreEtiquettes == 0 && t.etiquettes[20].texte.empty() &&
               !t.modeBordure && !t.etiquettesXEnBas && !t.etiquettesYAGauche;
    } else if constexpr (std::is_same_v<T, TdessinPolygone>) {
        return t.nombre == 0 && t.sommets[40].x == 0;
    } else if constexpr (std::is_same_v<T, TdessinArc>) {
        // salit gave both ends {8, 9}, so one coordinate from each is enough to show an end that
        // was not reset.
        return t.debut.x == 0 && t.fin.y == 0;
    } else if constexpr (std::is_same_v<T, TdessinAffichage>) {
        return t.hautTexte == 0 && t.texte.empty();
    } else if constexpr (std::is_same_v<T, TdessinDroiteGraduee>) {
        return t.classe == 0 && t.nombreTicks == 0 && t.nombreEtiquettes == 0 && t.ticks[50].x == 0 &&
               t.textesEtiquettes[10].empty();
    } else {
        return true;
    }
}

bool commeNeufSelonType(const TdessinObjet& d) {
    switch (d.type) {
        case TtypeDessin::point: return commeNeuf<TdessinPoint>(d);
        case TtypeDessin::courbe: return commeNeuf<TdessinCourbe>(d);
        case TtypeDessin::repere: return commeNeuf<TdessinRepere>(d);
        case TtypeDessin::polygone: return commeNeuf<TdessinPolygone>(d);
        case TtypeDessin::arc: return commeNeuf<TdessinArc>(d);
        case TtypeDessin::affichage: return commeNeuf<TdessinAffichage>(d);
        case TtypeDessin::droiteGraduee: return commeNeuf<TdessinDroiteGraduee>(d);
        // The remaining types are checked through the common fields, where salit left 0x1234, 12
        // and 99.
        default: return d.style.motStyle == 0 && d.objetCadre == 0 && d.c1 == 0 && d.c4 == 0;
    }
}

// A record taken off its object comes back, for the next record of its own
// type only, in the same storage and as a new one; with none kept of a type
// a new one is made.
TEST(FXdessinTypes, UnDessinReprisEstCommeNeuf) {
    auto bloc = std::make_unique<TblocDessin>();
    for (int t = 1; t <= 10; ++t) {
        const auto type = static_cast<TtypeDessin>(t);
        Pdessin& place = bloc->dessins[static_cast<std::size_t>(premierObjetUtilisateur + t)];
        place = nouveauDessin(*bloc, type);
        ASSERT_NE(place, nullptr) << t;
        salit(*place);
    }
    // Indexed directly by type number, 1 to 10, so entry 0 stays unused.
    std::array<const TdessinObjet*, 11> rendus{};
    for (int t = 1; t <= 10; ++t) {
        Pdessin& place = bloc->dessins[static_cast<std::size_t>(premierObjetUtilisateur + t)];
        // The address is noted before rendsDessin empties the holder; afterwards it serves only
        // for comparison.
        rendus[static_cast<std::size_t>(t)] = place.get();
        rendsDessin(*bloc, place);
        EXPECT_EQ(place, nullptr) << t;
    }
    // Taken back in another order than given.
    for (int t = 10; t >= 1; --t) {
        const auto type = static_cast<TtypeDessin>(t);
        const Pdessin d = nouveauDessin(*bloc, type);
        ASSERT_NE(d, nullptr) << t;
        EXPECT_EQ(d.get(), rendus[static_cast<std::size_t>(t)]) << t;
        EXPECT_EQ(d->type, type);
        EXPECT_TRUE(commeNeufSelonType(*d)) << t;
        // One record per type was handed back and d still owns it, so this second request must
        // make a new one. While d is alive its address cannot be allocated again, which makes the
        // inequality below meaningful.
        const Pdessin autre = nouveauDessin(*bloc, type);
        ASSERT_NE(autre, nullptr) << t;
        EXPECT_NE(autre.get(), rendus[static_cast<std::size_t>(t)]) << t;
    }
    EXPECT_EQ(nouveauDessin(*bloc, TtypeDessin::aucun), nullptr);
}

TEST(FXdessinTypes, HistoriqueParGenreEtAnneau) {
    const struct {
        TgenreObjet genre;
        int capacite;
    } cas[] = {
        {TgenreObjet::point, 5000},   {TgenreObjet::segment, 200},   {TgenreObjet::droite, 200},
        {TgenreObjet::demiDroite, 200}, {TgenreObjet::cercle, 200},  {TgenreObjet::rectangle, 200},
        {TgenreObjet::cadre, 200},    {TgenreObjet::arc, 100},       {TgenreObjet::polygone, 400},
        {TgenreObjet::demiPlan, 400}, {TgenreObjet::courbe, 100},    {TgenreObjet::affichage, 0},
        {TgenreObjet::repere, 0},     {TgenreObjet::reel, 0},
    };
    for (const auto& c : cas) {
        Ptrace t = nouvelleTrace(c.genre);
        // Capacity 0 in the table marks the kinds that keep no history, for which the factory
        // returns null.
        if (c.capacite == 0) {
            EXPECT_EQ(t, nullptr) << static_cast<int>(c.genre);
            continue;
        }
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->capacite, c.capacite);
        EXPECT_EQ(t->nombre, 0);
        EXPECT_EQ(t->prochain, 1);
        // Stamp capacity + 1 times: the last one takes slot 1 again.
        int dernier = 0;
        // With capacity 100, calls 1 to 100 return slots 1 to 100 and call 101 returns 1; nombre
        // then stays at 100 while prochain moves on to 2.
        for (int k = 1; k <= c.capacite + 1; ++k) dernier = t->emplacementSuivant();
        EXPECT_EQ(dernier, 1);
        EXPECT_EQ(t->nombre, c.capacite);
        EXPECT_EQ(t->prochain, 2);
        libereTrace(t);
        EXPECT_EQ(t, nullptr);
    }
    // A curve's history frees its sample copies with itself.
    Ptrace courbe = nouvelleTrace(TgenreObjet::courbe);
    // The cast relies on the courbe kind producing a TtraceCourbe. The holder is of the general
    // type, so releasing it must still reach the copy owned by the derived part.
    static_cast<TtraceCourbe&>(*courbe).copies[1] = std::make_unique<TcopieCourbe>();
    libereTrace(courbe);
}

}  // namespace
}  // namespace flatfig
