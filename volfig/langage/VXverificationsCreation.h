#pragma once
// The checks that follow a creation or a redefinition in a space figure:
// a redefined object must still suit the loci it pilots, the commands that
// use it as a free object, the iterations that reproduce or replace it and
// the objects that need a line or a plane with a frame; and every object's
// name must follow the rules of its kind, leave sequences and dummy letters
// unambiguous and be unique. Each check answers 0 or its error, with the
// message arguments set (VXerreurs.h); only verifieNomsObjets reports.
#include "commun/BaseType.h"

namespace volfig {

using commun::TnumeroPhrase;
struct TfigureVolfig;

inline constexpr TnumeroPhrase erreurCommandeLibre = 530;      // "#1 doit rester libre, ..."
inline constexpr TnumeroPhrase erreurPiloteLieu = 538;         // "#1 est utilisé comme pilote ..."
inline constexpr TnumeroPhrase erreurIterationRedefinie = 637; // "La redéfinition de #1 est incompatible ..."
inline constexpr TnumeroPhrase erreurDroiteAvecRepere = 527;   // "La droite #1 doit rester une droite ..."
inline constexpr TnumeroPhrase erreurPlanAvecRepere = 667;     // "Le plan #1 doit rester un plan ..."
inline constexpr TnumeroPhrase erreurNomExistant = 522;        // "Il existe déjà un objet #1."
inline constexpr TnumeroPhrase erreurNomGenantSuite = 560;
inline constexpr TnumeroPhrase erreurLettreDeuxSens = 631;

// Object a, just redefined (its new entry in place): the loci it pilots
// (538), the commands 65, 66, 67, 73 that need it free (530), the
// iterations whose lists it breaks (637, "#2" the command).
TnumeroPhrase verifieRedefinitionCommandes(const TfigureVolfig& f, int a);
// Line a, redefined by another construction than the line with a frame:
// a later point or abscissa on it that needs its frame (527, "#2" that object).
TnumeroPhrase verifieDroitesAvecRepere(const TfigureVolfig& f, int a);
// Plane a, redefined by another construction than the plane with a frame:
// the same for the later objects that need the plane's frame (667).
TnumeroPhrase verifiePlansAvecRepere(const TfigureVolfig& f, int a);

// The names of every user object, in order, stopping at the first fault:
// vec(...) for vectors (568), the rules of the kind (579, 621..628), a
// sequence's letter beginning a longer name (560), a dummy letter that is
// also the one-letter name of an object the definition uses (631), a name
// already taken by an earlier object (522).
TnumeroPhrase verifieNomsSansSignaler(const TfigureVolfig& f);
// The same, the fault reported.
TnumeroPhrase verifieNomsObjets(const TfigureVolfig& f);

}  // namespace volfig
