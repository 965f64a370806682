#pragma once
// Object creation. Every object of a plane figure comes into being, or is
// redefined, through one creation request: its source (a figure-text line, a
// command dialog, a prototype call, a test) fills the construction, the mode
// and the definition text; the definition analysis (FXdefinitionObjet) reads
// the text into the request's parents, compiled expressions, values and entry
// template; creation then places the entry in the figure. This header holds
// the request record.
#include <array>
#include <cstdint>

#include "flatfig/modele/FXexpressionCompilee.h"
#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXobjet.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Capacities of one request. Records, value slots and parents are numbered
// from 1 as the construction tables name them; slot 0 of each is unused.
inline constexpr int nombreMaxExpressions = 10;
inline constexpr int nombreMaxValeursDemande = 40;
inline constexpr int nombreMaxParentsDemande = 250;

// Creation modes.
inline constexpr std::uint8_t modeTexte = 1;      // a figure-text line, the keyboard step, the property tests
inline constexpr std::uint8_t modeDialogue = 4;   // a command dialog: checks and questions

struct TdemandeCreation {
    std::uint8_t utiliseLongueur = 0;  // an expression of the definition involves a length
    std::uint8_t uniteAjoutee = 0;     // the length-unit argument has been read
    std::uint8_t depuisTexte = 0;      // 1 from a text line, 0 from a dialog
    TnumeroConstruction construction = 0;
    TnumeroPhrase erreur = 0;          // 0, a warning 1..516, or an error
    std::uint8_t mode = modeTexte;
    Chaine255 definition;              // arguments separated by ";", the new name last
    std::uint8_t nombreExpressions = 0;  // records used by the lists of constructions 21, 65, 127
    std::array<TexpressionCompilee, nombreMaxExpressions + 1> codes{};
    TobjetFlatfig modele;              // the entry being built
    Chaine80 nom;                      // the object's name as written
    Chaine80 texte;                    // the text of a display
    Chaine80 entreeNoms;               // what goes into the figure's names text
    std::array<double, nombreMaxValeursDemande + 1> valeurs{};
    std::uint8_t numeroObjet = 0;      // the object redefined, or count + 1 for a new one
    std::uint8_t nombreParents = 0;    // for 30, 33, 34: the number of pairs
    std::array<std::uint8_t, nombreMaxParentsDemande + 1> parents{};
    std::uint8_t drapeauReserve = 0;
    std::uint8_t avertissementAccepte = 0;  // a warning was met in a checking mode
};

// Fills a fresh entry for construction c from the catalogue: kind and sizes,
// everything else cleared; drawable objects get their default style (points
// and curves their flags, half-planes the first fill pattern no other object
// uses) and the colour code when it is below 15.
void initialiseEntreeObjet(const TfigureFlatfig& f, int couleur, TnumeroConstruction c, TobjetFlatfig& entree);
// Applies to a half-plane the smallest fill pattern (34..39) no object of the
// figure uses, or 34 when all are taken.
void choisitMotifDemiPlan(const TfigureFlatfig& f, TstyleObjet& style);

// The ends of every pool of a figure at one moment. The pools only grow at
// their ends while an object is appended, so going back to a mark frees
// exactly what was appended since: a failed creation leaves no slice that no
// entry owns.
struct TmarquePools {
    std::uint16_t valeurs = 0, parents = 0, cellules = 0, codes = 0, constantes = 0, octetsCode = 0;
    std::size_t texteNoms = 0, texteCodes = 0;
};
TmarquePools marquePools(const TfigureFlatfig& f);
// Cuts every pool back to the mark (never lengthens one).
void tronquePools(TfigureFlatfig& f, const TmarquePools& marque);

}  // namespace flatfig
