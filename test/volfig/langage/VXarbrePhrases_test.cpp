// The space tree of sentence templates: its shape as the editor fills it,
// the texts its nodes show in the current language, and what a press on a
// leaf inserts. The phrases above 10000 are the plane library's, empty where
// it is not loaded (the native build): the cases that need them read them
// through the space lookup, and the texts with the plane library loaded are
// checked by the window layer's tests.
#include "volfig/langage/VXarbrePhrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test/volfig/langage/LangueEssai.h"
#include "volfig/catalogues/VXphrases.h"

namespace {

using commun::TgenreInsertion;
using commun::TnoeudArbrePhrases;
using volfig::arbrePhrases;
using volfig::texteNoeudPhrase;

class ArbrePhrasesVX : public tests::LangueFrancaiseVX {
protected:
    static std::string phrase(commun::TnumeroPhrase n) {
        commun::Chaine255 t;
        volfig::phraseDeNumero(n, t);
        return t.texte();
    }
    // The children of the node at `i`, in order.
    static std::vector<TnoeudArbrePhrases> enfants(std::size_t i) {
        std::vector<TnoeudArbrePhrases> r;
        for (std::size_t j = i + 1; j < arbrePhrases.size() && arbrePhrases[j].niveau > arbrePhrases[i].niveau; ++j)
            if (arbrePhrases[j].niveau == arbrePhrases[i].niveau + 1) r.push_back(arbrePhrases[j]);
        return r;
    }
    static std::size_t indice(commun::TnumeroPhrase p) {
        const auto it = std::find_if(arbrePhrases.begin(), arbrePhrases.end(),
                                     [p](const TnoeudArbrePhrases& n) { return n.phrase == p; });
        return static_cast<std::size_t>(it - arbrePhrases.begin());
    }
    static std::vector<int> phrases(const std::vector<TnoeudArbrePhrases>& noeuds) {
        std::vector<int> r;
        for (const TnoeudArbrePhrases& n : noeuds) r.push_back(n.phrase);
        return r;
    }
};

TEST_F(ArbrePhrasesVX, Forme) {
    EXPECT_EQ(arbrePhrases.size(), 389u);
    std::vector<int> racines;
    for (const TnoeudArbrePhrases& n : arbrePhrases)
        if (n.niveau == 0) racines.push_back(n.phrase);
    EXPECT_EQ(racines, (std::vector<int>{11054, 95, 11058, 11056, 11055}));

    // The first node of each level down the first branch, and the last node.
    EXPECT_EQ(phrases({arbrePhrases.begin(), arbrePhrases.begin() + 4}), (std::vector<int>{11054, 236, 240, 2009}));
    EXPECT_EQ(phrases(enfants(2)).size(), 11u) << "the free points";
    EXPECT_EQ(arbrePhrases.back().phrase, 2269);
    EXPECT_EQ(arbrePhrases.back().niveau, 1);
    EXPECT_EQ(phrases(enfants(indice(11055))).size(), 20u);

    // The menu groups stand one level below their root, the same sentence
    // may stand in two groups.
    const std::size_t ligne = indice(237), plan = indice(250);
    EXPECT_EQ(arbrePhrases[ligne].niveau, 1);
    EXPECT_EQ(arbrePhrases[plan].niveau, 1);
    EXPECT_EQ(phrases(enfants(indice(264))), (std::vector<int>{2084, 2085, 2062, 2063}));
    EXPECT_EQ(std::count_if(arbrePhrases.begin(), arbrePhrases.end(),
                            [](const TnoeudArbrePhrases& n) { return n.phrase == 2200; }),
              2);

    // Driving by keys: three sentences, then its words.
    const std::vector<TnoeudArbrePhrases> pilotage = enfants(indice(233));
    EXPECT_EQ(phrases(pilotage),
              (std::vector<int>{2209, 2217, 2225, 2486, 2487, 2488, 2489, 2490, 2493, 2491, 2484, 2485, 2492}));
    for (std::size_t k = 0; k < pilotage.size(); ++k) EXPECT_EQ(pilotage[k].mot, k >= 3) << pilotage[k].phrase;

    // Word nodes stand under 233 and "Eléments de phrases" only, where every node is one.
    const std::vector<TnoeudArbrePhrases> elements = enfants(indice(11056));
    EXPECT_EQ(elements.size(), 52u);
    EXPECT_TRUE(std::all_of(elements.begin(), elements.end(), [](const TnoeudArbrePhrases& n) { return n.mot; }));
    const auto mots = [](const TnoeudArbrePhrases& n) { return n.mot; };
    EXPECT_EQ(std::count_if(arbrePhrases.begin(), arbrePhrases.end(), mots), 62);
}

TEST_F(ArbrePhrasesVX, TexteEtInsertion) {
    const std::string couleurRVB = phrase(volfig::phraseCouleurRVBDebut);
    struct Cas {
        commun::TnumeroPhrase phrase;
        bool mot;
        std::string texte;
        TgenreInsertion genre;
        std::string insere;
    };
    const Cas cas[] = {
        // The background colour: "#1" gives way to the start of the colour.
        {2274, false, "Couleur du fond: " + couleurRVB, TgenreInsertion::ligne, "Couleur du fond: " + couleurRVB},
        {2449, true, "...noir...", TgenreInsertion::mot, "noir"},
        {2486, true, ".../ fenêtre...", TgenreInsertion::mot, "/ fenêtre"},
        {2009, false, " ?  point libre dans l'espace", TgenreInsertion::ligne, " ?  point libre dans l'espace"},
        {2024, false, " ?  point d'intersection  ?  des cercles  ?  et  ? ", TgenreInsertion::ligne,
         " ?  point d'intersection  ?  des cercles  ?  et  ? "},
        {2209, false, "Objet libre actif au clavier:  ? ", TgenreInsertion::ligne, "Objet libre actif au clavier:  ? "},
        {2269, false, "Démarrer en mode trace à la demande", TgenreInsertion::ligne,
         "Démarrer en mode trace à la demande"},
        {250, false, "Plan", TgenreInsertion::ligne, "Plan"},  // a menu caption, without its access mark
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        const std::string t = texteNoeudPhrase(c.phrase, c.mot);
        EXPECT_EQ(t, c.texte);
        const commun::TinsertionArbre r = commun::insertionDuNoeud(t);
        EXPECT_EQ(r.genre, c.genre);
        EXPECT_EQ(r.texte, c.insere);
    }
}

TEST_F(ArbrePhrasesVX, TextesDeTousLesNoeuds) {
    // No mark is left in any node; every phrase of the space catalogues
    // (below 9900) shows a text.
    for (const TnoeudArbrePhrases& n : arbrePhrases) {
        SCOPED_TRACE(n.phrase);
        const std::string t = texteNoeudPhrase(n.phrase, n.mot);
        EXPECT_EQ(t.find('&'), std::string::npos);
        EXPECT_EQ(t.find('#'), std::string::npos);
        if (n.phrase < 9900) {
            EXPECT_GT(t.size(), n.mot ? 6u : 0u);
        }
    }
}

TEST_F(ArbrePhrasesVX, LangueCourante) {
    partage_.langue = 2;
    EXPECT_EQ(texteNoeudPhrase(2449, true), "...black...");
    EXPECT_EQ(texteNoeudPhrase(2274, false), "Ground color: " + phrase(volfig::phraseCouleurRVBDebut));
}

}  // namespace
