// Fuzz target of the formula notation: any bytes, as a formula, are parsed,
// and a tree that parses is walked (every node has the children its kind
// says, every variable names a slot of the table) and evaluated, primes
// included; the same bytes as a math text go through Syntax's check, as a
// set text through the reading of sets, whose canonical text must read back
// to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "flatfig/formule/Arbana.h"
#include "flatfig/formule/EVANA.h"
#include "flatfig/formule/Partiesr.h"

namespace {

using namespace flatfig;
using namespace commun;

int nombreFils(TgenreNoeud genre) {
    switch (genre) {
    case genreOperation:
    case genreFonction2:
    case genreVecteurSurNombre:
    case genreNombreFoisVecteur:
    case genreOperationVecteurs: return 2;
    case genreFonction1:
    case genreUnaire:
    case genreParentheses:
    case genreParenthesesVecteur:
    case genreSigneVecteur: return 1;
    case genreFonction3: return 3;
    case genreFonction4: return 4;
    default: return 0;
    }
}

void verifieNoeud(const TanalyseFormule& a, const TnoeudFormule* n) {
    if (n == nullptr) __builtin_trap();
    const int fils = nombreFils(n->genre);
    for (int i = 0; i < 4; ++i) {
        const TnoeudFormule* f = n->fils[static_cast<std::size_t>(i)];
        if ((i < fils) != (f != nullptr)) __builtin_trap();
        if (f != nullptr) verifieNoeud(a, f);
    }
    if (n->genre == genreVariable && n->code != codeArgumentVide && nomDeVariable(a, n->code).empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);

    TanalyseFormule a(texte);
    analyseFormule(a);
    if ((a.erreur == 0) != (a.racine != nullptr)) __builtin_trap();
    if (a.racine != nullptr) {
        verifieNoeud(a, a.racine);
        for (std::size_t i = 0; i < a.valeursVariables.size(); ++i) a.valeursVariables[i] = 0.5 + static_cast<double>(i);
        evalueAnalyse(a);
    }
    syntaxeCorrecte(texte);
    listeDesVariables(texte);

    const std::string canonique = normaliseEnsemble(texte);
    // A canonical text that still fits a short string reads back to itself.
    if (!canonique.empty() && canonique.size() <= 255 && normaliseEnsemble(canonique) != canonique) __builtin_trap();
    return 0;
}
