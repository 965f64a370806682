/*
 * Turns a creation request into an object of the figure, reserving room for it in the figure's
 * shared pools. initialiseEntreeObjet prepares the entry from its construction; placeEntreeObjet
 * then decides between a series of point pairs, a redefinition and a new object, and has
 * inscritAPartirDe fill the pools. A refusal can come when some pools have already been written,
 * and the steps do not undo themselves. SauvegardeCreation covers this: it is built before the
 * attempt, and its restaure puts the figure back.
 */
#include "volfig/langage/VXinscriptionObjet.h"

#include <algorithm>
#include <span>
#include <vector>

#include "volfig/langage/VXargumentsDefinition.h"
#include "volfig/langage/VXlistesObjets.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXcopiesFigure.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXmaillages.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using G = TgenreObjet;

constexpr std::uint16_t bitVerrouille = 1u << 3;
constexpr std::uint16_t bitOption = 1u << 4;
constexpr std::uint16_t bitProtegeSaufRedefinition = 1u << 6;
constexpr TnumeroConstruction constructionAffichage = 126;
constexpr TnumeroConstruction constructionLieu = 37;
constexpr TnumeroConstruction constructionPolygoneLibre = 189;
constexpr TnumeroConstruction constructionFonctionParValeurs = 128;
constexpr TnumeroConstruction constructionIteration = 61;

// The constructions whose objects keep a record in the solid store.
constexpr TplageConstructions plagesSolides[] = {
    {35, 36},   {135, 135}, {138, 138}, {146, 147}, {150, 151}, {155, 156}, {172, 176}, {181, 181},
    {188, 188}, {197, 197}, {201, 201}, {207, 207}, {209, 213}, {227, 227}, {244, 249},
};
// Checks one number inside a range, one range of a single number and one outside: 189 has its
// record in the polygon table, which prendAnnexe handles separately.
static_assert(dansPlages(plagesSolides, 174) && dansPlages(plagesSolides, 207) && !dansPlages(plagesSolides, 189));

// Constructions whose parents are the whole list the sentence gave.
constexpr TplageConstructions plagesParentsListe[] = {
    {22, 22}, {61, 67}, {72, 72}, {135, 135}, {155, 155}, {181, 181}, {213, 213},
};

// These constructions get no stored name in inscritNom and, when no prototype is involved, go
// through placeCouples.
bool deuxPoints(TnumeroConstruction c) {
    return c == construction::droiteDeuxPoints || c == construction::demiDroiteDeuxPoints ||
           c == construction::segmentDeuxPoints;
}

bool genreAvecDrapeau(G g) {
    return g == G::cercle || g == G::arc || g == G::courbe || g == G::sphere || g == G::maillage;
}

// Room for `nombre` more in a pool of `capacite` whose used count is `utilises`.
bool loge(int utilises, int capacite, int nombre) { return nombre >= 0 && utilises + nombre <= capacite; }

// Reserves the side record a construction needs and notes its slot in the entry, 0 meaning that
// none was free. The solid and polygon tables are created at their first use, so a figure without
// such objects carries neither. Other constructions pass through with the entry unchanged.
TnumeroPhrase prendAnnexe(TfigureVolfig& f, TobjetVolfig& m) {
    if (dansPlages(plagesSolides, m.construction)) {
        if (tableSolides(f) == nullptr) creeTableSolides(f);
        m.emplacementAnnexe = static_cast<std::uint8_t>(creeSolidePourObjet(f, m.genre));
        return m.emplacementAnnexe == 0 ? erreurStructureSaturee : 0;
    }
    if (m.construction == constructionPolygoneLibre) {
        if (tablePolygones(f) == nullptr) creeTablePolygones(f);
        m.emplacementAnnexe = creePolygonePourObjet(f, m.construction);
        return m.emplacementAnnexe == 0 ? erreurStructureSaturee : 0;
    }
    if (m.construction == construction::grapheMaillage || m.construction == construction::lieuMaillage) {
        m.emplacementAnnexe = creeMaillagePourObjet(f, m.construction);
        return m.emplacementAnnexe == 0 ? erreurStructureSaturee : 0;
    }
    return 0;
}

