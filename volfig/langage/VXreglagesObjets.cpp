// The sentences of the status of objects (locked, forbidden, protected,
// driven in a loop, driven by the keyboard), of the values of free objects,
// of the point a free point sticks to, and of the point tables of functions
// defined by values.
#include <cmath>
#include <memory>
#include <string>

#include "volfig/langage/VXactionsDialogue.h"
#include "volfig/langage/VXaffectations.h"
#include "volfig/langage/VXcreationObjet.h"
#include "volfig/langage/VXlistesObjets.h"
#include "volfig/langage/VXpointsFonction.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXreglagesGestionnaires.h"
#include "volfig/langage/VXsuppression.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXpositionsLibres.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig::reglages {

namespace {

constexpr TnumeroPhrase erreurPasParValeurs = 650;     // "#1 n'est pas définie par valeurs."
constexpr TnumeroConstruction constructionFonctionParValeurs = 128;
constexpr TnumeroConstruction constructionPointLibreEspace = 132;

// Keywords of the keyboard step's options.
constexpr TnumeroPhrase motModifiable = 2484;
constexpr TnumeroPhrase motNonModifiable = 2485;
constexpr TnumeroPhrase motSurArc = 2487;
constexpr TnumeroPhrase motSurCercle = 2488;
constexpr TnumeroPhrase motSurSegment = 2489;
constexpr TnumeroPhrase motRepereDemiDroite = 2490;
constexpr TnumeroPhrase motSurUxyz = 2491;
constexpr TnumeroPhrase motEnBoucle = 2492;
constexpr TnumeroPhrase motRepereDroite = 2493;

constexpr std::uint16_t bitProtege = 1u << 1;
constexpr std::uint16_t bitAccesInterdit = 1u << 2;
constexpr std::uint16_t bitBloque = 1u << 3;
constexpr std::uint16_t bitEnBoucle = 1u << 4;
constexpr std::uint16_t bitSaufRedefinition = 1u << 6;
constexpr std::uint16_t bitRappelLimite = 1u << 7;

TobjetVolfig& objet(TfigureVolfig& f, int n) { return f.objets[static_cast<std::size_t>(n)]; }

void echecNomme(TfigureVolfig& f, TphraseAnalysee& ligne, TnumeroPhrase erreur, std::uint8_t n) {
    echecCite(ligne, erreur, nomObjet(f, n).vue());
}

bool lisListe(TfigureVolfig& f, TphraseAnalysee& ligne, TlisteObjets& liste) {
    TnumeroPhrase erreur = 0;
    lisListeObjetsSansDoublon(f, argument(ligne, 1), ligne.modeControle, erreur, liste);
    return !echec(ligne, erreur);
}

void bitsListe(TfigureVolfig& f, TphraseAnalysee& ligne, std::uint16_t masque, bool mettre) {
    TlisteObjets liste;
    if (!lisListe(f, ligne, liste)) return;
    for (std::uint8_t n : liste) fixeBitsEtat(objet(f, n), masque, mettre);
}

// Every object of the list must be free: 588 naming the first that is not,
// the objects before it changed.
void bitBloqueListe(TfigureVolfig& f, TphraseAnalysee& ligne, bool mettre) {
    TlisteObjets liste;
    if (!lisListe(f, ligne, liste)) return;
    for (std::uint8_t n : liste) {
        if (!objetLibre(objet(f, n))) {
            echecNomme(f, ligne, erreurObjetNonLibre, n);
            return;
        }
        fixeBitsEtat(objet(f, n), bitBloque, mettre);
        if (mettre && f.objetClavier == n) f.objetClavier = 0;
    }
}

void bitsEnsemble(TfigureVolfig& f, const TphraseAnalysee& ligne, std::uint16_t masque, bool mettre) {
    const TensembleObjets ensemble = ensembleObjetsDeTexte(f, argument(ligne, 1));
    for (int n = 1; n <= f.nombreObjets; ++n)
        if (ensemble.test(static_cast<std::size_t>(n))) fixeBitsEtat(objet(f, n), masque, mettre);
}

}  // namespace

