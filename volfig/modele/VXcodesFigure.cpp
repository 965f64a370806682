/*
 * Binds the shared templates of commun::codes_figure to the space figure, and turns a stored
 * formula back into readable text. MagasinEspace tells the templates which members hold the pools,
 * so storing, emptying and renumbering are thin calls that change the figure in place. Deleting an
 * object first packs the pools it occupies, then frees its side record and its function record.
 * The text reading changes nothing in the figure: it takes the entry's source, resolves each
 * capital letter through the list of objects in the program's head, and may wrap the result in the
 * math form.
 */
#include "volfig/modele/VXcodesFigure.h"

#include <string>
#include <span>
#include <string_view>

#include "commun/CodesCalcul.h"
#include "commun/EnteteProgramme.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXmaillages.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using G = TgenreObjet;

// Where the space record keeps its code store and object pools.
struct MagasinEspace {
    using Figure = TfigureVolfig;
    using Objet = TobjetVolfig;
    using Entree = TfigureVolfig::TentreeCode;
    // Pointers to members let the templates reach each array, its used count and the matching
    // start and count fields. A start must be paired with the count of the same pool, or packing
    // one pool would shift the slices of another.
    static constexpr auto repertoire = &Figure::codes;
    static constexpr auto codesUtilises = &Figure::codesUtilises;
    static constexpr auto constantes = &Figure::constantes;
    static constexpr auto constantesUtilisees = &Figure::constantesUtilisees;
    static constexpr auto octets = &Figure::instructions;
    static constexpr auto octetsUtilises = &Figure::instructionsUtilisees;
    static constexpr auto texteCodes = &Figure::texteCodes;
    static constexpr auto nombreConstantes = &Entree::nombreConstantes;
    static constexpr auto debutConstantes = &Entree::debutConstantes;
    static constexpr auto longueurSource = &Entree::longueurTexte;
    static constexpr auto debutSource = &Entree::debutTexte;
    static constexpr auto longueurProgramme = &Entree::nombreInstructions;
    static constexpr auto debutProgramme = &Entree::debutInstructions;
    static constexpr auto constante = &Entree::formuleConstante;
    static constexpr auto objets = &Figure::objets;
    static constexpr auto nombreObjets = &Figure::nombreObjets;
    static constexpr int premierUtilisateur = premierObjetUtilisateur;
    static constexpr auto nombreCodes = &Objet::nombreCodes;
    static constexpr auto debutCodes = &Objet::debutCodes;
};
// The capacities the templates deduce from the arrays must equal the constants other code compares
// against, such as the room check made before copying objects. Otherwise one side would accept
// what the other refuses.
static_assert(commun::codes_figure::capaciteRepertoire<MagasinEspace>() == capaciteCodes);
static_assert(commun::codes_figure::capaciteConstantes<MagasinEspace>() == capaciteConstantes);
static_assert(commun::codes_figure::capaciteOctets<MagasinEspace>() == capaciteInstructions);
static_assert(commun::erreurStructureSatureeCodes == erreurStructureSaturee);

constexpr char pointVirguleProtege = static_cast<char>(255);  // ";" inside the math form

bool estMajuscule(char c) { return c >= 'A' && c <= 'Z'; }

// The object's record in its side table: a frame of a free point in a
// polygon, a mesh (constructions 218, 219) or a solid.
void libereAnnexeObjet(TfigureVolfig& f, int n) {
    TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    if (o.emplacementAnnexe == 0) return;
    // The slot number alone does not tell which table it indexes, so the construction decides. It
    // must therefore still be the object's own when this runs; a wrong one would release a place
    // in another table.
    if (o.construction == pointLibreDansPolygone) liberePlacePolygone(f, o.emplacementAnnexe);
    else if (o.construction == construction::grapheMaillage || o.construction == construction::lieuMaillage)
        liberePlaceMaillage(f, o.emplacementAnnexe);
    else liberePlaceSolide(f, o.emplacementAnnexe);
    // Zero means no side record, so a second call frees nothing.
    o.emplacementAnnexe = 0;
}

}  // namespace

void retireTexteCode(TfigureVolfig& f, int e) { commun::codes_figure::retireTexteCode<MagasinEspace>(f, e); }

void videEntreeCode(TfigureVolfig& f, int e) { commun::codes_figure::videEntreeCode<MagasinEspace>(f, e); }

void rangeCodeObjet(TfigureVolfig& f, int e, const TcodeARanger& code, TnumeroPhrase& erreur) {
    commun::codes_figure::rangeCode<MagasinEspace>(f, e, code, erreur);
}

void supprimeCodeObjet(TfigureVolfig& f, int n) {
    // The base objects below premierObjetUtilisateur and numbers past the last object are ignored
    // without an error.
    if (n < premierObjetUtilisateur || n > f.nombreObjets) return;
    using namespace commun::codes_figure;
    retireRunObjet<MagasinEspace>(f, n, f.valeurs.data(), f.valeursUtilisees, &TobjetVolfig::nombreValeurs,
                                  &TobjetVolfig::debutValeurs);
    retireCodesObjet<MagasinEspace>(f, n);
    retireRunObjet<MagasinEspace>(f, n, f.parents.data(), f.parentsUtilises, &TobjetVolfig::nombreParents,
                                  &TobjetVolfig::debutParents);
    retireTexteObjet<MagasinEspace>(f, n, f.texteNoms, &TobjetVolfig::longueurNom, &TobjetVolfig::debutNom);
    // The test proves that the last used index exists in the cell array. When the array is
    // shorter, the cells are left alone instead of being shifted beyond its end.
    if (f.cellules.size() > static_cast<std::size_t>(f.cellulesUtilisees))
        retireRunObjet<MagasinEspace>(f, n, f.cellules.data(), f.cellulesUtilisees, &TobjetVolfig::nombreCellules,
                                      &TobjetVolfig::debutCellules);
    libereAnnexeObjet(f, n);
    libereFonctionObjet(f, n);
}

