#include "volfig/modele/VXlisteVariables.h"

#include <gtest/gtest.h>

#include <string>

#include "test/volfig/modele/FigureVolfigEssai.h"

namespace {

using commun::TgenreObjet;
using namespace volfig;

std::uint8_t reelLibre(TfigureVolfig& f, std::string_view nom, double v) {
    return tests::ajoute(f, TgenreObjet::reel, constructionReelLibre, nom, {v, 0, 1, 0.5});
}

// The free reals in increasing number under their first four characters,
// with their numbers and values; other objects, even reals, are left out.
TEST(ListeVariables, ReelsLibresSeulement) {
    auto f = tests::figureVideVolfig();
    EXPECT_EQ(construitListeVariables(*f, nullptr), nullptr) << "no free real: no list";
    tests::ajoute(*f, TgenreObjet::reel, 53, "r", {4});
    EXPECT_EQ(construitListeVariables(*f, nullptr), nullptr);
    const auto a = reelLibre(*f, "vitesses", 1.5);
    tests::ajoutePoint(*f, "P", 0, 0, 0);
    const auto b = reelLibre(*f, "k", -2);
    f->objets[b].prototype = 3;  // made by a prototype: published all the same
    const auto liste = construitListeVariables(*f, reinterpret_cast<HWND>(0x1234));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->nombreListe, 2);
    EXPECT_EQ(liste->nomsListe[1].vue(), "vite");
    EXPECT_EQ(liste->objetsListe[1], a);
    EXPECT_EQ(liste->valeursListe[1], 1.5);
    EXPECT_EQ(liste->nomsListe[2].vue(), "k");
    EXPECT_EQ(liste->objetsListe[2], b);
    EXPECT_EQ(liste->valeursListe[2], -2);
    EXPECT_EQ(liste->indicesListe[1], 0);
    EXPECT_FALSE(liste->indefinisListe[1]);
    EXPECT_EQ(liste->fenetreListe, reinterpret_cast<HWND>(0x1234));
    EXPECT_EQ(liste->emplacement, 0);
}

// A figure with more free reals than the list holds publishes its first 50.
TEST(ListeVariables, CinquanteAuPlus) {
    auto f = tests::figureVideVolfig();
    for (int k = 0; k < 60; ++k) reelLibre(*f, "v" + std::to_string(k), k);
    const auto liste = construitListeVariables(*f, nullptr);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->nombreListe, commun::capaciteListePartagee);
    EXPECT_EQ(liste->nomsListe[50].vue(), "v49");
    EXPECT_EQ(liste->valeursListe[50], 49);
}

}  // namespace
