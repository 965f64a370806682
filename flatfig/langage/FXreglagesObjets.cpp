// The sentences about objects: their status bits (locks, access,
// protections, driving in a loop), the default frame and unit, drawings
// limited to a frame, the object driven by the keyboard, the parameters of a
// free object and a free point stuck to a point.
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "flatfig/langage/FXreglagesGestionnaires.h"
#include "flatfig/langage/FXcreationObjet.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXparametresObjetLibre.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/modele/FXmobile.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"

namespace flatfig::reglages {

namespace {

constexpr TnumeroPhrase motModifiable = 2415;
constexpr TnumeroPhrase motNonModifiable = 2416;
constexpr TnumeroPhrase motParFenetre = 2417;
// The reference words are tested as a range, from this number to the next constant, both included.
constexpr TnumeroPhrase premierMotReference = 2418;
constexpr TnumeroPhrase dernierMotReference = 2424;
constexpr TnumeroConstruction constructionPilotageClavier = 115;

}  // namespace

// ------------------------------------------------------- object status bits

namespace {

using TlecteurListe = void (*)(const TfigureFlatfig&, std::string_view, std::uint8_t, TnumeroPhrase&,
                               TlisteObjets&);

// Reads the list of argument 1 and changes the bits of each object; stops on
// the reader's error.
void bitsListe(TfigureFlatfig& f, TphraseAnalysee& ligne, TlecteurListe lecteur, std::uint16_t masque, bool actif) {
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    // The whole list is read before a bit changes, so a list the reader refuses leaves the objects
    // as they were.
    lecteur(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) fixeBitsEtat(objet(f, n), masque, actif);
}

// The same over a set of names, unknown names ignored.
void bitsEnsemble(TfigureFlatfig& f, const TphraseAnalysee& ligne, std::uint16_t masque, bool actif) {
    const TensembleObjets ensemble = lisEnsembleObjets(f, argument(ligne, 1));
    // Objects are numbered from 1. The loop ends at nombreObjets, so a number in the set beyond
    // the last object is not used to reach one.
    for (int n = 1; n <= f.nombreObjets; ++n)
        if (ensemble.test(static_cast<std::size_t>(n))) fixeBitsEtat(objet(f, n), masque, actif);
}

}  // namespace

void objetsBloques(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjetsLibres(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) {
        fixeBitsEtat(objet(f, n), etatPilotageInterdit, true);
        // A locked object may not stay the one driven by the keyboard: the field goes back to 0,
        // which stands for no object. This extra step is why the handler has its own loop instead
        // of calling bitsListe.
        if (f.objetPiloteClavier == n) f.objetPiloteClavier = 0;
    }
}
void objetsDebloques(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    bitsListe(f, ligne, lisListeObjetsLibres, etatPilotageInterdit, false);
}
void objetsAccesInterdit(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    bitsListe(f, ligne, lisListeObjets, etatAccesInterdit, true);
}
void autoriseAcces(TfigureFlatfig& f, TphraseAnalysee& ligne) { bitsEnsemble(f, ligne, etatAccesInterdit, false); }
void objetsProteges(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    bitsListe(f, ligne, lisListeObjets, etatProtege, true);
}
// Setting the protection clears the "except from a redefinition" bit: it
// is set again after it.
void protegeSaufRedefinition(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    bitsEnsemble(f, ligne, etatProtege, true);
    bitsEnsemble(f, ligne, etatProtegeSaufRedefinition, true);
}
void protegesRappelLimite(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    bitsListe(f, ligne, lisListeObjets, etatProtege, true);
    // The same argument is read a second time for the second bit. The test keeps that reading from
    // running after the first one has put an error in the line.
    if (ligne.erreur == 0) bitsListe(f, ligne, lisListeObjets, etatRappelLimite, true);
}
void deprotege(TfigureFlatfig& f, TphraseAnalysee& ligne) { bitsEnsemble(f, ligne, etatProtege, false); }

void pilotageEnBoucle(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    lisListeObjets(f, argument(ligne, 1), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    for (std::uint8_t n : liste) {
        const TnumeroConstruction c = objet(f, n).construction;
        // The alternating mode is accepted for just the two constructions of a free number in an
        // interval. Another object ends the line, quoting its own name rather than the whole list.
        if (c != constructions::entierLibreIntervalle && c != constructions::reelLibreIntervalle) {
            ChaineCourte<80> nom;
            nomObjet(f, n, nom);
            echecCite(ligne, erreurDonneeIncorrecte, nom.vue());
            return;
        }
        // The check and the change go object by object, so those listed before a refused one
        // already have the bit.
        fixeBitsEtat(objet(f, n), etatModeAlternatif, true);
    }
}

// --------------------------------------------------------- default objects

namespace {

// Both default sentences come through here: champ refers to the field of the figure to set. It is
// written after the lookup has succeeded, so a wrong name leaves the earlier default in place.
void objetParDefaut(TfigureFlatfig& f, TphraseAnalysee& ligne, TgenreObjet genre, std::uint8_t& champ) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetArgument(f, genre, argument(ligne, 1), erreur, ligne.valeurAppelant);
    if (echec(ligne, erreur)) return;
    champ = static_cast<std::uint8_t>(n);
}

}  // namespace
void repereParDefaut(TfigureFlatfig& f, TphraseAnalysee& l) {
    objetParDefaut(f, l, TgenreObjet::repere, f.repereParDefaut);
}
void uniteParDefaut(TfigureFlatfig& f, TphraseAnalysee& l) {
    objetParDefaut(f, l, TgenreObjet::uniteLongueur, f.uniteLongueurParDefaut);
}

void dessinsLimitesAuCadre(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int cadre = chercheObjetArgument(f, TgenreObjet::cadre, argument(ligne, 1), erreur, ligne.valeurAppelant);
    TlisteObjets liste;
    lisListeObjets(f, argument(ligne, 2), ligne.valeurAppelant, erreur, liste);
    if (echec(ligne, erreur)) return;
    // A listed object that cannot be drawn is passed over without an error, so a list may mix
    // drawable objects with others.
    for (std::uint8_t n : liste)
        if (objetDessinable(objet(f, n))) objet(f, n).objetDessinLie = static_cast<std::uint8_t>(cadre);
}

// --------------------------------------------------------- keyboard driving

void objetPiloteClavier(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetLibre(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    // The test comes before the field is written: a refused object leaves the one now driven by
    // the keyboard unchanged.
    if (etatBit3(objet(f, n))) {
        echecCite(ligne, erreurPilotageInterdit, argument(ligne, 1));
        return;
    }
    f.objetPiloteClavier = static_cast<std::uint8_t>(n);
    // The objects that depend on the driven one are worked out again here, since the driven object
    // has just changed.
    calculeDependantsMobile(f);
}

namespace {

bool referencePropre(TnumeroConstruction c) {
    // The first test is a range over construction numbers, so it holds as long as the
    // constructions between pointLibreSurSegment and pointLibreSurArc are ones to accept. The two
    // others lie outside it and are named one by one.
    return (c >= constructions::pointLibreSurSegment && c <= constructions::pointLibreSurArc) ||
           c == constructions::pointLibre || c == constructions::pointLibreDansCadre;
}

}  // namespace

void pasPilotageClavier(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetLibre(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    // Without a modifiability word the step stays changeable by + and -.
    char modifiable = '1', reference = '1';
    // The callback runs on the keywords of argument 3, and a later word of the same kind replaces
    // an earlier one. An argument that cannot be read as keywords ends the line before a creation
    // is asked for.
    const bool lu = parcourtMotsCles(ligne, argument(ligne, 3), [&](TnumeroPhrase cle) {
        if (cle == motModifiable) modifiable = '1';
        else if (cle == motNonModifiable) modifiable = '0';
        else if (cle == motParFenetre || (cle >= premierMotReference && cle <= dernierMotReference))
            reference = cle == motParFenetre && referencePropre(objet(f, n).construction) ? '1' : '0';
    });
    if (!lu) return;
    // The step is itself an object of the figure: the sentence is turned into a creation request,
    // which the common creation code carries out.
    auto d = std::make_unique<TdemandeCreation>();
    d->depuisTexte = 1;
    d->mode = ligne.valeurAppelant;
    d->construction = constructionPilotageClavier;
    d->numeroObjet = static_cast<std::uint8_t>(n);
    // The definition has three fields parted by ";": modifiable, step, reference. A step written
    // 0.1 with the words 2416 and 2418 gives "0;0.1;0". The step stays as text here and is not
    // evaluated.
    std::string definition(1, modifiable);
    definition += ';';
    definition += argument(ligne, 2);
    definition += ';';
    definition += reference;
    d->definition = definition;
    // The creation reports its own errors.
    creeObjetParFamille(f, *d);
    // An error that erreurArret does not count as a stop is not copied to the line.
    if (erreurArret(d->erreur)) ligne.erreur = d->erreur;
}

// ------------------------------------------------------- free-object lines

namespace {

// Places the parameters of a free object and recomputes what follows it:
// a free point is its own coordinates (values 1, 2), a point placed by
// parameters keeps them in its values 3 (and 4), a number in an interval its
// relative place in value 4, any other free number its value.
void placeParametres(TfigureFlatfig& f, int n, double p1, double p2) {
    TobjetFlatfig& o = objet(f, n);
    // premiereValeur is the index of the object's value 1, so value 3 is at v + 2 and value 4 at v
    // + 3.
    const std::size_t v = o.premiereValeur;
    switch (o.construction) {
        case constructions::pointLibre:
            f.valeurs[v] = p1;
            f.valeurs[v + 1] = p2;
            break;
        case constructions::pointLibreCoordonneesEntieres:
        case constructions::pointLibreDansCadre:
            f.valeurs[v + 2] = p1;
            f.valeurs[v + 3] = p2;
            break;
        case constructions::entierLibreIntervalle:
        case constructions::reelLibreIntervalle: f.valeurs[v + 3] = p1; break;
        default:
            // The remaining points take one parameter, in value 3. An object that is not a point
            // has its number in value 1.
            if (o.genre == TgenreObjet::point) f.valeurs[v + 2] = p1;
            else f.valeurs[v] = p1;
            break;
    }
    // changes grows as the loop goes. With n = 5, object 7 built on 5 and object 9 built on 7,
    // object 7 meets the set and joins it, then 9 meets 7; an object 6 built on neither is
    // skipped.
    TensembleObjets changes;
    changes.set(static_cast<std::size_t>(n));
    // One rising pass is enough provided that an object depends on lower numbers than its own: its
    // parents are then up to date when its turn comes.
    for (int a = n; a <= f.nombreObjets; ++a) {
        if (a != n) {
            TensembleObjets parents;
            ensembleDependances(f, a, parents);
            if ((parents & changes).none()) continue;
            changes.set(static_cast<std::size_t>(a));
        }
        calculeObjet(f, a);
    }
}

}  // namespace

void parametresObjetLibre(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetLibre(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    f.parametresDonnesParTexte.set(static_cast<std::size_t>(n));
    double p1 = 0, p2 = 0;
    // The first argument that fails is the one reported: the second one's
    // evaluation would replace the name its message quotes.
    valeurExpressionTexte(f, argument(ligne, 2), ligne.valeurAppelant, erreur, p1);
    if (echec(ligne, erreur)) return;
    // p2 stays 0 when the line has no third argument, and goes through the tests below with that
    // value.
    if (ligne.nombreArguments >= 3) valeurExpressionTexte(f, argument(ligne, 3), ligne.valeurAppelant, erreur, p2);
    if (echec(ligne, erreur)) return;
    // An infinite value equals its own truncation, so the finite test is needed to turn it away.
    // NaN would fail the comparison as well.
    const auto entier = [](double x) { return std::isfinite(x) && x == std::trunc(x); };
    // A value the figure text could not write back is refused like one the
    // object cannot take.
    bool accepte = valeurEcrivable(p1) && valeurEcrivable(p2);
    // Each case adds its condition to accepte with &&, so a value already refused as not writable
    // stays refused. Constructions without a case have no other condition.
    switch (objet(f, n).construction) {
        case constructions::pointAbscisseEntiere:
        case constructions::entierLibre: accepte = accepte && entier(p1); break;
        case constructions::pointLibreCoordonneesEntieres: accepte = accepte && entier(p1) && entier(p2); break;
        case constructions::pointLibreSurSegment:
        // rameneEntreZeroEtUn has to answer false for the value to pass. A place it answers true
        // for is refused with an error, not moved into range.
        case constructions::pointLibreSurArc: accepte = accepte && !rameneEntreZeroEtUn(p1); break;
        case constructions::pointLibreDansCadre:
            accepte = accepte && !rameneEntreZeroEtUn(p1) && !rameneEntreZeroEtUn(p2);
            break;
        case constructions::pointLibreSurDemiDroite: accepte = accepte && p1 >= 0; break;
        case constructions::entierLibreIntervalle:
        case constructions::reelLibreIntervalle: {
            // A value the variable cannot take is ignored.
            double t = 0, inutile = 0;
            TnumeroPhrase refus = 0;
            // The written number p1 goes in and the parameter t comes out. It is t that
            // placeParametres stores in value 4, not the number itself.
            calculeParametresObjetLibre(f, n, t, refus, inutile, 0, p1);
            // This leaves without an error in the line and without touching the object, unlike the
            // refusals that end at the accepte test.
            if (refus != 0) return;
            p1 = t;
            break;
        }
        default: break;
    }
    if (!accepte) {
        echecCite(ligne, erreurAffectationImpossible, argument(ligne, 1));
        return;
    }
    placeParametres(f, n, p1, p2);
}

void colleAuPoint(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, argument(ligne, 1), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    // A free point of another construction is refused, even if it can be moved.
    if (objet(f, n).construction != constructions::pointLibre) {
        echecCite(ligne, erreurNonLibre, argument(ligne, 1));
        return;
    }
    const int cible = chercheObjetPoint(f, argument(ligne, 2), ligne.valeurAppelant, erreur);
    if (echec(ligne, erreur)) return;
    // Only the number of the target is recorded; the coordinates of the attached point are not
    // changed here.
    objet(f, n).objetAttache = static_cast<std::uint8_t>(cible);
}

}  // namespace flatfig::reglages
