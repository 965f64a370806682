/*
 * Creates, prepares and evaluates the numeric functions and sequences behind a figure's objects.
 * An object gets a slot in the figure's function table; for formulas and sequences, a preparation
 * then loads the definition's program, constants and parent values, or recognises a definition
 * simple enough to need no program. evalueFonction dispatches on the kind, and a program that
 * calls another function comes back to it through the call table filled at preparation. Parent
 * values are copied, so a function must be prepared again after a parent changes. Recurrences also
 * keep a cache of their latest terms, which evaluation advances and preparation rewinds.
 */
#include "flatfig/modele/FXfonction.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "commun/FXBasCal.h"
#include "commun/GardeExecution.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "commun/EnteteProgramme.h"
#include "flatfig/modele/FXsauvegardeFigure.h"

namespace flatfig {

using namespace commun;
namespace {

using G = TgenreObjet;
using K = TgenreFonction;

constexpr double toleranceIndice = 1e-6;
constexpr double toleranceTermeNul = 1e-10;
// Registers of a sequence's program: n, u(n-1) (and its imaginary part for a
// complex sequence), then u(n-2).
constexpr int registreIndice = registrePremierArgument;
// A real sequence has u(n-1) in 5 and u(n-2) in 6; a complex one has them in 5-6 and 7-8.
constexpr int registreTermePrecedent = 5;

// Saturates to 32 bits; the preparations use it for a first index, which comes from an object's
// computed value.
std::int32_t indiceArrondi(double x) {
    const std::int64_t n = arrondiEntierLong(x);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

// The whole index that x stands for: false when x is not within 1e-6 of a
// 32-bit integer at least n0.
bool indiceDeSuite(const TfonctionNumerique& r, double x, std::int32_t& k) {
    const std::int64_t n = arrondiEntierLong(x);
    // Written as a negated comparison so that NaN is refused too. 4.0000004 stands for 4, while
    // 4.01 stands for no index.
    if (!(std::fabs(x - static_cast<double>(n)) <= toleranceIndice) || n < r.premierIndice || n > INT32_MAX)
        return false;
    k = static_cast<std::int32_t>(n);
    return true;
}

// Drops both the pointer and the owned copy it may point into, so no entry is left pointing at a
// freed function.
void videAppels(TfonctionNumerique& r) {
    for (TappelFonctionUtilisateur& a : r.appels) {
        a.fonction = nullptr;
        a.possede.reset();
    }
}

// The definition of a function or sequence object: its first code entry for a
// function, the second for a sequence (the first gives its first index).
int entreeDefinition(const TfigureFlatfig& f, int objet, const TfonctionNumerique& r) {
    const TobjetFlatfig& o = f.objets[objet];
    const int rang = r.genre == K::formule ? 1 : 2;
    // A sequence whose first code is 7 is defined by entry 8. The answer 0 means no definition,
    // and octetsEntreeCode turns it into an empty span.
    if (o.nombreCodes < rang) return 0;
    return o.premierCode + rang - 1;
}

// The cache's invariant is that termeCache is the term at indiceCache and, at order 2,
// termePrecedent the one just before. With first index 0 and order 2 the cache therefore starts at
// index 1, holding both given terms.
void remetCacheAuDebut(TfonctionNumerique& r) {
    if (r.ordre2) {
        r.indiceCache = r.premierIndice + 1;
        r.termeCache = r.secondTerme;
        r.termePrecedent = r.premierTerme;
    } else {
        r.indiceCache = r.premierIndice;
        r.termeCache = r.premierTerme;
        r.termePrecedent = {};
    }
}

// A complex recurrence without instruction: the register its steps copy. The
// operand is the single parent (f = 1), whose value goes to the first parent
// registers, or a variable's register less 3 (n, u(n-1), u(n-2)), or 78 for
// the imaginary unit. Any other operand copies nothing, and the steps fail.
void copieSansInstruction(const TfigureFlatfig& f, TfonctionNumerique& r, std::uint8_t operande) {
    auto& reg = r.calcul.registres;
    if (r.nombreParents == 1) {
        if (operande < 1 || operande > f.nombreObjets) return;
        const bool paire = registresDuGenre(f.objets[operande].genre) == 2;
        reg[premierRegistreParent] = valeur1(f, operande);
        // A parent with a single value gets 0 in the second register, because the step copies a
        // pair and would otherwise take a stale imaginary part.
        reg[premierRegistreParent + 1] = paire ? valeur2(f, operande) : 0.0;
        r.registreCopie = premierRegistreParent;
        return;
    }
    constexpr int decalageOperande = 3;
    // Operand 2 gives register 5, u(n-1), and operand 4 gives register 7, u(n-2). For an operand
    // that matches none of the registers tested, registreCopie keeps the 0 set by
    // debutPreparation.
    const int registre = operande + decalageOperande;
    if (registre == registreIndice || registre == registreTermePrecedent || registre == registreTermePrecedent + 2 ||
        registre == registreUniteImaginaire)
        r.registreCopie = static_cast<std::uint8_t>(registre);
}

// Steps 3 to 5 of a preparation: the program, the shortcuts of a definition
// without instruction, or the constants, parents and unit of one with.
void chargeDefinition(TfigureFlatfig& f, int objet, TfonctionNumerique& r) {
    // Unloaded first, so that a definition that cannot be loaded does not leave the previous
    // program in use.
    dechargeProgramme(r.calcul);
    const std::span<const std::uint8_t> octets = octetsEntreeCode(f, entreeDefinition(f, objet, r));
    if (!chargeProgramme(r.calcul, octets.data(), octets.size())) return;
    r.nombreParents = octets[1];
    r.nombreVariables = octets[2];
    // With one parent and no variable, fewer than 6 bytes means there is no instruction: the whole
    // formula is one operand, held in byte 3, and the result can be given without running a
    // program.
    if (octets.size() < static_cast<std::size_t>(r.nombreParents + r.nombreVariables + 5)) {
        const std::uint8_t operande = octets[3];
        if (r.genre == K::suiteComplexe) {
            copieSansInstruction(f, r, operande);
            return;
        }
        // The formula is just the parent, whose value is frozen here until the next preparation.
        if (r.nombreParents == 1) {
            r.constante = true;
            r.valeurConstante = operande <= f.nombreObjets ? valeur1(f, operande) : 0.0;
        } else if (r.genre == K::suiteExplicite) {
            r.termeEgalIndice = true;
        } else if (r.genre == K::formule && operande >= 1 && operande <= 3) {
            // Operands 1, 2 and 3 are the arguments x, y and z, so operand 2 sets entry 1 and the
            // function returns y.
            r.copieArgument[operande - 1u] = true;
        } else if (r.genre == K::suiteRecurrente) {
            // The operand is n, u(n-1) or u(n-2). With given terms 5 and 8 at order 2, operand 2
            // yields 5, 8, 8, 8 and operand 3 yields 5, 8, 5, 8. At order 1, copying u(n-1)
            // repeats the first term.
            if (operande == 1) {
                r.termeEgalIndice = true;
            } else if (operande == 2) {
                r.constante = true;
                r.valeurConstante = r.ordre2 ? r.secondTerme[0] : r.premierTerme[0];
            } else if (operande == 3) {
                r.periode2 = true;
            }
        }
        return;
    }
    const std::size_t d = static_cast<std::size_t>(entreeDefinition(f, objet, r));
    const TentreeCode& e = f.repertoireCodes[d];
    const std::size_t c = e.premiereConstante;
    if (e.nombreConstantes > 0 && c >= 1 && c + e.nombreConstantes <= f.constantes.size() &&
        !chargeConstantes(r.calcul, &f.constantes[c], e.nombreConstantes)) {
        dechargeProgramme(r.calcul);
        return;
    }
    std::uint8_t registre = premierRegistreParent;
    int emplacement = 0;
    for (const std::uint8_t parent : objetsLus(octets)) {
        // The place advances for every parent, function or not, before any skip. With a real, a
        // function and a point as parents, the function sits at index 1, which the program calls
        // as place 2; counting functions alone would shift the calls.
        TappelFonctionUtilisateur& appel = r.appels[static_cast<std::size_t>(emplacement++)];
        if (parent > f.nombreObjets) continue;
        const G genre = f.objets[parent].genre;
        if (genreAFonction(genre)) {
            // A borrowed pointer into the figure's table, not a copy. It takes no register, and
            // the next preparation looks it up again.
            appel.fonction = fonctionDeObjet(f, parent);
            continue;
        }
        const int largeur = registresDuGenre(genre);
        // A point, vector or complex parent loads two values, the second after the first has been
        // accepted. A refused value unloads the program, so evaluation reports an error instead of
        // computing with missing parents.
        if (!chargeValeurParent(r.calcul, registre, valeur1(f, parent)) ||
            (largeur == 2 && !chargeValeurParent(r.calcul, registre, valeur2(f, parent)))) {
            dechargeProgramme(r.calcul);
            return;
        }
    }
    r.calcul.registres[registreUnite] = valeurUniteLongueur(f, objet);
}

// Clears what the last preparation set, and the call table.
TfonctionNumerique* debutPreparation(TfigureFlatfig& f, int objet, K genre) {
    TfonctionNumerique* r = fonctionDeObjet(f, objet);
    // The kind is set when the function is created. For an object without a function, or one of
    // another kind, the null answer makes the calling preparation do nothing.
    if (r == nullptr || r->genre != genre) return nullptr;
    videAppels(*r);
    r->constante = false;
    r->copieArgument = {};
    r->termeEgalIndice = false;
    r->periode2 = false;
    // Forgetting the failed index lets a recurrence be tried again with the new parent values.
    r->indiceEchec = 0;
    r->registreCopie = 0;
    return r;
}

// For an entry marked constant the preparations take the value from the object's own values and
// load no program.
bool definitionConstante(const TfigureFlatfig& f, int objet, const TfonctionNumerique& r) {
    const int d = entreeDefinition(f, objet, r);
    return d >= 1 && d <= capaciteCodes && f.repertoireCodes[static_cast<std::size_t>(d)].constante;
}

bool programmePret(const TfonctionNumerique& r) { return r.calcul.fin != 0 && r.calcul.debut < r.calcul.fin; }

// Computes the term after the cached one and moves the cache on; false, with
// the failing index recorded, when the program fails.
bool avanceRecurrence(TfonctionNumerique& r, std::uint8_t& erreur) {
    // The step works on the term after the cached one, and the cache is left as it was if the step
    // fails. For u(n) = u(n-1) + u(n-2) with terms 1 and 1 at indices 0 and 1, the first step
    // computes index 2 and leaves 2 as the current term and 1 as the previous one.
    const std::int32_t j = r.indiceCache + 1;
    auto& reg = r.calcul.registres;
    reg[registreIndice] = j;
    const bool complexe = r.genre == K::suiteComplexe;
    reg[registreTermePrecedent] = r.termeCache[0];
    if (complexe) {
        reg[registreTermePrecedent + 1] = r.termeCache[1];
        reg[registreTermePrecedent + 2] = r.termePrecedent[0];
        reg[registreTermePrecedent + 3] = r.termePrecedent[1];
    } else {
        reg[registreTermePrecedent + 1] = r.termePrecedent[0];
    }
    if (r.registreCopie != 0) {
        reg[registreResultat] = reg[r.registreCopie];
        // The index is real: the register after it does not hold an imaginary part for it, so 0 is
        // given.
        reg[registreResultat + 1] = r.registreCopie == registreIndice ? 0.0 : reg[r.registreCopie + 1u];
    } else {
        if (!programmePret(r)) erreur = 1;
        executeProgrammeFonction(r, erreur);
    }
    if (erreur != 0) {
        // Remembered so that termeRecurrent refuses this index and those above it at once, until
        // the next preparation, instead of running into the same failure again.
        r.indiceEchec = j;
        return false;
    }
    // The old term has to be saved before the next line overwrites it.
    r.termePrecedent = r.termeCache;
    r.termeCache = {reg[registreResultat], complexe ? reg[registreResultat + 1] : 0.0};
    r.indiceCache = j;
    return true;
}

// Term k of a recurrence from its cache, restarting from the first term for an
// index below it. At most nombreMaxTermesParRequete terms are computed.
bool termeRecurrent(TfonctionNumerique& r, std::int32_t k, std::uint8_t& erreur, std::array<double, 2>& terme) {
    // Terms below the failed index can still be obtained.
    if (r.indiceEchec != 0 && k >= r.indiceEchec) return false;
    if (k == r.indiceCache) {
        terme = r.termeCache;
        return true;
    }
    // Reserved for order 2, where the previous term is known from the start; a first-order cache
    // just rewound holds zeros there.
    if (r.ordre2 && k == r.indiceCache - 1) {
        terme = r.termePrecedent;
        return true;
    }
    // Steps go forward only, so a lower index means starting again from the given terms.
    if (k < r.indiceCache) remetCacheAuDebut(r);
    // The distance is taken in 64 bits because the difference of two 32-bit indices may overflow.
    // It counts from the cache, not from the first index, so several requests in increasing order
    // can reach a term that a single one could not.
    if (static_cast<std::int64_t>(k) - r.indiceCache > nombreMaxTermesParRequete) return false;
    while (r.indiceCache < k)
        if (!avanceRecurrence(r, erreur)) return false;
    terme = r.termeCache;
    return true;
}

void resultatFormule(TfonctionNumerique& r, std::uint8_t& erreur, double x, double y, double z,
                     std::array<double, 2>& resultat) {
    // resultat arrives zeroed from evalueFonction, so the shortcuts set the real part and leave an
    // imaginary part of 0.
    if (r.constante) {
        resultat[0] = r.valeurConstante;
        return;
    }
    const double arguments[3] = {x, y, z};
    for (int i = 0; i < 3; ++i)
        if (r.copieArgument[static_cast<std::size_t>(i)]) {
            resultat[0] = arguments[i];
            return;
        }
    if (!programmePret(r)) {
        erreur = 1;
        return;
    }
    // Three arguments are stored whatever the function's own number; a function of one variable
    // simply gets the y and z its caller passed.
    std::copy(std::begin(arguments), std::end(arguments), r.calcul.registres.begin() + registrePremierArgument);
    executeProgrammeFonction(r, erreur);
    if (erreur != 0) return;
    // The second result register is ignored unless the function is complex, since it may hold
    // something left by the program.
    resultat = {r.calcul.registres[registreResultat], r.resultatComplexe ? r.calcul.registres[registreResultat + 1] : 0.0};
}

void resultatSuiteExplicite(TfonctionNumerique& r, std::uint8_t& erreur, double x, std::array<double, 2>& resultat) {
    std::int32_t k = 0;
    if (!indiceDeSuite(r, x, k)) {
        erreur = 1;
        return;
    }
    if (r.constante) {
        resultat[0] = r.valeurConstante;
    } else if (r.termeEgalIndice) {
        // Returns the number given, not the rounded index: 3.0000004 comes back unchanged, whereas
        // a program receives 3.
        resultat[0] = x;
    } else if (!programmePret(r)) {
        erreur = 1;
    } else {
        r.calcul.registres[registreIndice] = k;
        executeProgrammeFonction(r, erreur);
        if (erreur == 0) resultat[0] = r.calcul.registres[registreResultat];
    }
}

void resultatSuiteRecurrente(TfonctionNumerique& r, std::uint8_t& erreur, double x, std::array<double, 2>& resultat) {
    std::int32_t k = 0;
    if (!indiceDeSuite(r, x, k)) {
        erreur = 1;
        return;
    }
    const bool complexe = r.genre == K::suiteComplexe;
    // The given terms come before the shortcuts, which describe the terms after them. With u(n) =
    // n, first index 0 and first term 7, the sequence is 7, 1, 2.
    if (k == r.premierIndice) {
        resultat = r.premierTerme;
    } else if (r.ordre2 && k == r.premierIndice + 1) {
        resultat = r.secondTerme;
    } else if (!complexe && r.constante) {
        resultat[0] = r.valeurConstante;
    } else if (!complexe && r.termeEgalIndice) {
        resultat[0] = x;
    } else if (!complexe && r.periode2) {
        // An even distance from the first index gives the first term and an odd one the second;
        // the subtraction is in 64 bits so that it cannot overflow.
        resultat[0] = (static_cast<std::int64_t>(k) - r.premierIndice) % 2 == 0 ? r.premierTerme[0] : r.secondTerme[0];
    } else if (!termeRecurrent(r, k, erreur, resultat)) {
        erreur = 1;
    }
    if (!complexe) resultat[1] = 0;
}

// A function made by a prototype: its arguments go to the dummy variables of
// its copy of the private figure, the objects that depend on them are
// recomputed, and the result is read there. A complex dummy takes x + iy.
void resultatPrototype(TfonctionNumerique& r, std::uint8_t& erreur, double x, double y, double z,
                       std::array<double, 2>& resultat) {
    TfigureFlatfig* figure = r.figurePrivee.get();
    // The result is the private figure's last object, so a figure holding nothing beyond the
    // predefined objects has none to give.
    if (figure == nullptr || figure->nombreObjets <= nombreObjetsPredefinis) {
        erreur = 1;
        return;
    }
    const int dernier = figure->nombreObjets;
    // The kind of the result also decides how the first dummy is written: when it is complex, x
    // and y fill two neighbouring slots.
    const bool complexe = figure->objets[static_cast<std::size_t>(dernier)].genre == G::complexe;
    auto ecrit = [figure](std::uint16_t emplacement, double v) {
        if (emplacement >= 1 && emplacement <= capaciteValeurs) figure->valeurs[emplacement] = v;
    };
    ecrit(r.valeursArguments[0], x);
    if (complexe) ecrit(static_cast<std::uint16_t>(r.valeursArguments[0] + 1), y);
    if (r.nombreArguments >= 2) ecrit(r.valeursArguments[1], y);
    if (r.nombreArguments >= 3) ecrit(r.valeursArguments[2], z);
    // Increasing numbers keep parents ahead of their dependants, and the lower bound keeps
    // predefined objects out of the recompute.
    for (int a = std::max<int>(r.premierObjetARecalculer, nombreObjetsPredefinis + 1); a <= dernier; ++a)
        if (r.objetsARecalculer.test(static_cast<std::size_t>(a))) calculeObjet(*figure, a);
    // The slot after the result must exist too, because a complex result is read from two slots.
    if (figure->objets[static_cast<std::size_t>(dernier)].indefini || r.valeurResultat < 1 ||
        r.valeurResultat + 1 > capaciteValeurs) {
        erreur = 1;
        return;
    }
    resultat = {figure->valeurs[r.valeurResultat], complexe ? figure->valeurs[r.valeurResultat + 1u] : 0.0};
}

}  // namespace

bool genreAFonction(TgenreObjet genre) {
    switch (genre) {
        case G::fonction:
        case G::suite:
        case G::fonction2Variables:
        case G::fonction3Variables:
        case G::fonctionComplexe:
        case G::suiteComplexe:
            return true;
        default:
            return false;
    }
}

// A function parent counts 0 because it is reached through the call table, not through registers.
int registresDuGenre(TgenreObjet genre) {
    if (genreAFonction(genre)) return 0;
    return genre == G::point || genre == G::vecteur || genre == G::complexe ? 2 : 1;
}

// Gives a view into the figure's code bytes, not a copy, so it must not outlive a change to them.
// Entries and start positions count from 1; 0, an empty program or one running past the end of the
// store gives an empty span.
std::span<const std::uint8_t> octetsEntreeCode(const TfigureFlatfig& f, int d) {
    if (d < 1 || d > capaciteCodes) return {};
    const TentreeCode& e = f.repertoireCodes[static_cast<std::size_t>(d)];
    const std::size_t debut = e.debutProgramme;
    if (debut == 0 || e.longueurProgramme == 0 || debut + e.longueurProgramme > f.octetsCode.size()) return {};
    return std::span(f.octetsCode).subspan(debut, e.longueurProgramme);
}

void nouvelleListeFonctions(PtableFonctions& table) { table.reset(new TtableFonctions); }

void libereListeFonctions(PtableFonctions& table) { table.reset(); }

// Pairs with the plain new in nouvelleListeFonctions.
void LibereTableFonctions::operator()(TtableFonctions* table) const { delete table; }

// A construction not listed gets the kind that evalueFonction refuses with an error.
TgenreFonction genreFonctionDeConstruction(TnumeroConstruction construction) {
    switch (construction) {
        case 54:
        case 188:
        case 216:
        case 217:
            return K::formule;
        case 101:
            return K::suiteExplicite;
        case 102:
        case 103:
            return K::suiteRecurrente;
        case 128:
            return K::parValeurs;
        case 189:
        case 190:
            return K::suiteComplexe;
        case 238:
        case 239:
        case 240:
        case 253:
            return K::prototype;
        default:
            return K::autre;
    }
}

void nouvelleFonction(TgenreFonction genre, std::unique_ptr<TfonctionNumerique>& fonction) {
    fonction = std::make_unique<TfonctionNumerique>();
    fonction->genre = genre;
    initialiseRegistres(fonction->calcul);
}

// Takes the lowest free slot and answers its number, or 0 when the table is full. A lent slot
// counts as taken although it owns nothing. The caller has to store the number in the object's
// fonction field, where fonctionDeObjet looks for it.
int creeFonctionPourObjet(TfigureFlatfig& f, TnumeroConstruction construction) {
    if (!f.tableFonctions) nouvelleListeFonctions(f.tableFonctions);
    auto& fonctions = f.tableFonctions->fonctions;
    for (int s = 1; s <= nombreMaxFonctions; ++s) {
        if (fonctions[static_cast<std::size_t>(s)] || f.tableFonctions->pretees[static_cast<std::size_t>(s)]) continue;
        nouvelleFonction(genreFonctionDeConstruction(construction), fonctions[static_cast<std::size_t>(s)]);
        return s;
    }
    return 0;
}

// An owned function is destroyed, while a lent one is merely forgotten, since it belongs to
// someone else. Setting the number to 0 makes a second call harmless.
void libereFonctionObjet(TfigureFlatfig& f, int objet) {
    TobjetFlatfig& o = f.objets[static_cast<std::size_t>(objet)];
    if (!genreAFonction(o.genre) || o.fonction == 0) return;
    if (f.tableFonctions && o.fonction <= nombreMaxFonctions) {
        f.tableFonctions->fonctions[o.fonction].reset();
        f.tableFonctions->pretees[o.fonction] = nullptr;
    }
    o.fonction = 0;
}

// A lent function takes precedence over an owned one. Null covers a wrong object number, an absent
// table, slot 0 and an empty slot.
TfonctionNumerique* fonctionDeObjet(const TfigureFlatfig& f, int objet) {
    if (objet < 1 || objet > f.nombreObjets || !f.tableFonctions) return nullptr;
    const int s = f.objets[static_cast<std::size_t>(objet)].fonction;
    if (s < 1 || s > nombreMaxFonctions) return nullptr;
    if (TfonctionNumerique* pretee = f.tableFonctions->pretees[static_cast<std::size_t>(s)]) return pretee;
    return f.tableFonctions->fonctions[static_cast<std::size_t>(s)].get();
}

std::unique_ptr<TfonctionNumerique> copieFonction(const TfonctionNumerique& source) {
    // The record is copied whole; its owned blocks (called copies, private
    // figure) start empty in the copy and are duplicated below.
    auto copie = std::make_unique<TfonctionNumerique>(source);
    // The copy has no run in progress, even if the source is being evaluated at this moment.
    copie->enCours = false;
    for (TappelFonctionUtilisateur& appel : copie->appels) {
        if (appel.fonction == nullptr) continue;
        // Called functions are copied recursively and owned by the copy, which therefore no longer
        // depends on the source's table. A function called from two places is duplicated for each.
        appel.possede = copieFonction(*appel.fonction);
        appel.fonction = appel.possede.get();
    }
    if (source.figurePrivee) copieFigurePourFonction(*source.figurePrivee, copie->figurePrivee);
    return copie;
}

void copieListeFonctions(const TtableFonctions* source, PtableFonctions& table) {
    table.reset();
    if (source == nullptr) return;
    nouvelleListeFonctions(table);
    for (std::size_t s = 1; s <= nombreMaxFonctions; ++s) {
        // Lent functions are copied as well and become owned ones. Slot numbers are kept, so the
        // numbers stored in the objects still lead to the right functions.
        const TfonctionNumerique* r = source->pretees[s] != nullptr ? source->pretees[s] : source->fonctions[s].get();
        if (r != nullptr) table->fonctions[s] = copieFonction(*r);
    }
}

void pretteFonction(TfigureFlatfig& f, int s, TfonctionNumerique* fonction) {
    if (s < 1 || s > nombreMaxFonctions) return;
    if (!f.tableFonctions) nouvelleListeFonctions(f.tableFonctions);
    // The owned function goes, so a slot never offers two. The lent one is not owned here and must
    // stay alive while it is in the table; lending null leaves the slot empty.
    f.tableFonctions->fonctions[static_cast<std::size_t>(s)].reset();
    f.tableFonctions->pretees[static_cast<std::size_t>(s)] = fonction;
}

void prepareFonctionFormule(TfigureFlatfig& f, int objet) {
    TfonctionNumerique* r = debutPreparation(f, objet, K::formule);
    if (r == nullptr) return;
    // Construction 188 is the formula with a complex result; for the others evaluation drops the
    // second result register.
    r->resultatComplexe = f.objets[objet].construction == 188;
    if (definitionConstante(f, objet, *r)) {
        r->constante = true;
        r->valeurConstante = valeur1(f, objet);
        return;
    }
    chargeDefinition(f, objet, *r);
}

void prepareSuiteExplicite(TfigureFlatfig& f, int objet) {
    TfonctionNumerique* r = debutPreparation(f, objet, K::suiteExplicite);
    if (r == nullptr) return;
    r->premierIndice = indiceArrondi(valeur1(f, objet));
    if (definitionConstante(f, objet, *r)) {
        r->constante = true;
        r->valeurConstante = valeur2(f, objet);
        return;
    }
    chargeDefinition(f, objet, *r);
}

void prepareSuiteRecurrente(TfigureFlatfig& f, int objet) {
    TfonctionNumerique* r = debutPreparation(f, objet, K::suiteRecurrente);
    if (r == nullptr) return;
    r->premierIndice = indiceArrondi(valeur1(f, objet));
    r->ordre2 = f.objets[objet].construction == 103;
    // The given terms and the order must be set before the cache is rewound and the definition
    // loaded, as both read them: a formula reduced to u(n-1) takes its constant from these terms.
    r->premierTerme = {valeur6(f, objet), 0};
    r->secondTerme = {r->ordre2 ? valeur7(f, objet) : 0.0, 0};
    remetCacheAuDebut(*r);
    if (definitionConstante(f, objet, *r)) {
        r->constante = true;
        r->valeurConstante = valeur2(f, objet);
        return;
    }
    chargeDefinition(f, objet, *r);
}

void prepareSuiteComplexe(TfigureFlatfig& f, int objet) {
    TfonctionNumerique* r = debutPreparation(f, objet, K::suiteComplexe);
    if (r == nullptr) return;
    r->premierIndice = indiceArrondi(valeur1(f, objet));
    r->ordre2 = f.objets[objet].construction == 190;
    // Real and imaginary parts sit side by side: values 2 and 3 for the first term, 4 and 5 for
    // the second at order 2.
    r->premierTerme = {valeur2(f, objet), valeur3(f, objet)};
    r->secondTerme = r->ordre2 ? std::array<double, 2>{valeur4(f, objet), valeur5(f, objet)} : std::array<double, 2>{};
    r->resultatComplexe = true;
    remetCacheAuDebut(*r);
    chargeDefinition(f, objet, *r);
}

// Runs the loaded program with a resolver for its calls. The resolver captures nothing and finds
// the caller again through the untyped pointer; place p of the program is entry p - 1 of the call
// table. A place out of range or without a function becomes null, which evalueFonction reports as
// an error.
void executeProgrammeFonction(TfonctionNumerique& fonction, std::uint8_t& erreur) {
    const TresolveurAppels resolveur{
        [](void* hote, const TprogrammeCalcul&, int emplacement, std::uint8_t& erreur, double x, double y, double z,
           double& partieReelle, double& partieImaginaire) {
            auto& appelant = *static_cast<TfonctionNumerique*>(hote);
            TfonctionNumerique* appele = emplacement >= 1 && emplacement <= nombreMaxObjetsLus
                                             ? appelant.appels[static_cast<std::size_t>(emplacement - 1)].fonction
                                             : nullptr;
            evalueFonction(appele, erreur, partieReelle, x, y, z, partieImaginaire);
        },
        &fonction, &fonction.resultatAppel};
    executeProgramme(fonction.calcul, erreur, resolveur);
}

// Evaluates any kind of function. erreur is set to 1 on failure and not cleared on success, so the
// caller must initialise it. A null function or one of kind autre also zeroes both outputs,
// whereas the later failures leave them as they were.
void evalueFonction(TfonctionNumerique* fonction, std::uint8_t& erreur, double& partieReelle, double x, double y,
                    double z, double& partieImaginaire) {
    if (fonction == nullptr || fonction->genre == K::autre) {
        erreur = 1;
        partieReelle = 0;
        partieImaginaire = 0;
        return;
    }
    const GardeExecution execution(*fonction);
    if (!execution.admise()) {
        erreur = 1;
        return;
    }
    // A separate flag, so that an error the caller already carried does not make this evaluation
    // fail.
    std::uint8_t echec = 0;
    std::array<double, 2> resultat{};
    switch (fonction->genre) {
        case K::formule:
            resultatFormule(*fonction, echec, x, y, z, resultat);
            break;
        case K::suiteExplicite:
            resultatSuiteExplicite(*fonction, echec, x, resultat);
            break;
        case K::suiteRecurrente:
        case K::suiteComplexe:
            resultatSuiteRecurrente(*fonction, echec, x, resultat);
            break;
        case K::parValeurs:
            valeurFonctionParValeurs(*fonction, echec, resultat[0], x);
            break;
        case K::prototype:
            resultatPrototype(*fonction, echec, x, y, z, resultat);
            break;
        default:
            echec = 1;
            break;
    }
    // An infinite or NaN result counts as a failure even when the program reported none.
    if (echec != 0 || !std::isfinite(resultat[0]) || !std::isfinite(resultat[1])) {
        erreur = 1;
        return;
    }
    partieReelle = resultat[0];
    partieImaginaire = resultat[1];
}

void appelleFonctionUtilisateur(const TfigureFlatfig& f, int objet, std::uint8_t& erreur, double x, double y,
                                double z, double& partieReelle, double& partieImaginaire) {
    evalueFonction(fonctionDeObjet(f, objet), erreur, partieReelle, x, y, z, partieImaginaire);
}

// Finds the lowest index whose term is below 1e-10 in absolute value, trying terms in order up to
// indiceMaxPremierTermeNul. The index is written on success only; otherwise erreur is set.
void premierTermeNul(const TfigureFlatfig& f, int objet, std::uint8_t& erreur, std::int32_t& indice) {
    TfonctionNumerique* r = fonctionDeObjet(f, objet);
    if (r == nullptr || (r->genre != K::suiteExplicite && r->genre != K::suiteRecurrente)) {
        erreur = 1;
        return;
    }
    // Taken here because the search runs the program itself, without going through evalueFonction.
    const GardeExecution execution(*r);
    if (!execution.admise()) {
        erreur = 1;
        return;
    }
    auto nul = [](double v) { return std::fabs(v) < toleranceTermeNul; };
    if (r->genre == K::suiteExplicite) {
        if (r->constante || r->termeEgalIndice) {
            // For u(n) = n the zero is at index 0, which exists if the sequence starts at or below
            // it: a first index of -3 gives 0, a first index of 1 gives an error.
            const bool trouve = r->constante ? r->valeurConstante == 0 : r->premierIndice <= 0;
            if (!trouve) erreur = 1;
            else indice = r->constante ? r->premierIndice : 0;
            return;
        }
        if (!programmePret(*r)) {
            erreur = 1;
            return;
        }
        for (std::int32_t n = r->premierIndice; n <= indiceMaxPremierTermeNul; ++n) {
            r->calcul.registres[registreIndice] = n;
            executeProgrammeFonction(*r, erreur);
            if (erreur != 0) return;
            if (nul(r->calcul.registres[registreResultat])) {
                indice = n;
                return;
            }
        }
        erreur = 1;
        return;
    }
    // The given terms are tested apart, because the loop below looks at terms computed after them.
    if (nul(r->premierTerme[0])) {
        indice = r->premierIndice;
        return;
    }
    if (r->ordre2 && nul(r->secondTerme[0])) {
        indice = r->premierIndice + 1;
        return;
    }
    if (r->constante || r->termeEgalIndice || r->periode2 || r->indiceEchec != 0) {
        erreur = 1;
        return;
    }
    // An earlier evaluation may have moved the cache beyond the first zero. The search leaves it
    // at the index it reached, where later evaluations can go on from.
    remetCacheAuDebut(*r);
    while (r->indiceCache < indiceMaxPremierTermeNul) {
        if (!avanceRecurrence(*r, erreur)) {
            erreur = 1;
            return;
        }
        if (nul(r->termeCache[0])) {
            indice = r->indiceCache;
            return;
        }
    }
    erreur = 1;
}

// Values given point by point: evalueFonction comes here for this kind, with no program or
// preparation involved.
void valeurFonctionParValeurs(const TfonctionNumerique& r, std::uint8_t& erreur, double& resultat, double x) {
    valeurTablePoints(r, erreur, resultat, x);
}

bool ajoutePointFonction(TfonctionNumerique& r, double x, double y) { return ajoutePointTable(r, x, y); }

void effacePointsIntervalle(TfonctionNumerique& r, double a, double b) { effacePointsTable(r, a, b); }

}  // namespace flatfig
