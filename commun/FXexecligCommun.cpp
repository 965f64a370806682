/*
 * Splits a host's text into lines and recognises the directives it may hold. directiveDeTexte
 * trims the text through sansBlancs and compares it with the word tables, while lisLigneSuivante
 * walks the text through a pointer the caller keeps between calls. Neither keeps any state of its
 * own.
 */
#include "commun/FXexecligCommun.h"

namespace commun {

namespace {

bool blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Directives made by the whole text.
constexpr LigneDirective directivesEntieres[] = {
    {"Activer la figure", Tdirective::activer},
    {"Affecter la propri\xE9t\xE9 TexteDeLaFigure", Tdirective::proprieteTexte},
    {"Affecter toutes les propri\xE9t\xE9s TexteDeLaFigure", Tdirective::toutesProprietes},
    {"Fran\xE7" "ais", Tdirective::francais},
    {"Franz\xF6sisch", Tdirective::francais},
    {"French", Tdirective::francais},
    {"Anglais", Tdirective::anglais},
    {"Englisch", Tdirective::anglais},
    {"English", Tdirective::anglais},
    {"Allemand", Tdirective::allemand},
    {"Deutsch", Tdirective::allemand},
    {"German", Tdirective::allemand},
};
// Directives made by their leading keyword.
constexpr LigneDirective directivesEnTete[] = {
    {"Image=", Tdirective::image},
    {"BitMap=", Tdirective::image},
    {"Dialog:", Tdirective::dialogue},
};

}  // namespace

// The result is a view into the caller's characters, which must outlive it; a text of blanks alone
// gives an empty view.
std::string_view sansBlancs(std::string_view t) {
    while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
    return t;
}

// Comparisons are byte for byte, so case and accent encoding count.
Tdirective directiveDeTexte(std::string_view texte, std::span<const LigneDirective> motsDuMoteur) {
    const std::string_view t = sansBlancs(texte);
    for (const LigneDirective& d : directivesEnTete)
        if (t.substr(0, d.texte.size()) == d.texte) return d.directive;
    // The shared words come first and win over an equal word in the engine's table.
    for (std::span<const LigneDirective> table : {std::span<const LigneDirective>(directivesEntieres), motsDuMoteur})
        for (const LigneDirective& d : table)
            if (t == d.texte) return d.directive;
    return Tdirective::aucune;
}

void lisLigneSuivante(const char*& position, Chaine255& ligne) {
    for (;;) {
        ligne.clear();
        while (*position == '\t' || *position == '\n' || *position == '\r' || *position == ' ') ++position;
        const char* debut = position;
        while (*position != '\0' && *position != '\n' && *position != '\r') ++position;
        std::string_view texte(debut, static_cast<std::size_t>(position - debut));
        // Only the end of the text gets here, since blank lines were skipped above; ligne is
        // already cleared.
        if (texte.empty()) return;
        if (texte.front() == '%') continue;
        // Without a '%', find gives npos and substr keeps the whole line. "A=1 % note" becomes
        // "A=1".
        texte = texte.substr(0, texte.find('%'));
        while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.remove_suffix(1);
        // position is already at the line's end, so characters past 255 are dropped, not returned
        // by the next call.
        ligne = texte.substr(0, 255);
        return;
    }
}

}  // namespace commun
