#pragma once
// The function-by-values window of both engines: a name, pairs typed one by
// one or pasted, the sorted grid of the pairs with ten steps of undo
// (commun/CouplesValeurs.h), the choice of interpolation, an Edit menu with
// its shortcuts (which act from any control of the window), rows dragged to
// another place in the grid (only the shown cells move, until the table is
// shown again). The engine names the window's texts, loads the table, and
// answers Ok (`valide`), the close (`termine`: cancel, Esc, F4, the close
// box), the help (`aide`) and the messages of a refused pair (`signale`).
#include <windows.h>

#include <cstdint>
#include <string>

#include "commun/BaseType.h"
#include "commun/CouplesValeurs.h"
#include "vcl/CaseACocher.h"
#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/Gdi.h"
#include "vcl/GrilleRapport.h"

namespace vcl {

// The controls' and menu commands' ids, for a test that drives the window.
inline constexpr int idNomFonction = 101, idCoupleTape = 102, idInterpolation = 103, idAjouterCouple = 104,
                     idOkValFon = 105, idAnnulerValFon = 106, idAideValFon = 107, idGrilleCouples = 108;
inline constexpr int idDefaireCouples = 111, idRefaireCouples = 112, idSelectionnerCouples = 113,
                     idCopierCouples = 114, idCollerCouples = 115, idSupprimerCouples = 116;

// The window's texts in the current language.
struct TtextesValFon {
    std::string titre, nom, interpolation, anteIm, ajouter, annuler, aide, antecedents, images;
    std::string editer, defaire, refaire, selectionnerTout, copier, coller, supprimer;
};

class FenetreValFon : public Fenetre {
public:
    // Made hidden, 296 x 360 client pixels, with its controls and menu; a
    // system menu, and a maximise box when asked.
    bool creeValFon(const char* classe, const TtextesValFon& textes, bool maximisable);
    // Shown with the name and the table given; the focus on the pair's entry
    // when a function is edited, else on the name.
    void ouvre(const std::string& nom, bool edite);
    void montre() const {
        ShowWindow(handle(), SW_SHOWNORMAL);
        SetFocus(handle());
    }

protected:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    // Ok: the engine stores the table under the name.
    virtual void valide() = 0;
    // The window asks to be closed, nothing stored.
    virtual void termine() = 0;
    virtual void aide() = 0;
    // A refused pair's message (#1 the faulty part when there is one).
    virtual void signale(commun::TnumeroPhrase erreur, const std::string& argument) = 0;

    std::string nom() const { return nom_.texte(); }
    bool interpolation() const { return interpolation_.cochee(); }

    commun::TeditionCouples edition_;

private:
    void creeMenu(const TtextesValFon& textes);
    void afficheTableau() const;
    void etatMenu() const;
    void ajouteCouple();
    void supprimeSelection();
    void selectionneTout() const;
    void copie() const;
    void colle();
    bool touche(WPARAM vk, int controle);
    bool raccourci(WPARAM vk);
    void sourisGrille(bool presse, POINT p);

    // The row being dragged to another place, -1 when none.
    int ligneGlissee_ = -1;
    Police police_;
    Etiquette inviteNom_, inviteCouple_;
    ChampSaisie nom_, couple_;
    CaseACocher interpolation_;
    BoutonPoussoir ajouter_, ok_, annuler_, aide_;
    GrilleRapport grille_;
};

}  // namespace vcl
