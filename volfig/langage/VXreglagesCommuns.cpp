/*
 * Carries out the steps that setting and command sentences have in common. An argument is taken
 * from the line as a view, evaluated in the line's checking mode, then tested against its range or
 * looked up by name. A refusal goes through signale, which stores the number in ligne.erreur and
 * shows the message at once, so that the caller has only to return. Work for the window is queued
 * on the figure, not done here.
 */
#include "volfig/langage/VXreglagesCommuns.h"

#include <algorithm>
#include <cmath>

#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXerreurs.h"

namespace volfig::reglages {

std::string_view argument(const TphraseAnalysee& ligne, int k) {
    // The second bound guards against a count larger than the slot array. The view returned points
    // into the line, so it must not outlive it.
    if (k < 1 || k > ligne.nombreArguments || static_cast<std::size_t>(k) >= ligne.arguments.size()) return {};
    return ligne.arguments[static_cast<std::size_t>(k)].vue();
}

std::string_view sansBlancs(std::string_view texte) {
    while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
    return texte;
}

std::string_view texteApresDeuxPoints(const TphraseAnalysee& ligne) {
    const std::string_view brute = ligne.ligne.vue();
    const std::size_t p = brute.find(':');
    if (p == std::string_view::npos) return argument(ligne, ligne.nombreArguments);
    // For "A: bc" the colon is at 1 and the rest starts at 3, giving "bc". With the colon at the
    // very end, p + 2 is past the size and substr would throw, hence the clamp.
    return brute.substr(std::min(p + 2, brute.size()));
}

bool installationEnCours() { return !commandesDemarrageAutorisees; }

namespace {

void signale(TphraseAnalysee& ligne, TnumeroPhrase erreur) {
    ligne.erreur = erreur;
    if (erreur != 518) afficheErreurParNumero(erreur);
}

}  // namespace

bool echec(TphraseAnalysee& ligne, TnumeroPhrase erreur) {
    if (!erreurBloquante(erreur)) return false;
    signale(ligne, erreur);
    return true;
}

bool echecNonNul(TphraseAnalysee& ligne, TnumeroPhrase erreur) {
    if (erreur == 0) return false;
    signale(ligne, erreur);
    return true;
}

void echecCite(TphraseAnalysee& ligne, TnumeroPhrase erreur, std::string_view cite) {
    // Set first, because signale displays the message at once and the message quotes this text.
    argumentMessage1 = cite;
    signale(ligne, erreur);
}

bool evalue(const TfigureVolfig& f, TphraseAnalysee& ligne, int k, bool toutCode, double& valeur,
            TnumeroPhrase& code) {
    code = 0;
    valeur = valeurExpressionTexte(f, argument(ligne, k), ligne.modeControle, code);
    // With a code of 421, for example, toutCode makes the sentence fail; without it the value is
    // accepted and the caller can still read 421 in `code`.
    return toutCode ? !echecNonNul(ligne, code) : !echec(ligne, code);
}

bool evalue(const TfigureVolfig& f, TphraseAnalysee& ligne, int k, double& valeur) {
    TnumeroPhrase code = 0;
    return evalue(f, ligne, k, true, valeur, code);
}

bool estEntierEntre(double valeur, double min, double max) {
    return std::isfinite(valeur) && valeur == std::trunc(valeur) && valeur >= min && valeur <= max;
}

bool entierEntre(const TfigureVolfig& f, TphraseAnalysee& ligne, int k, double min, double max,
                 TnumeroPhrase horsBornes, double& valeur) {
    if (!evalue(f, ligne, k, valeur)) return false;
    if (estEntierEntre(valeur, min, max)) return true;
    echecCite(ligne, horsBornes, argument(ligne, k));
    return false;
}

TnumeroPhrase motCle(std::string_view texte) { return numeroMotCle(sansBlancs(texte)); }

std::size_t positionCouleurRVB(std::string_view texte, std::size_t& longueur) {
    Chaine255 motif;
    phraseDeNumero(phraseCouleurRVBDebut, motif);
    longueur = motif.size();
    // An empty pattern would match at position 0 of any text.
    if (longueur == 0) return std::string_view::npos;
    const auto maj = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    for (std::size_t p = 0; p + longueur <= texte.size(); ++p) {
        bool egal = true;
        for (std::size_t i = 0; i < longueur && egal; ++i) egal = maj(texte[p + i]) == maj(motif[i]);
        if (egal) return p;
    }
    return std::string_view::npos;
}

bool composantesRVB(const TfigureVolfig& f, TphraseAnalysee& ligne, std::string_view texte,
                    std::array<std::uint8_t, 3>& couleur, std::array<std::uint8_t, 3>* pilotes) {
    for (std::size_t i = 0; i < 3; ++i) {
        // The third component takes all that remains, so only two commas are looked for.
        const std::size_t virgule = i < 2 ? texte.find(',') : texte.size();
        if (virgule == std::string_view::npos) {
            echec(ligne, erreurCouleurRVB);
            return false;
        }
        const std::string_view composante = sansBlancs(texte.substr(0, virgule));
        texte.remove_prefix(std::min(virgule + 1, texte.size()));
        TnumeroPhrase code = 0;
        if (pilotes != nullptr && !composante.empty() && !(composante.front() >= '0' && composante.front() <= '9')) {
            const int n = chercheObjetArgument(f, TgenreObjet::reel, composante, code, ligne.modeControle);
            if (echec(ligne, code)) return false;
            (*pilotes)[i] = static_cast<std::uint8_t>(n);
            // `pilotes` is written for driven components only; the caller must clear it
            // beforehand.
            couleur[i] = 0;
            continue;
        }
        const double v = valeurExpressionTexte(f, composante, ligne.modeControle, code);
        if (i < 2 ? echecNonNul(ligne, code) : echec(ligne, code)) return false;
        // Written as a negation so that NaN is refused too. The range is tested before rounding:
        // 12.6 gives 13, but 255.3 is refused although it would round to 255.
        if (code != 0 || !(v >= 0 && v <= 255)) {
            echec(ligne, erreurCouleurRVB);
            return false;
        }
        couleur[i] = static_cast<std::uint8_t>(std::nearbyint(v));
    }
    return true;
}

void demandeFenetre(TfigureVolfig& f, TactionFenetreVolfig action) {
    TdemandeFenetreVolfig d;
    d.action = action;
    f.fenetre.etat.demandesFenetre.push_back(std::move(d));
}

}  // namespace volfig::reglages
