#include "volfig/langage/VXecritureObjets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using commun::TgenreObjet;

constexpr TnumeroPhrase phraseParametreLibre = 2202, phraseTroisParametres = 2203;
constexpr TnumeroPhrase phraseDeuxParametres = 2232, phraseDessin = 2204;
constexpr TnumeroPhrase phraseValeurs = 2218, phraseParametresPour = 2223, phrasePasClavier = 2225;
constexpr TnumeroPhrase motModifiable = 2484, motNonModifiable = 2485;

// The lists of values a line holds before it is written.
constexpr std::size_t largeurListe = 60;
// The points of a function are measured with the blank that follows the last
// one, which the written line drops: one character less of the list itself.
constexpr std::size_t largeurPointsFonction = largeurListe - 1;

constexpr auto constructionsConvexes = std::to_array<TnumeroConstruction>({
    35,  36,  135, 138, 146, 147, 150, 151, 155, 156, 172, 173, 174, 175, 176,
    181, 188, 197, 201, 207, 209, 210, 211, 212, 213, 227, 244, 245, 246, 247, 248, 249,
});

// The values sentence of each free construction: which of its values it
// writes (from premiereValeur, nombre of them).
struct LigneLibre {
    TnumeroConstruction construction;
    TnumeroPhrase phrase;
    int premiereValeur;
    int nombre;
};
constexpr auto lignesLibres = std::to_array<LigneLibre>({
    {1, phraseParametreLibre, 4, 1},   {3, phraseParametreLibre, 4, 1},   {4, phraseParametreLibre, 4, 1},
    {5, phraseParametreLibre, 4, 1},   {6, phraseParametreLibre, 4, 1},   {7, phraseParametreLibre, 4, 1},
    {44, phraseParametreLibre, 1, 1},  {45, phraseParametreLibre, 1, 1},  {74, phraseParametreLibre, 1, 1},
    {75, phraseParametreLibre, 1, 1},  {2, phraseTroisParametres, 4, 3},  {132, phraseTroisParametres, 1, 3},
    {148, phraseDeuxParametres, 4, 2}, {189, phraseDeuxParametres, 4, 2}, {206, phraseDeuxParametres, 4, 2},
});

// The keyboard step a free construction has when nothing was said of it.
struct PasParDefaut {
    TnumeroConstruction construction;
    std::string_view pas;
};
constexpr auto pasParDefaut = std::to_array<PasParDefaut>({
    {3, "0.01"}, {6, "0.01"}, {7, "0.01"}, {189, "0.01"}, {4, "0.1"},   {5, "0.1"},
    {45, "0.1"}, {74, "0.1"}, {132, "0.1"}, {148, "0.1"},
});
constexpr std::string_view pasParDefautAutres = "1";

// What the step of a point on a line, segment, half-line, circle or arc is
// measured against, by its option bit (status bit 4).
struct ReferencePas {
    TnumeroConstruction construction;
    TnumeroPhrase avecOption, sansOption;
};
constexpr auto referencesPas = std::to_array<ReferencePas>({
    {3, 2491, 2489},  // "/ Uxyz", "/ segment"
    {4, 2490, 2491},  // "/ repère de la demi-droite", "/ Uxyz"
    {5, 2493, 2491},  // "/ repère de la droite", "/ Uxyz"
    {6, 2491, 2488},  // "/ Uxyz", "/ cercle"
    {7, 2491, 2487},  // "/ Uxyz", "/ arc"
});

// The colours that have a word, by their stored components; black is stored
// with red 1.
struct MotCouleur {
    std::uint8_t rouge, vert, bleu;
    TnumeroPhrase mot;
};
constexpr TnumeroPhrase motRouge = 2454, motNoir = 2449;
constexpr auto motsCouleurs = std::to_array<MotCouleur>({
    {255, 255, 255, 2448}, {192, 192, 192, 2450}, {128, 128, 128, 2451}, {255, 0, 255, 2452},
    {128, 0, 128, 2453},   {255, 0, 0, motRouge}, {128, 0, 0, 2455},     {0, 255, 255, 2456},
    {0, 128, 128, 2457},   {0, 0, 255, 2458},     {0, 0, 128, 2459},     {255, 255, 0, 2460},
    {128, 128, 0, 2461},   {0, 255, 0, 2462},     {0, 128, 0, 2463},     {1, 0, 0, motNoir},
});

