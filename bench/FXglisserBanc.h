#pragma once
// What the parts of FXglisser_bench share: the plane library's exports they
// drive, typed by its public header, the figure they drag and the sentence
// that moves the chain. Each part measures one thing, in a unit of its own.
#include "flatfig/flatfig.h"
#include "bench/BancHote.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace banc::glisser {

// The exports of the loaded library the parts call; complets() tells
// whether the library has them all.
struct Exports {
    explicit Exports(HMODULE bibliotheque)
        : dll(bibliotheque),
          cree(exportation<decltype(&FXCreeFigEtRenvoieNumero)>(dll, "FXCreeFigEtRenvoieNumero")),
          detruit(exportation<decltype(&FXDetruitFigure)>(dll, "FXDetruitFigure")),
          traite(exportation<decltype(&traiteMessageFXParNumero)>(dll, "traiteMessageFXParNumero")),
          texteDe(exportation<decltype(&FXTexteFigure)>(dll, "FXTexteFigure")),
          repeint(exportation<decltype(&repeintFigureFXparNumero)>(dll, "repeintFigureFXparNumero")),
          metAJour(exportation<decltype(&FXmetAjourFenetre)>(dll, "FXmetAjourFenetre")),
          repeintHote(exportation<decltype(&FXRepeintFigure)>(dll, "FXRepeintFigure")),
          redessine(exportation<decltype(&FXRedessineBrutal)>(dll, "FXRedessineBrutal")),
          langue(exportation<decltype(&FXappliqueLangue)>(dll, "FXappliqueLangue")),
          executeTexte(exportation<decltype(&FXExecuterTexte)>(dll, "FXExecuterTexte")),
          executeLigne(exportation<decltype(&FXExecuteLigneFigEtRedessine)>(dll, "FXExecuteLigneFigEtRedessine")) {}
    bool complets() const {
        return cree && detruit && traite && texteDe && repeint && metAJour && redessine && langue && executeTexte &&
               executeLigne && repeintHote;
    }

    HMODULE dll;
    decltype(&FXCreeFigEtRenvoieNumero) cree;
    decltype(&FXDetruitFigure) detruit;
    decltype(&traiteMessageFXParNumero) traite;
    decltype(&FXTexteFigure) texteDe;
    decltype(&repeintFigureFXparNumero) repeint;
    decltype(&FXmetAjourFenetre) metAJour;
    decltype(&FXRepeintFigure) repeintHote;
    decltype(&FXRedessineBrutal) redessine;
    decltype(&FXappliqueLangue) langue;
    decltype(&FXExecuterTexte) executeTexte;
    decltype(&FXExecuteLigneFigEtRedessine) executeLigne;
};

// The steps of each drag and of each move of the chain.
inline constexpr int pas = 400;

// The 250-object figure the drag steps and the creations measure: the free
// point A and 60 groups of four hanging on it (FXglisserPas.cpp).
std::string texteFigure();
// The sentence of step i of the chain: A a hundredth of a turn further
// round the unit circle (FXglisserChaine.cpp).
std::string phraseChaine(int i);

// The parts, in the order the program runs them; false when the library
// refused a figure (said on the output).
// The drag steps of the 250-object figure in `hote`, and their parts
// (FXglisserPas.cpp); `compte`: the library's platform calls are counted.
bool mesureGlissements(const Exports& x, HWND hote, bool compte);
// The chain moved by a sentence, hidden and shown, without and with point
// names (FXglisserChaine.cpp).
bool mesureChaineParPhrases(const Exports& x);
// What a shown host window adds to the chain's step, against a hand-written
// twin (FXglisserFenetreMontree.cpp).
void compareFenetreMontree(const Exports& x);
// The chain's step on the path a host takes, timed as the host times it;
// with appelsPlateforme, the window-system calls of a hidden and a shown
// step (FXglisserFenetreMontree.cpp).
void compareCheminHote(const Exports& x, bool appelsPlateforme);
// The figure created from its text as a host creates it, and its parts
// (FXglisserCreation.cpp).
bool mesureCreations(const Exports& x, HWND hote);
// Once the window-system calls are timed (bench/MinuteurPlateforme.h): what
// a creation spends in them (FXglisserCreation.cpp), and a step of the chain
// (FXglisserChaine.cpp).
void appelsDesCreations(const Exports& x, HWND hote);
void appelsDuPasDeLaChaine(const Exports& x);

}  // namespace banc::glisser