// Both the pool and the request count from 1: with 10 values used and 3 to add, the entry starts
// at 11, places 11 to 13 are filled and the used count becomes 13. Room is checked before the
// first write, so a refusal leaves this pool untouched.
TnumeroPhrase inscritValeurs(TfigureVolfig& f, const TdemandeCreation& d, TobjetVolfig& m) {
    if (!loge(f.valeursUtilisees, capaciteValeurs, m.nombreValeurs)) return erreurStructureSaturee;
    m.debutValeurs = static_cast<std::uint16_t>(f.valeursUtilisees + 1);
    for (int j = 1; j <= m.nombreValeurs; ++j)
        f.valeurs[static_cast<std::size_t>(++f.valeursUtilisees)] = d.valeurs[static_cast<std::size_t>(j)];
    return 0;
}

// Copies the parents from rank premier of the request's list, which lets placeCouples take the
// list two by two: premier 3 with two parents reads liste[3] and liste[4]. The first test keeps
// that reading inside the list, the second keeps the writing inside the pool.
TnumeroPhrase inscritParents(TfigureVolfig& f, const TdemandeCreation& d, TobjetVolfig& m, int premier) {
    if (premier + m.nombreParents - 1 > nombreListeDemande || !loge(f.parentsUtilises, capaciteParents, m.nombreParents))
        return erreurStructureSaturee;
    m.debutParents = static_cast<std::uint16_t>(f.parentsUtilises + 1);
    for (int j = 0; j < m.nombreParents; ++j)
        f.parents[static_cast<std::size_t>(++f.parentsUtilises)] = d.liste[static_cast<std::size_t>(premier + j)];
    return 0;
}

TnumeroPhrase inscritNom(TfigureVolfig& f, TdemandeCreation& d, TobjetVolfig& m) {
    // Length and start both 0 mean an object without stored name; the early returns below rely on
    // it.
    m.longueurNom = 0;
    m.debutNom = 0;
    if (m.construction == constructionAffichage) d.etiquette = d.texteAffiche;
    if (deuxPoints(m.construction)) return 0;
    Chaine80 texte = d.nom;
    // Name and label share one entry, separated by a blank: "A" and "pt" are stored as "A pt". If
    // nothing but blanks is left, find_last_not_of gives npos, npos + 1 wraps to 0 and the text
    // becomes empty, so no entry is made.
    if (!d.etiquette.empty()) {
        texte.ajoute(' ');
        texte.ajoute(d.etiquette.vue());
        // The entry is cut to 80 characters; blanks the cut leaves at its
        // end would be dropped by the reading of the line written back.
        texte.tronque(texte.vue().find_last_not_of(' ') + 1);
    }
    if (texte.empty()) return 0;
    if (f.texteNoms.size() + texte.size() > static_cast<std::size_t>(capaciteNoms)) return erreurStructureSaturee;
    m.longueurNom = static_cast<std::uint8_t>(texte.size());
    m.debutNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
    f.texteNoms.append(texte.vue());
    return 0;
}

TnumeroPhrase inscritFonction(TfigureVolfig& f, TobjetVolfig& m) {
    if (!genreAFonction(m.genre)) return 0;
    const int place = creeFonctionPourObjet(f, m.construction);
    if (place == 0) return erreurStructureSaturee;
    m.emplacementFonction = static_cast<std::uint8_t>(place);
    // The interpolation is on unless etatBit3 holds for the entry. It is written into the record
    // just reserved, hence after the slot test.
    if (m.construction == constructionFonctionParValeurs)
        tableFonctions(f)->places[static_cast<std::size_t>(place)]->interpolation = !etatBit3(m);
    return 0;
}

TnumeroPhrase inscritCellules(TfigureVolfig& f, TobjetVolfig& m) {
    if (m.nombreCellules == 0) {
        // An iterative creation keeps the length of its first list there.
        if (m.construction != constructionIteration) m.debutCellules = 0;
        return 0;
    }
    return reserveCellules(f, m.nombreCellules, m.debutCellules);
}

