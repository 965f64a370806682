/*
 * Prepares a new object's entry from the catalogue and lets a caller undo appends to a figure's
 * pools. The entry gets its kind and sizes first, because the default style depends on them. For
 * an undo, a mark is taken before appending and handed back to cut the pools; it holds sizes only,
 * so overwritten content is not restored.
 */
#include "flatfig/modele/FXcreObj.h"

#include <algorithm>

#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXstyleObjet.h"

namespace flatfig {

namespace {

constexpr TnumeroConstruction constructionLieu = 37;
constexpr TnumeroConstruction constructionGrapheSuite = 177;

}  // namespace

void choisitMotifDemiPlan(const TfigureFlatfig& f, TstyleObjet& style) {
    // Bits 4..7 of a style word name the pattern an object already uses.
    constexpr int motifDuCode[] = {0, 36, 38, 39, 37, 34, 35};
    std::array<bool, 40> pris{};
    for (int a = 1; a <= f.nombreObjets; ++a) {
        // Code 2 in these bits, for example, marks pattern 38 as taken; 0 and 7 to 15 mark
        // nothing.
        const int code = (f.objets[static_cast<std::size_t>(a)].style.motStyle >> 4) & 15;
        if (code >= 1 && code <= 6) pris[static_cast<std::size_t>(motifDuCode[code])] = true;
    }
    // Stays 34 when the loop finds none free; with 34 and 35 taken the loop stops at 36.
    int choisi = 34;
    for (int m = 34; m <= 39; ++m)
        if (!pris[static_cast<std::size_t>(m)]) {
            choisi = m;
            break;
        }
    appliqueCommandeStyle(style, choisi);
}

void initialiseEntreeObjet(const TfigureFlatfig& f, int couleur, TnumeroConstruction c, TobjetFlatfig& entree) {
    entree = TobjetFlatfig{};
    entree.construction = c;
    TnumeroPhrase phrase = 0;
    catalogueConstruction(c, entree.genre, entree.nombreValeurs, entree.nombreParents, entree.nombreCodes, phrase);
    if (!objetDessinable(entree)) return;
    entree.style.estCourbe = entree.genre == TgenreObjet::courbe;
    std::uint16_t mot = c == constructionGrapheSuite ? 512 : 0;
    if (entree.genre == TgenreObjet::point) mot |= 1024;
    // A curve made by 37 ends with 0 here and one made by 177 with 512; other curves get 2048.
    if (entree.genre == TgenreObjet::courbe && c != constructionLieu && c != constructionGrapheSuite) mot |= 2048;
    // Set before the pattern is chosen, since this assignment replaces the whole word.
    entree.style.motStyle = mot;
    if (entree.genre == TgenreObjet::demiPlan) choisitMotifDemiPlan(f, entree.style);
    if (couleur < 15) fixeCouleurCode(entree.style, couleur);
}

TmarquePools marquePools(const TfigureFlatfig& f) {
    TmarquePools m;
    m.valeurs = f.valeursUtilisees;
    m.parents = f.parentsUtilises;
    m.cellules = f.cellulesUtilisees;
    m.codes = f.codesUtilises;
    m.constantes = f.constantesUtilisees;
    m.octetsCode = f.octetsCodeUtilises;
    m.texteNoms = f.texteNoms.size();
    m.texteCodes = f.texteCodes.size();
    return m;
}

void tronquePools(TfigureFlatfig& f, const TmarquePools& m) {
    f.valeursUtilisees = std::min(f.valeursUtilisees, m.valeurs);
    f.parentsUtilises = std::min(f.parentsUtilises, m.parents);
    f.cellulesUtilisees = std::min(f.cellulesUtilisees, m.cellules);
    // Directory entries past the mark are cleared, so a later append starts
    // from empty entries as it does on a fresh figure.
    for (std::size_t d = static_cast<std::size_t>(m.codes) + 1; d <= f.codesUtilises && d < f.repertoireCodes.size(); ++d)
        f.repertoireCodes[d] = TentreeCode{};
    // Lowered only after the loop above, which needs the old count to know how far to clear.
    f.codesUtilises = std::min(f.codesUtilises, m.codes);
    f.constantesUtilisees = std::min(f.constantesUtilisees, m.constantes);
    f.octetsCodeUtilises = std::min(f.octetsCodeUtilises, m.octetsCode);
    // A resize would pad a shorter text with null characters, hence the size test.
    if (f.texteNoms.size() > m.texteNoms) f.texteNoms.resize(m.texteNoms);
    if (f.texteCodes.size() > m.texteCodes) f.texteCodes.resize(m.texteCodes);
}

}  // namespace flatfig
