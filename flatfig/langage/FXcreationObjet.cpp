/*
 * Turns a creation request into objects of the figure: the definition is compiled, its entry is
 * written into the pools, the object is computed, and a failed request is undone. Requests from
 * the figure text and from the dialog are routed by construction, either straight to the creation
 * of one object or through helpers that split lists of names into one creation per object.
 * Redefining an object also saves the figure, checks the commands using the object and puts the
 * objects in order again. Error numbers steer the path: below dernierAvertissement the work goes
 * on. Message arguments are shared globals, set before a message is shown.
 */
#include "flatfig/langage/FXcreationObjet.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "flatfig/modele/FXcodesFigure.h"
#include "flatfig/langage/FXdefinitionObjet.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXmodele.h"
#include "flatfig/langage/FXnomsObjets.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXensembles.h"
#include "flatfig/modele/FXmobile.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "commun/EnteteProgramme.h"
#include "flatfig/modele/FXfonction.h"
#include "commun/Erreurs.h"
#include "commun/baseProc.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

// False makes signaleProblemeCreation return at once: nothing is shown and the error number stays
// as it is, so a warning does not stop the creation.
bool avertissementsAffiches = true;
// Read by creeUnObjet for constructions 11 and 13: true puts etatModeAlternatif on the object
// placed, which is how the first of the two points is told from the second.
bool premierPointChoisi = false;

namespace {

constexpr TnumeroPhrase motifNonPrecise = 416;
constexpr TnumeroPhrase erreurCommandeRedefinition = 530;
constexpr TnumeroPhrase erreurPiloteLieu = 538;
constexpr TnumeroPhrase erreurIteration = 637;
constexpr TnumeroPhrase erreurDroiteReperee = 527;
constexpr TnumeroPhrase erreurNomExistant = 522;
constexpr TnumeroPhrase erreurPasParametre = 612;
constexpr TnumeroPhrase erreurNomGenantPourSuite = 560;
constexpr TnumeroPhrase erreurLettreMuette = 631;
constexpr TnumeroPhrase phraseSeraitNonValide = 595;
constexpr TnumeroPhrase phraseConfirmeCreation = 10078;
constexpr TnumeroPhrase phraseNonValidesInterdits = 515;
constexpr TnumeroPhrase erreurUniteManquante = 596;

constexpr TnumeroConstruction droiteDeuxPoints = 30, demiDroiteDeuxPoints = 33, segmentDeuxPoints = 34;
constexpr TnumeroConstruction constructionDroiteGraduee = 71;
constexpr TnumeroConstruction constructionPilotage = 115;
constexpr TnumeroConstruction fonctionParValeurs = 128, displayTexte = 126, polygone = 155;
constexpr TnumeroConstruction commandeLieu = 37, commandeIteration = 61, commandeAffectation = 65;
constexpr TnumeroConstruction commandePositions = 66, commandeHasard = 67, selectionPilotage = 73;

// Objects of these constructions bear no name of their own in the name text: they are known by
// their two points. They therefore skip the name checks, and one request may make several of them.
bool deuxPointsNommes(TnumeroConstruction c) {
    return c == droiteDeuxPoints || c == demiDroiteDeuxPoints || c == segmentDeuxPoints;
}
// The commands whose number of parents comes from the request; a command left out here, such as
// 73, keeps the number already in its entry.
bool estCommande(TnumeroConstruction c) { return c == 22 || (c >= 61 && c <= 67) || c == 72; }

TobjetFlatfig& entree(TfigureFlatfig& f, int n) { return f.objets[static_cast<std::size_t>(n)]; }
const TobjetFlatfig& entree(const TfigureFlatfig& f, int n) { return f.objets[static_cast<std::size_t>(n)]; }

void nomDansArgument(const TfigureFlatfig& f, int a, Chaine255& argument) {
    Chaine80 nom;
    nomEcritObjet(f, a, nom);
    argument = nom.vue();
}

// Copies, in either direction, the fields a redefinition may change: the
// pools with their counters, the entries, and the references a move
// renumbers. The figure and its copy name them alike.
template <class De, class Vers>
void copieChampsRedefinition(const De& de, Vers& vers) {
    // A field that a redefinition changes but that is missing from this list would keep its new
    // value after a rollback. To add one, declare it under the same name in CopieRedefinition.
    vers.nombreObjets = de.nombreObjets;
    vers.valeursUtilisees = de.valeursUtilisees;
    vers.parentsUtilises = de.parentsUtilises;
    vers.cellulesUtilisees = de.cellulesUtilisees;
    vers.codesUtilises = de.codesUtilises;
    vers.constantesUtilisees = de.constantesUtilisees;
    vers.octetsCodeUtilises = de.octetsCodeUtilises;
    vers.valeurs = de.valeurs;
    vers.constantes = de.constantes;
    vers.listeParents = de.listeParents;
    vers.octetsCode = de.octetsCode;
    vers.repertoireCodes = de.repertoireCodes;
    vers.objets = de.objets;
    vers.texteNoms = de.texteNoms;
    vers.texteCodes = de.texteCodes;
    vers.selectionTrace = de.selectionTrace;
    vers.droitesDonneesDirigees = de.droitesDonneesDirigees;
    vers.objetPiloteClavier = de.objetPiloteClavier;
    vers.objetARedefinir = de.objetARedefinir;
    vers.objetParValeursARedefinir = de.objetParValeursARedefinir;
    vers.uniteLongueurParDefaut = de.uniteLongueurParDefaut;
    vers.repereParDefaut = de.repereParDefaut;
    vers.objetCadreImage = de.objetCadreImage;
    vers.dernierLibreBouge = de.dernierLibreBouge;
}

// The figure as a redefinition may change it, with its used work cells and
// the old object's function record, taken out of its slot so that removing
// the old code does not free it.
struct CopieRedefinition {
    std::uint8_t nombreObjets = 0;
    std::uint16_t valeursUtilisees = 0, parentsUtilises = 0, cellulesUtilisees = 0, codesUtilises = 0,
                  constantesUtilisees = 0, octetsCodeUtilises = 0;
    std::array<double, capaciteValeurs + 1> valeurs{};
    std::array<double, capaciteConstantes + 1> constantes{};
    std::array<std::uint8_t, capaciteParents + 1> listeParents{};
    std::array<std::uint8_t, capaciteOctetsCode + 1> octetsCode{};
    std::array<TentreeCode, capaciteCodes + 1> repertoireCodes{};
    std::array<TobjetFlatfig, nombreEntreesObjets> objets{};
    std::string texteNoms, texteCodes;
    TensembleObjets selectionTrace, droitesDonneesDirigees;
    std::uint8_t objetPiloteClavier = 0, objetARedefinir = 0, objetParValeursARedefinir = 0,
                 uniteLongueurParDefaut = 0, repereParDefaut = 0, objetCadreImage = 0, dernierLibreBouge = 0;
    std::vector<TpointCourbe> cellules;
    // 0 means that the old object had no function record to set aside.
    int slotFonction = 0;
    std::unique_ptr<TfonctionNumerique> fonction;