TnumeroPhrase inscritFormules(TfigureVolfig& f, const TdemandeCreation& d, TobjetVolfig& m) {
    // The request has room for nombreFormulesDemande formulas, and a larger count would read
    // beyond them.
    if (m.nombreCodes > nombreFormulesDemande) return erreurStructureSaturee;
    // Every entry is reserved before one is filled: a directory that cannot
    // take them all stores none.
    if (m.nombreCodes == 0) {
        m.debutCodes = 0;
        return 0;
    }
    if (reserveCodes(f, m.nombreCodes, m.debutCodes) != 0) return erreurStructureSaturee;
    for (int k = 1; k <= m.nombreCodes; ++k) {
        const TcontexteFormule& c = d.formules[static_cast<std::size_t>(k)];
        // Holds views into the request's formula rather than copies, so it serves just for the
        // call that stores it.
        TcodeARanger code;
        code.source = c.texte.vue();
        code.constante = c.constante;
        code.programme = std::span<const std::uint8_t>(c.programme).first(c.longueurProgramme);
        // Number of constants in use, worked out from the last register taken: two above the first
        // constant register gives 3, one below it gives 0. The clamp keeps the count within the
        // array that first() cuts.
        const int constantes = std::clamp<int>(c.constantes.dernierRegistre - commun::premierRegistreConstante + 1, 0,
                                               static_cast<int>(c.constantes.valeurs.size()));
        code.constantes = std::span<const double>(c.constantes.valeurs).first(static_cast<std::size_t>(constantes));
        TnumeroPhrase erreur = 0;
        // Formula k goes to entry debutCodes + k - 1: from a start of 7, two formulas fill 7 and
        // 8. A code that erreurBloquante does not hold for lets the loop go on.
        rangeCodeObjet(f, m.debutCodes + k - 1, code, erreur);
        if (erreurBloquante(erreur)) return erreur;
    }
    return 0;
}

// Runs the steps in order and stops at the first error. The start indexes are written into
// d.modele itself, so the model is ready to be copied into the object table on success, but must
// be reset before it serves for another object.
TnumeroPhrase inscritAPartirDe(TfigureVolfig& f, TdemandeCreation& d, int premierParent) {
    TobjetVolfig& m = d.modele;
    TnumeroPhrase e = prendAnnexe(f, m);
    if (e == 0) e = inscritValeurs(f, d, m);
    if (e == 0) e = inscritParents(f, d, m, premierParent);
    if (e == 0) e = inscritNom(f, d, m);
    if (e == 0) e = inscritFonction(f, m);
    if (e == 0) e = inscritCellules(f, m);
    if (e == 0) e = inscritFormules(f, d, m);
    return e;
}

// One unnamed line, half-line or segment per point pair of the list.
void placeCouples(TfigureVolfig& f, TdemandeCreation& d) {
    // Each pass writes pool starts into d.modele, so every pair begins again from this untouched
    // copy. A list of four points gives two objects, from ranks 1-2 and 3-4; an unpaired last
    // point is ignored.
    const TobjetVolfig modele = d.modele;
    for (int i = 1; i + 1 <= d.nombreListe; i += 2) {
        const int n = f.nombreObjets + 1;
        if (n > nombreMaxObjetsCrees) {
            d.erreur = erreurStructureSaturee;
            return;
        }
        d.modele = modele;
        const TnumeroPhrase e = inscritAPartirDe(f, d, i);
        if (e != 0) {
            d.erreur = e;
            return;
        }
        f.objets[static_cast<std::size_t>(n)] = d.modele;
        f.nombreObjets = static_cast<std::uint8_t>(n);
        // The object is placed, counted and computed before the duplicate test, because its
        // bracketed name is built from the figure. When another object already bears that name,
        // the new one therefore stands in the figure as the error is returned, and so do the pairs
        // placed before it.
        calculeObjet(f, static_cast<std::uint8_t>(n));
        const Chaine80 ecrit = nomAvecCrochets(f, static_cast<std::uint8_t>(n));
        const std::uint8_t existant = chercheObjetParCrochets(f, ecrit.vue());
        if (existant != 0 && existant != n) {
            argumentMessage1 = ecrit.vue();
            d.erreur = erreurCreeDeuxFois;
            return;
        }
    }
}