// ---------------------------------------------------------------- status

void objetsBloques(TfigureVolfig& f, TphraseAnalysee& ligne) { bitBloqueListe(f, ligne, true); }
void objetsDebloques(TfigureVolfig& f, TphraseAnalysee& ligne) { bitBloqueListe(f, ligne, false); }
void objetsAccesInterdit(TfigureVolfig& f, TphraseAnalysee& ligne) { bitsListe(f, ligne, bitAccesInterdit, true); }
void objetsProteges(TfigureVolfig& f, TphraseAnalysee& ligne) { bitsListe(f, ligne, bitProtege, true); }
void protegesRappelLimite(TfigureVolfig& f, TphraseAnalysee& ligne) {
    bitsListe(f, ligne, static_cast<std::uint16_t>(bitProtege | bitRappelLimite), true);
}
// Protecting clears the "except from a redefinition" bit: it is set after.
void protegeSaufRedefinition(TfigureVolfig& f, TphraseAnalysee& ligne) {
    bitsEnsemble(f, ligne, bitProtege, true);
    bitsEnsemble(f, ligne, bitSaufRedefinition, true);
}
void autoriseAcces(TfigureVolfig& f, TphraseAnalysee& ligne) { bitsEnsemble(f, ligne, bitAccesInterdit, false); }
void deprotege(TfigureVolfig& f, TphraseAnalysee& ligne) { bitsEnsemble(f, ligne, bitProtege, false); }

void pilotageEnBoucle(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TlisteObjets liste;
    if (!lisListe(f, ligne, liste)) return;
    for (std::uint8_t n : liste) {
        if (!objetGenre44ou45(objet(f, n))) {
            echecNomme(f, ligne, erreurDonneeIncorrecte, n);
            return;
        }
        fixeBitsEtat(objet(f, n), bitEnBoucle, true);
    }
}

void objetClavier(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetLibre(f, argument(ligne, 1), ligne.modeControle, erreur);
    if (echec(ligne, erreur)) return;
    if (objetDeplacableBloque(objet(f, n))) {
        echecCite(ligne, erreurPilotageInterdit, argument(ligne, 1));
        return;
    }
    f.objetClavier = static_cast<std::uint8_t>(n);
    demandeFenetre(f, TactionFenetreVolfig::mobileClavier);
}

// The keyboard step of a free object: the keywords of #3 make the request
// "m;step;o" of command 115 for the object (m: modifiable or not, o: the
// reference the step is measured on), which the creation unit carries out
// and reports.
void pasPilotageClavier(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetLibre(f, argument(ligne, 1), ligne.modeControle, erreur);
    if (echec(ligne, erreur)) return;
    std::string prefixe;
    std::string texte = std::string(argument(ligne, 2)) + ";";
    Chaine255 reste(argument(ligne, 3));
    while (!reste.empty()) {
        commun::Chaine80 mot;
        const TnumeroPhrase cle = separeArgument(reste, mot);
        if (mot.empty()) continue;
        switch (cle) {
            case 0: echecCite(ligne, erreurMotNonReconnu, mot.vue()); return;
            case motModifiable: prefixe = "1;"; break;
            case motNonModifiable: prefixe = "0;"; break;
            // The option of the request is 1 for a step measured on the
            // object's own line or curve, 0 on Uxyz (the request inverts it
            // into status bit 4 for the points on a segment, circle or arc),
            // so that each word gives the bit the writer writes it for.
            case motSurArc: case motSurCercle: case motSurSegment: case motRepereDemiDroite:
            case motRepereDroite: texte += "1"; break;
            case motEnBoucle: texte += "0"; break;
            case motSurUxyz: texte += "0"; break;
            default: break;
        }
    }
    // A free number in an interval has its loop (the option bit) in a line
    // of its own, which the writer writes after this one when it is on: a
    // step line without a reference word leaves it as it is, so that a loop
    // off reads back off.
    const TnumeroConstruction construction = objet(f, n).construction;
    if (texte.back() == ';') {
        if (construction == 44 || construction == 45) texte.pop_back();
        else texte += "1";
    }
    auto d = std::make_unique<TdemandeCreation>();
    d->origine = 1;
    d->mode = ligne.modeControle;
    d->construction = commandePilotageClavier;
    d->cible = n;
    d->definition = prefixe + texte;
    modifieParametresPilotage(f, *d);
    ligne.erreur = d->erreur;
}