    void prend(TfigureFlatfig& f, int ancien) {
        copieChampsRedefinition(f, *this);
        // Cells count from 1, hence the extra element: with 40 cells used, 41 are copied, index 0
        // included.
        if (f.tamponTravail) cellules.assign(f.tamponTravail.get(), f.tamponTravail.get() + f.cellulesUtilisees + 1);
        const TobjetFlatfig& o = entree(f, ancien);
        if (genreAFonction(o.genre) && o.fonction >= 1 && o.fonction <= nombreMaxFonctions && f.tableFonctions) {
            slotFonction = o.fonction;
            // The record is moved, not copied: from here on the figure's slot is empty until
            // restaure puts the record back, or the copy is destroyed and the old record with it.
            fonction = std::move(f.tableFonctions->fonctions[static_cast<std::size_t>(slotFonction)]);
        }
    }
    // Serves once, since the saved function record is moved out of the copy.
    void restaure(TfigureFlatfig& f) {
        copieChampsRedefinition(*this, f);
        if (f.tamponTravail) std::copy(cellules.begin(), cellules.end(), f.tamponTravail.get());
        if (slotFonction != 0 && f.tableFonctions)
            f.tableFonctions->fonctions[static_cast<std::size_t>(slotFonction)] = std::move(fonction);
    }
};

// Frees the function record the request's entry received, if any.
void libereFonctionDemande(TfigureFlatfig& f, TdemandeCreation& d) {
    if (!genreAFonction(d.modele.genre) || d.modele.fonction == 0 || !f.tableFonctions) return;
    if (d.modele.fonction <= nombreMaxFonctions) f.tableFonctions->fonctions[d.modele.fonction].reset();
    // With the number back at 0, a second call for the same request does nothing.
    d.modele.fonction = 0;
}

// Appends the entry's slices to the pools; each step refuses with 519 before
// it writes anything that would pass its pool. The parents are taken from
// the request from position `premierParent`.
TnumeroPhrase inscritEntreeObjet(TfigureFlatfig& f, TdemandeCreation& d, int premierParent) {
    // What was appended before a refusal stays in the pools: the callers take it back, with
    // tronquePools for a new object or with the saved copy for a redefinition.
    TobjetFlatfig& m = d.modele;
    if (m.nombreValeurs > nombreMaxValeursDemande || f.valeursUtilisees + m.nombreValeurs > capaciteValeurs)
        return erreurStructureSaturee;
    // Pools are filled from index 1 and the counter names the last one used: with 12 values used
    // and 3 to add, premiereValeur is 13 and the counter ends at 15.
    m.premiereValeur = static_cast<std::uint16_t>(f.valeursUtilisees + 1);
    for (int j = 1; j <= m.nombreValeurs; ++j)
        f.valeurs[static_cast<std::size_t>(++f.valeursUtilisees)] = d.valeurs[static_cast<std::size_t>(j)];

    // Both ends are checked, the request's array and the figure's pool. For the third pair of
    // points, premierParent is 5 and the last position read is 5 + 2 - 1 = 6.
    if (premierParent + m.nombreParents - 1 > nombreMaxParentsDemande ||
        f.parentsUtilises + m.nombreParents > capaciteParents)
        return erreurStructureSaturee;
    m.premierParent = static_cast<std::uint16_t>(f.parentsUtilises + 1);
    for (int j = 0; j < m.nombreParents; ++j)
        f.listeParents[static_cast<std::size_t>(++f.parentsUtilises)] =
            d.parents[static_cast<std::size_t>(premierParent + j)];

    if (m.construction == displayTexte) {
        // The entry of a text display holds its name, a blank and its text;
        // a display made without a name is named by its text's first word.
        d.entreeNoms = d.nom.vue();
        if (!d.entreeNoms.empty()) d.entreeNoms.ajoute(' ');
        d.entreeNoms.ajoute(d.texte.vue());
    } else if (deuxPointsNommes(m.construction)) {
        // The entry gets length 0 and position 0, and its written name is worked out from its
        // points.
        d.entreeNoms.clear();
    } else if (!d.entreeNoms.empty()) {
        // What is already there was put by placeEntreeObjet from the point being redefined. It
        // goes behind the name, so that name A and a kept word x give the entry "A x".
        Chaine80 suite = d.entreeNoms;
        d.entreeNoms = d.nom.vue();
        d.entreeNoms.ajoute(' ');
        d.entreeNoms.ajoute(suite.vue());
    } else {
        d.entreeNoms = d.nom.vue();
    }
    // The entry is cut to 80 characters; blanks the cut leaves at its end
    // would be dropped by the reading of the line written back.
    d.entreeNoms.tronque(d.entreeNoms.vue().find_last_not_of(' ') + 1);
    m.longueurNom = static_cast<std::uint8_t>(d.entreeNoms.size());
    // Position 0 stands for no name, since positions in the name text count from 1.
    m.positionNom = 0;
    if (m.longueurNom != 0) {
        m.positionNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
        f.texteNoms.append(d.entreeNoms.vue());
    }

    if (genreAFonction(m.genre)) {
        const int slot = creeFonctionPourObjet(f, m.construction);
        if (slot == 0) return erreurStructureSaturee;
        m.fonction = static_cast<std::uint8_t>(slot);
        // For a function defined by values, the state bit etatPilotageInterdit is read as "no
        // interpolation": a clear bit turns interpolation on.
        if (m.construction == fonctionParValeurs)
            f.tableFonctions->fonctions[static_cast<std::size_t>(slot)]->interpolation =
                (m.etat & etatPilotageInterdit) == 0;
    }

    if (f.cellulesUtilisees + m.nombreCellules > capaciteCellules) return erreurStructureSaturee;
    // An entry without work cells keeps its start word: the iteration command
    // holds the length of its first list there.
    if (m.nombreCellules != 0) {
        m.premiereCellule = static_cast<std::uint16_t>(f.cellulesUtilisees + 1);
        f.cellulesUtilisees = static_cast<std::uint16_t>(f.cellulesUtilisees + m.nombreCellules);
    }

    if (m.nombreCodes > nombreMaxExpressions || f.codesUtilises + m.nombreCodes > capaciteCodes)
        return erreurStructureSaturee;
    m.premierCode = static_cast<std::uint16_t>(f.codesUtilises + 1);
    for (int k = 1; k <= m.nombreCodes; ++k) {
        const TexpressionCompilee& e = d.codes[static_cast<std::size_t>(k)];
        const int entreeCode = ++f.codesUtilises;
        // Emptied first, so that rangeCodeObjet finds nothing left from an earlier use of this
        // directory entry.
        f.repertoireCodes[static_cast<std::size_t>(entreeCode)] = TentreeCode{};
        TcodeARanger code;
        code.source = e.texteExpression.vue();
        code.constante = e.estConstante;
        // A constant expression is handed over by its source text and the flag, without a program
        // or a constant table.
        if (!e.estConstante) {
            code.programme = std::span(e.programme).first(std::min<std::size_t>(e.longueurProgramme, e.programme.size()));
            // Constants occupy the registers after 12, so the last register gives their number: 15
            // means 3 constants, 12 or less means none, and the array's size is the upper limit.
            const int nombre = std::clamp<int>(e.dernierRegistreConstant - 12, 0, static_cast<int>(e.constantes.size()));
            code.constantes = std::span(e.constantes).first(static_cast<std::size_t>(nombre));
        }
        TnumeroPhrase erreur = 0;
        rangeCodeObjet(f, entreeCode, code, erreur);
        // A number that is not a stopping error is dropped here, and the function ends with 0.
        if (erreurArret(erreur)) return erreur;
    }
    return 0;
}

// The direct dependencies of the request's entry, as the placed entry would have them.
TensembleObjets dependancesDemande(const TdemandeCreation& d) {
    TensembleObjets e;
    const TobjetFlatfig& m = d.modele;
    // The unit of length is an object like the parents: it must be computed before the object
    // measured with it.
    if (m.uniteLongueur != 0) e.set(m.uniteLongueur);
    for (int j = 1; j <= m.nombreParents && j <= nombreMaxParentsDemande; ++j) e.set(d.parents[static_cast<std::size_t>(j)]);
    const bool libre = objetLibre(m);
    for (int k = 1; k <= m.nombreCodes && k <= nombreMaxExpressions; ++k) {
        const TexpressionCompilee& c = d.codes[static_cast<std::size_t>(k)];
        if (c.estConstante || c.longueurProgramme == 0) continue;
        for (const std::uint8_t objet : objetsLus(std::span(c.programme).first(c.longueurProgramme))) {
            // A free object may read itself in its last expression. Counted as a dependency, this
            // would look like an object built from itself and the redefinition would be refused.
            if (libre && k == m.nombreCodes && objet == d.numeroObjet) continue;
            e.set(objet);
        }
    }
    // Number 0 means no object, so an empty parent position must not count as a dependency.
    e.reset(0);
    return e;
}

// Lines, rays and segments through pairs of named points: one object per
// pair. A pair that cannot be made gives back what it appended; the objects
// made before it stay.
void placeCouples(TfigureFlatfig& f, TdemandeCreation& d) {
    // inscritEntreeObjet writes pool positions into d.modele, so each pair has to start again from
    // the untouched template.
    const TobjetFlatfig modele = d.modele;
    // The count is one of pairs here, not of single parents: 3 stands for the parents 1 and 2, 3
    // and 4, 5 and 6.
    for (int i = 1; i <= d.nombreParents; ++i) {
        if (f.nombreObjets >= dernierObjetUtilisateur) {
            d.erreur = erreurStructureSaturee;
            return;
        }
        // Taken anew for each pair, so that a failure takes back the slices of that pair and
        // leaves those of the pairs before it.
        const TmarquePools marque = marquePools(f);
        d.modele = modele;
        d.modele.nombreParents = 2;
        const TnumeroPhrase e = inscritEntreeObjet(f, d, 2 * i - 1);
        if (e != 0) {
            libereFonctionDemande(f, d);
            tronquePools(f, marque);
            d.erreur = e;
            return;
        }
        const int n = ++f.nombreObjets;
        entree(f, n) = d.modele;
        calculeObjet(f, n);
        Chaine80 nom;
        nomAvecCrochets(f, n, nom);
        // The written name must lead back to the new object. Another number means that an earlier
        // object already bears that name, as when the same pair is listed twice, and the new one
        // is withdrawn.
        if (chercheObjetParNomEcrit(f, nom.vue()) != n) {
            argumentMessage1 = nom.vue();
            entree(f, n) = TobjetFlatfig{};
            --f.nombreObjets;
            tronquePools(f, marque);
            d.erreur = erreurCreeDeuxFois;
            return;
        }
    }
}

// Writes the compiled entry at d.numeroObjet, over the old object or just after the last one. On
// an error the pools may already be longer and the old code already gone; creeUnObjet is what puts
// them back.
void placeEntreeObjet(TfigureFlatfig& f, TdemandeCreation& d) {
    // Requests made from a list reuse the same d, so the name entry of the previous object has to
    // go first.
    d.entreeNoms.clear();
    if (deuxPointsNommes(d.construction) && d.modele.prototype == 0) {
        d.nom.clear();
        placeCouples(f, d);
        return;
    }
    TobjetFlatfig& m = d.modele;
    const int n = d.numeroObjet;
    if (n <= f.nombreObjets) {
        const TobjetFlatfig& ancien = entree(f, n);
        // A free object redefined by its own construction keeps its alternative mode and its
        // blocking, which the new definition does not bring with it.
        if (ancien.construction == m.construction && objetLibre(ancien)) {
            if ((ancien.etat & etatModeAlternatif) != 0) m.etat |= etatModeAlternatif;
            if (objetDeplacableBloque(ancien)) m.etat |= etatPilotageInterdit;
        }
        if (ancien.genre == TgenreObjet::point) secondMotNomObjet(f, n, d.entreeNoms);
        // ancien refers to the entry inside the figure, so everything the new entry inherits is
        // copied out before supprimeCodeObjet works on that object.
        const bool protegeSaufRedefinition = (ancien.etat & etatProtegeSaufRedefinition) != 0;
        const bool dessinable = objetDessinable(ancien);
        const TstyleObjet style = ancien.style;
        const std::uint8_t cadre = ancien.objetDessinLie;
        supprimeCodeObjet(f, n);
        if (protegeSaufRedefinition) m.etat |= etatProtege | etatProtegeSaufRedefinition;
        // A redefined object keeps its look: the style and the linked drawing object replace those
        // of the template.
        if (dessinable) {
            m.style = style;
            m.objetDessinLie = cadre;
        }
    }
    if (m.prototype == 0) {
        if (estCommande(m.construction)) m.nombreParents = d.nombreParents;
        // A polygon's vertices are its parents, one work cell each.
        if (m.construction == polygone) m.nombreParents = m.nombreCellules = d.nombreParents;
    }
    const TnumeroPhrase e = inscritEntreeObjet(f, d, 1);
    if (erreurArret(e)) {
        d.erreur = e;
        return;
    }
    // This test comes after the pools were written; the number of objects has not grown yet, so
    // taking the pools back is enough to undo the placement.
    if (n > dernierObjetUtilisateur) {
        d.erreur = erreurStructureSaturee;
        return;
    }
    // A new object made by a prototype may take the style of the last object of the prototype's
    // own figure. The three colour drivers are set to 0 rather than carried over from that other
    // figure.
    if (n > f.nombreObjets && m.prototype != 0 && objetDessinable(m)) {
        const TprototypeFigure* p = prototypeDeFigure(f, m.prototype);
        if (p != nullptr && p->styleDernierObjet && p->figure && p->figure->nombreObjets >= 1) {
            m.style = p->figure->objets[p->figure->nombreObjets].style;
            m.style.piloteRouge = m.style.piloteVert = m.style.piloteBleu = 0;
        }
    }
    if (n > f.nombreObjets) f.nombreObjets = static_cast<std::uint8_t>(f.nombreObjets + 1);
    entree(f, n) = m;
}

// Works in increasing number, so the result is right when each object comes after those it depends
// on. After a redefinition, reordonneObjets must therefore have run before.
void recalculeFigure(TfigureFlatfig& f) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) calculeObjet(f, a);
}

}  // namespace

