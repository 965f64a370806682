#pragma once
// Prototypes of a space figure: constructions the user defines with the
// figure language itself. A block of the figure text, from "Début de [title]"
// to "Fin de [title]", builds a result object from given objects in an inner
// figure, then describes the interface: the template sentence (the result's
// name first, then text with the names of the given objects), one prompt per
// given object and one for the result, and an optional help line. Once read,
// the template is a sentence of the figure's language: a line matching it
// creates one object whose construction is the prototype's (the model
// recomputes it through the inner figure).
//
// The records are the model's (VXprototype.h). Reading a block runs figure
// text into the inner figure, so this unit and the text reader call each
// other: that recursion is the algorithm.
#include <cstddef>
#include <string>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/Prototypes.h"
#include "volfig/catalogues/VXreconnaissance.h"
#include "volfig/langage/VXprototypeDialogue.h"
#include "volfig/modele/VXprototype.h"

namespace volfig {

// Errors of prototype blocks and of the prototype dialog, 696..714, as
// the plane library numbers them.
using commun::erreurTitreBloc;
using commun::erreurFinBlocManquante;
using commun::erreurBlocTropLong;
using commun::erreurPrototypeSansObjet;
using commun::erreurDonneeApresObjets;
using commun::erreurResultatInterdit;
using commun::erreurSansInterface;
using commun::erreurModeleManquant;
using commun::erreurVec;
using commun::erreurNomInconnuModele;
using commun::erreurModeleSansResultat;
using commun::erreurCodesAccoles;
using commun::erreurDonneeAbsenteModele;
using commun::erreurDonneeInterdite;
using commun::erreurCaracteresTitre;
using commun::erreurDonneeInutile;
using commun::erreurResultatDonne;
using commun::erreurVariablesMuettes;
using commun::erreurInviteManquante;

inline constexpr TnumeroPhrase phraseDescriptionInterface = 2250;  // "Description de l'interface"
inline constexpr TnumeroPhrase phraseDebutPrototype = 2252;        // "Début de #1"
inline constexpr TnumeroPhrase phraseFinPrototype = 2253;          // "Fin de #1"
inline constexpr TnumeroPhrase phrasePrototypeHorsMenu = 2275;

// Constructions a prototype may make, and those a given object of the
// prototype dialog may have (the first set less the sampled curves and
// loci, whose values depend on the view or on a sweep).
bool constructionResultatPrototype(TnumeroConstruction c);
bool constructionDonneePrototype(TnumeroConstruction c);
// The given-object sentence (2424..2446) of a kind; 0 for a kind that
// cannot be given.
TnumeroPhrase phraseDonneeDeGenre(TgenreObjet genre);

// The next line of a block from `position` (commun::lisLigneBloc): false
// at the end of the text, or with 547 in `erreur` for a line of more than
// 250 characters.
bool lisLignePrototype(std::string_view texte, std::size_t& position, TnumeroPhrase& erreur,
                       std::string_view& ligne);

// Reads the block whose opening line starts at `position` into the first
// free slot of the table, for the figure f: the slot (1..50), the position
// then past the closing line's "]" and the line counter grown by the
// block's lines; or 0 after the error was reported (519 when the 50 slots
// are taken), the slot freed and the line counter at the failing line. A
// box that let the host take the owner away leaves the table untouched
// (it went with the owner): the caller checks the owner's identity.
int definitPrototype(TtablePrototypes& table, TfigureVolfig& f, std::string_view texte, std::size_t& position,
                     int& numeroLigne);
// The reading itself into a record whose owner is set. On failure: false,
// the error, whether it is still to be reported (false when a line of the
// block failed and the text reader showed it), and the line reached.
bool lisPrototype(TprototypeFigure& p, std::string_view texte, std::size_t& position, TnumeroPhrase& erreur,
                  bool& aSignaler, int numeroLigne, int& ligneAtteinte);

// Offers the line (initialised for analysis) to the prototypes of f's
// owner, in slot order: true when one took it, its creation's answer then in
// ligne.erreur (0, or 547).
bool appelPrototype(TfigureVolfig& f, TphraseAnalysee& ligne);

// Appends the prototype's block as the figure text holds it, in the current
// language, every line followed by CR LF.
void ecritPrototype(const TprototypeFigure& p, std::string& texte);

}  // namespace volfig
