#pragma once
// Search of the objects of a plane figure by their written names. A request
// names the figure and the names; the search fills the request's result list
// in increasing object number, or sets its error and says so in a box.
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string_view>

#include "commun/ChaineCourte.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;

inline constexpr int nombreMaxTrouves = 20;
// A name list that holds a malformed name that no object bears.
inline constexpr std::uint8_t erreurListeNoms = 3;
inline constexpr std::uint8_t genreQuelconque = 255;

struct TobjetTrouve {
    std::uint8_t numero = 255;
    std::uint8_t genre = 255;
    std::uint8_t code = 255;  // construction number
    Chaine10 nom;             // as nomAvecCrochets writes it, cut to 10
    std::uint8_t indefini = 0;
};

// The search reads only `figure`, `silencieux` and `Noms`: the kind,
// construction, antecedent and expression criteria keep the "any" values
// creeRecherche gives them, and no caller changes them.
struct TdemandeRecherche {
    TfigureFlatfig* figure = nullptr;
    std::uint8_t silencieux = 0;  // 0: an error is shown in a box
    std::uint8_t genre = genreQuelconque;
    std::bitset<256> codes;  // empty: any construction
    Chaine255 Noms;          // names separated by ";"
    Chaine255 Ante;
    Chaine255 Exp;
    std::uint8_t erreur = 0;  // 0 or erreurListeNoms
    std::uint8_t nombreTrouves = 0;
    std::array<TobjetTrouve, nombreMaxTrouves> trouves{};
};

using PdemandeRecherche = std::unique_ptr<TdemandeRecherche>;

void creeRecherche(TfigureFlatfig& f, PdemandeRecherche& Cherche);
// Runs the request; each run starts from a cleared answer.
void ChercheObj(TdemandeRecherche& Cherche);
void libereRecherche(PdemandeRecherche& Cherche);

// The name, cut to 10 characters, could name a circle, a point, a segment by
// its two points, a function or a vector (Vec(NAME)).
bool nomConvientGenre(std::string_view nom);

}  // namespace flatfig
