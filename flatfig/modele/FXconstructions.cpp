#include "flatfig/modele/FXconstructions.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "commun/IndexConstructions.h"

namespace flatfig {

using namespace commun;

namespace {

using enum TgenreObjet;

// construction, phrase, kind, values, parents, codes; the French sentence
// beside each row is for the reader only.
constexpr TligneConstruction catalogue[] = {
    {1, 2051, point, 4, 2, 1},  // "#2 point à abscisse entière sur #1"
    {2, 2013, point, 5, 1, 1},  // "#2 point libre à coordonnées entières (repère #1)"
    {3, 2009, point, 4, 2, 1},  // "#2 point libre sur le segment #1"
    {4, 2014, point, 4, 2, 1},  // "#2 point libre sur la demi-droite #1"
    {5, 2010, point, 4, 2, 1},  // "#2 point libre sur la droite #1"
    {6, 2011, point, 4, 1, 1},  // "#2 point libre sur le cercle #1"
    {7, 2008, point, 4, 1, 1},  // "#2 point libre sur l'arc #1"
    {8, 2019, point, 3, 2, 1},  // "#3 point d'abscisse #2 dans le repère #1"
    {9, 2025, point, 3, 2, 1},  // "#4 sur demi-droite #2, distance à l'origine #3 (unité #1)"
    {10, 2026, point, 2, 4, 0},  // "#3 point d'intersection des droites #1 et #2"
    {11, 2029, point, 2, 3, 0},  // "#4 point d'intersection #1 de la droite #2 et du cercle #3"
    {12, 2027, point, 2, 4, 0},  // "#4 point d'intersection de la droite #1 et du cercle #2 autre que #3"
    {13, 2030, point, 2, 2, 0},  // "#4 point d'intersection #1 des cercles #2 et #3"
    {14, 2028, point, 2, 3, 0},  // "#4 point d'intersection des cercles #1 et #2 autre que #3"
    {15, 2022, point, 2, 2, 0},  // "#2 milieu du segment #1"
    {16, 2031, point, 2, 3, 0},  // "#2 centre de gravité du triangle #1"
    {17, 2033, point, 2, 3, 0},  // "#2 centre du cercle inscrit dans le triangle #1"
    {18, 2032, point, 2, 3, 0},  // "#2 centre du cercle circonscrit au triangle #1"
    {19, 2034, point, 2, 3, 0},  // "#2 orthocentre du triangle #1"
    {20, 2035, point, 2, 1, 0},  // "#2 centre du cercle #1"
    {21, 2024, point, 0, 0, 0},  // "#2 barycentre de #1"
    {22, 2136, commande, 3, 0, 2},  // "#5 (touche #4) répéter #2 fois: #1 (délai #3 ms)"
    {23, 2076, courbe, 6, 1, 5},  // "#7 courbe paramétrée par X=#3, Y=#4, #2 décrivant [#5] (#6 points, repère #1)"
    {24, 2038, point, 4, 1, 1},  // "#3 image de #2 par la translation de vecteur #1"
    {25, 2040, point, 2, 3, 0},  // "#3 image de #2 par la symétrie d'axe #1"
    {26, 2039, point, 2, 2, 0},  // "#3 image de #2 par la symétrie de centre #1"
    {27, 2043, point, 3, 2, 1},  // "#4 image de #3 par l'homothétie de centre #1 et de rapport #2"
    {28, 2044, point, 2, 4, 0},  // "#5 image de #4 par l'homothétie de centre #1 transformant #2 en #3"
    {29, 2055, point, 2, 2, 0},  // "#3 image de #2 par la transformation #1"
    {30, 2059, droite, 4, 2, 0},  // "Droite #1"
    {31, 2056, droite, 4, 3, 0},  // "#2 bissectrice de l'angle #1"
    {32, 2054, droite, 4, 3, 0},  // "#3 image de la droite #1 par la transformation #2"
    {33, 2057, demiDroite, 4, 2, 0},  // "Demi-droite #1"
    {34, 2058, segment, 4, 2, 0},  // "Segment #1"
    {35, 2082, cercle, 3, 3, 0},  // "#2 cercle circonscrit au triangle #1"
    {36, 2083, cercle, 3, 3, 0},  // "#2 cercle inscrit dans le triangle #1"
    {37, 2074, courbe, 2, 2, 1},  // "#4 lieu du point #2, pilote #1 (#3 points)"
    {38, 2102, transformation, 6, 0, 1},  // "#2 translation de vecteur #1"
    {39, 2105, transformation, 6, 2, 0},  // "#2 symétrie d'axe #1"
    {40, 2104, transformation, 6, 1, 0},  // "#2 symétrie de centre #1"
    {41, 2107, transformation, 6, 1, 1},  // "#3 homothétie de centre #1 et de rapport #2"
    {42, 2108, transformation, 6, 3, 0},  // "#4 homothétie de centre #1 transformant #2 en #3"
    {43, 2103, transformation, 6, 2, 0},  // "#3 composée: #1 suivie de #2"
    {44, 2166, reel, 5, 0, 3},  // "#2 entier libre de [#1]"
    {45, 2168, reel, 5, 0, 3},  // "#2 réel libre de [#1]"
    {46, 2144, reel, 1, 1, 0},  // "#3 rayon de #2 (unité de longueur #1)"
    {47, 2150, reel, 1, 3, 0},  // "#3 aire du triangle #2 (unité de longueur #1)"
    {48, 2145, reel, 1, 3, 0},  // "#4 distance du point #2 à la droite #3 (unité de longueur #1)"
    {49, 2151, reel, 1, 3, 0},  // "#3 abscisse de #1 dans le repère #2"
    {50, 2148, reel, 1, 3, 0},  // "#3 mesure de l'angle géométrique #2 en #1"
    {51, 2153, reel, 3, 1, 1},  // "#3 abscisse de #2 (repère #1)"
    {52, 2155, reel, 3, 1, 1},  // "#3 ordonnée de #2 (repère #1)"
    {53, 2194, reel, 1, 0, 1},  // "#2 = #1"
    {54, 2164, fonction, 1, 0, 1},  // "#3 fonction: #1|->#2"
    {55, 2141, repere, 12, 1, 4},  // "#6 repère (#1,#2,#3) (graduations: #4,#5)"
    {56, 2176, uniteLongueur, 3, 0, 1},  // "#2 unité de longueur (vecteur unitaire #1)"
    {57, 2194, vecteur, 2, 0, 1},  // "#2 = #1"
    {58, 2178, vecteur, 4, 1, 2},  // "#4 (#2,#3) (repère #1)"
    {59, 2179, affichage, 3, 1, 1},  // "#3 affichage du scalaire #1 (#2 décimales)"
    {60, 2180, affichage, 5, 2, 1},  // "#4 affichage des coordonnées du point #2 (repère #1) (#3 décimales)"
    {61, 2124, commande, 0, 0, 0},  // "#5 (touche #4) itération: #1 en remplaçant #2 respectivement par #3"
    {62, 2125, commande, 0, 0, 0},  // "#3 (touche #2) dessin en bloc de #1"
    {63, 2126, commande, 0, 0, 0},  // "#3 (touche #2) dessin par étapes de #1"
    {64, 2129, commande, 0, 0, 0},  // "#3 (touche #2) garder la trace de #1"
    {65, 2130, commande, 0, 0, 0},  // "#4 (touche #3) valeur(s) de #2 affectée(s) à #1"
    {66, 2128, commande, 0, 0, 0},  // "#3 (touche #2) position mémorisée de #1"
    {67, 2127, commande, 0, 0, 0},  // "#3 (touche #2) affectation aléatoire de #1"
    {71, 2093, droite, 7, 1, 2},  // "#4 droite munie du repère (#1,#2) graduation #3"
    {72, 2133, commande, 0, 0, 0},  // "#3 (touche #2) garder à la demande la trace de #1"
    {73, 2134, commande, 0, 1, 0},  // "#3 (touche #2) sélection de #1 pour pilotage au clavier"
    {74, 2185, reel, 2, 0, 1},  // "#1 réel libre"
    {75, 2184, reel, 2, 0, 1},  // "#1 entier libre"
    {76, 2137, commande, 0, 0, 0},  // "#2 (touche #1) quitter un mode trace"
    {101, 2174, suite, 2, 0, 2},  // "#3 suite définie à partir de #1 par #2"
    {102, 2172, suite, 6, 0, 3},  // "#4 suite définie à partir de #1 par #3 et le premier terme #2"
    {103, 2170, suite, 8, 0, 4},  // "#5 suite définie à partir de #1 par #4 et les premiers termes #2 et #3"
    {104, 2115, transformation, 6, 2, 0},  // "#3 translation transformant #1 en #2"
    {105, 2052, point, 2, 3, 0},  // "#4 image de #3 par la translation transformant #1 en #2"
    {113, 2186, affichage, 4, 2, 1},  // "#4 affichage de la longueur du segment #2 (unité de longueur #1) (#3 décimales)"
    {125, 2100, droite, 4, 2, 0},  // "#2 droite (#1)"
    {126, 2000, affichage, 2, 0, 0},  // "#2 affichage du texte: #1"
    {127, 2138, commande, 3, 0, 3},  // "#6 (touche #5) tableau de #1 à partir de #2 (pas #3) (#4 lignes)"
    {128, 2190, fonction, 0, 0, 0},  // "#2 fonction définie par valeurs (#1 interpolation)"
    {129, 2191, reel, 1, 1, 0},  // "#2 indice du premier terme nul de la suite #1"
    {130, 2098, demiDroite, 4, 2, 0},  // "#3 demi-droite d'origine #1 passant par #2"
    {131, 2091, courbe, 5, 1, 4},  // "#5 courbe définie par Y=#2, X décrivant [#3] (#4 points, repère #1)"
    {132, 2015, point, 3, 0, 1},  // "#1 point libre"
    {133, 2012, point, 5, 1, 1},  // "#2 point libre dans le cadre #1"
    {134, 2021, point, 4, 1, 2},  // "#4 point de coordonnées (#2,#3) dans le repère #1"
    {135, 2017, point, 3, 1, 1},  // "#4 point sur le cercle #2, angle /ox: #3 (#1)"
    {136, 2041, point, 2, 3, 0},  // "#3 projeté orthogonal de #2 sur #1"
    {137, 2046, point, 3, 2, 1},  // "#5 image de #4 par la rotation de centre #2 et d'angle #3 (#1)"
    {138, 2047, point, 2, 5, 0},  // "#4 image de #3 par la rotation de centre #1 et d'angle #2"
    {139, 2049, point, 4, 2, 2},  // "#6 image de #5 dans la similitude (centre #2 angle #3 (#1) rapport #4)"
    {140, 2050, point, 2, 4, 0},  // "#5 image de #4 dans la similitude de centre #1 transformant #2 en #3"
    {141, 2060, droite, 4, 3, 0},  // "#3 droite parallèle à #2 passant par #1"
    {142, 2061, droite, 4, 3, 0},  // "#3 droite perpendiculaire à #2 passant par #1"
    {143, 2066, droite, 4, 2, 0},  // "#2 médiatrice du segment #1"
    {144, 2063, droite, 5, 2, 1},  // "#4 droite passant par #2 et de coefficient directeur #3 (repère #1)"
    {145, 2065, droite, 7, 1, 4},  // "#3 droite d'équation #2 (repère #1)"
    {146, 2081, cercle, 4, 1, 1},  // "#4 cercle de centre #2 et de rayon #3 (unité #1)"
    {147, 2080, cercle, 3, 2, 0},  // "#3 cercle de centre #1 passant par #2"
    {148, 2084, cercle, 3, 3, 0},  // "#3 cercle de centre #1 tangent à #2"
    {149, 2085, cercle, 3, 2, 0},  // "#2 cercle de diamètre #1"
    {150, 2036, cercle, 3, 2, 0},  // "#3 image du cercle #1 par la transformation #2"
    {151, 2077, arc, 9, 2, 0},  // "#3 demi-cercle d'origine #1 et d'extrémité #2"
    {152, 2079, arc, 9, 3, 0},  // "#4 arc d'origine #2 et d'extrémité #3 sur le cercle #1"
    {153, 2078, arc, 9, 3, 0},  // "#4 arc d'origine #2 et d'extrémité #3 sur un cercle de centre #1"
    {154, 2095, courbe, 4, 2, 3},  // "#5 graphe de #2 sur [#3] (#4 points, repère #1)"
    {155, 2069, polygone, 0, 0, 0},  // "#2 polygone #1"
    {156, 2068, polygone, 1, 2, 1},  // "#4 polygone régulier à #1 sommets de centre #2 passant par #3"
    {157, 2070, rectangle, 4, 2, 0},  // "#2 rectangle de diagonale #1"
    {158, 2072, rectangle, 8, 1, 4},  // "#6 rectangle de #4 sur #5 en (#2,#3) (repère #1)"
    {159, 2110, transformation, 7, 1, 1},  // "#4 rotation de centre #2 et d'angle #3 (#1)"
    {160, 2111, transformation, 6, 4, 0},  // "#3 rotation de centre #1 et d'angle #2"
    {161, 2113, transformation, 8, 1, 2},  // "#5 similitude centre #2 angle #3 (#1) rapport #4"
    {162, 2114, transformation, 6, 3, 0},  // "#4 similitude de centre #1 transformant #2 en #3"
    {163, 2143, reel, 1, 2, 0},  // "#3 longueur du segment #2 (unité de longueur #1)"
    {164, 2142, reel, 1, 3, 0},  // "#3 coefficient directeur de la droite #2 (repère #1)"
    {165, 2149, reel, 5, 0, 2},  // "#4 produit scalaire #2.#3 (unité de longueur #1)"
    {166, 2147, reel, 5, 0, 2},  // "#4 mesure de l'angle de vecteurs (#2,#3) en #1"
    {167, 2153, reel, 1, 2, 0},  // "#3 abscisse de #2 (repère #1)"
    {168, 2155, reel, 1, 2, 0},  // "#3 ordonnée de #2 (repère #1)"
    {169, 2139, cadre, 4, 2, 0},  // "#2 cadre de diagonale #1"
    {170, 2181, affichage, 6, 3, 1},  // "#4 affichage d'une équation de la droite #2 (repère #1) (#3 décimales)"
    {171, 2183, affichage, 6, 3, 1},  // "#4 affichage de l'équation réduite de la droite #2 (repère #1) (#3 décimales)"
    {172, 2132, commande, 1, 1, 1},  // "#4 (touche #3) zoom sur le point #1, rapport #2"
    {173, 2156, demiPlan, 4, 3, 0},  // "#4 demi-plan #1 limité par la droite #2 et contenant #3"
    {174, 2158, demiPlan, 7, 1, 4},  // "#3 demi-plan d'inéquation #2 dans le repère #1"
    {175, 2087, courbe, 5, 1, 4},  // "#6 courbe en polaires: rho=#3, #2 décrivant [#4] (#5 points, repère #1)"
    {176, 2053, point, 2, 5, 0},  // "#4 projeté de #3 sur #1 parallèlement à #2"
    {177, 2089, courbe, 4, 2, 2},  // "#4 graphe de la suite #2 sur [#3] (repère #1)"
    {180, 2187, affichage, 4, 3, 1},  // "#4 affichage de l'aire du triangle #2 (unité de longueur #1) (#3 décimales)"
    {181, 2188, affichage, 4, 3, 1},  // "#4 affichage d'une mesure (en #1) de l'angle #2 (#3 décimales)"
    {182, 2099, segment, 4, 2, 0},  // "#2 segment [#1]"
    {183, 2117, point, 2, 0, 1},  // "#2 point d'affixe #1"
    {184, 2118, vecteur, 2, 0, 1},  // "#2 vecteur d'affixe #1"
    {185, 2119, complexe, 2, 1, 0},  // "#2 affixe du point #1"
    {186, 2120, complexe, 2, 0, 1},  // "#2 affixe du vecteur #1"
    {187, 2116, complexe, 2, 0, 1},  // "#2 complexe égal à #1"
    {188, 2121, fonctionComplexe, 1, 0, 1},  // "#3 fonction de C dans C: #1|->#2"
    {189, 2122, suiteComplexe, 3, 0, 3},  // "#4 suite complexe définie à partir de #1 par #3 et le premier terme #2"
    {190, 2123, suiteComplexe, 5, 0, 4},  // "#5 suite complexe définie à partir de #1 par #4 et les premiers termes #2 et #3"
    {216, 2162, fonction2Variables, 1, 0, 1},  // "#4 fonction: (#1,#2)|->#3"
    {217, 2160, fonction3Variables, 1, 0, 1},  // "#5 fonction: (#1,#2,#3)|->#4"
    {225, 2356, point, 2, 0, 0},  // "#1 point donné"
    {226, 2357, demiDroite, 4, 0, 0},  // "#1 demi-droite donnée"
    {227, 2358, cercle, 3, 0, 0},  // "#1 cercle donné"
    {228, 2359, reel, 1, 0, 0},  // "#1 réel donné"
    {229, 2360, vecteur, 2, 0, 0},  // "#1 vecteur donné"
    {230, 2361, repere, 10, 0, 0},  // "#1 repère donné"
    {231, 2362, uniteLongueur, 1, 0, 0},  // "#1 unité de longueur donnée"
    {232, 2363, transformation, 6, 0, 0},  // "#1 transformation donnée"
    {233, 2364, arc, 9, 0, 0},  // "#1 arc donné"
    {234, 2365, fonction, 0, 0, 0},  // "#1 fonction donnée"
    {235, 2366, suite, 0, 0, 0},  // "#1 suite donnée"
    {236, 2367, fonction2Variables, 0, 0, 0},  // "#1 fonction à 2 variables donnée"
    {237, 2368, fonction3Variables, 0, 0, 0},  // "#1 fonction à 3 variables donnée"
    {238, 2164, fonction2Variables, 0, 0, 0},  // "#3 fonction: #1|->#2"
    {239, 2164, fonction3Variables, 0, 0, 0},  // "#3 fonction: #1|->#2"
    {240, 2164, fonction, 0, 0, 0},  // "#3 fonction: #1|->#2"
    {241, 2189, reel, 1, 0, 0},  // "#1 variable muette"
    {242, 2369, droite, 6, 0, 0},  // "#1 droite donnée"
    {243, 2370, segment, 4, 0, 0},  // "#1 segment donné"
    {251, 2373, complexe, 2, 0, 0},  // "#1 complexe donné"
    {252, 2371, fonctionComplexe, 0, 0, 0},  // "#1 fonction de C dans C donnée"
    {253, 2121, fonctionComplexe, 0, 0, 0},  // "#3 fonction de C dans C: #1|->#2"
    {254, 2192, complexe, 2, 0, 0},  // "#1 variable complexe muette"
    // A given complex sequence, written by prototypes for an antecedent that
    // is a complex sequence: without a row such an antecedent would be made with no kind.
    // Sizes as for the given real sequence (235).
    {255, 2372, suiteComplexe, 0, 0, 0},  // "#1 suite complexe donnée"
};

// Constructions whose sentence has a long form ending with a length unit: the
// phrase just below their own.
constexpr TnumeroConstruction avecFormeUniteLongueur[] = {
    8,   21,  22,  23,  24,  27,  37,  38,  41,  44,  45,  51,  52,  53,  54,  55,  56,  57,  58,  71,  101,
    102, 103, 131, 134, 135, 137, 139, 144, 145, 154, 156, 158, 159, 161, 166, 174, 175, 177, 216, 217,
};

// Phrases shared by several rows or long forms, and the variant
// sentences, with the construction they are read as.
constexpr PhraseImposee phrasesImposees[] = {
    {2121, 188}, {2153, 167}, {2155, 168}, {2164, 54}, {2194, 53},  // shared by two or more rows
    {2152, 167}, {2154, 168}, {2193, 53},                           // long forms of shared phrases
    {2374, 28},  {2375, 231}, {2376, 1},                            // variant sentences
};

struct Plage {
    TnumeroConstruction premiere, derniere;
};

consteval EnsembleConstructions ensemble(std::initializer_list<Plage> plages) {
    EnsembleConstructions e{};
    for (const Plage& p : plages)
        for (int c = p.premiere; c <= p.derniere; ++c) e[c] = true;
    return e;
}

consteval EnsembleConstructions ensemble(std::initializer_list<TnumeroConstruction> membres) {
    EnsembleConstructions e{};
    for (TnumeroConstruction c : membres) e[c] = true;
    return e;
}

namespace c = constructions;

constexpr EnsembleConstructions libres = ensemble({
    c::pointAbscisseEntiere, c::pointLibreCoordonneesEntieres, c::pointLibreSurSegment, c::pointLibreSurDemiDroite,
    c::pointLibreSurDroite, c::pointLibreSurCercle, c::pointLibreSurArc, c::entierLibreIntervalle,
    c::reelLibreIntervalle, c::reelLibre, c::entierLibre, c::pointLibre, c::pointLibreDansCadre});
constexpr EnsembleConstructions libresDansIntervalle = ensemble({c::entierLibreIntervalle, c::reelLibreIntervalle});
constexpr EnsembleConstructions libresBornes = ensemble({
    c::pointAbscisseEntiere, c::pointLibreCoordonneesEntieres, c::pointLibreSurSegment, c::pointLibreSurCercle,
    c::pointLibreSurArc, c::entierLibreIntervalle, c::reelLibreIntervalle, c::pointLibre, c::pointLibreDansCadre});
constexpr EnsembleConstructions pilotables = ensemble({c::pointLibreSurSegment, c::pointLibreSurCercle,
                                                       c::pointLibreSurArc, c::entierLibreIntervalle,
                                                       c::reelLibreIntervalle});
// Drawable constructions, by ranges of the catalogue.
constexpr EnsembleConstructions dessinables = ensemble({{1, 21},
                                                        {23, 37},
                                                        {55, 55},
                                                        {59, 60},
                                                        {71, 71},
                                                        {105, 105},
                                                        {113, 113},
                                                        {125, 126},
                                                        {130, 158},
                                                        {169, 171},
                                                        {173, 177},
                                                        {180, 183}});

// Given point, ray, circle, real, vector, frame, length unit, transformation,
// arc, function, sequence, functions of 2 and 3 variables; line, segment;
// complex number, function of C into C, complex sequence.
constexpr EnsembleConstructions donnes = ensemble({{225, 237}, {242, 243}, {251, 252}, {255, 255}});
// Parametric, Cartesian and polar curves, loci, frames with graduations,
// graphs of functions and sequences, polygons and regular polygons.
constexpr EnsembleConstructions liesALaVue = ensemble({23, c::lieu, c::repere, 131, 154, 155, 156, 175, 177});

constexpr IndexConstructions indexConstructions =
    construitIndexConstructions(catalogue, premierePhraseConstruction, dernierePhraseConstruction);

// Each named construction, with the kind its row must make.
struct ConstructionNommee {
    TnumeroConstruction construction;
    TgenreObjet genre;
};
constexpr ConstructionNommee constructionsNommees[] = {
    {c::pointAbscisseEntiere, point}, {c::pointLibreCoordonneesEntieres, point}, {c::pointLibreSurSegment, point},
    {c::pointLibreSurDemiDroite, point}, {c::pointLibreSurDroite, point}, {c::pointLibreSurCercle, point},
    {c::pointLibreSurArc, point}, {c::droiteDeuxPoints, droite}, {c::demiDroiteDeuxPoints, demiDroite},
    {c::segmentDeuxPoints, segment}, {c::lieu, courbe}, {c::commandeTrace, commande},
    {c::commandeTraceALaDemande, commande}, {c::tableauValeurs, commande}, {c::entierLibreIntervalle, reel}, {c::reelLibreIntervalle, reel},
    {c::repere, repere}, {c::uniteLongueurVecteur, uniteLongueur}, {c::vecteurDefini, vecteur},
    {c::droiteMunieDuRepere, droite}, {c::reelLibre, reel}, {c::entierLibre, reel}, {c::pointLibre, point},
    {c::pointLibreDansCadre, point}, {c::pointCoordonnees, point}, {c::droiteDonnee, droite},
};

static_assert(nomsAccordesAuCatalogue(catalogue, indexConstructions, constructionsNommees), "a named construction has no row, or its row makes another kind");

constexpr EnsembleConstructions formesUniteLongueur =
    construitFormesUniteLongueur(avecFormeUniteLongueur, indexConstructions);

// A phrase claimed by two different constructions must be settled in
// phrasesImposees, or this does not compile.
constexpr auto indexPhrases = construitIndexPhrases<premierePhraseConstruction, dernierePhraseConstruction>(
    catalogue, formesUniteLongueur, phrasesImposees, indexConstructions);

struct NomDeGenre {
    TgenreObjet genre;
    TnumeroPhrase phrase;
};
constexpr NomDeGenre nomsDeGenres[] = {
    {point, 9906},  {segment, 9940},  {droite, 9922},  {demiDroite, 9937},  {cercle, 9907},  {arc, 9908},  {repere, 9909},
    {reel, 9910},  {fonction, 9911},  {uniteLongueur, 9912}, {rectangle, 9939}, {polygone, 9914}, {vecteur, 9915}, {transformation, 9916},
    {courbe, 9917}, {affichage, 9918}, {cadre, 9919}, {commande, 9920}, {demiPlan, 9921}, {suite, 9924}, {fonction2Variables, 9935},
    {fonction3Variables, 9936}, {complexe, 9942}, {fonctionComplexe, 9943}, {suiteComplexe, 9944},
};

consteval std::array<TnumeroPhrase, 256> construitPhrasesDeGenres() {
    std::array<TnumeroPhrase, 256> index{};
    for (const NomDeGenre& n : nomsDeGenres) index[static_cast<std::size_t>(n.genre)] = n.phrase;
    return index;
}

constexpr auto phrasesDeGenres = construitPhrasesDeGenres();

const TligneConstruction* ligne(TnumeroConstruction construction) {
    if (construction > derniereConstruction || indexConstructions[construction] == 0) return nullptr;
    return &catalogue[indexConstructions[construction] - 1];
}

bool dans(const EnsembleConstructions& e, TnumeroConstruction construction) {
    return construction <= derniereConstruction && e[construction];
}

}  // namespace

bool catalogueConstruction(TnumeroConstruction construction, TgenreObjet& genre, std::uint8_t& nombreValeurs,
                           std::uint8_t& nombreParents, std::uint8_t& nombreCodes, TnumeroPhrase& phrase) {
    const TligneConstruction* l = ligne(construction);
    if (l == nullptr) return false;
    genre = l->genre;
    nombreValeurs = l->nombreValeurs;
    nombreParents = l->nombreParents;
    nombreCodes = l->nombreCodes;
    phrase = l->phrase;
    return true;
}

TnumeroPhrase phraseDeConstruction(TnumeroConstruction construction, bool formeLongue) {
    const TligneConstruction* l = ligne(construction);
    if (l == nullptr) return 0;
    if (formeLongue && formesUniteLongueur[construction]) return static_cast<TnumeroPhrase>(l->phrase - 1);
    return l->phrase;
}

std::uint8_t nombreParentsDeConstruction(TnumeroConstruction construction) {
    const TligneConstruction* l = ligne(construction);
    return l == nullptr ? 0 : l->nombreParents;
}

std::uint8_t nombreExpressionsDeConstruction(TnumeroConstruction construction) {
    const TligneConstruction* l = ligne(construction);
    return l == nullptr ? 0 : l->nombreCodes;
}

TgenreObjet genreObjetDeConstruction(TnumeroConstruction construction) {
    const TligneConstruction* l = ligne(construction);
    return l == nullptr ? aucun : l->genre;
}

TnumeroConstruction constructionDePhrase(TnumeroPhrase phrase) {
    if (phrase < premierePhraseConstruction || phrase > dernierePhraseConstruction) return 0;
    return indexPhrases[phrase - premierePhraseConstruction];
}

bool aFormeUniteLongueur(TnumeroConstruction construction) { return dans(formesUniteLongueur, construction); }

TnumeroPhrase phraseDeTypeObjet(TgenreObjet genre) { return phrasesDeGenres[static_cast<std::size_t>(genre)]; }

std::span<const TligneConstruction> lignesCatalogue() { return catalogue; }

bool objetLibre(const TobjetFlatfig& objet) { return objet.prototype == 0 && dans(libres, objet.construction); }

bool variableLibreDansIntervalle(const TobjetFlatfig& objet) {
    return objet.prototype == 0 && dans(libresDansIntervalle, objet.construction);
}

bool objetLibreBorne(const TobjetFlatfig& objet) {
    return objet.prototype == 0 && dans(libresBornes, objet.construction);
}

bool objetPeutEtrePilote(const TobjetFlatfig& objet) {
    return objet.prototype == 0 && dans(pilotables, objet.construction);
}

bool objetDeplacableBloque(const TobjetFlatfig& objet) {
    return objetLibre(objet) && etatContient(objet, etatPilotageInterdit);
}

bool objetDessinable(const TobjetFlatfig& objet) { return dans(dessinables, objet.construction); }

bool objetDonne(const TobjetFlatfig& objet) { return dans(donnes, objet.construction); }

bool objetLieALaVue(const TobjetFlatfig& objet) { return dans(liesALaVue, objet.construction); }

}  // namespace flatfig