// What a redefined object hands on to its new definition, before its pool
// room is given back.
void reprendAncienObjet(TfigureVolfig& f, TdemandeCreation& d) {
    const auto n = static_cast<std::uint8_t>(d.cible);
    // Taken by value, since supprimeCodeObjet below works on the figure's own entry while the
    // tests that follow still need the former state and style.
    const TobjetVolfig ancien = f.objets[n];
    TobjetVolfig& m = d.modele;
    if (ancien.construction == m.construction && objetLibre(ancien)) {
        // The option bit is replaced by the former one, set or not, while the lock bit is only
        // added. A former state of 24 (16 + 8) passes on both; a former state of 0 clears the
        // option and leaves the lock as the request had it.
        m.etat = static_cast<std::uint16_t>((m.etat & ~bitOption) | (ancien.etat & bitOption));
        if ((ancien.etat & bitVerrouille) != 0) m.etat |= bitVerrouille;
    }
    // A point's second word is saved as the label before its pool room is released; inscritNom
    // then writes it behind the new name, so the label survives the redefinition.
    if (ancien.genre == G::point) d.etiquette = secondMotNomObjet(f, n);
    supprimeCodeObjet(f, n);
    if ((ancien.etat & bitProtegeSaufRedefinition) != 0) m.etat |= etatProtegeMasque | bitProtegeSaufRedefinition;
    if (genreObjetDansTable(ancien.construction)) {
        m.style = ancien.style;
        m.convexeLimitant = ancien.convexeLimitant;
    }
}

// A new drawn object made by a prototype whose block styled its result takes
// that style, without the result's colour-driving objects (they are objects
// of the inner figure).
void styleSelonPrototype(const TfigureVolfig& f, TobjetVolfig& m) {
    const TprototypeFigure* p = prototypeDeNumero(f, m.prototype);
    if (p == nullptr || p->styleResultatDonne == 0 || p->figureInterne == nullptr) return;
    if (!genreObjetDansTable(m.construction)) return;
    const TfigureVolfig& interne = *p->figureInterne;
    // The last object of the inner figure is taken as the prototype's result.
    m.style = interne.objets[interne.nombreObjets].style;
    m.style.objetRouge = m.style.objetVert = m.style.objetBleu = 0;
}

}  // namespace

void initialiseEntreeObjet(const TfigureVolfig& /*f*/, std::uint16_t codeStyle, TobjetVolfig& entree) {
    const TnumeroConstruction c = entree.construction;
    // Wipes the whole entry except its construction, so whatever the caller set before this call
    // is lost. The descriptor then supplies the kind and the numbers of values, parents and
    // formulas that the inscription steps rely on.
    entree = TobjetVolfig{};
    entree.construction = c;
    TnumeroPhrase phrase = 0;
    descripteurConstruction(c, phrase, entree.nombreValeurs, entree.nombreParents, entree.genre, entree.nombreCodes);
    if (!genreObjetDansTable(c)) return;
    const G g = entree.genre;
    if (genreAvecDrapeau(g)) entree.style.octetDrapeaux = 1;
    // The style word is the code given plus an offset for the kind: code 3 gives 1027 for a point
    // and 2051 for a circle. A locus of construction 37 gets no offset even when its kind is a
    // curve. The colour test uses the code itself, before any offset.
    std::uint16_t mot = codeStyle;
    if (g == G::point) mot = static_cast<std::uint16_t>(mot + 1024);
    if (g == G::cercle || g == G::arc || g == G::sphere || g == G::maillage ||
        (g == G::courbe && c != constructionLieu))
        mot = static_cast<std::uint16_t>(mot + 2048);
    entree.style.motStyle = mot;
    if (codeStyle < 15) fixeCouleurCode(entree.style, static_cast<commun::TcodeCouleur>(codeStyle));
}

TnumeroPhrase inscritObjetDansFigure(TfigureVolfig& f, TdemandeCreation& d) { return inscritAPartirDe(f, d, 1); }

