#pragma once
// Prototypes: constructions a user defines inside a figure text. A prototype
// declares given objects, builds its result from them with ordinary sentences
// in a private figure, and describes a sentence of its own (the pattern) by
// which the result is then created from objects of the figure. This unit
// holds the figure's table of prototypes and the prototype record, with what
// the definition analysis reads of a prototype when a request calls one.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "flatfig/dialogs/FXBase.h"
#include "flatfig/language/FXreconnaissance.h"
#include "flatfig/model/ChaineCourte.h"
#include "flatfig/model/FXobjet.h"
#include "flatfig/model/FXtype.h"

namespace flatfig {

// Capacities. A prototype's command dialog has one edit field per given
// object and one for the result, so no more givens than the dialog can show.
inline constexpr int nombreMaxPrototypes = 50;
inline constexpr int nombreMaxDonneesPrototype = nombreMaxAntecedentsPrototype;
inline constexpr int nombreInvitesPrototype = nombreMaxDonneesPrototype + 1;
inline constexpr int nombreMaxVariablesMuettes = 3;
inline constexpr std::size_t longueurMaxTextePrototype = 4999;
inline constexpr std::int32_t largeurFigurePrototype = 491;
inline constexpr std::int32_t hauteurFigurePrototype = 263;

struct TprototypeFigure {
    Chaine80 titre;  // between the square brackets of the block's first line
    // Prompts 1..L of the given objects, then the result's (slot 0 unused).
    std::array<Chaine80, nombreInvitesPrototype + 1> invites{};
    std::string aide;         // the help line; empty when none
    Chaine255 modeleCode;     // the pattern, object names replaced by numbered placeholders
    Chaine255 modeleEcrit;    // the pattern as written
    TmodelePhrase modelePhrase;  // the template a calling line must match
    std::uint8_t nombreDonnees = 0;  // L: private objects 9 .. 8 + L
    // Dummy variables: their private object numbers and value slots, 1-based.
    std::uint8_t nombreVariablesMuettes = 0;
    std::array<std::uint8_t, nombreMaxVariablesMuettes + 1> variablesMuettes{};
    std::array<std::uint16_t, nombreMaxVariablesMuettes + 1> valeursVariablesMuettes{};
    // A result depending on dummy variables: the dummies with every object
    // depending on them, the objects to recompute at each call, the other
    // objects the result needs, and the first object to recompute.
    TensembleObjets dependantsDesMuettes;
    TensembleObjets objetsARecalculer;
    TensembleObjets autresObjetsNecessaires;
    std::uint8_t premierARecalculer = 0;
    // The result: construction, kind, own values (their first slot in the
    // private figure, or its function slot for a function kind), freedom.
    TnumeroConstruction constructionResultat = 0;
    TgenreObjet genreResultat = TgenreObjet::aucun;
    std::uint8_t nombreValeursResultat = 0;
    std::uint16_t valeursResultat = 0;
    bool resultatLibre = false;
    bool enConstruction = false;  // set while the block is read; never called then
    TfigureFlatfig* figureProprietaire = nullptr;
    // Given objects 1..L: kind and first value slot in the private figure.
    std::array<TgenreObjet, nombreMaxDonneesPrototype + 1> genresDonnees{};
    std::array<std::uint16_t, nombreMaxDonneesPrototype + 1> valeursDonnees{};
    std::uint8_t premierConstruit = 0;  // L + 9
    TensembleObjets donneesEtResultat;
    Chaine255 groupesCodes;  // object codes of the pattern, point runs together, groups split by ";"
    std::unique_ptr<TfigureFlatfig> figure;  // the private figure, 491 x 263
    std::string texte;                       // the whole block
    bool styleDernierObjet = false;          // the last object had a drawing-particularities line
    bool couleurDernierPilotee = false;      // and its colour is driven by objects
    TensembleObjets droitesDonneesDirigees;  // the private figure's, after reading
    bool muetteComplexe = false;
    // What the last analysis of a call used for each given object 1..L: its
    // first parent position (objects) or its expression record (numbers,
    // vectors, complex numbers); 0 when nothing was read for it.
    std::array<std::uint8_t, nombreMaxDonneesPrototype + 1> emplacementsDonnees{};
};

// Prototype k in slot k (1..50, slot 0 unused), null when free.
struct TtablePrototypes {
    std::array<std::unique_ptr<TprototypeFigure>, nombreMaxPrototypes + 1> prototypes;
};

// Errors of prototype blocks and of the prototype dialog.
inline constexpr TnumeroPhrase erreurTitreBloc = 696;           // no "[title]" on the first line
inline constexpr TnumeroPhrase erreurFinBlocManquante = 697;
inline constexpr TnumeroPhrase erreurBlocTropLong = 698;
inline constexpr TnumeroPhrase erreurPrototypeSansObjet = 699;
inline constexpr TnumeroPhrase erreurDonneeApresObjets = 700;
inline constexpr TnumeroPhrase erreurResultatInterdit = 701;    // "Un prototype ne peut créer #1"
inline constexpr TnumeroPhrase erreurSansInterface = 702;
inline constexpr TnumeroPhrase erreurModeleManquant = 703;
inline constexpr TnumeroPhrase erreurVec = 704;
inline constexpr TnumeroPhrase erreurNomInconnuModele = 705;
inline constexpr TnumeroPhrase erreurModeleSansResultat = 706;
inline constexpr TnumeroPhrase erreurCodesAccoles = 707;
inline constexpr TnumeroPhrase erreurDonneeAbsenteModele = 708;
inline constexpr TnumeroPhrase erreurDonneeInterdite = 709;
inline constexpr TnumeroPhrase erreurCaracteresTitre = 710;
inline constexpr TnumeroPhrase erreurDonneeInutile = 711;
inline constexpr TnumeroPhrase erreurResultatDonne = 712;
inline constexpr TnumeroPhrase erreurVariablesMuettes = 713;
inline constexpr TnumeroPhrase erreurInviteManquante = 714;

// Frees the figure's table with its prototypes, if any, and gives it a new,
// empty one.
void creeTablePrototypes(TfigureFlatfig& f);
// Frees a figure that no window shows (a prototype's private figure, the
// scratch figure of a trial): its shared variables are unregistered first.
void libereFigureSansFenetre(std::unique_ptr<TfigureFlatfig>& f);
// Frees every prototype and the table; the figure's prototypes become null.
void liberePrototypes(TfigureFlatfig& f);
// Frees prototype k (1..50) with its private figure and empties its slot.
void liberePrototype(TtablePrototypes& table, int k);
// Reads the block whose first line ("Début de [title]") starts at the cursor
// into the first free slot of the figure's table: the slot number, or 0 after
// reporting the error (519 when the 50 slots are taken) with the slot
// emptied. The cursor moves past the block's end line and the line number
// counts its lines; on failure the line number is the failing line's.
int ajoutePrototype(TtablePrototypes& table, TfigureFlatfig& f, const char*& curseur, int& numeroLigne);
// Reads one block at the cursor into the record, whose owner figure is set.
// On failure: false, the error, whether it is still to be reported (a
// failing line of the block was reported by the text reader), and the
// number of the failing line given the block's first line number.
bool litPrototype(TprototypeFigure& p, const char*& curseur, TnumeroPhrase& erreur, bool& nonSignalee,
                  int numeroLigne, int& ligneEnEchec);
// Offers the line to the prototypes of the figure that serves f: true when
// one of them took it, its creation's result then in ligne.erreur (0, or 547).
bool appelPrototype(TfigureFlatfig& f, TphraseAnalysee& ligne);
// The objects between the given objects and the result that the result
// needs (neither givens nor the result in `necessaires`); answers 0, or the
// first given object the result does not use.
int ensembleConstructionResultat(const TfigureFlatfig& f, int resultat, const TensembleObjets& donnees,
                                 TensembleObjets& necessaires);
// A prototype from the prototype dialog of the figure (fields 1..4: title,
// given objects, result, pattern phrase): its block is written and read into
// the first free slot. False after reporting the error, the field at fault
// in the dialog's champEnErreur, nothing kept.
bool definitPrototypeDialogue(TfigureFlatfig& f);

// Prototype k of the figure that serves f (its figureDesPrototypes, f itself
// when none); null for a number out of 1..50, no table or a free slot.
TprototypeFigure* prototypeDeFigure(const TfigureFlatfig& f, int k);

// The private object number of given object i.
constexpr int objetDonnePrototype(int i) { return nombreObjetsPredefinis + i; }

// Given object i is a line whose direction the private figure took from its
// values: a call must give it a line that carries a frame, or two points.
bool droiteDonneeAvecRepere(const TprototypeFigure& p, int i);

// Work cells of the result object (the private figure's last one).
std::uint16_t cellulesResultat(const TprototypeFigure& p);

}  // namespace flatfig