// Looks for a command that can no longer work with object a as it is now defined. The figure is
// left as it is: the result is 0, or the error of the first such command, with the message
// arguments already set for it.
TnumeroPhrase verifieCommandesApresRedefinition(const TfigureFlatfig& f, int a) {
    if (a < premierObjetUtilisateur || a > f.nombreObjets) return 0;
    const TobjetFlatfig& redefini = entree(f, a);
    const bool libre = objetLibre(redefini);
    for (int i = premierObjetUtilisateur; i <= f.nombreObjets; ++i) {
        const TobjetFlatfig& o = entree(f, i);
        bool echec = false;
        TnumeroPhrase erreur = erreurCommandeRedefinition;
        switch (o.construction) {
        case commandeLieu:
            erreur = erreurPiloteLieu;
            // A locus needs its second parent to be an object that can drive it. With a prototype
            // the parents have another meaning, so the test does not apply.
            echec = o.prototype == 0 && parent2(f, i) == a && !objetPeutEtrePilote(redefini);
            break;
        case commandeAffectation: {
            // Each target comes with either an expression or a source point, and the targets stand
            // first among the parents. Three targets, two with expressions and one with a source,
            // make 4 parents and 2 codes: (4 + 2) / 2 = 3.
            const int cibles = (o.nombreParents + o.nombreCodes) / 2;
            for (int j = 1; j <= cibles && !echec; ++j) echec = parentNumero(f, i, j) == a && !libre;
            break;
        }
        case commandePositions:
        case commandeHasard: {
            // These commands write into whatever they depend on, so the redefined object must
            // still be free if it is among their dependencies.
            TensembleObjets dep;
            ensembleDependances(f, i, dep);
            echec = dep.test(static_cast<std::size_t>(a)) && !libre;
            break;
        }
        case selectionPilotage:
            echec = parent1(f, i) == a && !libre;
            break;
        case commandeIteration: {
            erreur = erreurIteration;
            // k objects to copy come first, then dd replaced objects and as many replacements.
            // With 7 parents and k = 3, dd is 2: parents 1 to 3 are copied, 4 and 5 are replaced,
            // 6 and 7 replace them. The minimum keeps k within the parents.
            const int p = o.nombreParents, k = std::min<int>(o.premiereCellule, p);
            const int dd = (p - k) / 2;
            TensembleObjets s, unionPremiere, dep;
            for (int j = 1; j <= k + dd; ++j) s.set(parentNumero(f, i, j));
            for (int j = 1; j <= k; ++j) {
                ensembleDependances(f, parentNumero(f, i, j), dep);
                unionPremiere |= dep;
                // A copied object must depend on a replaced object or on another copied one;
                // otherwise replacing would change nothing in its copies.
                if ((dep & s).none()) echec = true;
            }
            // Conversely, a replaced object that none of the copied objects depends on makes the
            // iteration wrong too.
            for (int j = k + 1; j <= k + dd; ++j)
                if (!unionPremiere.test(parentNumero(f, i, j))) echec = true;
            break;
        }
        default:
            break;
        }
        if (echec) {
            nomDansArgument(f, a, argumentMessage1);
            if (erreur == erreurIteration) nomDansArgument(f, i, argumentMessage2);
            return erreur;
        }
    }
    return 0;
}