void placeEntreeObjet(TfigureVolfig& f, TdemandeCreation& d) {
    TobjetVolfig& m = d.modele;
    if (deuxPoints(m.construction) && m.prototype == 0) {
        placeCouples(f, d);
        return;
    }
    if (d.cible > nombreMaxObjetsCrees) {
        d.erreur = erreurStructureSaturee;
        return;
    }
    if (d.cible < premierObjetUtilisateur) {
        // Only the pairs of points make objects without a name to define.
        d.erreur = erreurSyntaxe;
        return;
    }
    const bool redefinition = d.cible <= f.nombreObjets;
    // Comes before the inscription, so the room given back by the old definition can serve the new
    // one. From here on a refusal leaves the old object without its former data, and the caller
    // needs a backup to return to it.
    if (redefinition) reprendAncienObjet(f, d);
    // For these constructions the list's length replaces the fixed count of the descriptor. It
    // must be set before inscritParents reads it.
    if (m.prototype == 0 && dansPlages(plagesParentsListe, m.construction)) m.nombreParents = d.nombreListe;
    const TnumeroPhrase e = inscritObjetDansFigure(f, d);
    if (e != 0) {
        d.erreur = e;
        return;
    }
    // Limited to new objects, since a redefined one has already received its former style in
    // reprendAncienObjet.
    if (!redefinition && m.prototype != 0) styleSelonPrototype(f, m);
    // Count and entry are written last, so a failed inscription does not add a half-filled object
    // to the figure.
    if (!redefinition) f.nombreObjets = static_cast<std::uint8_t>(f.nombreObjets + 1);
    f.objets[static_cast<std::size_t>(d.cible)] = m;
}

// ------------------------------------------------------------ keeping

namespace {

// Records a backup was taken into and is done with, kept for the next
// backup: assigning a figure into one reuses its pools' storage, where a new
// copy of some hundred kilobytes for every line of a figure text cost more
// than the line's own work. One per level of nested backups.
std::vector<std::unique_ptr<TfigureVolfig>>& copiesLibres() {
    static std::vector<std::unique_ptr<TfigureVolfig>> libres;
    return libres;
}

std::unique_ptr<TfigureVolfig> copieReutilisee(TfigureVolfig& f) {
    auto& libres = copiesLibres();
    if (libres.empty()) return copieCompleteFigure(f);
    // The record is moved out of the list, so a nested backup taken meanwhile cannot get the same
    // one.
    std::unique_ptr<TfigureVolfig> copie = std::move(libres.back());
    libres.pop_back();
    copieFigureDans(f, *copie);
    return copie;
}

}  // namespace

// A backup already held for the same figure is reused and no second copy is made; it must then
// outlive this object. One held for another figure is ignored. copie_ is initialised from prise_,
// so prise_ has to be declared before it in the class.
SauvegardeCreation::SauvegardeCreation(TfigureVolfig& f, SauvegardeCreation* prise)
    : f_(f),
      prise_(prise != nullptr && &prise->f_ == &f ? prise : nullptr),
      copie_(prise_ != nullptr ? nullptr : copieReutilisee(f)),
      demandes_(f.fenetre.etat.demandesFenetre.size()) {}

// Parks the copy for later use and restores nothing: a caller that wants the figure back must call
// restaure first. A backup that relied on another holds no copy and has nothing to park.
SauvegardeCreation::~SauvegardeCreation() {
    if (copie_ == nullptr) return;
    // The shared prototype table is let go at once, as the copy would have.
    copie_->tablePrototypes.reset();
    copiesLibres().push_back(std::move(copie_));
}

// When the backup belongs to an outer one, the figure returns to the state at the start of that
// outer one, not to the moment this object was built. Window requests are cut back to the number
// noted then: 2 at the start and 5 now leaves the first 2, while a shorter list is left as it is.
void SauvegardeCreation::restaure() {
    if (prise_ != nullptr) {
        prise_->restaure();
        return;
    }
    restaureDepuisCopie(f_, *copie_);
    // The window requests the refused request recorded go with it.
    if (f_.fenetre.etat.demandesFenetre.size() > demandes_) f_.fenetre.etat.demandesFenetre.resize(demandes_);
}

}  // namespace volfig