void renumeroteObjetsCodes(TfigureVolfig& f, const TrenumerotationObjets& nouveau) {
    commun::codes_figure::renumeroteProgrammes<MagasinEspace>(f, nouveau);
}

void texteDefinitionMathObjet(const TfigureVolfig& f, int e, bool formeMath, commun::Chaine255& resultat) {
    resultat.clear();
    if (e < 1 || e > capaciteCodes) return;
    const auto& entree = f.codes[static_cast<std::size_t>(e)];
    const std::size_t debut = entree.debutTexte;
    std::string texte;
    // Starts count from 1, and the slice must lie wholly inside the text: start 5 and length 3
    // take string positions 4 to 6 and need at least 7 characters. A slice that fails the test
    // leaves the text empty.
    if (entree.longueurTexte > 0 && debut >= 1 && debut - 1 + entree.longueurTexte <= f.texteCodes.size())
        texte = f.texteCodes.substr(debut - 1, entree.longueurTexte);
    if (formeMath) {
        // Done while objects are still single letters, so a "²" inside an object's name is not
        // rewritten.
        commun::Chaine255 t(texte);
        commun::carreEnPuissance(t);
        texte = t.vue();
    }

    std::string reels, fonctions;
    if (commun::codes_figure::trancheUtilisee(entree.debutInstructions, entree.nombreInstructions,
                                               f.instructionsUtilisees)) {
        const std::span<const std::uint8_t> lus = commun::objetsLus(
            std::span<const std::uint8_t>(f.instructions).subspan(entree.debutInstructions, entree.nombreInstructions));
        // The object a capital letter stands for; 0 for a letter past the
        // head's list, which is then kept as written.
        const auto objetDeLettre = [&](char c) -> std::uint8_t {
            // Callers test estMajuscule first, because a lower-case letter would give an index
            // from 32 on. With a head listing 12 then 9, "A" gives object 12, "B" object 9 and "C"
            // 0.
            const std::size_t k = static_cast<std::size_t>(c - 'A');
            const std::uint8_t o = k < lus.size() ? lus[k] : 0;
            // A number above the object count also gives 0, which keeps genreDe and nomObjet from
            // being asked about an object outside the figure.
            return o <= f.nombreObjets ? o : 0;
        };
        const auto genreDe = [&](std::uint8_t o) { return f.objets[o].genre; };
        const auto estPoint = [&](char c) {
            const std::uint8_t o = estMajuscule(c) ? objetDeLettre(c) : 0;
            return o != 0 && genreDe(o) == G::point;
        };
        if (formeMath) {
            // Two points written side by side multiply to their distance.
            std::string avecDistances;
            // Pairs are taken from the left and the second letter is skipped: with three points,
            // "ABC" becomes "dist(A,B)C". The letters stay letters here, since names of varying
            // length would hide which characters are adjacent.
            for (std::size_t i = 0; i < texte.size(); ++i) {
                if (i + 1 < texte.size() && estPoint(texte[i]) && estPoint(texte[i + 1])) {
                    avecDistances += std::string("dist(") + texte[i] + "," + texte[i + 1] + ")";
                    ++i;
                } else {
                    avecDistances += texte[i];
                }
            }
            texte = std::move(avecDistances);
            // Names are gathered in the order of the head, each followed by a comma; the last
            // comma is dropped when the lists are appended.
            for (const std::uint8_t o : lus) {
                if (o == 0 || o > f.nombreObjets) continue;
                const G g = genreDe(o);
                if (g == G::reel || g == G::suite) reels += std::string(nomObjet(f, o).vue()) + ",";
                if (g == G::fonction) fonctions += std::string(nomObjet(f, o).vue()) + ",";
            }
        }
        // The result goes to a separate string so that inserted names are not scanned again: if
        // "A" stands for an object named "B1", its "B" must not be taken for the second object of
        // the head.
        std::string avecNoms;
        for (const char c : texte) {
            const std::uint8_t o = estMajuscule(c) ? objetDeLettre(c) : 0;
            if (o == 0) {
                avecNoms += c;
                continue;
            }
            avecNoms += nomObjet(f, o).vue();
            if (formeMath && genreDe(o) == G::suite) avecNoms += '_';
        }
        texte = std::move(avecNoms);
    }
    resultat = texte;
    if (!formeMath) return;

    commun::parentheseBaseIndicee(resultat);
    std::string math = "\\" + std::string(resultat.vue());
    if (!reels.empty()) math += pointVirguleProtege + std::string("s:") + reels.substr(0, reels.size() - 1);
    if (!fonctions.empty())
        math += pointVirguleProtege + std::string("f:") + fonctions.substr(0, fonctions.size() - 1);
    math += '\\';
    resultat = math;
}

}  // namespace volfig