namespace {

// Parent positions a given object of a prototype takes in a calling object:
// two for lines, rays and segments, none for numbers, vectors and complex
// numbers, read as expressions, one for any other kind.
int positionsDonnee(TgenreObjet genre) {
    switch (genre) {
    case TgenreObjet::segment:
    case TgenreObjet::droite:
    case TgenreObjet::demiDroite:
        return 2;
    case TgenreObjet::reel:
    case TgenreObjet::vecteur:
    case TgenreObjet::complexe:
    case TgenreObjet::aucun:
        return 0;
    default:
        return 1;
    }
}

}  // namespace

// Looks among the objects after a for one that needs a to be a graduated line, now that a is a
// line of another construction. The result is 0, or 527 with the names of both objects as message
// arguments.
TnumeroPhrase verifieDroitesReperees(const TfigureFlatfig& f, int a) {
    for (int i = a + 1; i <= f.nombreObjets; ++i) {
        const TobjetFlatfig& o = entree(f, i);
        bool echec = ((o.construction == 1 || o.construction == 8) && parent1(f, i) == a) ||
                     (o.construction == 49 && parent2(f, i) == a);
        const TprototypeFigure* p = o.prototype != 0 ? prototypeDeFigure(f, o.prototype) : nullptr;
        // For an object made by a prototype, the construction number is that of the prototype's
        // result and says nothing about the parents. The lines given to the prototype are examined
        // instead.
        if (o.prototype != 0) echec = false;
        int position = 0;
        for (int j = 1; p != nullptr && j <= p->nombreDonnees && !echec; ++j) {
            const TgenreObjet genre = p->genresDonnees[static_cast<std::size_t>(j)];
            if (genre == TgenreObjet::droite && droiteDonneeAvecRepere(*p, j) && parentNumero(f, i, position + 1) == a)
                echec = true;
            // Keeps count of the parents taken by the data already seen: after a segment (2) and a
            // point (1) it is 3, so a line given next is looked for at parent 4.
            position += positionsDonnee(genre);
        }
        if (echec) {
            nomDansArgument(f, a, argumentMessage1);
            nomDansArgument(f, i, argumentMessage2);
            return erreurDroiteReperee;
        }
    }
    return 0;
}

