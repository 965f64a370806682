// Time to compile a typical formula of 10 to 60 characters on a small figure
// (the empty figure plus a few reals, points, a complex number and a vector).
// Not a test: prints microseconds per formula.
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "flatfig/langage/FXctExpr.h"
#include "flatfig/langage/FXfrigo.h"
#include "test/support/FigureEssai.h"

using namespace flatfig;
using namespace commun;

using tests::ajouteObjet;

// Compiles ten fixed formulas in rotation against one figure built before the clock starts, so the
// figure's setup stays out of the time.
int main() {
    auto f = std::make_unique<TfigureFlatfig>();
    initialiseFigureVide(*f);
    for (const char* nom : {"a", "b", "c", "k", "r1", "r2", "long"}) ajouteObjet(*f, TgenreObjet::reel, nom, {2});
    for (const char* nom : {"A", "B", "C", "M"}) ajouteObjet(*f, TgenreObjet::point, nom, {1, 2});
    ajouteObjet(*f, TgenreObjet::complexe, "z", {1, 2});
    ajouteObjet(*f, TgenreObjet::vecteur, "u", {3, 4});

    // A leading "x;" declares x as the formula's variable; the other names come from the objects
    // added above, so the two lists must be changed together.
    const std::array<std::string_view, 10> formules = {
        "x;2x+1",
        "x;sin(x)^2+cos(x)^2",
        "a*b-c/2",
        "x;sqrt(x^2+1)-ln(abs(x)+1)",
        "AB+BC+CA",
        "k*cos(pi*a/180)+r1*sin(pi*r2/180)",
        "x;exp(-x^2/2)/sqrt(2*pi)",
        "norm(vec(A,M))/dist(B,C)+long",
        "x;min(max(x,a),b)+int(c/3)*2",
        "x;(x-a)*(x-b)*(x-c)/(1+x^4)+3.25*a",
    };
    // A multiple of the ten formulas: each is compiled 1,000 times and weighs the same in the
    // averages.
    constexpr int nombre = 10000;
    int erreurs = 0;
    std::size_t caracteres = 0;
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < nombre; ++i) {
        const std::string_view texte = formules[static_cast<std::size_t>(i) % formules.size()];
        // Made anew each pass, so a variable declared by one formula does not carry over to the
        // next; its construction is part of the measured time.
        TexpressionCompilee e;
        const std::size_t pv = texte.find(';');
        std::string_view corps = texte;
        // For "x;2x+1", pv is 1: the variable is 'x' and the body "2x+1", 4 characters counted.
        // Without a semicolon the whole text is the body.
        if (pv != std::string_view::npos) {
            e.nombreVariables = 1;
            e.lettresVariables[0] = texte[0];
            e.genresVariables[0] = TgenreObjet::reel;
            corps = texte.substr(pv + 1);
        }
        e.texteExpression = corps;
        e.genreAttendu = TgenreObjet::reel;
        e.modeControle = 4;
        caracteres += corps.size();
        TnumeroPhrase erreur = 0;
        compileExpressionObjet(*f, e, false, erreur);
        if (erreur != 0) ++erreurs;
    }
    // The total in microseconds over the passes: 25,000 us would give 2.5 us per formula.
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count() / nombre;
    std::printf("%d formulas of %.1f characters on average: %.2f us per formula, %d errors\n", nombre,
                static_cast<double>(caracteres) / nombre, us, erreurs);
    // One failed compilation is enough for exit code 1, after the figures are printed.
    return erreurs == 0 ? 0 : 1;
}
