#pragma once
// The prototypes a figure holds: the record of one prototype (its given
// objects, pattern, result and private figure) and the figure's table of
// them. The model evaluates the objects a prototype made from these records;
// reading blocks and calling prototypes is the language's (FXmodele.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commun/ChaineCourte.h"
#include "flatfig/catalogues/FXreconnaissance.h"
#include "flatfig/modele/FXobjet.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Capacities. A prototype's command dialog has one edit field per given
// object and one for the result, so no more givens than the dialog can show.
inline constexpr int nombreMaxPrototypes = 50;
inline constexpr int nombreMaxDonneesPrototype = nombreMaxAntecedentsPrototype;
inline constexpr int nombreInvitesPrototype = nombreMaxDonneesPrototype + 1;
inline constexpr int nombreMaxVariablesMuettes = 3;
inline constexpr std::size_t longueurMaxTextePrototype = 4999;

// A drawing-particularities line read for the last object of a block, kept
// apart from the language it was read in: its sentence (2003, 2377 or
// 2280), the components between "couleur RVB(" and ")" when it gave a
// colour, and its keywords in order.
struct TligneDessinLue {
    TnumeroPhrase phrase = 0;
    std::string couleur;
    std::vector<TnumeroPhrase> mots;
};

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
    std::unique_ptr<TfigureFlatfig> figure;  // the private figure, at the default drawing size
    std::string texte;                       // the whole block
    bool styleDernierObjet = false;          // the last object had a drawing-particularities line
    std::vector<TligneDessinLue> dessinsDernierObjet;  // those lines, written back as they were read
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
