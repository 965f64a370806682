#include "flatfig/langage/FXreglagesCommuns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/langage/FXservicesExpression.h"

namespace flatfig::reglages {

namespace {

constexpr TnumeroPhrase phraseCouleurRVB = 11162;  // "couleur RVB("

}  // namespace

// ------------------------------------------------------------------ helpers

TobjetFlatfig& objet(TfigureFlatfig& f, int n) { return f.objets[static_cast<std::size_t>(n)]; }

std::string_view argument(const TphraseAnalysee& ligne, int k) {
    return ligne.arguments[static_cast<std::size_t>(k)].vue();
}

// Leaves an error above 516 in the line and reports it (a refused question,
// 518, is not shown again); true then. Warnings are not the line's failure.
bool echec(TphraseAnalysee& ligne, TnumeroPhrase erreur) {
    if (!erreurArret(erreur)) return false;
    ligne.erreur = erreur;
    if (erreur != erreurRefusee) afficheErreurParNumero(erreur);
    return true;
}

bool echecCite(TphraseAnalysee& ligne, TnumeroPhrase erreur, std::string_view cite) {
    argumentMessage1 = cite;
    return echec(ligne, erreur);
}

// The window layer's part of a sentence, recorded for it to apply once the
// core hands back; the record's fields are set here either way.
void actionFenetre(TfigureFlatfig& f, TactionFenetreFigure action) { demandeActionFenetre(f, action); }

void metAJourMenus(TfigureFlatfig& f) { actionFenetre(f, TactionFenetreFigure::miseAJourMenus); }

// The keyword a text is, in the current language; 0 for none.
TnumeroPhrase motCleDe(std::string_view texte) {
    Chaine255 cle;
    cleDeMotCle(texte.substr(0, longueurMaxCle), cle);
    return numeroMotCle(tableAtomesMotsCles, cle);
}

// An expression whose value is an integer within [min, max].
bool entierEntre(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, double min, double max,
                 double& valeur) {
    TnumeroPhrase erreur = 0;
    valeurExpressionTexte(f, texte, mode, erreur, valeur);
    return erreur == 0 && std::isfinite(valeur) && valeur == std::trunc(valeur) && valeur >= min && valeur <= max;
}


// The three components of "r, g, b)" (the text after "couleur RVB("): each
// an expression of 0..255, or, when it does not begin with a digit and
// `pilotes` is given, the name of a real number that drives it.
bool composantesRVB(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                    std::array<std::uint8_t, 3>& couleur, std::array<std::uint8_t, 3>* pilotes) {
    const std::size_t fin = texte.find(')');
    if (fin == std::string_view::npos) return false;
    std::string_view reste = texte.substr(0, fin);
    for (int i = 0; i < 3; ++i) {
        const std::size_t virgule = i < 2 ? reste.find(',') : reste.size();
        if (virgule == std::string_view::npos) return false;
        std::string_view composante = reste.substr(0, virgule);
        reste.remove_prefix(std::min(virgule + 1, reste.size()));
        while (!composante.empty() && composante.front() == ' ') composante.remove_prefix(1);
        while (!composante.empty() && composante.back() == ' ') composante.remove_suffix(1);
        TnumeroPhrase erreur = 0;
        if (pilotes != nullptr && !composante.empty() && !(composante.front() >= '0' && composante.front() <= '9')) {
            (*pilotes)[i] = static_cast<std::uint8_t>(chercheObjetArgument(f, TgenreObjet::reel, composante, erreur, mode));
            couleur[i] = 0;
            if (erreur != 0) return false;
            continue;
        }
        double v = 0;
        valeurExpressionTexte(f, composante, mode, erreur, v);
        if (erreur != 0 || !std::isfinite(v) || v < 0 || v > 255) return false;
        couleur[i] = static_cast<std::uint8_t>(std::lround(v));
    }
    return true;
}

// Position of the current language's "couleur RVB(" in the text, any case.
std::size_t positionCouleurRVB(std::string_view texte, std::size_t& longueur) {
    Chaine255 motif, motifMaj, texteMaj;
    phraseDeNumero(phraseCouleurRVB, motif);
    majuscules(motif, motifMaj);
    majuscules(Chaine255(texte), texteMaj);
    longueur = motifMaj.size();
    if (motifMaj.empty()) return std::string_view::npos;
    return texteMaj.vue().find(motifMaj.vue());
}
}  // namespace flatfig::reglages
