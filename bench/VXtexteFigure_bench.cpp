// Time of the install of the 250-object chained space figure of
// bench/FigureEspaceBanc.h from its text into an empty figure, on the space
// core alone (no window): what the library's creation from a text costs
// beyond its window. Not a test: prints the median in milliseconds, of the
// figure and of its variant with opaque solids.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/FigureEspaceBanc.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtype.h"
#include "volfig/langage/VXlangue.h"
#include "commun/BaseType.h"
#include "commun/baseProc.h"

using namespace volfig;

int main(int argc, char** argv) {
    // The language started in French as the library's start-up does: the
    // drawing words ("opaque") are read from the language's tables.
    static commun::TtableDesVariablesPartagees partage{};
    partage.langue = 1;
    partage.langueSauvegardee = 1;
    commun::fixeTablePartagee(&partage);
    commun::messagesSupprimes = true;
    demarreVXlangue();
    const int fois = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    for (const bool solides : {false, true}) {
        int objets = 0;
        const std::string texte = banc::texteFigureEspace(objets, solides);
        std::vector<double> durees;
        int resultat = 0, nombre = 0;
        for (int i = 0; i < fois; ++i) {
            auto f = std::make_unique<TfigureVolfig>();
            initialiseFigureVide(*f);
            const auto debut = std::chrono::steady_clock::now();
            resultat = executeTexteFigure(*f, texte, modeTexte);
            durees.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
            nombre = f->nombreObjets;
            libereTablesFigure(*f);
        }
        std::nth_element(durees.begin(), durees.begin() + fois / 2, durees.end());
        std::printf("%s: %d objects (answer %d), install %.3f ms median of %d\n",
                    solides ? "with opaque solids" : "chained figure", nombre, resultat,
                    durees[static_cast<std::size_t>(fois / 2)], fois);
    }
    return 0;
}
