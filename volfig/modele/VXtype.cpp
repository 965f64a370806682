/*
 * Fills a figure record with its built-in objects, appends further objects and reserves runs in
 * the record's pools. The pools are 1-based and grow only at their end: a used count gives the
 * last index taken, and a new run starts just after it. placeObjetsDeBase puts the counters back
 * to the built-ins, and ajouteObjet and the reserve functions then move them on. They compare the
 * room asked for with the capacity before moving a counter, so a refusal reserves nothing. The
 * remaining functions answer questions about the kinds of the objects and the lengths of the
 * texts.
 */
#include "volfig/modele/VXtype.h"

#include <algorithm>

#include "volfig/modele/VXstyleObjet.h"

namespace volfig {

namespace {

// The built-in objects: name slice, kind, construction, value run, whether
// protected, and the style they start with.
struct TobjetDeBase {
    // Position in nomsDeBase counted from 1, copied as it is into the object's entry.
    std::uint16_t debutNom;
    std::uint8_t longueurNom;
    TgenreObjet genre;
    TnumeroConstruction construction;
    // First index in the figure's values, also from 1: oxy has 50 and 13 values, so it ends at 62
    // and oyz starts at 63.
    std::uint16_t debutValeurs;
    std::uint8_t nombreValeurs;
    bool protege;
    bool cache;
    bool rouge;               // colour code 4
    // The whole style word given to a red object before its colour code is set; read only when
    // rouge is true.
    std::uint16_t motAvantCouleur;
};

using G = TgenreObjet;
namespace c = construction;

// They share value runs: o is the origin of Rxyz, i, j, k its axes and
// Uxyz the x of i, so moving the frame moves them together. Their names
// share the names text the same way: o is the first letter of ox.
constexpr std::array<TobjetDeBase, nombreObjetsDeBase + 1> objetsDeBase = {{
    {},
    {1, 4, G::repere, c::repereDeBase, 1, 12, true, true, false, 0},          // Rxyz
    {5, 4, G::uniteLongueur, c::uniteDeBase, 4, 1, true, false, false, 0},    // Uxyz
    {9, 4, G::reel, c::temps, 13, 1, true, false, false, 0},                  // time
    {13, 1, G::vecteur, c::vecteurDeBase, 4, 3, true, false, false, 0},       // i
    {14, 1, G::vecteur, c::vecteurDeBase, 7, 3, true, false, false, 0},       // j
    {15, 1, G::vecteur, c::vecteurDeBase, 10, 3, true, false, false, 0},      // k
    {16, 1, G::point, c::origine, 1, 3, false, false, true, 0x400},           // o
    {16, 2, G::droite, c::axe, 14, 12, false, false, true, 0},                // ox
    {18, 2, G::droite, c::axe, 26, 12, false, false, true, 0},                // oy
    {20, 2, G::droite, c::axe, 38, 12, false, false, true, 0},                // oz
    {22, 3, G::plan, c::planDeBase, 50, 13, true, false, false, 0},           // oxy
    {25, 3, G::plan, c::planDeBase, 63, 13, true, false, false, 0},           // oyz
    {28, 3, G::plan, c::planDeBase, 76, 13, true, false, false, 0},           // ozx
}};

// Slices count from 1, so oxy, at 22 with length 3, covers characters 22 to 24 of these 30.
constexpr std::string_view nomsDeBase = "RxyzUxyztimeijkoxoyozoxyoyzozx";

// Values 1..88 of the built-ins.
constexpr std::array<double, nombreValeursDeBase> valeursDeBase = {
    0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1,               // Rxyz: origin and axes
    0,                                                // time
    0, 0, 0, 1, 0, 0, 1, 0, 0, 1, -7, 7,              // ox: point, direction twice, 1, graduation
    0, 0, 0, 0, 1, 0, 0, 1, 0, 1, -7, 7,              // oy
    0, 0, 0, 0, 0, 1, 0, 0, 1, 1, -7, 7,              // oz
    0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0,            // oxy: equation, directions, origin
    1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,            // oyz
    0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0,            // ozx
};

constexpr std::uint16_t etatProtege = 2;
constexpr std::uint16_t bitCache = 1u << 14;
constexpr commun::TcodeCouleur codeRouge = 4;

// Room for `nombre` more entries in a pool of `capacite` whose used part is
// `utilises`: the first index of the run, or 0 when it does not fit.
std::uint16_t placeDansPool(int utilises, int capacite, int nombre) {
    // 0 can mean a refusal because no run starts at index 0. With 1995 of 2000 entries used, 5
    // more fit and start at 1996, while 6 are refused. Asking for 0 entries succeeds even in a
    // full pool and gives the index after the last one.
    if (nombre < 0 || utilises + nombre > capacite) return 0;
    return static_cast<std::uint16_t>(utilises + 1);
}

// Moves the used count on and gives the start of the run, or returns 519 with both the count and
// debut untouched. Callers must test the result before using debut.
TnumeroPhrase reserve(std::uint16_t& utilises, int capacite, int nombre, std::uint16_t& debut) {
    const std::uint16_t d = placeDansPool(utilises, capacite, nombre);
    if (d == 0) return erreurStructureSaturee;
    debut = d;
    utilises = static_cast<std::uint16_t>(utilises + nombre);
    return 0;
}

}  // namespace

void placeObjetsDeBase(TfigureVolfig& f) {
    f.valeursUtilisees = nombreValeursDeBase;
    // cellulesAtteintes is not put back with this count: the cells keep what earlier objects
    // wrote, and a copy that stops at that mark must still take them.
    f.cellulesUtilisees = 0;
    f.parentsUtilises = 0;
    f.codesUtilises = 0;
    f.constantesUtilisees = 0;
    f.instructionsUtilisees = 0;
    f.texteCodes.clear();
    // Value 0 is unused, so the 88 values land on indexes 1 to 88, where the debutValeurs of the
    // table expect them.
    std::copy(valeursDeBase.begin(), valeursDeBase.end(), f.valeurs.begin() + 1);
    for (int n = 0; n <= nombreObjetsDeBase; ++n) {
        const TobjetDeBase& b = objetsDeBase[static_cast<std::size_t>(n)];
        TobjetVolfig o;
        // Entry 0, which is no object, keeps this status and the defaults; the real objects get
        // theirs from the table below.
        o.etat = etatProtege;
        if (n > 0) {
            o.genre = b.genre;
            o.construction = b.construction;
            o.debutNom = b.debutNom;
            o.longueurNom = b.longueurNom;
            o.debutValeurs = b.debutValeurs;
            o.nombreValeurs = b.nombreValeurs;
            o.etat = b.protege ? etatProtege : 0;
            if (b.cache) o.style.motStyle |= bitCache;
            if (b.rouge) {
                // This replaces the whole word, the hidden bit included; no row of the table has
                // both cache and rouge set.
                o.style.motStyle = b.motAvantCouleur;
                fixeCouleurCode(o.style, codeRouge);
            }
        }
        f.objets[static_cast<std::size_t>(n)] = o;
    }
    f.nombreObjets = nombreObjetsDeBase;
    // The text is replaced, not extended, so name slices of earlier user objects no longer hold;
    // the object count set just above already leaves those objects out.
    f.texteNoms = nomsDeBase;
}

// On a figure holding just the built-ins, the first object added gets number 14, its values start
// at 89 and its name at position 31.
std::uint8_t ajouteObjet(TfigureVolfig& f, const TnouvelObjet& objet, TnumeroPhrase& erreur) {
    // A smaller error number already in erreur does not stop the addition and is left as it is.
    if (erreur >= 517) return 0;
    const int valeurs = static_cast<int>(objet.valeurs.size());
    const int parents = static_cast<int>(objet.parents.size());
    const int nom = static_cast<int>(objet.nom.size());
    // Every room is checked before anything is written, so a refusal leaves
    // the figure as it was.
    const std::uint16_t debutValeurs = placeDansPool(f.valeursUtilisees, capaciteValeurs, valeurs);
    const std::uint16_t debutParents = placeDansPool(f.parentsUtilises, capaciteParents, parents);
    const std::uint16_t debutCellules = placeDansPool(f.cellulesUtilisees, capaciteCellules, objet.nombreCellules);
    // The sum is bounded by 65535, so the 1-based start of a name that is not empty still fits its
    // 16-bit field.
    const bool nomLogeable = nom <= longueurMaxNom && f.texteNoms.size() + static_cast<std::size_t>(nom) <=
                                                          static_cast<std::size_t>(capaciteNoms);
    // The counts of values and parents are stored in single bytes, hence the limit of 255 on top
    // of the room in the pools. Refusing at 255 objects also keeps the new number from wrapping to
    // 0.
    if (f.nombreObjets >= nombreMaxObjets || valeurs > 255 || parents > 255 || debutValeurs == 0 ||
        debutParents == 0 || debutCellules == 0 || !nomLogeable) {
        erreur = erreurStructureSaturee;
        return 0;
    }
    const auto n = static_cast<std::uint8_t>(f.nombreObjets + 1);
    TobjetVolfig o;
    o.genre = objet.genre;
    o.construction = objet.construction;
    o.nombreValeurs = static_cast<std::uint8_t>(valeurs);
    o.debutValeurs = debutValeurs;
    o.nombreParents = static_cast<std::uint8_t>(parents);
    o.debutParents = debutParents;
    o.nombreCellules = objet.nombreCellules;
    // An object without cells gets start 0. The starts of empty value or parent runs are kept
    // instead, and point just after the used part, so a reader must look at the count first.
    o.debutCellules = objet.nombreCellules > 0 ? debutCellules : 0;
    if (nom > 0) {
        o.debutNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
        o.longueurNom = static_cast<std::uint8_t>(nom);
        f.texteNoms.append(objet.nom);
    }
    std::copy(objet.valeurs.begin(), objet.valeurs.end(), f.valeurs.begin() + debutValeurs);
    std::copy(objet.parents.begin(), objet.parents.end(), f.parents.begin() + debutParents);
    f.valeursUtilisees = static_cast<std::uint16_t>(f.valeursUtilisees + valeurs);
    f.parentsUtilises = static_cast<std::uint16_t>(f.parentsUtilises + parents);
    f.cellulesUtilisees = static_cast<std::uint16_t>(f.cellulesUtilisees + objet.nombreCellules);
    // This mark only rises: it bounds the cells that may have been written, even after the used
    // count has come down.
    f.cellulesAtteintes = std::max(f.cellulesAtteintes, f.cellulesUtilisees);
    // The entry is written whole from a fresh one, so nothing of an object that held this number
    // before remains in it.
    f.objets[n] = o;
    f.nombreObjets = n;
    return n;
}

TnumeroPhrase reserveCodes(TfigureVolfig& f, int nombre, std::uint16_t& debut) {
    // Returning here on a refusal matters: debut was not set, and the fill below would clear
    // entries at whatever index it held.
    if (const TnumeroPhrase e = reserve(f.codesUtilises, capaciteCodes, nombre, debut)) return e;
    // Entries removed before (a redefined object's) leave copies of the
    // entries that moved down over them: storing a formula empties its entry
    // first, which must not give back the pool slices of those copies'
    // owners.
    std::fill_n(f.codes.begin() + debut, nombre, TfigureVolfig::TentreeCode{});
    return 0;
}
// Only the count moves: unlike directory entries, the reserved constants are not cleared and may
// hold old values until the caller writes them.
TnumeroPhrase reserveConstantes(TfigureVolfig& f, int nombre, std::uint16_t& debut) {
    return reserve(f.constantesUtilisees, capaciteConstantes, nombre, debut);
}
// As for the constants, the reserved bytes keep their former content until written.
TnumeroPhrase reserveInstructions(TfigureVolfig& f, int nombre, std::uint16_t& debut) {
    return reserve(f.instructionsUtilisees, capaciteInstructions, nombre, debut);
}
// The cells are not cleared either. After a refusal the used count is the same as before, so the
// mark does not move.
TnumeroPhrase reserveCellules(TfigureVolfig& f, int nombre, std::uint16_t& debut) {
    const TnumeroPhrase e = reserve(f.cellulesUtilisees, capaciteCellules, nombre, debut);
    f.cellulesAtteintes = std::max(f.cellulesAtteintes, f.cellulesUtilisees);
    return e;
}

namespace {

struct TnomGenre {
    TgenreObjet genre;
    TnumeroPhrase phrase;
};

// Each kind appears once, so the order of the rows does not affect the search below.
constexpr auto nomsGenres = std::to_array<TnomGenre>({
    {G::point, 9906},           {G::segment, 9940},          {G::droite, 9922},
    {G::demiDroite, 9937},      {G::cercle, 9907},           {G::arc, 9908},
    {G::repere, 9909},          {G::reel, 9910},             {G::fonction, 9911},
    {G::uniteLongueur, 9912},   {G::vecteur, 9915},          {G::transformation, 9916},
    {G::courbe, 9917},          {G::affichage, 9918},        {G::commande, 9920},
    {G::suite, 9924},           {G::fonction2Variables, 9935}, {G::fonction3Variables, 9936},
    {G::polyedreConvexe, 9925}, {G::polygoneConvexe, 9938},  {G::sphere, 9926},
    {G::plan, 9913},            {G::cylindre, 9928},         {G::cone, 9929},
    {G::patronPolyedre, 9927},  {G::troncCone, 9930},        {G::calotteSpherique, 9931},
    {G::maillage, 9941},
});

}  // namespace

TnumeroPhrase phraseDeTypeObjet(TgenreObjet genre) {
    for (const TnomGenre& g : nomsGenres)
        if (g.genre == genre) return g.phrase;
    return 0;
}

std::size_t longueurNoms(const TfigureVolfig& f) { return f.texteNoms.size(); }
// This is the length of the formulas' pooled source text, which placeObjetsDeBase empties; object
// names are not counted.
std::size_t longueurTexteFigure(const TfigureVolfig& f) { return f.texteCodes.size(); }

// The search starts at object 14 because the built-in Rxyz is itself a frame and would make the
// answer false for every figure.
bool sansObjetCategorie7(const TfigureVolfig& f) {
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        if (f.objets[static_cast<std::size_t>(n)].genre == G::repere) return false;
    return true;
}

bool contientAffichage(const TfigureVolfig& f) {
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        if (f.objets[static_cast<std::size_t>(n)].genre == G::affichage) return true;
    return false;
}

// True as well when the user has made no unit of length; the built-in Uxyz is not examined. The
// first unit without the bit settles the answer.
bool tousObjets10Valides(const TfigureVolfig& f) {
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        if (o.genre == G::uniteLongueur && !etatBit2(o)) return false;
    }
    return true;
}

// An empty block is what stands for none, so calling this again changes nothing.
void libereBlocAuxiliaire(TfigureVolfig& f) { f.blocAuxiliaire = {}; }

}  // namespace volfig
