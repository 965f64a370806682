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
#include "volfig/catalogues/VXreconnaissance.h"
#include "volfig/language/VXprototypeDialogue.h"
#include "volfig/model/VXprototype.h"

namespace volfig {

// Errors of prototype blocks and of the prototype dialog.
inline constexpr TnumeroPhrase erreurTitrePrototype = 696;        // no "[title]" on the opening line
inline constexpr TnumeroPhrase erreurFinPrototypeManquante = 697;
inline constexpr TnumeroPhrase erreurBlocTropLong = 698;
inline constexpr TnumeroPhrase erreurPrototypeSansObjet = 699;
inline constexpr TnumeroPhrase erreurDonneeApresObjets = 700;
inline constexpr TnumeroPhrase erreurResultatInterdit = 701;      // "Un prototype ne peut créer #1."
inline constexpr TnumeroPhrase erreurSansInterface = 702;
inline constexpr TnumeroPhrase erreurModeleManquant = 703;
inline constexpr TnumeroPhrase erreurVec = 704;
inline constexpr TnumeroPhrase erreurNomInconnuModele = 705;
inline constexpr TnumeroPhrase erreurModeleSansResultat = 706;
inline constexpr TnumeroPhrase erreurNomsAccoles = 707;
inline constexpr TnumeroPhrase erreurDonneeAbsenteModele = 708;
inline constexpr TnumeroPhrase erreurDonneeInterdite = 709;
inline constexpr TnumeroPhrase erreurCaracteresTitre = 710;
inline constexpr TnumeroPhrase erreurDonneeInutile = 711;
inline constexpr TnumeroPhrase erreurResultatDonne = 712;
inline constexpr TnumeroPhrase erreurVariablesMuettes = 713;
inline constexpr TnumeroPhrase erreurInviteManquante = 714;

inline constexpr TnumeroPhrase phraseDescriptionInterface = 2250;  // "Description de l'interface"
inline constexpr TnumeroPhrase phraseDebutPrototype = 2252;        // "Début de #1"
inline constexpr TnumeroPhrase phraseFinPrototype = 2253;          // "Fin de #1"
inline constexpr TnumeroPhrase phrasePrototypeHorsMenu = 2275;

// Longest line of a block, trailing blanks not counted.
inline constexpr std::size_t longueurMaxLignePrototype = 250;

// Constructions a prototype may make, and those a given object of the
// prototype dialog may have (the first set less the sampled curves and
// loci, whose values depend on the view or on a sweep).
bool constructionResultatPrototype(TnumeroConstruction c);
bool constructionDonneePrototype(TnumeroConstruction c);
// The given-object sentence (2424..2446) of a kind; 0 for a kind that
// cannot be given.
TnumeroPhrase phraseDonneeDeGenre(TgenreObjet genre);

// The next line of a block from `position`: blanks, tabs, CR and LF
// skipped, up to the next zero, CR or LF; lines beginning with "%" passed
// over; a "%" further on cuts the line with the blanks and tabs before it;
// trailing blanks and tabs removed. False at the end of the text (the line
// empty), or with 547 in `erreur` for a line of more than 250 characters.
bool lisLignePrototype(std::string_view texte, std::size_t& position, TnumeroPhrase& erreur,
                       std::string_view& ligne);

// Reads the block whose opening line starts at `position` into the first
// free slot of the table, for the figure f: the slot (1..50), the position
// then past the closing line's "]" and the line counter grown by the
// block's lines; or 0 after the error was reported (519 when the 50 slots
// are taken), the slot freed and the line counter at the failing line.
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