namespace {

// The source text of code entry k (from 1) of object n.
std::string_view sourceCode(const TfigureFlatfig& f, int n, int k) {
    const TobjetFlatfig& o = entree(f, n);
    if (k > o.nombreCodes) return {};
    const std::size_t d = static_cast<std::size_t>(o.premierCode) + static_cast<std::size_t>(k - 1);
    if (d == 0 || d >= f.repertoireCodes.size()) return {};
    const TentreeCode& e = f.repertoireCodes[d];
    // debutSource counts from 1, and 0 means no text. Testing 0 first keeps the unsigned
    // subtraction from wrapping, and the end is checked so that the slice lies within the text.
    if (e.debutSource == 0 || e.debutSource - 1u + e.longueurSource > f.texteCodes.size()) return {};
    return std::string_view(f.texteCodes).substr(e.debutSource - 1u, e.longueurSource);
}

// The letters an object binds in its formulas (dummy variables); empty for none.
std::string lettresMuettes(const TfigureFlatfig& f, int n) {
    const TobjetFlatfig& o = entree(f, n);
    if (o.prototype != 0) return {};
    // The place of the letters depends on the construction. A missing or shorter expression gives
    // fewer letters or none, since substr stops at the end of the source.
    switch (o.construction) {
    case 23:
    case 175:
        return std::string(sourceCode(f, n, 4).substr(0, 1));
    case 54:
    case 188:
        return std::string(sourceCode(f, n, 1).substr(0, 1));
    case 131:
    case 145:
    case 174:
        return "XY";
    case 216:
        return std::string(sourceCode(f, n, 1).substr(0, 2));
    case 217:
        return std::string(sourceCode(f, n, 1).substr(0, 3));
    default:
        return {};
    }
}

// Returns the first fault found among the names, or 0, and sets the message arguments without
// showing anything; verifieNomsObjets adds the message.
TnumeroPhrase verifieNomsSansMontrer(const TfigureFlatfig& f) {
    for (int i = premierObjetUtilisateur; i <= f.nombreObjets; ++i) {
        const TobjetFlatfig& o = entree(f, i);
        if (deuxPointsNommes(o.construction)) continue;
        Chaine80 nom;
        nomEcritObjet(f, i, nom);
        TnumeroPhrase erreur = 0;
        if (o.genre == TgenreObjet::vecteur) extraitNomVecteur(nom, erreur);
        verifieNomObjet(o.genre, nom.vue(), erreur);
        if (erreur != 0) return erreur;
        // A sequence reserves its first letter for names of two characters or more: beside a
        // sequence u, an object u1 is refused. A plain u is left to the duplicate test below.
        if ((o.genre == TgenreObjet::suite || o.genre == TgenreObjet::suiteComplexe) && !nom.empty()) {
            for (int j = premierObjetUtilisateur; j <= f.nombreObjets; ++j) {
                Chaine80 autre;
                nomEcritObjet(f, j, autre);
                if (j != i && autre.size() > 1 && autre[0] == nom[0]) {
                    argumentMessage1 = nom.vue();
                    argumentMessage2 = autre.vue();
                    return erreurNomGenantPourSuite;
                }
            }
        }
        const std::string lettres = lettresMuettes(f, i);
        if ((o.construction == 23) && (lettres == "X" || lettres == "Y")) {
            argumentMessage1 = lettres;
            argumentMessage2 = nom.vue();
            return erreurLettreMuette;
        }
        if (!lettres.empty()) {
            int nombre = 0;
            std::array<std::uint8_t, 256> liste{};
            listeDependances(f, i, nombre, liste);
            // The object itself is added behind its dependencies, and the loop runs up to nombre
            // included, so that its own name is compared with its dummy letters as well.
            liste[static_cast<std::size_t>(nombre)] = static_cast<std::uint8_t>(i);
            for (int k = 0; k <= nombre; ++k) {
                Chaine80 lie;
                nomEcritObjet(f, liste[static_cast<std::size_t>(k)], lie);
                if (lie.size() == 1 && lettres.find(lie[0]) != std::string::npos) {
                    argumentMessage1 = lie.vue();
                    argumentMessage2 = nom.vue();
                    return erreurLettreMuette;
                }
            }
        }
        // Comparing with the smaller numbers is enough: a pair of equal names is found when the
        // larger of the two is reached.
        for (int j = 1; j < i; ++j) {
            if (deuxPointsNommes(entree(f, j).construction)) continue;
            Chaine80 autre;
            nomEcritObjet(f, j, autre);
            if (autre.vue() == nom.vue()) {
                argumentMessage1 = nom.vue();
                return erreurNomExistant;
            }
        }
    }
    return 0;
}

}  // namespace

TnumeroPhrase verifieNomsObjets(const TfigureFlatfig& f) {
    const TnumeroPhrase erreur = verifieNomsSansMontrer(f);
    if (erreur != 0) afficheErreurParNumero(erreur);
    return erreur;
}

// For a warning, erreur is replaced by the answer given in the box, so callers must test it again
// afterwards. A stopping error is shown and keeps its number; a refusal is not shown a second
// time.
void signaleProblemeCreation(TnumeroPhrase& erreur, const Chaine80& nom, bool nonValidesPermis) {
    if (!avertissementsAffiches || erreur == 0) return;
    if (erreurArret(erreur)) {
        if (erreur != erreurRefusee) afficheErreurParNumero(erreur);
        return;
    }
    Chaine255 modele, avertissement, titre;
    phraseDeNumero(erreur, modele);
    // The warning is filled in before the title, because the title borrows argumentMessage1 for
    // the object's name and the warning needs the argument the check left there.
    remplitArgumentsMessage(modele, avertissement);
    phraseDeNumero(phraseSeraitNonValide, modele);
    {
        const ValeurProvisoire argument(argumentMessage1, Chaine255(nom.vue()));
        remplitArgumentsMessage(modele, titre);
    }
    Chaine255 question, legende;
    phraseDeNumero(phraseConfirmeCreation, question);
    phraseDeNumero(phraseNonValidesInterdits, legende);
    erreur = reponseObjetNonValide(avertissement, titre, question, legende, nonValidesPermis);
}

