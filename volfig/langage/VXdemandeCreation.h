#pragma once
// One request to create or redefine an object of a space figure, as the
// analysis of a definition fills it: the sentence's arguments, the formulas
// compiled from them, the entry template, the values, the parent list, the
// object to define and its name. Slots are 1-based, as the sentences number
// them; element 0 is never used.
#include <array>
#include <cstdint>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

class SauvegardeCreation;

inline constexpr int nombreFormulesDemande = 10;
inline constexpr int nombreValeursDemande = 255;
inline constexpr int nombreListeDemande = 255;

struct TdemandeCreation {
    // The definition uses lengths and needs a unit; the unit argument was read.
    std::uint8_t uniteNecessaire = 0;
    std::uint8_t uniteLue = 0;
    std::uint8_t origine = 1;  // 1 a sentence or a program call, 0 the command dialog
    std::uint16_t construction = 0;
    TnumeroPhrase erreur = 0;
    std::uint8_t mode = modeTexte;
    Chaine255 definition;  // the arguments not read yet, separated by ';'
    std::array<TcontexteFormule, nombreFormulesDemande + 1> formules{};
    std::uint8_t nombreFormules = 0;
    TobjetVolfig modele;
    Chaine80 nom;
    std::array<double, nombreValeursDemande + 1> valeurs{};
    Chaine80 texteAffiche;
    Chaine80 etiquette;
    int cible = 0;  // the object defined: an existing one, or count + 1
    std::uint8_t nombreListe = 0;
    std::array<std::uint8_t, nombreListeDemande + 1> liste{};
    std::uint8_t creeNonValide = 0;
    // A backup of the figure held by the caller for the whole request, taken
    // when the figure stood as it stands now: the next object stored gives
    // the figure back from it instead of taking a copy of its own. Cleared
    // by that object, after which the figure is no longer as it was.
    SauvegardeCreation* sauvegardePrise = nullptr;
};

}  // namespace volfig
