/*
 * Lets a host read and change a space figure by object name. Each export first turns the figure
 * number into a living figure, then the name into an object number where 0 means none, and answers
 * a neutral value as soon as one of these steps fails. Reading takes the value straight from the
 * figure, while assigning writes into the figure's value array and then has the dependants
 * recomputed. The two name exports share one helper.
 */
#include "volfig/fenetre/VXexportsValeurs.h"

#include <string_view>

#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXredessin.h"

namespace volfig {

namespace {

using commun::valeurReelAbsent;
using commun::valeurReelIndefini;

constexpr TnumeroConstruction constructionReelLibre = 74;  // "#1 réel libre"
constexpr std::size_t longueurMaxNomExport = 10;

// The view angles a host reads by name, in the order of the figure's
// rotations: vertical, horizontal, frontal.
constexpr std::string_view nomsRotations[] = {"rotVerticale", "rotHorizontale", "rotFrontale"};

// The name must not be null, which both callers check first. It is cut before the search, so
// "abcdefghijkl" is looked up as "abcdefghij".
std::uint8_t reelDeNom(const TfigureVolfig& f, const char* nom) {
    return chercheObjetParNom(f, std::string_view(nom).substr(0, longueurMaxNomExport), TgenreObjet::reel);
}

// The member pointer picks which object number of the figure is named, so both exports share this
// path. The buffer is emptied before the lookup so that a bad figure number still leaves a valid
// empty text.
std::int32_t copieNomObjet(std::int16_t numeroFigure, char* tampon, std::uint8_t TfigureVolfig::*champ) {
    if (tampon != nullptr) tampon[0] = '\0';
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return 0;
    return commun::copieTexteHote(nomObjet(*f, f->*champ).vue(), tampon);
}

}  // namespace

void redessineParDemande(TfigureVolfig& f) {
    TdemandeFenetreVolfig demande;
    demande.action = TactionFenetreVolfig::redessineFigure;
    f.fenetre.etat.demandesFenetre.push_back(demande);
    appliqueDemandesFenetre(f);
}

}  // namespace volfig

using namespace volfig;

double FX_STDCALL VXValeurScalaireDouble(std::int16_t numeroFigure, const char* nom) {
    return commun::appelGarde(valeurReelAbsent, [&] {
        const TfigureVolfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || nom == nullptr) return valeurReelAbsent;
        // The angles are compared with the whole name before any cut: all three are longer than 10
        // characters, and "rotHorizontale" would reach the object search as "rotHorizon". Its
        // match at k = 1 answers rotations[1].
        for (std::size_t k = 0; k < std::size(nomsRotations); ++k)
            if (nomsRotations[k] == nom) return f->rotations[k];
        const std::uint8_t objet = reelDeNom(*f, nom);
        if (objet == 0) return valeurReelAbsent;
        if (f->objets[objet].indefini != 0) return valeurReelIndefini;
        return valeur1(*f, objet);
    });
}

std::int16_t FX_STDCALL VXAffecteScalaire(std::int16_t numeroFigure, const char* nom, double valeur) {
    return commun::appelGarde(std::int16_t{0}, [&] {
        TfigureVolfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || nom == nullptr) return std::int16_t{0};
        const std::uint8_t objet = reelDeNom(*f, nom);
        // A refusal answers 0 just as a success does, so the host cannot tell them apart from the
        // result.
        if (objet == 0 || f->objets[objet].construction != constructionReelLibre) return std::int16_t{0};
        // A value the figure text could not write back (not a number, an
        // infinity, a magnitude past what the reader takes) is not assigned:
        // the figure would be lost at its next save or undo.
        const TobjetVolfig& o = f->objets[objet];
        if (!commun::valeurEcrivable(valeur) || o.nombreValeurs == 0 || o.debutValeurs == 0) return std::int16_t{0};
        f->valeurs[o.debutValeurs] = valeur;
        // Its dependants recomputed and only what changed drawn again.
        TensembleObjets bouge;
        bouge.set(objet);
        metAjourDependants(*f, bouge);
        f->modifiee = 1;
        return std::int16_t{0};
    });
}

std::uint8_t FX_STDCALL VXObjetValide(std::int16_t numeroFigure, const char* nom) {
    return commun::appelGarde(std::uint8_t{0}, [&] {
        const TfigureVolfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || nom == nullptr) return std::uint8_t{0};
        // Unlike the numeric exports, the name is passed uncut and without an object kind.
        const std::uint8_t objet = chercheObjetParNomEcrit(*f, nom);
        return static_cast<std::uint8_t>(objet != 0 && f->objets[objet].indefini == 0);
    });
}

std::int32_t FX_STDCALL VXNomLibreActif(std::int16_t numeroFigure, char* tampon) {
    return commun::appelGarde(0, [&] { return copieNomObjet(numeroFigure, tampon, &TfigureVolfig::objetClavier); });
}

std::int32_t FX_STDCALL VXDernierLibreBouge(std::int16_t numeroFigure, char* tampon) {
    return commun::appelGarde(0, [&] { return copieNomObjet(numeroFigure, tampon, &TfigureVolfig::dernierObjetDeplace); });
}
