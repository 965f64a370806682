#pragma once
// The arguments of a space definition sentence read by their argument kind
// (1..110): the name of the object being defined, existing objects of a
// given kind, points, lines and planes in their written forms, lists of
// objects, formulas with or without free variables, interval bounds,
// weighted points, keys and words; each result goes to its place in the
// creation request (a parent slot, a value slot, a formula, the target, the
// template). x, y and z are the slot numbers the sentence's step gives with
// the kind. A refusal leaves its phrase in the request's error word and what
// it quotes in "#1"; nothing is read once the error word holds one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"
#include "volfig/langage/VXdemandeCreation.h"
#include "volfig/modele/VXdialogueCommande.h"

namespace volfig {

struct TfigureVolfig;

inline constexpr TnumeroPhrase erreurSyntaxe = 547;            // "Syntaxe incorrecte"
inline constexpr TnumeroPhrase erreurSommeCoefficientsNulle = 528;
inline constexpr TnumeroPhrase erreurDistanceNegative = 533;
inline constexpr TnumeroPhrase erreurVariableInterdite = 551;  // "Aucune variable autorisée"
inline constexpr TnumeroPhrase erreurBorneManquante = 556;
inline constexpr TnumeroPhrase erreurPasPilote = 585;
inline constexpr TnumeroPhrase erreurDroiteSansRepere = 607;
inline constexpr TnumeroPhrase erreurValeurIncorrecte = 608;
inline constexpr TnumeroPhrase erreurUniteAngle = 609;
inline constexpr TnumeroPhrase erreurPremiereVariableLibre = 648;
inline constexpr TnumeroPhrase erreurAvecSans = 651;
inline constexpr TnumeroPhrase erreurVariablesMemeNom = 654;
inline constexpr TnumeroPhrase erreurPlanSansRepere = 671;
inline constexpr TnumeroPhrase erreurObjetConvexe = 672;
inline constexpr TnumeroPhrase erreurSolide = 673;

// One group '(a,b)' of a list of groups: the parts before and after its
// first comma outside inner parentheses.
struct TgroupeArgument {
    std::string avant, apres;
};
// The groups of a text, separated by blanks or commas: 547 ("#1" = the rest)
// for one that is not so written or not closed, 523 for an empty one; false
// on refusal.
bool lisGroupesArgument(std::string_view texte, TnumeroPhrase& erreur, std::vector<TgroupeArgument>& groupes);

// The request's error word takes e when it holds no stop yet and e is a
// stop or the first reason.
void fusionneErreur(TdemandeCreation& d, TnumeroPhrase e);
// Takes the next argument off the request's list (up to its first ';'), its
// bytes 255 made ';' again.
Chaine255 prendArgumentSuivant(TdemandeCreation& d);

// The command dialog record open on the figure (its `dialogue`), or null.
TdialogueCommande* dialogueOuvert(const TfigureVolfig& f);
// The open dialog's count of the arguments read: one more after an argument
// read without refusal; after a refusal, the count becomes the argument at
// fault. Nothing without a dialog.
void compteArgumentDialogue(const TfigureVolfig& f, TnumeroPhrase erreur);

// Reads one argument text as that kind into the request.
void lisArgument(TfigureVolfig& f, TdemandeCreation& d, int genreArgument, int x, int y, int z,
                 std::string_view texte);
// Sets up formula n of the request for a formula kind (63, 74, 76, 78, 80,
// 84, 94, 109, 110) and compiles its text.
void preparerFormule(const TfigureVolfig& f, TdemandeCreation& d, int genreFormule, int n);
// The bounds of an interval ('a b' or 'a, b'): formulas premiereFormule and
// the next, their constants into value slots premiereValeur and the next, in
// increasing order when both are constant. 523 empty, 556 one bound.
void lisBornes(const TfigureVolfig& f, TdemandeCreation& d, std::string_view texte, int premiereValeur,
               int premiereFormule);
// The three readers below take their argument off the request's list
// themselves, and count it in the open dialog as one argument.
// The next argument of the request's list: '(A,1) (B,2)...', the points of a
// barycentre into the parent list and their weights into formulas 1..10
// (value slots 4..13). 547 a group that is not '(point,weight)', 523 none,
// 619 more than ten, 528 constant weights of sum 0.
void lisPointsPonderes(const TfigureVolfig& f, TdemandeCreation& d);
// The next argument: '(v,expression)...' of a table of values, at least two:
// the real variables into the parent list (the first free, 648), the
// expressions into formulas 4..10 (a constant one an integer 0..6, 608).
void lisVariablesTableau(const TfigureVolfig& f, TdemandeCreation& d);
// The next argument: for each parent already in the list, a point name (a
// point parent) or a real formula; 523 when one is missing.
void lisValeursAffectees(const TfigureVolfig& f, TdemandeCreation& d);

}  // namespace volfig