// ------------------------------------------------------- free objects

namespace {

// Where the parameters of a free object live: a free point in space is its
// own coordinates (values 1..3), other free points keep them from value 4,
// a number in an interval its place t in value 4, any other free number
// its value.
std::size_t premiereValeurParametre(const TobjetVolfig& o) {
    if (o.construction == constructionPointLibreEspace) return 1;
    if (o.genre == TgenreObjet::point) return 4;
    if (o.construction == 44 || o.construction == 45) return 4;
    return 1;
}

// Writes the parameters into object n, then recomputes it and every object
// that depends on it, in one forward pass.
void placeParametres(TfigureVolfig& f, std::uint8_t n, const double* p, int nombre) {
    TobjetVolfig& o = objet(f, n);
    const std::size_t premiere = premiereValeurParametre(o);
    for (int i = 0; i < nombre; ++i) {
        const std::size_t v = premiere + static_cast<std::size_t>(i);
        if (v > o.nombreValeurs || o.debutValeurs == 0) break;
        f.valeurs[o.debutValeurs + v - 1] = p[i];
    }
    TensembleObjets changes;
    changes.set(n);
    calculeObjet(f, n);
    for (int a = n + 1; a <= f.nombreObjets; ++a) {
        if ((ensembleDependances(f, static_cast<std::uint8_t>(a)) & changes).none()) continue;
        changes.set(static_cast<std::size_t>(a));
        calculeObjet(f, static_cast<std::uint8_t>(a));
    }
}

bool entier(double x) { return std::isfinite(x) && x == std::trunc(x); }

}  // namespace

void parametresObjetLibre(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int trouve = chercheObjetLibre(f, argument(ligne, 1), ligne.modeControle, erreur);
    if (echec(ligne, erreur)) return;
    const auto n = static_cast<std::uint8_t>(trouve);
    f.libresAvecValeurs.set(n);
    const int nombre = std::min(3, ligne.nombreArguments - 1);
    double p[3] = {0, 0, 0};
    for (int i = 0; i < nombre; ++i) {
        TnumeroPhrase code = 0;
        if (!evalue(f, ligne, i + 2, false, p[i], code)) return;
    }
    bool accepte = true;
    switch (objet(f, n).construction) {
        case 1:
        case 75: accepte = entier(p[0]); break;
        case 2: accepte = entier(p[0]) && entier(p[1]) && entier(p[2]); break;
        case 3:
        case 7: accepte = !borneZeroUn(p[0]); break;
        case 4: accepte = p[0] >= 0; break;
        case 206: accepte = p[0] > -180 && p[0] <= 180 && p[1] >= -90 && p[1] <= 90; break;
        case 44:
        case 45: {
            // A value the number cannot take is ignored, as the text asks.
            TnumeroPhrase refus = 0;
            double t1 = 0, t2 = 0, t3 = 0;
            positionSurObjet(f, n, p[0], 0, 0, refus, t1, t2, t3);
            if (refus != 0 && refus != 516) return;
            p[0] = t1;
            break;
        }
        default: break;
    }
    // A value that is no number would be written back as no number.
    for (int i = 0; i < nombre; ++i) accepte = accepte && std::isfinite(p[i]);
    if (!accepte) {
        echecCite(ligne, erreurAffectationImpossible, argument(ligne, 1));
        return;
    }
    placeParametres(f, n, p, nombre);
}

