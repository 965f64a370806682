#pragma once
// The construction catalogue: for each construction number, the sentence that
// writes it, the kind of object it makes and the sizes a new entry starts
// with; the reverse lookup from a recognised sentence; the names of the kinds;
// and the families of constructions the rest of the engine tests.
#include <cstdint>
#include <span>

#include "commun/BaseType.h"
#include "flatfig/modele/FXobjet.h"

namespace flatfig {

using namespace commun;

// One row of the catalogue.
struct TligneConstruction {
    TnumeroConstruction construction;
    TnumeroPhrase phrase;  // sentence template, 2000..2376
    TgenreObjet genre;
    std::uint8_t nombreValeurs;
    std::uint8_t nombreParents;
    std::uint8_t nombreCodes;
};

// The constructions the engine tests by number, named after their sentence. A
// check at compile time holds each to a catalogue row of the kind it makes.
namespace constructions {
inline constexpr TnumeroConstruction pointAbscisseEntiere = 1;           // "point à abscisse entière sur"
inline constexpr TnumeroConstruction pointLibreCoordonneesEntieres = 2;  // "point libre à coordonnées entières"
inline constexpr TnumeroConstruction pointLibreSurSegment = 3;
inline constexpr TnumeroConstruction pointLibreSurDemiDroite = 4;
inline constexpr TnumeroConstruction pointLibreSurDroite = 5;
inline constexpr TnumeroConstruction pointLibreSurCercle = 6;
inline constexpr TnumeroConstruction pointLibreSurArc = 7;
// Line, ray and segment through two points: no name of their own, their name
// is made from the two parents' names.
inline constexpr TnumeroConstruction droiteDeuxPoints = 30;
inline constexpr TnumeroConstruction demiDroiteDeuxPoints = 33;
inline constexpr TnumeroConstruction segmentDeuxPoints = 34;
inline constexpr TnumeroConstruction lieu = 37;                   // "lieu du point #2, pilote #1"
inline constexpr TnumeroConstruction entierLibreIntervalle = 44;  // "entier libre de [a;b]"
inline constexpr TnumeroConstruction reelLibreIntervalle = 45;    // "réel libre de [a;b]"
inline constexpr TnumeroConstruction repere = 55;                 // "repère (o,i,j)", as Vovi
inline constexpr TnumeroConstruction uniteLongueurVecteur = 56;   // "unité de longueur (vecteur unitaire)", as Uoxy
inline constexpr TnumeroConstruction vecteurDefini = 57;          // a vector "= expression", as i and j
inline constexpr TnumeroConstruction commandeTrace = 64;           // "garder la trace de"
inline constexpr TnumeroConstruction droiteMunieDuRepere = 71;    // as ox and oy; its direction is values 5, 6
inline constexpr TnumeroConstruction commandeTraceALaDemande = 72;  // "garder à la demande la trace de"
inline constexpr TnumeroConstruction reelLibre = 74;              // as time
inline constexpr TnumeroConstruction entierLibre = 75;
inline constexpr TnumeroConstruction tableauValeurs = 127;  // "tableau de #1 à partir de #2"
inline constexpr TnumeroConstruction pointLibre = 132;
inline constexpr TnumeroConstruction pointLibreDansCadre = 133;
inline constexpr TnumeroConstruction pointCoordonnees = 134;  // "point de coordonnées (x,y) dans le repère", as o
// A given line, antecedent of a prototype; directed when the figure lists it
// in droitesDonneesDirigees.
inline constexpr TnumeroConstruction droiteDonnee = 242;
}  // namespace constructions

// Construction numbers span 0..255; anything above belongs to no row and no family.
inline constexpr TnumeroConstruction derniereConstruction = 255;
// Sentences of constructions are numbered in this range.
inline constexpr TnumeroPhrase premierePhraseConstruction = 2000;
inline constexpr TnumeroPhrase dernierePhraseConstruction = 2376;

// The row of a construction into the five outputs; a number without a row
// leaves them unchanged and answers false.
bool catalogueConstruction(TnumeroConstruction construction, TgenreObjet& genre, std::uint8_t& nombreValeurs,
                           std::uint8_t& nombreParents, std::uint8_t& nombreCodes, TnumeroPhrase& phrase);
// Sentence of a construction; with the long form wanted, the sentence that adds
// a length unit (phrase - 1) when the construction has one. 0 without a row.
TnumeroPhrase phraseDeConstruction(TnumeroConstruction construction, bool formeLongue);
// Row counts and kind; 0 for a number without a row.
std::uint8_t nombreParentsDeConstruction(TnumeroConstruction construction);
std::uint8_t nombreExpressionsDeConstruction(TnumeroConstruction construction);
TgenreObjet genreObjetDeConstruction(TnumeroConstruction construction);
// The construction a sentence phrase writes (short or long form); 0 for a
// phrase that is no construction sentence.
TnumeroConstruction constructionDePhrase(TnumeroPhrase phrase);
// The construction has a second sentence with a length unit as last argument.
bool aFormeUniteLongueur(TnumeroConstruction construction);
// Phrase that names a kind of object; 0 for a kind without a name.
TnumeroPhrase phraseDeTypeObjet(TgenreObjet genre);

// All rows, in increasing construction number, for checks over the whole catalogue.
std::span<const TligneConstruction> lignesCatalogue();

// Families of constructions. Objects made by a prototype are never free.
bool objetLibre(const TobjetFlatfig& objet);
bool variableLibreDansIntervalle(const TobjetFlatfig& objet);
// Free objects that random assignment can place within bounds (others: 563).
bool objetLibreBorne(const TobjetFlatfig& objet);
// Free objects the clock may drive (others: 585).
bool objetPeutEtrePilote(const TobjetFlatfig& objet);
// A free object forbidden to drive (etatPilotageInterdit).
bool objetDeplacableBloque(const TobjetFlatfig& objet);
// Objects the painter draws (lists of drawable objects refuse the others: 603).
bool objetDessinable(const TobjetFlatfig& objet);
// The given objects of a prototype's private figure: undefined whenever evaluated.
bool objetDonne(const TobjetFlatfig& objet);
// Objects whose values or work cells follow the view (curves, loci, graphs,
// polygons, frames with graduations): recomputed after a zoom, pan or resize.
bool objetLieALaVue(const TobjetFlatfig& objet);

}  // namespace flatfig