// The fill of a surface by the line-style command of its style (39, none, has
// no word).
struct MotRemplissage {
    int commande;
    TnumeroPhrase mot;
};
constexpr auto motsRemplissage = std::to_array<MotRemplissage>({
    {40, 2464}, {41, 2472}, {42, 2473}, {43, 2474}, {44, 2475},
});

constexpr TnumeroPhrase motNomDessus = 2477, motNomDessous = 2478, motNomDroite = 2479, motNomGauche = 2476;
constexpr TnumeroPhrase motMarqueNonDessinee = 2465, motMarqueFine = 2499, motMarqueEpaisse = 2500;
constexpr TnumeroPhrase motNomNonDessine = 2466, motTraitEpais = 2468, motTirete = 2467;
constexpr TnumeroPhrase motNonGradue = 2469, motQuadrillage = 2471, motMarquesNumeriques = 2470;
constexpr TnumeroPhrase motPointsNonLies = 2481, motPointsLies = 2497, motNonDessine = 2480;
constexpr TnumeroPhrase motNiveauPremier = 2539, motNiveauDeuxieme = 2540;

constexpr TnumeroConstruction constructionAxeGradue = 71;
constexpr TnumeroConstruction constructionFonctionParValeurs = 128;
constexpr TnumeroConstruction constructionPositionMemorisee = 66, constructionVueMemorisee = 149;

bool bitStyle(const TstyleObjet& s, int bit) { return ((s.motStyle >> bit) & 1u) != 0; }

bool estRepereOuAxe(std::uint8_t n) { return n >= 7 && n <= 10; }

// The step text of a free object: its step expression, or the stored step
// when the expression's value lies off it by more than a tenth of itself.
// The step is the free object's last value, as its evaluation stores it
// (the value after the last would be the next object's).
std::string textePas(const TfigureVolfig& f, std::uint8_t n) {
    const TobjetVolfig& o = f.objets[n];
    const int entree = o.debutCodes + (o.construction == 44 || o.construction == 45 ? 2 : 0);
    commun::Chaine255 texte;
    texteDefinitionMathObjet(f, entree, false, texte);
    texte.tronque(80);
    TnumeroPhrase erreur = 0;
    const double valeurTexte = valeurExpressionTexte(f, texte.vue(), 1, erreur);
    const double pasStocke = valeur(f, n, o.nombreValeurs);
    if (0.1 * valeurTexte < std::fabs(valeurTexte - pasStocke)) {
        commun::reelEnTexte(texte, pasStocke);
        texte.tronque(80);
    }
    return texte.texte();
}

std::string_view pasParDefautDe(TnumeroConstruction c) {
    for (const PasParDefaut& p : pasParDefaut)
        if (p.construction == c) return p.pas;
    return pasParDefautAutres;
}

// "couleur RVB(r,g,b)", each component the name of the object driving it or
// its value.
std::string motCouleurRVB(const TfigureVolfig& f, const TstyleObjet& s) {
    std::string texte = textePhrase(phraseCouleurRVBDebut);
    const std::array<std::pair<std::uint8_t, std::uint8_t>, 3> composantes = {
        std::pair{s.objetRouge, s.rouge}, std::pair{s.objetVert, s.vert}, std::pair{s.objetBleu, s.bleu}};
    bool premiere = true;
    for (const auto& [objet, valeur] : composantes) {
        if (!premiere) texte += ',';
        premiere = false;
        texte += objet != 0 ? nomObjet(f, objet).texte() : std::to_string(valeur);
    }
    return texte + ")";
}

// The colour word of object n; empty when its colour has none.
std::string motCouleur(const TfigureVolfig& f, std::uint8_t n) {
    const TstyleObjet& s = f.objets[n].style;
    const commun::TcodeCouleur palette = commun::numeroDeCouleur(s.rouge, s.vert, s.bleu);
    if (!couleurStandard(s) || (palette >= 101 && palette <= 120)) return motCouleurRVB(f, s);
    for (const MotCouleur& c : motsCouleurs) {
        if (c.rouge != s.rouge || c.vert != s.vert || c.bleu != s.bleu) continue;
        // The frame and axes are red when nothing is said, and black is said
        // only of them (other objects are black when nothing is said).
        if (c.mot == motRouge && estRepereOuAxe(n)) return {};
        if (c.mot == motNoir && !estRepereOuAxe(n)) return {};
        return textePhrase(c.mot);
    }
    return {};
}

