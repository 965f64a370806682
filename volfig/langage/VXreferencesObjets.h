#pragma once
// References to objects in the arguments of space sentences: the name of
// the object being defined, existing objects by name and kind, points
// written together (AB, ABC), lines, rays and segments by name or by two
// points, planes by name, by three points or as oxy. Each reader leaves a
// phrase number in the caller's error word and what the message quotes in
// the reporter's arguments (VXerreurs.h); none changes the figure, and each
// does nothing once the error word holds a stop (above 516).
//
// Checking mode (VXcontexteFormule.h): from 2 on, access-forbidden objects
// are refused (584) and coincident or aligned points reported; in 4, the
// command dialog's, an undefined object gives 421 and a redefinition is
// asked first. Object numbers are ints: a new object is count + 1, which may
// be 256 in a full figure.
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/GenreObjet.h"
#include "volfig/modele/VXpositionsLibres.h"  // erreurObjetNonLibre (588)

namespace volfig {

struct TfigureVolfig;
using commun::Chaine10;
using commun::Chaine255;
using commun::TgenreObjet;
using commun::TnumeroPhrase;

inline constexpr TnumeroPhrase avertissementPointsConfondus = 418;
inline constexpr TnumeroPhrase avertissementPointsAlignes = 419;
inline constexpr TnumeroPhrase avertissementAntecedentNonValide = 421;
inline constexpr TnumeroPhrase avertissementAngleNonDefini = 427;
inline constexpr TnumeroPhrase erreurDonneeIncorrecte = 517;
inline constexpr TnumeroPhrase erreurRefusUtilisateur = 518;
inline constexpr TnumeroPhrase erreurNomInconnu = 521;
inline constexpr TnumeroPhrase erreurObjetExistant = 522;
inline constexpr TnumeroPhrase erreurDonneeManquante = 523;
inline constexpr TnumeroPhrase erreurPointsIdentiques = 525;
inline constexpr TnumeroPhrase erreurAngleNonDefini = 535;
inline constexpr TnumeroPhrase erreurObjetNeConvientPas = 580;
inline constexpr TnumeroPhrase erreurPointPasDroite = 583;
inline constexpr TnumeroPhrase erreurAccesInterdit = 584;
inline constexpr TnumeroPhrase erreurPlanIncorrect = 674;

// ------------------------------------------------------------- one name

// The existing object of that name (lines, rays and segments named by their
// points do not count), or count + 1 for a new name, which must then be
// valid for the kind. 523 empty, 584 forbidden (mode 2 on), 580 an object of
// an incompatible kind ("#1" = its name and kind).
int numeroPourNom(const TfigureVolfig& f, TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur,
                  std::uint8_t mode);
// An existing object of a compatible kind: numeroPourNom, then 521 for a new
// name ("#1" = the text), and in mode 4 421 for an undefined one.
int chercheObjetArgument(const TfigureVolfig& f, TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur,
                         std::uint8_t mode);
int chercheObjetPoint(const TfigureVolfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur);
// Any object by its written name: 521 none, 584 forbidden (mode 2 on); "#1" = the text.
int chercheObjetNomVerifie(const TfigureVolfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur);
// The same, then 588 when the object is not free.
int chercheObjetLibre(const TfigureVolfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur);
// 522 ("#1" = the name) when an object other than a segment or ray bears
// the name with an incompatible kind.
void nomDejaPris(const TfigureVolfig& f, TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur);
// The number a definition of that name and kind fills: an existing object
// (a redefinition) or count + 1. 522 with the reason on the second line of
// "#1" for a built-in, protected, forbidden or other-kind object; in mode 4
// the user is asked before a redefinition, No giving 518.
int numeroObjetADefinir(const TfigureVolfig& f, TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur,
                        std::uint8_t mode);

// ------------------------------------------------- points written together

// Takes one name off the front of the text (blanks and commas skipped): a
// letter and up to three digits or quote marks; 622 when the first
// character is not a letter. An empty text gives an empty name.
Chaine10 lisNomArgument(Chaine255& texte, TnumeroPhrase& erreur);

// Exactly two point names (blanks ignored); 517 with "#1" = the text otherwise.
void lisDeuxPoints(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                   int& premier, int& second);
// Plus 525 for the same point twice.
void deuxPointsDistinctsDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                                TnumeroPhrase& erreur, int& premier, int& second);
// Plus, from mode 2, 418 for two points at the same place.
void deuxPointsNonConfondus(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                            TnumeroPhrase& erreur, int& premier, int& second);
// Exactly three point names; blanks and ( ) , [ ] are dropped first.
void lisTroisPoints(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    int& premier, int& second, int& troisieme);
// Plus 525 when two are the same point.
void troisPointsDistincts(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                          int& premier, int& second, int& troisieme);
// Plus, from mode 2, 419 for aligned points.
void triangleDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                     int& premier, int& second, int& troisieme);
// The vertex in the middle: 535 when it repeats an end, else 427 when it
// lies at an end.
void angleDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                  int& premier, int& sommet, int& troisieme);

// ----------------------------------------------- lines, rays, segments, planes

// "[AB]", "AB" or a segment's name: (segment, 0) or (A, B); a named segment
// that is undefined gives 421. With pointsSepares the two points must not
// coincide (418 from mode 2).
void segmentDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    bool pointsSepares, int& premier, int& second);
// "ox", "oy", "oz" (the axes, objects 8..10), a ray's name, or two points
// ("[AB)" or "AB").
void demiDroiteDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                       int& premier, int& second);
// "(AB)", "AB" or a line's name; a point's name gives 583.
void droiteDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                   int& premier, int& second);
// "oxy", "oyz", "ozx" in any order of the axis letters (objects 11..13), a
// plane's name, or three points; a refusal of the three points becomes 674
// ("#1" = the text). `premier` starts at 13, the others at 0.
void planDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                 int& premier, int& second, int& troisieme);
// The kind a text denotes in any of the forms above (mode 1); aucun when none.
TgenreObjet genreObjetParNom(const TfigureVolfig& f, std::string_view texte);

// ------------------------------------------------------------------- keys

// True when another command object (kind 20) than `proprio` has that key;
// 255, no key, never counts.
bool toucheDejaUtilisee(const TfigureVolfig& f, std::uint8_t touche, int proprio);

}  // namespace volfig
