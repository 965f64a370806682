// The sentences of printing and copies and of the figure's background: the
// height of the display zone, where a display stands, the double frame of
// the picture, the reference size and kind of copies, and the background
// colour, given as a number or as "couleur RVB(r, g, b)".
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "commun/BornesReglages.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXreglagesGestionnaires.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXerreurs.h"

namespace volfig::reglages {

namespace {

constexpr TnumeroPhrase motLargeurImage = 2501;          // "largeur de l'image"
constexpr TnumeroPhrase motCouleur = 2504;               // "couleur"
constexpr TnumeroPhrase motVectoriseeCouleur = 2536;     // "vectorisée en couleur"
constexpr TnumeroPhrase motVectoriseeNoirBlanc = 2537;   // "vectorisée en noir et blanc"
constexpr std::size_t longueurMaxTexteCouleur = 80;

// Argument k a whole number in 1..max, else the evaluation's error or 608
// quoting it.
bool tailleMm(TfigureVolfig& f, TphraseAnalysee& ligne, int k, double max) {
    double taille = 0;
    if (!entierEntre(f, ligne, k, commun::tailleCopieMinMm, max, erreurValeurIncorrecte, taille)) return false;
    f.tailleReferenceMm = static_cast<std::int32_t>(taille);
    return true;
}

}  // namespace

void hauteurZoneAffichages(TfigureVolfig& f, TphraseAnalysee& ligne) {
    double h = 0;
    if (!evalue(f, ligne, 1, h)) return;
    if (std::isnan(h)) h = commun::hauteurMinZoneAffichages;
    h = commun::borneHauteurZoneAffichages(h, f.fenetre.hauteurFenetre);
    f.hauteurZoneAffichage = static_cast<std::int32_t>(std::nearbyint(h));
}

void positionAffichage(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetArgument(f, TgenreObjet::affichage, argument(ligne, 1), erreur, ligne.modeControle);
    if (echec(ligne, erreur)) return;
    std::array<double, 2> xy{};
    for (int k : {2, 3}) {
        if (!entierEntre(f, ligne, k, 0, 30000, erreurValeurIncorrecte, xy[static_cast<std::size_t>(k - 2)])) return;
    }
    const double x = std::max(std::min(xy[0], static_cast<double>(f.fenetre.largeurFenetre - 20)), 2.0);
    const double y = std::max(std::min(xy[1], static_cast<double>(f.fenetre.hauteurFenetre - 20)), 1.0);
    const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    if (o.nombreValeurs < 2 || o.debutValeurs == 0) return;
    f.valeurs[o.debutValeurs] = x;
    f.valeurs[static_cast<std::size_t>(o.debutValeurs) + 1] = y;
}

void doubleCadre(TfigureVolfig& f, TphraseAnalysee& ligne) {
    std::array<double, 5> c{};
    for (int k = 1; k <= 4; ++k) {
        double& v = c[static_cast<std::size_t>(k)];
        if (!evalue(f, ligne, k, v)) return;
        if (std::isnan(v)) v = commun::coteMinDoubleCadre;
        v = std::nearbyint(commun::borneCoteDoubleCadre(v) * commun::divisionsDoubleCadreEspace) /
            commun::divisionsDoubleCadreEspace;
    }
    // A whole text keeps the frame its author saved, perhaps in a larger
    // window: refused there, a figure saved by the library could not be
    // opened in a small window. A line on its own is held to this window.
    const bool refuse =
        lectureTexteEntier
            ? c[3] == c[1] || c[4] == c[2]
            : std::fabs(c[3] - c[1]) * f.fenetre.largeurFenetre < commun::tailleMinDoubleCadreEspace ||
                  std::fabs(c[4] - c[2]) * f.fenetre.hauteurFenetre < commun::tailleMinDoubleCadreEspace;
    if (refuse) {
        echecCite(ligne, erreurValeurIncorrecte, ligne.argumentsJoints.vue());
        return;
    }
    f.doubleCadre = {std::min(c[1], c[3]), std::min(c[2], c[4]), std::max(c[1], c[3]), std::max(c[2], c[4])};
    metAJourMenus(f);
}

void uniteReference(TfigureVolfig& f, TphraseAnalysee& ligne) {
    if (!tailleMm(f, ligne, 2, commun::tailleReferenceMaxMm)) return;
    f.referenceLargeurImage = motCle(argument(ligne, 1)) == motLargeurImage ? 1 : 0;
}

void copieAjustee(TfigureVolfig& f, TphraseAnalysee& ligne) {
    if (!tailleMm(f, ligne, 3, commun::tailleCopieMaxMm)) return;
    f.copieNoirEtBlanc = motCle(argument(ligne, 1)) != motCouleur ? 1 : 0;
    f.referenceLargeurImage = motCle(argument(ligne, 2)) == motLargeurImage ? 1 : 0;
}

void typeCopie(TfigureVolfig& f, TphraseAnalysee& ligne) {
    const TnumeroPhrase mot = motCle(argument(ligne, 1));
    f.typeCopie = mot == motVectoriseeCouleur ? 2 : mot == motVectoriseeNoirBlanc ? 3 : 1;
}

void couleurDuFond(TfigureVolfig& f, TphraseAnalysee& ligne) {
    const std::string_view texte = sansBlancs(argument(ligne, 1)).substr(0, longueurMaxTexteCouleur);
    COLORREF couleur = 0;
    std::size_t longueur = 0;
    if (positionCouleurRVB(texte, longueur) == 0) {
        // The prefix and the last character, the closing bracket, go.
        std::string_view reste = texte.substr(longueur);
        if (!reste.empty()) reste.remove_suffix(1);
        std::array<std::uint8_t, 3> rvb{};
        if (!composantesRVB(f, ligne, reste, rvb, nullptr)) return;
        couleur = static_cast<COLORREF>(rvb[0] + 256u * rvb[1] + 65536u * rvb[2]);
    } else {
        double v = 0;
        // A colour is a 32-bit value: anything beyond is no colour.
        if (!evalue(f, ligne, 1, v)) return;
        if (!estEntierEntre(v, 0, 4294967295.0)) {
            echecCite(ligne, erreurDonneeIncorrecte, texte);
            return;
        }
        couleur = static_cast<COLORREF>(v);
    }
    f.couleurFond = couleur;
    f.texteCouleurFond = texte;
}

}  // namespace volfig::reglages
