#include "volfig/langage/VXannulation.h"

#include <array>
#include <string>

#include "commun/PileAnnulation.h"
#include "commun/ValeurProvisoire.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

namespace {

void demande(TfigureVolfig& f, TactionFenetreVolfig action) {
    TdemandeFenetreVolfig d;
    d.action = action;
    f.fenetre.etat.demandesFenetre.push_back(std::move(d));
}

// The figure's text with every object in number order, so that executing it
// again gives each its former number.
bool ecritTexteFigureCreation(const TfigureVolfig& f, std::string& texte) {
    const ValeurProvisoire ordreCreation(ecritureGroupee, false);
    return ecritTexteFigure(f, texte) == 0;
}

constexpr commun::DescriptionAnnulation<TfigureVolfig> description{
    nombreMaxEtats, tailleBlocEtat, &TfigureVolfig::annulationPossible, &TfigureVolfig::retablissementPossible};

commun::PileAnnulation<TfigureVolfig>& pile() {
    static commun::PileAnnulation<TfigureVolfig> p(description);
    return p;
}

// The figures of the table, in slot order, for the eviction rule.
struct Table {
    std::array<TfigureVolfig*, nombreMaxFigures> figures = figuresDeLaTable();
    commun::PileAnnulation<TfigureVolfig>::TableFigures vue() const { return figures; }
};

// The figure's own current text, the other side of an undo or a redo, and
// the drawing its objects were placed for.
bool ecritCourant(const TfigureVolfig& f, std::string& texte, commun::TtailleLecture& taille) {
    taille = commun::tailleDesObjets(dessinFigure, f);
    return ecritTexteFigureCreation(f, texte);
}

// The snapshot executed into the emptied figure, start-up commands deferred;
// the double frame, large characters and whether the time runs stay the
// figure's. The window is asked to build the pop-up menu again, to restart
// the clock when the restored period differs, to repaint and to tell the
// host.
void restaure(TfigureVolfig& f, const std::string& texte, commun::TtailleLecture tailleEtat) {
    const std::uint8_t doubleCadre = f.doubleCadreAffiche;
    const std::uint8_t grands = f.grandsCaracteres;
    const std::uint8_t temps = f.tempsActif;
    const std::uint16_t periode = f.periodeTemps;
    f.commentaire.clear();
    f.lignesGardees.clear();
    {
        // Read in the drawing the snapshot's objects were placed for, so
        // that it comes back as it was stored, whatever the window did
        // since.
        const TailleLectureTexte taille(f, tailleEtat);
        reinitialiseFigure(f);
        demande(f, TactionFenetreVolfig::detruitMenu);
        const ValeurProvisoire installation(commandesDemarrageAutorisees, false);
        executeTexteFigure(f, texte, modeTexte);
    }
    f.doubleCadreAffiche = doubleCadre;
    f.tempsActif = temps;
    if (temps != 0 && f.periodeTemps != periode) demande(f, TactionFenetreVolfig::demarreTemps);
    f.grandsCaracteres = grands;
    f.modifiee = 1;
    demande(f, TactionFenetreVolfig::redessineFigure);
    demande(f, TactionFenetreVolfig::previentHote);
}

}  // namespace

bool memoriseEtatFigure(TfigureVolfig& figure, const TfigureVolfig& source) {
    std::string texte;
    if (!ecritTexteFigureCreation(source, texte)) return false;
    const Table table;
    const commun::TtailleLecture taille = commun::tailleInstantane(dessinFigure, figure, source);
    if (!pile().empile(figure, texte, true, table.vue(), taille)) return false;
    figure.annulationPossible = true;
    return true;
}

bool memoriseEtatCourant(TfigureVolfig& figure) {
    std::string texte;
    if (!ecritTexteFigureCreation(figure, texte)) return false;
    const Table table;
    return pile().empile(figure, texte, false, table.vue(), commun::tailleDesObjets(dessinFigure, figure));
}

bool annuleDerniereAction(TfigureVolfig& f) {
    const Table table;
    return pile().annule(
        f, table.vue(), [&f](std::string& t, commun::TtailleLecture& taille) { return ecritCourant(f, t, taille); },
        [&f](const std::string& t, commun::TtailleLecture taille) { restaure(f, t, taille); });
}

bool refaitAction(TfigureVolfig& f) {
    const Table table;
    return pile().refait(
        f, table.vue(), [&f](std::string& t, commun::TtailleLecture& taille) { return ecritCourant(f, t, taille); },
        [&f](const std::string& t, commun::TtailleLecture taille) { restaure(f, t, taille); });
}

void oublieEtatsFigure(const TfigureVolfig& f) { pile().oublieFigure(f); }
int nombreEtatsFigure(const TfigureVolfig& f) { return pile().nombreEtatsFigure(f); }
int dernierEtatFigure(const TfigureVolfig& f) { return pile().dernierEtatFigure(f); }
void retireEtat(int i) { pile().retire(i); }
int nombreEtats() { return pile().nombre(); }
const char* texteEtat(int i) { return pile().texte(i); }
const TfigureVolfig* figureEtat(int i) { return pile().figure(i); }
void videAnnulation() { pile().vide(); }

}  // namespace volfig
