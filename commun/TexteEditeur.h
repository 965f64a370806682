#pragma once
// What the figure-text editors of both engines decide without a window:
// where a line of the text lies (the faulty line selected, the caret's line
// a sentence goes above), whether a word still fits, and what follows
// applying the text.
// Positions are those of the text as given: each line break (CR LF, CR or
// LF) counts for its own length, so a control's text read with its own
// breaks gives the control's own positions.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace commun {

// Most characters the editor's text holds.
inline constexpr std::size_t longueurMaxTexteEditeur = 65000;

struct TplageTexte {
    std::size_t debut = 0;
    std::size_t longueur = 0;
    bool operator==(const TplageTexte&) const = default;
};

// Line k (counted from 1) without its break; none for k < 1 or past the text.
std::optional<TplageTexte> plageLigne(std::string_view texte, int k);
// The line (counted from 0) that holds the position: the first whose end,
// its break included, reaches past it; positions past the text are on the last line.
int ligneDuCurseur(std::string_view texte, std::size_t position);
// Where line `ligne` (counted from 0) starts; the text's length past its last line.
std::size_t debutLigne(std::string_view texte, int ligne);

// Whether replacing a selection of that length by the insert keeps the text
// within longueurMaxTexteEditeur.
bool insertionPermise(std::size_t longueurTexte, std::size_t longueurSelection, std::size_t longueurInsert);

// After the text was applied: a success closes the editor; a failure at a
// line selects that line (none when it lies outside the text); a refusal at
// the confirmation (line 0) selects nothing and keeps the editor open.
struct TissueApplication {
    bool fermer = false;
    std::optional<TplageTexte> selection;
};
TissueApplication issueApplication(bool succes, int ligneFautive, std::string_view texte);

// The main text as it is printed: each of its lines after a margin of five
// blanks (a break that ends the text starts no line; an empty text stays empty).
std::string texteAvecMargeImpression(std::string_view texte);

// The auxiliary file's name as its label shows it: whole up to 50
// characters, else "..." and its last 48.
std::string nomAutreTexteAffiche(std::string_view nom);

}  // namespace commun
