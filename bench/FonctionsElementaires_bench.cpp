// Time of one call of each elementary function of the engine beside the
// runtime's function of the same meaning, over arguments spread like those a
// figure gives them (angles, coordinates, lengths). Not a test: prints
// nanoseconds per call.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "commun/FonctionsElementaires.h"

using namespace commun;

namespace {

template <typename F>
double nanosecondesParAppel(const std::vector<double>& arguments, int tours, F&& f) {
    double somme = 0;
    const auto debut = std::chrono::steady_clock::now();
    for (int t = 0; t < tours; ++t)
        for (double x : arguments) somme += f(x);
    const auto duree = std::chrono::steady_clock::now() - debut;
    // The sum is printed so the calls cannot be dropped.
    std::printf("  (checksum %.6g)", somme);
    return std::chrono::duration<double, std::nano>(duree).count() / (static_cast<double>(tours) * arguments.size());
}

struct Paire {
    const char* nom;
    double (*notre)(double);
    double (*runtime)(double);
    double bas, haut;
};

}  // namespace

int main() {
    const Paire paires[] = {
        {"exp", exponentielle, [](double x) { return std::exp(x); }, -20, 20},
        {"log", logarithme, [](double x) { return std::log(x); }, 1e-3, 1e3},
        {"sin", sinus, [](double x) { return std::sin(x); }, -10, 10},
        {"cos", cosinus, [](double x) { return std::cos(x); }, -10, 10},
        {"sincos", [](double x) {
             double s, c;
             sinusCosinus(x, s, c);
             return s + c;
         },
         [](double x) { return std::sin(x) + std::cos(x); }, -10, 10},
        {"atan", arcTangente, [](double x) { return std::atan(x); }, -10, 10},
        {"atan2", [](double x) { return arcTangente2(x, 1.5); }, [](double x) { return std::atan2(x, 1.5); }, -10, 10},
        {"sinh", sinusHyperbolique, [](double x) { return std::sinh(x); }, -10, 10},
        {"cosh", cosinusHyperbolique, [](double x) { return std::cosh(x); }, -10, 10},
        {"tanh", tangenteHyperbolique, [](double x) { return std::tanh(x); }, -10, 10},
        {"asinh", argumentSinusHyperbolique, [](double x) { return std::asinh(x); }, -10, 10},
        // The runtime's other functions the engine calls, for comparison.
        {"hypot", nullptr, [](double x) { return std::hypot(x, 1.5); }, -10, 10},
        {"pow", nullptr, [](double x) { return std::pow(x, 0.5); }, 0, 10},
        {"sqrt", nullptr, [](double x) { return std::sqrt(x); }, 0, 10},
    };
    constexpr int nombre = 1000, tours = 300;
    for (const Paire& p : paires) {
        std::vector<double> arguments;
        for (int i = 0; i < nombre; ++i) arguments.push_back(p.bas + (p.haut - p.bas) * (i + 0.5) / nombre);
        std::printf("%-7s", p.nom);
        if (p.notre == nullptr) {
            const double runtime = nanosecondesParAppel(arguments, tours, p.runtime);
            std::printf("\n        runtime %.1f ns per call\n", runtime);
            continue;
        }
        const double notre = nanosecondesParAppel(arguments, tours, p.notre);
        const double runtime = nanosecondesParAppel(arguments, tours, p.runtime);
        std::printf("\n        %.1f ns per call, runtime %.1f ns\n", notre, runtime);
    }
    return 0;
}