bool genreParmi(TgenreObjet genre, std::initializer_list<TgenreObjet> genres) {
    for (TgenreObjet g : genres)
        if (g == genre) return true;
    return false;
}

}  // namespace

bool constructionConvexe(TnumeroConstruction c) {
    for (TnumeroConstruction convexe : constructionsConvexes)
        if (convexe == c) return true;
    return false;
}

void ecritLigneObjetLibre(const TfigureVolfig& f, std::uint8_t n, TredactionTexte& redaction) {
    const TobjetVolfig& o = f.objets[n];
    for (const LigneLibre& l : lignesLibres) {
        if (l.construction != o.construction) continue;
        std::string arguments = nomObjet(f, n).texte();
        for (int k = 0; k < l.nombre; ++k) arguments += ";" + texteReel(valeur(f, n, l.premiereValeur + k));
        redaction.phrase(l.phrase, arguments, 3);
        return;
    }
}

void ecritLignePasClavier(const TfigureVolfig& f, std::uint8_t n, TredactionTexte& redaction) {
    const TobjetVolfig& o = f.objets[n];
    const std::string pas = textePas(f, n);
    const bool optionLibre = o.construction == 44 || o.construction == 45;
    if (pas == pasParDefautDe(o.construction) && (optionLibre || !etatBit4(o)) && !etatBit5(o)) return;
    std::string precisions;
    for (const ReferencePas& r : referencesPas)
        if (r.construction == o.construction) precisions = textePhrase(etatBit4(o) ? r.avecOption : r.sansOption) + ",";
    precisions += textePhrase(etatBit5(o) ? motNonModifiable : motModifiable);
    redaction.phrase(phrasePasClavier, nomObjet(f, n).texte() + ";" + pas + ";" + precisions, 3);
}

namespace {

// The inner result of the prototype that made o, when the prototype's
// block gave that result its style; none otherwise.
const TobjetVolfig* resultatStylePrototype(const TfigureVolfig& f, const TobjetVolfig& o) {
    if (o.prototype == 0) return nullptr;
    const TprototypeFigure* p = prototypeDeNumero(f, o.prototype);
    if (p == nullptr || p->styleResultatDonne == 0 || p->figureInterne == nullptr) return nullptr;
    const TfigureVolfig& interne = *p->figureInterne;
    if (interne.nombreObjets <= nombreObjetsDeBase) return nullptr;
    return &interne.objets[interne.nombreObjets];
}

}  // namespace