// Carries one request from its text to a computed object, or back to the state before it. The
// returned number still tells of a warning, while d.erreur is set to 0 when the object was made in
// spite of one; callers choose which of the two they test.
TnumeroPhrase creeUnObjet(TfigureFlatfig& f, TdemandeCreation& d) {
    // Compiling and showing messages can make the figure disappear. Once perdue() is true, f must
    // not be touched any more, so the function leaves without its usual clean-up.
    const FigureSuivie suivie(f);
    d.utiliseLongueur = 0;
    d.uniteAjoutee = 0;
    compileDefinitionObjet(f, d);
    if (suivie.perdue()) {
        d.erreur = erreurRefusee;
        return erreurRefusee;
    }
    const bool couples = deuxPointsNommes(d.construction) && d.modele.prototype == 0;
    // Every construction but the pairs names its object: a request that ends
    // without one (or names a built-in object) cannot be placed.
    if (!erreurArret(d.erreur) && !couples && d.numeroObjet < premierObjetUtilisateur) d.erreur = erreurSyntaxe;
    // A failed compilation is treated as new: the steps of a redefinition are skipped, and the
    // clean-up has no saved copy to put back.
    const bool nouveau = d.erreur >= dernierAvertissement || d.numeroObjet > f.nombreObjets;
    const std::uint8_t piloteAvant = f.objetPiloteClavier;
    // The keyboard drives free objects, so an object redefined as a bound one stops being the
    // mobile. piloteAvant gives it back if the creation fails.
    if (f.objetPiloteClavier != 0 && f.objetPiloteClavier == d.numeroObjet && !objetLibre(d.modele))
        f.objetPiloteClavier = 0;

    const TmarquePools marque = marquePools(f);
    const std::uint8_t nombreAvant = f.nombreObjets;
    std::unique_ptr<CopieRedefinition> copie;
    if (d.erreur < dernierAvertissement && !nouveau && !couples) {
        // Refused before anything moves when the new definition would make
        // the order impossible (an object built from itself, or two from each other).
        if (!reordreImpossibleAvec(f, d.numeroObjet, dependancesDemande(d), d.erreur)) {
            // Made once the order is known to be possible, because prend already takes the old
            // function record out of the figure.
            copie = std::make_unique<CopieRedefinition>();
            copie->prend(f, d.numeroObjet);
        }
    }
    if (d.erreur < dernierAvertissement) placeEntreeObjet(f, d);

    if (!nouveau && d.erreur < dernierAvertissement) {
        // These checks use the object's present number, so they come before reordonneObjets, which
        // may give it another.
        TnumeroPhrase e = verifieCommandesApresRedefinition(f, d.numeroObjet);
        if (e == 0 && d.modele.genre == TgenreObjet::droite && d.construction != constructionDroiteGraduee)
            e = verifieDroitesReperees(f, d.numeroObjet);
        if (e == 0) reordonneObjets(f, e);
        if (e != 0) d.erreur = e;
    }
    if (d.erreur < dernierAvertissement && !couples) {
        // The reordering may have moved the object: its name is what leads to its number now.
        const int n = chercheObjetParNom(f, d.nom.vue(), d.modele.genre);
        if (n != 0) d.numeroObjet = static_cast<std::uint8_t>(n);
    }
    // A request for pairs has no single number, so the last object made stands for it in the tests
    // below.
    const int place = couples ? f.nombreObjets : d.numeroObjet;
    // The bit is set before the computation below, which has to know which of the two points to
    // compute.
    if ((d.construction == 11 || d.construction == 13) && premierPointChoisi && d.erreur < dernierAvertissement &&
        place >= premierObjetUtilisateur && place <= f.nombreObjets)
        entree(f, place).etat |= etatModeAlternatif;
    if (d.erreur < dernierAvertissement && !couples) {
        if (nouveau) {
            // An object just added at the end has nothing built on it yet, so it is computed
            // alone; a redefinition concerns its dependants too, and the whole figure is computed.
            calculeObjet(f, f.nombreObjets);
        } else {
            // The object is built anew, as its creation from the figure text
            // builds it: a curve, graph or locus hidden by its style (kept
            // from the old object) is sampled once all the same, so that it
            // holds the points the figure read back from its text holds.
            TobjetFlatfig& o = entree(f, d.numeroObjet);
            const std::uint16_t montre = o.genre == TgenreObjet::courbe ? styleCache : 0;
            const ValeurProvisoire motStyle(o.style.motStyle, static_cast<std::uint16_t>(o.style.motStyle & ~montre));
            recalculeFigure(f);
        }
    }
    // An object that was placed but is undefined in the present state of the figure gives a
    // warning, not a failure: its own error number, or 416 when it gives none.
    if (d.erreur == 0 && place >= premierObjetUtilisateur && place <= f.nombreObjets && entree(f, place).indefini) {
        d.erreur = entree(f, place).erreur != 0 ? entree(f, place).erreur : motifNonPrecise;
        Chaine80 nom;
        nomAvecCrochets(f, place, nom);
        argumentMessage1 = nom.vue();
    }
    // Warnings are put to the user in dialog mode, while errors above dernierAvertissement are
    // reported in every mode. The call may change d.erreur, and the clean-up below depends on the
    // new value.
    if (d.erreur != 0 && (d.mode == modeDialogue || d.erreur > dernierAvertissement)) {
        signaleProblemeCreation(d.erreur, d.nom, f.creationObjetsNonValides);
        if (suivie.perdue()) {
            d.erreur = erreurRefusee;
            return erreurRefusee;
        }
    }

    // A creation that ends in an error (or a refused warning) leaves nothing behind.
    if (d.erreur >= dernierAvertissement && !couples) {
        if (copie) {
            // The new object's record is freed before the old one is put back: both may use the
            // same slot, and freeing afterwards would destroy the record just restored.
            libereFonctionDemande(f, d);
            copie->restaure(f);
            // The entries and pools are back, but the objects that depend on this one may have
            // been computed from the refused definition.
            recalculeFigure(f);
        } else if (nouveau) {
            libereFonctionDemande(f, d);
            // The entry is emptied before the count goes down, so that nothing of the refused
            // object remains just past the last one.
            if (f.nombreObjets > nombreAvant) entree(f, f.nombreObjets) = TobjetFlatfig{};
            f.nombreObjets = nombreAvant;
            tronquePools(f, marque);
        }
        f.objetPiloteClavier = piloteAvant;
    }

    const TnumeroPhrase resultat = d.erreur;
    // A number from 1 to 514 that reaches this point is a warning the creation went ahead with;
    // this is noted for modes above modeTexte.
    if (resultat >= 1 && resultat < phraseNonValidesInterdits && d.mode > modeTexte) d.avertissementAccepte = 1;
    if (d.erreur < dernierAvertissement) d.erreur = 0;
    return resultat;
}

