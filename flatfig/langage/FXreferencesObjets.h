#pragma once
// Object references in definitions: the texts that name objects of a figure
// (a single object of a required kind, a new name to define, points written
// together as AB or ABC, a line, ray or segment by its name or by two points,
// lists and sets of objects, lists of values) become object numbers. Each
// reader checks what its callers need and leaves a phrase number in the
// caller's error word, the quoted name in the reporter's arguments. Readers
// never change the figure; every one does nothing when the error word already
// holds an error (above 516), except chercheObjetNomVerifie.
//
// The checking mode is the creation mode: above 1 access-forbidden objects are
// refused and, where a reader says so, coincident or aligned points; mode 4
// (a command dialog) also refuses undefined antecedents and asks before a
// redefinition.
#include <cstdint>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXobjet.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;

// A list of object numbers, in the order written.
using TlisteObjets = std::vector<std::uint8_t>;

// An existing object of that name and kind, or the next free number (count +
// 1) when the name is new and valid for the kind. Unnamed two-point lines,
// rays and segments do not count as bearing a name.
int chercheOuNommeObjet(const TfigureFlatfig& f, TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur,
                        std::uint8_t mode);
// An existing object of that kind (521 unknown, 580 wrong kind, 584
// forbidden, 421 undefined in mode 4).
int chercheObjetArgument(const TfigureFlatfig& f, TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur,
                         std::uint8_t mode);
int chercheObjetPoint(const TfigureFlatfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur);
// Any existing object by its written name, whatever the error word holds.
int chercheObjetNomVerifie(const TfigureFlatfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur);
// A real or complex number object.
int chercheVariableNumerique(const TfigureFlatfig& f, std::string_view nom, std::uint8_t mode,
                             TnumeroPhrase& erreur);
// A real or complex sequence.
int chercheSuite(const TfigureFlatfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur);
int chercheObjetLibre(const TfigureFlatfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur);

// The number the new or redefined object of that kind will bear; a
// redefinition in mode 4 asks the user first (518 for no).
int numeroObjetADefinir(const TfigureFlatfig& f, TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur,
                        std::uint8_t mode);
// 522 when another object, not a segment, line or ray, bears the name with
// another kind.
void verifieNomLibre(const TfigureFlatfig& f, TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur);
// 522, "#1" the name of object n with its kind and why it cannot be defined.
void expliqueConflitNom(const TfigureFlatfig& f, int n, TnumeroPhrase& erreur);

// Takes one point name off the front of the text: a letter and up to three
// digits or quote marks. An empty text gives an empty name.
Chaine10 lisNomPoint(Chaine255& texte, TnumeroPhrase& erreur);

// Points written together. The distinct forms refuse a point named twice
// (525); the separated form also refuses coincident points (418) above mode 1;
// the non-aligned form aligned points (419) above mode 1.
void lisDeuxPoints(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                   int& premier, int& second);
void lisDeuxPointsDistincts(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                            TnumeroPhrase& erreur, int& premier, int& second);
void lisDeuxPointsSepares(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                          TnumeroPhrase& erreur, int& premier, int& second);
void lisTroisPoints(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    int& premier, int& second, int& troisieme);
void lisTroisPointsDistincts(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                             TnumeroPhrase& erreur, int& premier, int& second, int& troisieme);
void lisTroisPointsNonAlignes(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                              TnumeroPhrase& erreur, int& premier, int& second, int& troisieme);
// First point, vertex, third point: a vertex named like a side gives 535, one
// coincident with a side point 427 in every mode.
void lisAngleTroisPoints(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                         TnumeroPhrase& erreur, int& premier, int& sommet, int& troisieme);

// A named line, ray or segment gives (its number, 0); otherwise two points
// give (first, second). A named one that is undefined gives 421.
void chercheDroite(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                   int& premier, int& second);
void chercheDemiDroite(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                       int& premier, int& second);
void chercheSegment(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    bool pointsDistincts, int& premier, int& second);

// Lists of objects separated by blanks or commas. A name in error stops the
// list, or is skipped while the figure runs lines tolerantly.
void lisListeObjets(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    TlisteObjets& liste);
void lisListeObjetsLibres(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                          TnumeroPhrase& erreur, TlisteObjets& liste);
void lisListeCommandes(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                       TlisteObjets& liste);
void lisListeObjetsTracables(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                             TnumeroPhrase& erreur, TlisteObjets& liste);
void lisListeObjetsAccessibles(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste);
void lisListeObjetsDessinables(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste);
// Point names written together or apart, at most 40.
inline constexpr std::size_t nombreMaxPointsListe = 40;
void lisListePoints(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    TlisteObjets& liste);

// User objects named in the text; unknown names are ignored.
TensembleObjets lisEnsembleObjets(const TfigureFlatfig& f, std::string_view texte);
TensembleObjets lisEnsembleObjetsVerifies(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                                          TnumeroPhrase& erreur);
// Values of expressions of the kind (real or complex), at most 40 (619).
inline constexpr std::size_t nombreMaxValeursListe = 40;
void lisListeValeurs(const TfigureFlatfig& f, std::string_view texte, TgenreObjet genre, TnumeroPhrase& erreur,
                     std::vector<double>& valeurs);

// The first object of that construction through the two points (either order,
// except for a ray); count + 1 when there is none.
int chercheCoupleExistant(const TfigureFlatfig& f, TnumeroConstruction construction, int a, int b);
// True when a command other than n has that key (255, no key, never matches).
bool toucheDejaUtilisee(const TfigureFlatfig& f, std::uint8_t touche, int n);
// Kind of the object the text names, or of the line, segment or ray written
// with two points between brackets; aucun when nothing matches.
TgenreObjet genreObjetParNom(const TfigureFlatfig& f, std::string_view texte);

}  // namespace flatfig
