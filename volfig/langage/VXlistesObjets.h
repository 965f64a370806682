#pragma once
// Lists of objects in the arguments of space sentences: names separated by
// blanks or commas read one by one with the checks each list asks for,
// points written together, vertices of polygons and polyhedra, the items of
// a convex hull, point pairs of the sentences that make several lines at
// once, sets of objects and lists of values. Errors as in
// VXreferencesObjets.h. While the figure runs a host's lines directly (its
// tolerant flag), the lists that say so skip a refused item.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"
#include "commun/GenreObjet.h"
#include "commun/baseProc.h"

namespace volfig {

struct TfigureVolfig;
using commun::TensembleObjets;
using commun::TnumeroPhrase;
using TnumeroConstruction = std::uint8_t;

// Object numbers in the order written.
using TlisteObjets = std::vector<std::uint8_t>;

inline constexpr std::size_t nombreMaxPointsListe = 40;
inline constexpr std::size_t nombreMaxValeursListe = 40;

inline constexpr TnumeroPhrase erreurNiPointNiPolygone = 468;
inline constexpr TnumeroPhrase erreurNiPointNiPolyedre = 469;
inline constexpr TnumeroPhrase erreurNombreSommets = 539;
inline constexpr TnumeroPhrase erreurNombreImpairPoints = 542;
inline constexpr TnumeroPhrase erreurCreeDeuxFois = 543;
inline constexpr TnumeroPhrase erreurTropDeCreations = 553;
inline constexpr TnumeroPhrase erreurNonModifiable = 590;
inline constexpr TnumeroPhrase erreurNonDessinable = 603;
inline constexpr TnumeroPhrase erreurTropExpressions = 619;
inline constexpr TnumeroPhrase erreurSansTrace = 627;
inline constexpr TnumeroPhrase erreurPresentDeuxFois = 639;
inline constexpr TnumeroPhrase erreurNonRenommable = 647;
inline constexpr TnumeroPhrase erreurSommetDeuxFois = 668;

// The items of a list of names or values: every comma is a blank first,
// then the items between blanks ("max(1,2)" is two items, "max(1" and "2)").
std::vector<std::string> itemsDeListe(std::string_view texte);
// The items of a list of formulas of a definition (bounds, values given,
// math-text fields): separated by blanks and commas outside parentheses.
std::vector<std::string> itemsHorsParentheses(std::string_view texte);

// Each item by written name (521, 584); stops at the first refusal.
void lisListeObjets(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    TlisteObjets& liste);
// The same; 639 for an object named twice; tolerant: an unknown or forbidden item skipped.
void lisListeObjetsSansDoublon(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste);
// Then 588 for the first object that is not free.
void listeObjetsLibresDeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                              TnumeroPhrase& erreur, TlisteObjets& liste);
// lisListeObjets, then 580 for the first object that is not a command.
void lisListeCommandes(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                       TlisteObjets& liste);
// Without duplicates, then 627 for the first object that cannot leave traces.
void lisListeObjetsTracables(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                             TnumeroPhrase& erreur, TlisteObjets& liste);
// From mode 2, 584 forbidden and 590 protected; tolerant: refused items skipped.
void lisListeObjetsAccessibles(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste);
// Accessible, then 603 for the first object that is not drawn.
void lisListeObjetsDessinables(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste);
// Accessible, then 647 for the first ray or segment named by its points.
void lisListeObjetsRenommables(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste);
// Without duplicates, in increasing number when there are two or more.
void lisListeObjetsOrdonnee(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                            TnumeroPhrase& erreur, TlisteObjets& liste);
// The user objects named in the text; unknown names ignored.
TensembleObjets ensembleObjetsDeTexte(const TfigureVolfig& f, std::string_view texte);
// The objects named, each checked by written name; stops at the first refusal.
TensembleObjets ensembleObjetsDeTexteVerifie(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                                             TnumeroPhrase& erreur);
// Each item evaluated as a real; at most 40 (619).
void lisListeValeurs(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                     std::vector<double>& valeurs);
// Point names written together or apart (blanks and ( ) , [ ] dropped); 523
// empty, at most 40, 517 ("#1" = what is not read yet) for a piece that is
// not a name or text after the fortieth point.
void lisListePoints(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    TlisteObjets& liste);
// 3 to 40 points (539), none twice (668).
void lisSommetsPolygone(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                        TlisteObjets& liste);
// The same with at least 4 points.
void lisSommetsPolyedre(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                        TlisteObjets& liste);
// Names, or points written together, for a convex hull: 639 duplicates, 468
// (polygon) or 469 (polyhedron) for an object that is neither a point nor a
// convex object the hull takes.
void lisElementsEnveloppe(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, bool polygone,
                          TnumeroPhrase& erreur, TlisteObjets& liste);
// The point pairs of a sentence making several lines (30), rays (33) or
// segments (34): 542 odd count, 543 an existing one, 553 too many objects,
// 525 a pair of one point, 418 (not for segments) two points at one place.
void lisPairesDePoints(const TfigureVolfig& f, TnumeroConstruction construction, std::string_view texte,
                       std::uint8_t mode, TnumeroPhrase& erreur, TlisteObjets& liste);

}  // namespace volfig
