#pragma once
// What the handlers of the option, command and query sentences share (the
// table of FXexePhrases.cpp dispatches to them, FXreglagesGestionnaires.h):
// the argument slots of the line, error reporting into the line, the window
// requests they record, keywords and integer arguments, and the components
// of an RGB colour.
#include <array>
#include <cstdint>
#include <string_view>

#include "flatfig/catalogues/FXreconnaissance.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig::reglages {

// Error phrases the handlers report.
inline constexpr TnumeroPhrase erreurNombreIncorrect = 531;       // "Nombre incorrect"
inline constexpr TnumeroPhrase erreurNeConvientPas = 580;
inline constexpr TnumeroPhrase erreurLigneNonExecutable = 602;
inline constexpr TnumeroPhrase erreurNonDessinable = 603;
inline constexpr TnumeroPhrase erreurMotNonReconnu = 604;          // "Mot non reconnu: #1"
inline constexpr TnumeroPhrase erreurPilotageInterdit = 605;
inline constexpr TnumeroPhrase erreurValeurIncorrecte = 608;       // "Valeur incorrecte: #1"
inline constexpr TnumeroPhrase erreurPasParValeurs = 650;          // "#1 n'est pas définie par valeurs."
inline constexpr TnumeroPhrase erreurCouleurRVB = 653;             // "Couleur RVB incorrecte."

TobjetFlatfig& objet(TfigureFlatfig& f, int n);
// Argument slot k of the line (1-based).
std::string_view argument(const TphraseAnalysee& ligne, int k);
// Leaves an error above 516 in the line and reports it (a refused question,
// 518, is not shown again); true then. Warnings are not the line's failure.
bool echec(TphraseAnalysee& ligne, TnumeroPhrase erreur);
// The same with "#1" quoting `cite`.
bool echecCite(TphraseAnalysee& ligne, TnumeroPhrase erreur, std::string_view cite);
// The window layer's part of a sentence, recorded for it to apply once the
// core hands back.
void actionFenetre(TfigureFlatfig& f, TactionFenetreFigure action);
void metAJourMenus(TfigureFlatfig& f);
// The keyword a text is, in the current language; 0 for none.
TnumeroPhrase motCleDe(std::string_view texte);
// Hands each comma-separated keyword of the text to `chaque`, in order; an
// unknown word stops the reading with 604 quoting it (false then).
template <class Chaque>
bool parcourtMotsCles(TphraseAnalysee& ligne, std::string_view texte, Chaque&& chaque) {
    Chaine255 reste(texte);
    while (!reste.empty()) {
        Chaine80 mot;
        TnumeroPhrase cle = 0;
        // The rest keeps its whole length: only each word is cut to 80.
        separeArgument(reste, Chaine255::capacite, mot, cle);
        if (mot.empty()) continue;
        if (cle == 0) {
            echecCite(ligne, erreurMotNonReconnu, mot.vue());
            return false;
        }
        chaque(cle);
    }
    return true;
}

// An expression whose value is an integer within [min, max].
bool entierEntre(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, double min, double max,
                 double& valeur);

// The three components of "r, g, b)" (the text after "couleur RVB("): each
// an expression of 0..255, or, when it does not begin with a digit and
// `pilotes` is given, the name of a real number that drives it.
bool composantesRVB(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                    std::array<std::uint8_t, 3>& couleur, std::array<std::uint8_t, 3>* pilotes);
// Position of the current language's "couleur RVB(" in the text, any case.
std::size_t positionCouleurRVB(std::string_view texte, std::size_t& longueur);

}  // namespace flatfig::reglages
