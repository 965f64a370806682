// How objects are drawn: substitute texts, the drawing particularities
// (a colour and style keywords) and showing or hiding objects.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "flatfig/langage/FXreglagesGestionnaires.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXstyleObjet.h"

namespace flatfig::reglages {

namespace {

constexpr TnumeroConstruction constructionGrapheSuite = 177;
constexpr std::size_t longueurMaxSubstitut = 80;

}  // namespace

// ------------------------------------------------- substitutes and styles

namespace {

void substitut(TfigureFlatfig& f, TphraseAnalysee& ligne, bool enGrand) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetPoint(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    if (n <= nombreObjetsPredefinis) {
        echecCite(ligne, erreurDonneeIncorrecte, argument(ligne, 1));
        return;
    }
    const std::string_view brute = ligne.ligne.vue();
    const std::size_t p = brute.find(": ");
    const std::string_view texte = p == std::string_view::npos ? argument(ligne, 2) : brute.substr(p + 2);
    ChaineCourte<80> nom;
    nomObjet(f, n, nom);
    std::string tranche(nom.vue());
    if (texte != nom.vue()) {
        tranche += ' ';
        tranche += texte;
    }
    tranche.resize(std::min(tranche.size(), longueurMaxSubstitut));
    // The cut may end on blanks, which the reading of the line written back
    // would drop: without them the text written reads back into the same text.
    tranche.erase(tranche.find_last_not_of(' ') + 1);
    TobjetFlatfig& o = objet(f, n);
    const std::size_t ancienne = o.positionNom, longueur = o.longueurNom;
    if (ancienne >= 1 && ancienne - 1 + longueur <= f.texteNoms.size()) {
        f.texteNoms.erase(ancienne - 1, longueur);
        for (int a = 1; a <= f.nombreObjets; ++a) {
            TobjetFlatfig& autre = objet(f, a);
            if (a != n && autre.positionNom > ancienne)
                autre.positionNom = static_cast<std::uint16_t>(autre.positionNom - longueur);
        }
    }
    o.positionNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
    o.longueurNom = static_cast<std::uint8_t>(tranche.size());
    f.texteNoms += tranche;
    if (enGrand) o.style.motStyle = static_cast<std::uint16_t>(o.style.motStyle | styleGrosNom);
    else o.style.motStyle = static_cast<std::uint16_t>(o.style.motStyle & ~styleGrosNom);
}

}  // namespace
void substitutNormal(TfigureFlatfig& f, TphraseAnalysee& l) { substitut(f, l, false); }
void substitutEnGrand(TfigureFlatfig& f, TphraseAnalysee& l) { substitut(f, l, true); }

namespace {

// What one style keyword does: bits set and cleared, then a style code (-1 none).
struct EffetMotStyle {
    TnumeroPhrase motCle;
    std::uint16_t met;
    std::uint16_t ote;
    int code;
};

constexpr std::uint16_t bit(int n) { return static_cast<std::uint16_t>(1u << n); }

constexpr std::array effetsMotsStyle = {
    EffetMotStyle{2379, 0, 0, 15},  // blanc
    EffetMotStyle{2380, 0, 0, 0},   // noir
    EffetMotStyle{2381, 0, 0, 6},   // gris
    EffetMotStyle{2382, 0, 0, 7},   // gris foncé
    EffetMotStyle{2383, 0, 0, 5},   // rose
    EffetMotStyle{2384, 0, 0, 13},  // rose foncé
    EffetMotStyle{2385, 0, 0, 4},   // rouge
    EffetMotStyle{2386, 0, 0, 10},  // rouge foncé
    EffetMotStyle{2387, 0, 0, 3},   // ciel
    EffetMotStyle{2388, 0, 0, 12},  // ciel foncé
    EffetMotStyle{2389, 0, 0, 1},   // bleu
    EffetMotStyle{2390, 0, 0, 11},  // bleu foncé
    EffetMotStyle{2391, 0, 0, 14},  // jaune
    EffetMotStyle{2392, 0, 0, 8},   // jaune foncé
    EffetMotStyle{2393, 0, 0, 2},   // vert
    EffetMotStyle{2394, 0, 0, 9},   // vert foncé
    EffetMotStyle{2395, 0, 0, 15},  // couleur du fond
    EffetMotStyle{2396, 0, static_cast<std::uint16_t>(bit(9) | bit(10)), -1},  // marque non dessinée
    EffetMotStyle{2397, bit(11), 0, -1},                                       // nom non dessiné
    EffetMotStyle{2398, bit(8), 0, -1},                                        // tireté
    EffetMotStyle{2399, bit(9), 0, -1},                                        // trait épais
    EffetMotStyle{2400, bit(10), 0, -1},                                       // non gradué
    EffetMotStyle{2401, bit(13), 0, -1},                                       // avec marques numériques
    EffetMotStyle{2402, 0, 0, 30},                                             // avec quadrillage
    EffetMotStyle{2403, 0, 0, 33},                                             // rempli avec la couleur du bord
    EffetMotStyle{2404, 0, 0, 34},                                             // hachures
    EffetMotStyle{2405, 0, 0, 35},
    EffetMotStyle{2406, 0, 0, 36},
    EffetMotStyle{2407, 0, 0, 37},
    EffetMotStyle{2408, 0, 0, 38},
    EffetMotStyle{2409, 0, 0, 39},
    EffetMotStyle{2410, 0, 0, 40},                                             // non dessiné
    EffetMotStyle{2411, 0, 0, 32},                                             // rempli avec la couleur du fond
    EffetMotStyle{2412, 0, bit(11), -1},                                       // points non liés
    EffetMotStyle{2427, 0, 0, 41},                                             // dessiné
    EffetMotStyle{2428, bit(11), 0, -1},                                       // points liés
    EffetMotStyle{2429, 0, bit(9), -1},                                        // points fins
    EffetMotStyle{2430, bit(9), bit(10), -1},                                  // marque fine
    EffetMotStyle{2431, static_cast<std::uint16_t>(bit(9) | bit(10)), 0, -1},  // marque épaisse
    EffetMotStyle{2432, bit(4), 0, -1},                                        // nom au-dessus
    EffetMotStyle{2433, bit(5), 0, -1},                                        // nom au-dessous
    EffetMotStyle{2434, bit(7), 0, -1},                                        // nom à droite
    EffetMotStyle{2435, bit(6), 0, -1},                                        // nom à gauche
};

constexpr bool tableMotsOrdonnee() {
    for (std::size_t i = 1; i < effetsMotsStyle.size(); ++i)
        if (effetsMotsStyle[i - 1].motCle >= effetsMotsStyle[i].motCle) return false;
    return true;
}
static_assert(tableMotsOrdonnee(), "one row per keyword, in increasing order");

const EffetMotStyle* effetMot(TnumeroPhrase mot) {
    const auto it = std::lower_bound(effetsMotsStyle.begin(), effetsMotsStyle.end(), mot,
                                     [](const EffetMotStyle& e, TnumeroPhrase m) { return e.motCle < m; });
    return it != effetsMotsStyle.end() && it->motCle == mot ? &*it : nullptr;
}

void appliqueEffet(TfigureFlatfig& f, int n, const EffetMotStyle& e) {
    TstyleObjet& style = objet(f, n).style;
    style.motStyle = static_cast<std::uint16_t>((style.motStyle | e.met) & ~e.ote);
    if (e.code < 0) return;
    appliqueCommandeStyle(style, e.code);
    // Hiding or showing the frame Vovi takes its origin and axes along.
    if (n == objetRepere && (e.code == 40 || e.code == 41))
        for (int a : {objetOrigine, objetAxeX, objetAxeY}) appliqueCommandeStyle(objet(f, a).style, e.code);
}

void styleParDefaut(TfigureFlatfig& f, int n) {
    TobjetFlatfig& o = objet(f, n);
    TstyleObjet& s = o.style;
    s.motStyle = 0;
    s.rouge = s.vert = s.bleu = 0;
    appliqueCommandeStyle(s, 0);
    s.estCourbe = o.genre == TgenreObjet::courbe;
    if (o.genre == TgenreObjet::point) s.motStyle |= bit(10);
    if (o.genre == TgenreObjet::courbe)
        s.motStyle |= o.construction == constructionGrapheSuite ? bit(9) : bit(11);
}

// The particularities of one object: an optional "couleur RVB(r, g, b)" part,
// then comma-separated keywords.
void appliqueParticularites(TfigureFlatfig& f, TphraseAnalysee& ligne, int n, bool reinitialise) {
    // Taken before the reset, which shows a hidden object: a curve that
    // becomes visible here has points to recompute.
    const bool etaitCache = !objetVisible(objet(f, n).style);
    if (reinitialise) styleParDefaut(f, n);
    // The last object's lines are kept as read, for a prototype block to write back.
    TligneDessinLue* lue = nullptr;
    if (n == f.nombreObjets) {
        styleDernierObjetLu = true;
        lue = &dessinsDernierObjetLus.emplace_back();
        lue->phrase = ligne.numeroPhrase;
    }
    std::string texte(argument(ligne, 2));
    std::size_t longueur = 0;
    const std::size_t p = positionCouleurRVB(texte, longueur);
    if (p != std::string::npos) {
        const std::size_t fin = texte.find(')', p + longueur);
        if (lue != nullptr && fin != std::string::npos) lue->couleur = texte.substr(p + longueur, fin - p - longueur);
        std::array<std::uint8_t, 3> rvb{}, pilotes{};
        if (fin == std::string::npos ||
            !composantesRVB(f, std::string_view(texte).substr(p + longueur), ligne.valeurAppelant, rvb, &pilotes)) {
            echec(ligne, erreurCouleurRVB);
            return;
        }
        fixeCouleurEtPilotes(objet(f, n).style, rvb[0], rvb[1], rvb[2], pilotes[0], pilotes[1], pilotes[2]);
        std::size_t finPartie = fin + 1;
        while (finPartie < texte.size() && (texte[finPartie] == ' ' || texte[finPartie] == ',')) ++finPartie;
        texte.erase(p, finPartie - p);
        while (!texte.empty() && (texte.back() == ' ' || texte.back() == ',')) texte.pop_back();
        if (texte.empty()) return;
    }
    const bool lu = parcourtMotsCles(ligne, texte, [&](TnumeroPhrase cle) {
        if (const EffetMotStyle* e = effetMot(cle)) appliqueEffet(f, n, *e);
        if (lue != nullptr) lue->mots.push_back(cle);
    });
    if (!lu) return;
    const TobjetFlatfig& o = objet(f, n);
    const bool devenuVisible = etaitCache && objetVisible(o.style);
    const bool lieuNonLie = o.construction == constructions::lieu && (o.style.motStyle & stylePointsLies) == 0;
    if (o.style.estCourbe && (devenuVisible || lieuNonLie)) calculeObjet(f, n);
}

void particularites(TfigureFlatfig& f, TphraseAnalysee& ligne, bool reinitialise) {
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjetsDessinables(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) {
        appliqueParticularites(f, ligne, n, reinitialise);
        if (erreurArret(ligne.erreur)) return;
    }
}

}  // namespace
void dessinObjet(TfigureFlatfig& f, TphraseAnalysee& l) { particularites(f, l, true); }
void changeDessin(TfigureFlatfig& f, TphraseAnalysee& l) { particularites(f, l, false); }

namespace {

void montreOuCache(TfigureFlatfig& f, TphraseAnalysee& ligne, bool montre) {
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjetsDessinables(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) {
        TstyleObjet& s = objet(f, n).style;
        if (objetVisible(s) == montre) continue;
        appliqueCommandeStyle(s, montre ? 41 : 40);
        if (montre && objet(f, n).genre == TgenreObjet::courbe) calculeObjet(f, n);
    }
}

}  // namespace
void dessiner(TfigureFlatfig& f, TphraseAnalysee& l) { montreOuCache(f, l, true); }
void gommer(TfigureFlatfig& f, TphraseAnalysee& l) { montreOuCache(f, l, false); }

}  // namespace flatfig::reglages