namespace {

// Two intersection points of one definition: "1" or "2" in front chooses one
// of them, else the last argument lists the names of the first and the second.
void creePointsIntersection(TfigureFlatfig& f, TdemandeCreation& d) {
    const std::string_view texte = d.definition.vue();
    if (!texte.empty() && (texte[0] == '1' || texte[0] == '2')) {
        premierPointChoisi = texte[0] == '1';
        // Takes off the choice and the separator behind it: "1;d;c;A" becomes "d;c;A". The minimum
        // covers a text of a single character.
        d.definition.efface(0, std::min<std::size_t>(2, texte.size()));
        creeUnObjet(f, d);
        return;
    }
    const std::size_t dernier = texte.rfind(';');
    // The prefix keeps its last semicolon, so that a name can be appended directly: "d;c;A,B"
    // gives "d;c;" and the names "A,B", hence the definitions "d;c;A" and "d;c;B".
    const std::string prefixe(texte.substr(0, dernier == std::string_view::npos ? 0 : dernier + 1));
    Chaine255 noms;
    noms = dernier == std::string_view::npos ? texte : texte.substr(dernier + 1);
    // creeUnObjet fills the template while it works, so each point starts again from this copy.
    const TobjetFlatfig modele = d.modele;
    for (int i = 0; i < 2; ++i) {
        Chaine10 nom;
        lisNomObjetBis(noms, nom);
        // A list of one name makes the first point alone.
        if (nom.empty()) break;
        premierPointChoisi = i == 0;
        d.definition = prefixe;
        d.definition.ajoute(nom.vue());
        d.modele = modele;
        d.erreur = 0;
        creeUnObjet(f, d);
        if (d.erreur != 0) break;
    }
    premierPointChoisi = false;
}

// Several free points, one per name of the list.
void creePointsLibres(TfigureFlatfig& f, TdemandeCreation& d) {
    // A copy, because d.definition is overwritten with one name at each turn.
    Chaine255 noms = d.definition;
    const TobjetFlatfig modele = d.modele;
    for (;;) {
        Chaine10 nom;
        lisNomObjetBis(noms, nom);
        if (nom.empty()) break;
        d.definition = nom.vue();
        d.modele = modele;
        d.erreur = 0;
        // The returned number is tested here, not d.erreur, so a warning ends the list even when
        // its object was made.
        if (creeUnObjet(f, d) != 0) break;
    }
}

// Takes names off a list with blanks and commas removed, at most 10 characters each.
bool prochainNomListe(std::string& liste, std::string& nom) {
    Chaine255 texte;
    texte = liste;
    Chaine10 lu;
    lisNomObjetBis(texte, lu);
    liste = texte.texte();
    nom = lu.texte();
    return !nom.empty();
}

// Images by transformations: the definition ends with the list of sources and
// the list of images; one object per pair.
void creeImagesParListes(TfigureFlatfig& f, TdemandeCreation& d) {
    std::string texte = d.definition.texte();
    std::string fin;
    const auto parties = std::count(texte.begin(), texte.end(), ';') + 1;
    const TnumeroConstruction c = d.construction;
    // With this many arguments, one more follows the list of images. For construction 24,
    // "O;A,B;C,D;x" is cut into the prefix "O;", the sources "A,B", the images "C,D" and the end
    // ";x", and makes "O;A;C;x" and "O;B;D;x".
    if ((c == 24 && parties == 4) || (c == 27 && parties == 5) || (c == 137 && parties == 6) ||
        (c == 139 && parties == 7)) {
        const std::size_t p = texte.rfind(';');
        // The semicolon and at most ten characters behind it.
        fin = texte.substr(p, 11);
        texte.erase(p);
    }
    const std::size_t derniere = texte.rfind(';');
    // A semicolon at position 0 is tested apart: derniere - 1 would wrap, and the search would
    // start from the end of the text again.
    const std::size_t avant = derniere == std::string::npos || derniere == 0 ? std::string::npos : texte.rfind(';', derniere - 1);
    const std::string prefixe = avant == std::string::npos ? std::string() : texte.substr(0, avant + 1);
    std::string sources = avant == std::string::npos ? texte.substr(0, derniere == std::string::npos ? texte.size() : derniere)
                                                     : texte.substr(avant + 1, derniere - avant - 1);
    std::string images = derniere == std::string::npos ? std::string() : texte.substr(derniere + 1);
    // The pairs are all read before the first object is made, so lists of unequal lengths create
    // nothing.
    std::vector<std::pair<std::string, std::string>> couples;
    int manque = 0;
    for (;;) {
        std::string s, i;
        const bool a = prochainNomListe(sources, s);
        const bool b = prochainNomListe(images, i);
        if (a && b) {
            couples.emplace_back(s, i);
            continue;
        }
        // 2 when the images run out first, 1 when the sources do.
        if (a != b) manque = a ? 2 : 1;
        break;
    }
    if (manque != 0) {
        d.erreur = erreurListesInegales;
        // The two lists are the last two fields of the dialog: with 3 fields, a missing image
        // marks field 3 and a missing source field 2.
        if (f.dialogueCommande)
            f.dialogueCommande->champEnErreur = static_cast<std::uint8_t>(f.dialogueCommande->nombreChamps + manque - 2);
        signaleProblemeCreation(d.erreur, d.nom, f.creationObjetsNonValides);
        return;
    }
    const TobjetFlatfig modele = d.modele;
    for (const auto& [s, i] : couples) {
        d.definition = prefixe;
        d.definition.ajoute(s);
        d.definition.ajoute(';');
        d.definition.ajoute(i);
        d.definition.ajoute(fin);
        d.modele = modele;
        d.erreur = 0;
        creeUnObjet(f, d);
        if (erreurArret(d.erreur)) break;
    }
}

// Keyboard-driving parameters of the free object the request names
// (numeroObjet): "c;step[;looping]", c '1' when + and - may change the step.
void modifieParametresPilotage(TfigureFlatfig& f, TdemandeCreation& d) {
    // No object is created here: the step's expression, its value and two state bits are changed
    // in the entry of the object that is already there.
    const int n = d.numeroObjet;
    d.modele.prototype = 0;
    if (n < premierObjetUtilisateur || n > f.nombreObjets) {
        d.erreur = erreurSyntaxe;
        afficheErreurParNumero(d.erreur);
        return;
    }
    const TnumeroConstruction pilote = entree(f, n).construction;
    const char modifiable = d.definition.empty() ? '0' : d.definition[0];
    // Removes the flag and the semicolon behind it, leaving the step and perhaps the looping.
    d.definition.efface(0, 2);
    bool boucle = false;
    const bool avecBoucle = d.definition.vue().find(';') != std::string_view::npos;
    if (avecBoucle) {
        // A final '0' means looping, and the reverse for constructions 3, 6 and 7. From "1;2;0",
        // "2;0" is left at this point: looping is true for construction 44 and false for 3, and
        // the cut below leaves "2" as the step.
        boucle = d.definition[d.definition.size() - 1] == '0';
        if (pilote == 3 || pilote == 6 || pilote == 7) boucle = !boucle;
        d.definition.tronque(d.definition.size() - 2);
    }
    const FigureSuivie suivie(f);
    compileDefinitionObjet(f, d);
    if (suivie.perdue()) {
        d.erreur = erreurRefusee;
        return;
    }
    const TexpressionCompilee& pas = d.codes[1];
    // A step that + and - may change has to be a constant, not a formula.
    if (!erreurArret(d.erreur) && modifiable != '0' && !pas.estConstante) d.erreur = erreurPasParametre;
    if (!erreurArret(d.erreur)) {
        TobjetFlatfig& o = entree(f, n);
        // The step is the third expression of constructions 44 and 45, and the first of the
        // others.
        const int rang = (pilote == 44 || pilote == 45) ? 3 : 1;
        TcodeARanger code;
        code.source = pas.texteExpression.vue();
        code.constante = pas.estConstante;
        if (!pas.estConstante) {
            code.programme = std::span(pas.programme).first(pas.longueurProgramme);
            code.constantes = std::span(pas.constantes).first(
                static_cast<std::size_t>(std::clamp<int>(pas.dernierRegistreConstant - 12, 0, 28)));
        }
        if (o.nombreCodes >= rang) rangeCodeObjet(f, o.premierCode + rang - 1, code, d.erreur);
        if (!erreurArret(d.erreur)) {
            // The step's value is kept as the last of the object's values.
            if (o.nombreValeurs >= 1) f.valeurs[static_cast<std::size_t>(o.premiereValeur + o.nombreValeurs - 1)] = d.valeurs[1];
            fixeBitsEtat(o, etatModeAlternatif, boucle);
            fixeBitsEtat(o, etatNonModifiable, modifiable == '0');
            reordonneObjets(f, d.erreur);
        }
    }
    if (d.erreur > 515) {
        argumentMessage1 = d.definition.vue();
        if (d.erreur != erreurRefusee) afficheErreurParNumero(d.erreur);
    } else {
        calculeObjet(f, n);
    }
}

}  // namespace

