#pragma once
// The record of a prototype: a construction the user defines with the figure
// language (a block of sentences building a result object from given
// objects) and the interface that calls it. The language reads, calls and
// writes prototypes; the evaluation recomputes an object made by a prototype
// through the prototype's inner figure, which is why the record lives here.
//
// A figure's prototypes are a table of 50 slots owned by the figure that
// holds them (proprietaire(f)); slot n is menu command 1000 + n.
#include <array>
#include <cstdint>
#include <memory>

#include "commun/ChaineCourte.h"
#include "commun/Reconnaissance.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

inline constexpr int nombreMaxPrototypes = 50;
inline constexpr int maxObjetsDonnes = 9;
inline constexpr int maxVariablesMuettes = 3;
inline constexpr std::size_t tailleTexteBloc = 5001;

struct TprototypeFigure {
    Chaine80 titre;                                      // between the brackets of the opening line
    std::array<Chaine80, maxObjetsDonnes + 1> lignesInterface;  // given objects', then the result's prompt
    const char* aide = nullptr;                          // zero-ended line inside texteBloc, or none
    Chaine255 phraseNumerotee;   // the template with "#1", "#2"... in place of the object names
    Chaine255 phraseModele;      // the template sentence as written in the block
    commun::TmodelePhrase modele;
    std::uint8_t nombreDonnes = 0;
    std::uint8_t nombreMuettes = 0;
    std::array<std::uint8_t, maxVariablesMuettes> objetsMuets{};   // in the inner figure
    std::array<std::uint16_t, maxVariablesMuettes> debutsValeursMuettes{};
    // With dummy variables only.
    TensembleObjets objetsVariables;     // the dummies and what depends on them
    TensembleObjets ensembleTravail;     // scratch of the dependency closure
    TensembleObjets objetsRecalcules;    // needed by the result and varying
    TensembleObjets objetsConstants;     // needed by the result, not varying
    std::uint8_t premierRecalcule = 0;
    std::uint8_t constructionResultat = 0;  // 240, 238, 239 for 1, 2, 3 dummies
    std::uint8_t genreResultat = 0;         // 9, 23, 24 for 1, 2, 3 dummies
    std::uint8_t classeResultat = 0;        // 0 with dummies
    std::uint16_t placeResultat = 0;        // function slot (kinds 9, 22..24) or first value index
    std::uint8_t placeAnnexeResultat = 0;   // side-table slot of kinds 5, 25..27, 29..32
    std::uint8_t placeMaillageResultat = 0; // side-table slot of a mesh (kind 34)
    std::uint8_t resultatLibre = 0;
    std::uint8_t enDefinition = 1;          // a prototype being read is never called
    TfigureVolfig* proprietaireFigure = nullptr;
    std::array<std::uint8_t, maxObjetsDonnes> genresDonnes{};
    // For each given object, the first parent slot (a real's or a vector's:
    // its formula number) its argument fills in an object made by the
    // prototype.
    std::array<std::uint8_t, maxObjetsDonnes> argumentsDonnes{};
    std::uint8_t premierObjetCree = 0;
    TensembleObjets objetsInterface;        // the given objects and the result (not with dummies)
    std::array<std::uint16_t, maxObjetsDonnes> placesDonnes{};
    std::array<std::uint8_t, maxObjetsDonnes> placesAnnexesDonnes{};
    Chaine80 carteArguments;                // marker bytes grouped by ';'
    std::unique_ptr<TfigureVolfig> figureInterne;
    std::array<char, tailleTexteBloc> texteBloc{};
    std::uint8_t styleResultatDonne = 0;
    std::uint8_t couleurResultatPilotee = 0;
    TensembleObjets directionsAlternees;    // copy of the inner figure's
};

// A figure's table (TfigureVolfig::tablePrototypes, shared by the figure and
// the copies held of it, and freed with its prototypes by the last of them).
struct TtablePrototypes {
    std::array<std::unique_ptr<TprototypeFigure>, nombreMaxPrototypes + 1> places;  // slot 0 unused
};

// The prototype of slot n (1..50) of the table of the figure that owns f;
// null when there is no table, no such slot or no prototype in it.
TprototypeFigure* prototypeDeNumero(TfigureVolfig& f, int n);
const TprototypeFigure* prototypeDeNumero(const TfigureVolfig& f, int n);

// A new empty table for the figure (the one it held is freed first).
void creeTablePrototypes(TfigureVolfig& f);
// The first empty slot of the table (1..50); 0 when the table is full.
int premierePlaceLibre(const TtablePrototypes& table);
// Frees prototype n (1..50): its inner figure with the side tables that
// figure holds, then the record; the slot becomes empty.
void liberePrototype(TtablePrototypes& table, int n);
// The figure lets go of its prototypes: they are freed, unless a copy the
// copy stack holds still refers to them (the copy then keeps them, so that
// restoring it gives them back). The figure holds no table afterwards.
void liberePrototypes(TfigureVolfig& f);

}  // namespace volfig
