// Colours and values: the background colour, the values of a command
// object filled over consecutive lines, and the table of a function defined
// by values.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "flatfig/langage/FXexePhrases.h"
#include "flatfig/langage/FXreglagesGestionnaires.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXpointsFonction.h"
#include "flatfig/langage/FXreferencesObjets.h"

namespace flatfig::reglages {

namespace {

constexpr TnumeroConstruction constructionCommandeParametres = 66;
constexpr TnumeroConstruction constructionFonctionParValeurs = 128;

}  // namespace

// ----------------------------------------------------- colours and values


void couleurDuFond(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const std::string_view texte = argument(ligne, 1);
    std::size_t longueur = 0;
    // The text has two forms. When positionCouleurRVB finds its marker, the components are read
    // after it; otherwise the whole text is read as one number.
    const std::size_t p = positionCouleurRVB(texte, longueur);
    std::uint32_t couleur = 0;
    if (p != std::string_view::npos) {
        std::array<std::uint8_t, 3> rvb{};
        if (!composantesRVB(f, texte.substr(p + longueur), ligne.valeurAppelant, rvb, nullptr)) {
            echec(ligne, erreurCouleurRVB);
            return;
        }
        // Red is the low byte, then green, then blue: 255, 128, 0 gives 255 + 256 * 128 = 33023.
        couleur = rvb[0] + 256u * rvb[1] + 65536u * rvb[2];
    } else {
        double v = 0;
        // The upper bound is the largest 32-bit unsigned number, so the cast below loses nothing.
        if (!entierEntre(f, texte, ligne.valeurAppelant, 0, 4294967295.0, v)) {
            echecCite(ligne, erreurDonneeIncorrecte, texte);
            return;
        }
        couleur = static_cast<std::uint32_t>(v);
    }
    f.couleurFond = couleur;
    f.couleurFondDonnee = true;
    // The written text is kept beside the number, so the figure holds the colour as it was given,
    // expression included. The three fields change together, after the last refusal.
    f.texteCouleurFond = texte;
}

void parametresCommande(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    // Both the kind and the construction are checked, as the code below treats the object's values
    // as a block to fill.
    const TobjetFlatfig& o = objet(f, n);
    if (o.genre != TgenreObjet::commande || o.construction != constructionCommandeParametres) {
        echecCite(ligne, erreurDonneeIncorrecte, argument(ligne, 1));
        return;
    }
    std::vector<double> valeurs;
    lisListeValeurs(f, argument(ligne, 2), TgenreObjet::reel, erreur, valeurs);
    if (echec(ligne, erreur)) return;
    // The positions are written back with the figure: each must read back.
    if (!std::all_of(valeurs.begin(), valeurs.end(), valeurEcrivable)) {
        echecCite(ligne, erreurValeurIncorrecte, argument(ligne, 2));
        return;
    }
    const int capacite = o.nombreValeurs;
    // The test comes before the first write, so a list that does not fit changes nothing. With a
    // capacity of 6 and 4 values placed, a list of 3 is refused and the counter stays at 4.
    if (compteurParametres + static_cast<int>(valeurs.size()) > capacite) {
        echec(ligne, erreurLigneNonExecutable);
        return;
    }
    const std::size_t premiere = o.premiereValeur;
    // The first line of a filling clears the whole block, so positions not reached by later lines
    // are 0 and not left from an earlier filling.
    if (compteurParametres == 0)
        std::fill_n(f.valeurs.begin() + static_cast<std::ptrdiff_t>(premiere), capacite, 0.0);
    // compteurParametres outlives the call: it carries the next free position from one line to the
    // next.
    for (double v : valeurs) f.valeurs[premiere + static_cast<std::size_t>(compteurParametres++)] = v;
    // A full block ends the filling, and the next line starts again at the first position. With a
    // capacity of 6, two lines of 3 take the counter from 0 to 3, to 6 and back to 0.
    if (compteurParametres == capacite) compteurParametres = 0;
}

namespace {

// A function defined by values, else 650 quoting its name.
int fonctionParValeurs(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    // Returning 0 tells the caller that the error is already in the line, since object numbers
    // start at 1.
    if (echec(ligne, erreur)) return 0;
    const TobjetFlatfig& o = objet(f, n);
    if (o.genre != TgenreObjet::fonction || o.construction != constructionFonctionParValeurs) {
        echecCite(ligne, erreurPasParValeurs, argument(ligne, 1));
        return 0;
    }
    return n;
}

}  // namespace

void valeursFonction(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const int n = fonctionParValeurs(f, ligne);
    if (n == 0) return;
    // The last object of the figure is not marked as modified by this line; an earlier one is.
    // effaceValeursFonction marks the function wherever it stands.
    if (n != f.nombreObjets) f.objetsModifiesParLigne.set(static_cast<std::size_t>(n));
    TnumeroPhrase erreur = 0;
    lisValeursFonction(f, objet(f, n).fonction, argument(ligne, 2), erreur);
    // An error of 0 is passed too: echec then leaves the line without one.
    echec(ligne, erreur);
}

void effaceValeursFonction(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const int n = fonctionParValeurs(f, ligne);
    if (n == 0) return;
    f.objetsModifiesParLigne.set(static_cast<std::size_t>(n));
    TnumeroPhrase erreur = 0;
    effacePointsTableFonction(f, objet(f, n).fonction, argument(ligne, 2), erreur);
    echec(ligne, erreur);
}

}  // namespace flatfig::reglages