void creeObjetParFamille(TfigureFlatfig& f, TdemandeCreation& d) {
    // Set aside because initialiseEntreeObjet fills d.modele anew, and the prototype's number
    // would be lost.
    const std::uint8_t prototype = d.modele.prototype;
    if (d.construction == constructionPilotage) {
        // The template describes the driven object: the analysis of the step reads its construction.
        const int n = d.numeroObjet;
        initialiseEntreeObjet(f, 0, n >= premierObjetUtilisateur && n <= f.nombreObjets ? entree(f, n).construction : 0,
                              d.modele);
        modifieParametresPilotage(f, d);
        return;
    }
    // A dialog's object takes the colour chosen in the styles palette.
    initialiseEntreeObjet(f, d.mode == modeDialogue ? f.couleurCourante : 0, d.construction, d.modele);
    d.modele.prototype = prototype;
    // With a prototype the construction number is that of its result, so the families below, which
    // cut the definition according to the construction, do not apply.
    if (prototype != 0) {
        creeUnObjet(f, d);
        return;
    }
    switch (d.construction) {
    case 11:
    case 13:
        creePointsIntersection(f, d);
        break;
    case 24: case 25: case 26: case 27: case 28: case 29: case 105:
    case 136: case 137: case 138: case 139: case 140: case 176:
        creeImagesParListes(f, d);
        break;
    case 132:
        creePointsLibres(f, d);
        break;
    default:
        creeUnObjet(f, d);
        break;
    }
}

bool creeObjetDepuisTexte(TfigureFlatfig& f, std::string_view definition, std::uint8_t mode, std::uint16_t code,
                          std::uint8_t& drapeauReserve, std::uint8_t& avertissementAccepte, Chaine10& nom) {
    auto d = std::make_unique<TdemandeCreation>();
    d->depuisTexte = 1;
    d->mode = mode;
    // The low byte is the construction and the high byte the prototype: 0x0218 means construction
    // 24 made by prototype 2.
    d->construction = static_cast<TnumeroConstruction>(code & 0xFF);
    d->modele.prototype = static_cast<std::uint8_t>(code >> 8);
    d->definition = definition;
    creeObjetParFamille(f, *d);
    // Accepted warnings have been set back to 0 by creeUnObjet, so they count as success here;
    // avertissementAccepte is what tells the caller about them.
    const bool reussi = d->erreur == 0;
    if (reussi) {
        // A height already chosen is kept; one is given when the figure has a display but no zone
        // for it yet.
        if (f.hauteurZoneAffichages == 0 && contientAffichage(f)) f.hauteurZoneAffichages = 20;
        // A new object may depend on the keyboard-driven one: it must move with it.
        if (f.objetPiloteClavier != 0) calculeDependantsMobile(f);
    }
    nom = d->nom.vue().substr(0, 10);
    drapeauReserve = d->drapeauReserve;
    avertissementAccepte = d->avertissementAccepte;
    return reussi;
}

bool creeObjetDepuisDialogue(TfigureFlatfig& f, std::string_view definition) {
    auto d = std::make_unique<TdemandeCreation>();
    d->depuisTexte = 0;
    d->mode = modeDialogue;
    TdialogueCommande* dialogue = f.dialogueCommande.get();
    if (dialogue != nullptr && dialogue->estPrototype != 0) {
        const TprototypeFigure* p = prototypeDeFigure(f, dialogue->numeroPrototype);
        if (p == nullptr) {
            afficheErreurParNumero(erreurSyntaxe);
            return false;
        }
        d->modele.prototype = dialogue->numeroPrototype;
        d->construction = p->constructionResultat;
    } else {
        d->construction = f.commandeCourante;
    }
    // The keyboard-driving parameters change the object driven now.
    if (d->construction == constructionPilotage) d->numeroObjet = f.objetPiloteClavier;
    d->definition = definition;
    const FigureSuivie suivie(f);
    creeObjetParFamille(f, *d);
    // When the figure was lost, d->erreur holds erreurRefusee, so the names of a figure that is
    // gone are not read.
    const bool reussi = d->erreur == 0 && verifieNomsObjets(f) == 0;
    // A figure the host took away from a box of the creation is left alone.
    if (suivie.perdue()) return false;
    if (!reussi) {
        if (dialogue != nullptr) {
            // A field already marked, as creeImagesParListes does for lists of unequal lengths, is
            // kept; otherwise the last field read is taken as the wrong one.
            if (dialogue->champEnErreur == 0) dialogue->champEnErreur = dialogue->champLu;
            if (d->erreur == erreurUniteManquante) dialogue->secondeListeVisible = 1;
        }
        return false;
    }
    if (f.hauteurZoneAffichages == 0 && contientAffichage(f)) f.hauteurZoneAffichages = 30;
    const TnumeroConstruction c = d->construction;
    // When nothing is driven by the keyboard yet, a new object of one of these four constructions
    // becomes the mobile at once.
    if (f.objetPiloteClavier == 0 && d->modele.prototype == 0 && (c == 44 || c == 45 || c == 74 || c == 75)) {
        const int n = chercheObjetParNom(f, d->nom.vue(), d->modele.genre);
        // The comparison leaves out both 0, for a name not found, and the built-in objects.
        if (n > nombreObjetsPredefinis) f.objetPiloteClavier = static_cast<std::uint8_t>(n);
    }
    if (f.objetPiloteClavier != 0) calculeDependantsMobile(f);
    return true;
}

}  // namespace flatfig