// Giving a numeric variable its value and moving a free point onto a point
// or to coordinates in a frame: the error is reported here.
void affecteVariable(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    bool affecte = false;
    affecteValeurVariable(f, argument(ligne, 1), argument(ligne, 2), erreur, affecte, ligne.modeControle);
    echecNonNul(ligne, erreur);
}
void affectePointSurPoint(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    bool affecte = false;
    placePointSurPoint(f, argument(ligne, 1), argument(ligne, 2), erreur, affecte, ligne.modeControle);
    echecNonNul(ligne, erreur);
}
void affectePointDansRepere(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    bool affecte = false;
    placePointDansRepere(f, argument(ligne, 1), argument(ligne, 5), erreur, affecte, ligne.modeControle,
                         argument(ligne, 2), argument(ligne, 3), argument(ligne, 4));
    echecNonNul(ligne, erreur);
}

void colleAuPoint(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, argument(ligne, 1), ligne.modeControle, erreur);
    if (erreurBloquante(erreur)) {
        echecCite(ligne, erreur, argument(ligne, 1));
        return;
    }
    if (objet(f, n).construction != constructionPointLibreEspace) {
        echecCite(ligne, erreurObjetNonLibre, argument(ligne, 1));
        return;
    }
    const int cible = chercheObjetPoint(f, argument(ligne, 2), ligne.modeControle, erreur);
    if (erreurBloquante(erreur)) {
        echecCite(ligne, erreur, argument(ligne, 2));
        return;
    }
    objet(f, n).pointColle = static_cast<std::uint8_t>(cible);
}

namespace {

// A function defined by values, else 650 quoting the text.
int fonctionParValeurs(TfigureVolfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetArgument(f, TgenreObjet::fonction, argument(ligne, 1), erreur, ligne.modeControle);
    if (erreurBloquante(erreur)) {
        echecCite(ligne, erreur, argument(ligne, 1));
        return 0;
    }
    if (objet(f, n).construction != constructionFonctionParValeurs) {
        echecCite(ligne, erreurPasParValeurs, argument(ligne, 1));
        return 0;
    }
    return n;
}

}  // namespace

void valeursFonction(TfigureVolfig& f, TphraseAnalysee& ligne) {
    const int n = fonctionParValeurs(f, ligne);
    if (n == 0) return;
    if (n < f.nombreObjets) f.objetsExecutionDirecte.set(static_cast<std::size_t>(n));
    TnumeroPhrase erreur = 0;
    lisPointsTableFonction(f, objet(f, n).emplacementFonction, argument(ligne, 2), erreur);
    echecNonNul(ligne, erreur);
}

void effaceValeursFonction(TfigureVolfig& f, TphraseAnalysee& ligne) {
    const int n = fonctionParValeurs(f, ligne);
    if (n == 0) return;
    f.objetsExecutionDirecte.set(static_cast<std::size_t>(n));
    TnumeroPhrase erreur = 0;
    effacePointsTableFonction(f, objet(f, n).emplacementFonction, argument(ligne, 2), erreur);
    echecNonNul(ligne, erreur);
}

// Renaming goes through a temporary copy of the figure, which reports its
// errors itself.
void renomme(TfigureVolfig& f, TphraseAnalysee& ligne) {
    std::string texte(argument(ligne, 1));
    texte += ';';
    texte += argument(ligne, 2);
    ligne.erreur = renommeObjetsSecurise(f, ligne.modeControle, texte);
}
// The objects named and their dependants go, with no protection check and
// no undo point; unknown names are dropped, so a sentence that names no
// object does nothing.
void supprime(TfigureVolfig& f, TphraseAnalysee& ligne) {
    supprimeEnsembleObjetsDirect(f, ensembleObjetsDeTexte(f, argument(ligne, 1)));
}

}  // namespace volfig::reglages