std::string motsStyleObjet(const TfigureVolfig& f, std::uint8_t n) {
    const TobjetVolfig& o = f.objets[n];
    const TstyleObjet& s = o.style;
    const TgenreObjet genre = o.genre;
    std::string mots;
    auto ajoute = [&mots](std::string_view m) {
        if (m.empty()) return;
        if (!mots.empty()) mots += ", ";
        mots += m;
    };
    auto ajouteMot = [&ajoute](TnumeroPhrase numero) { ajoute(textePhrase(numero)); };

    // An object made by a prototype whose block styled its result was
    // created with that style: its colour is not written when it is the
    // result's, or when the result's colour was driven by inner objects.
    const TobjetVolfig* resultat = resultatStylePrototype(f, o);
    const bool couleurDuPrototype =
        resultat != nullptr && (prototypeDeNumero(f, o.prototype)->couleurResultatPilotee != 0 ||
                                (s.rouge == resultat->style.rouge && s.vert == resultat->style.vert &&
                                 s.bleu == resultat->style.bleu));
    if (!couleurDuPrototype) ajoute(motCouleur(f, n));
    if (genre == TgenreObjet::point) {
        if (bitStyle(s, 4)) ajouteMot(motNomDessus);
        else if (bitStyle(s, 5)) ajouteMot(motNomDessous);
        if (bitStyle(s, 7)) ajouteMot(motNomDroite);
        else if (bitStyle(s, 6)) ajouteMot(motNomGauche);
        switch (champPointStyle(s)) {
            case 0: ajouteMot(motMarqueNonDessinee); break;
            case 1: ajouteMot(motMarqueFine); break;
            case 3: ajouteMot(motMarqueEpaisse); break;
            default: break;
        }
        if (bitStyle(s, 11)) ajouteMot(motNomNonDessine);
    }
    const bool trace = genreParmi(genre, {TgenreObjet::segment, TgenreObjet::droite, TgenreObjet::demiDroite,
                                          TgenreObjet::cercle, TgenreObjet::arc, TgenreObjet::polyedreConvexe,
                                          TgenreObjet::polygoneConvexe, TgenreObjet::sphere, TgenreObjet::maillage,
                                          TgenreObjet::courbe});
    if (trace && epaisseurDuTrait(s) == 2) ajouteMot(motTraitEpais);
    if (genreParmi(genre, {TgenreObjet::segment, TgenreObjet::droite, TgenreObjet::demiDroite,
                           TgenreObjet::polyedreConvexe, TgenreObjet::polygoneConvexe}) &&
        traitEpaisSimple(s))
        ajouteMot(motTirete);
    if (constructionConvexe(o.construction)) {
        const int commande = commandeDuStyleTrait(s);
        for (const MotRemplissage& r : motsRemplissage)
            if (r.commande == commande) ajouteMot(r.mot);
    }
    if (genre == TgenreObjet::repere) {
        if (bitStyle(s, 10) && !bitStyle(s, 11)) ajouteMot(motNonGradue);
        if (bitStyle(s, 11)) ajouteMot(motQuadrillage);
        if (bitStyle(s, 13)) ajouteMot(motMarquesNumeriques);
    }
    if (o.construction == constructionAxeGradue) {
        if (bitStyle(s, 10)) ajouteMot(motNonGradue);
        if (bitStyle(s, 13)) ajouteMot(motMarquesNumeriques);
    }
    if (genre == TgenreObjet::courbe) ajouteMot(bitStyle(s, 11) ? motPointsLies : motPointsNonLies);
    if (genre == TgenreObjet::maillage) {
        if (!bitStyle(s, 11)) ajouteMot(motPointsNonLies);
        else if (bitStyle(s, 4)) ajouteMot(motNiveauPremier);
        else if (bitStyle(s, 5)) ajouteMot(motNiveauDeuxieme);
        else ajouteMot(motPointsLies);
    }
    if (genreParmi(genre, {TgenreObjet::cercle, TgenreObjet::arc, TgenreObjet::sphere}) && !bitStyle(s, 11))
        ajouteMot(motPointsNonLies);
    if (!objetVisible(s)) ajouteMot(motNonDessine);
    return mots;
}

void ecritLigneStyle(const TfigureVolfig& f, std::uint8_t n, TredactionTexte& redaction) {
    const std::string mots = motsStyleObjet(f, n);
    if (mots.empty()) return;
    redaction.phrase(phraseDessin, nomAvecCrochets(f, n).texte() + ";" + mots, estRepereOuAxe(n) ? 0 : 3);
}

void ecritLignesValeurs(const TfigureVolfig& f, std::uint8_t n, TredactionTexte& redaction) {
    if (f.objets[n].construction != constructionFonctionParValeurs) return;
    const TfonctionNumerique* r = fonctionDeObjet(f, n);
    if (r == nullptr) return;
    TlisteEnLignes lignes(redaction, phraseValeurs, phraseValeurs, nomObjet(f, n).texte() + ";", " ",
                          largeurPointsFonction, 2);
    const int nombre = std::min<int>(r->nombrePoints, commun::nombreMaxPointsTable);
    for (int k = 1; k <= nombre; ++k) {
        const auto i = static_cast<std::size_t>(k);
        lignes.ajoute("(" + texteReel(r->abscisses[i]) + "," + texteReel(r->ordonnees[i]) + ")");
    }
    lignes.termine();
}

void ecritParametresCommande(const TfigureVolfig& f, std::uint8_t n, TredactionTexte& redaction) {
    const TobjetVolfig& o = f.objets[n];
    if (o.construction != constructionPositionMemorisee && o.construction != constructionVueMemorisee) return;
    TlisteEnLignes lignes(redaction, phraseParametresPour, phraseParametresPour, nomObjet(f, n).texte() + ";", " ",
                          largeurListe, 3);
    for (int k = 1; k <= o.nombreValeurs; ++k) lignes.ajoute(texteReel(valeur(f, n, k)));
    lignes.termine();
}

}  // namespace volfig
