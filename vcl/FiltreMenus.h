#pragma once
// The menu filter window of either engine: the author of a figure moves menu
// options between the list of allowed menus and the list of forbidden ones
// (">>", "<<" or dragging) on a working copy of the figure's allowed
// commands. The lists come from commun/ArbreMenus.h with the engine's own
// options and member sets; what "Ok" stores, the help and the freeing of the
// window are the engine's (the derived form's overrides, as for every form).
// "Annuler", Esc, F4 and the close box store nothing; every way out asks the
// mother window to close the annex window, and the window is freed after
// the handler that closed it.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "commun/ArbreMenus.h"
#include "commun/ChaineCourte.h"
#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/Gdi.h"

namespace vcl {

// The controls' ids, for a host or a test that drives the window.
inline constexpr int idFiltreOk = 1, idFiltreAnnuler = 2, idFiltreAide = 3, idFiltreInterdit = 4,
                     idFiltrePermis = 5, idListeAutorises = 6, idListeInterdits = 7;

struct DescriptionFiltreMenus {
    const char* classe = "";
    std::string titre, annuler, aide, autorises, interdits;
    int hauteur = 480;  // of the window; it is 672 wide
    std::vector<commun::ToptionFiltre> options;
    commun::TensembleCommandes permises;
    commun::TensembleCommandes (*membres)(int code) = nullptr;
    bool (*estSousMenu)(int code) = nullptr;
};

// The description of a figure's filter: window class, captions (the
// figure's title followed by "Filtrer les menus", the buttons and list titles
// of the engine's catalogue, which numbers them alike), the height of the
// host's client area less one, and the lists' data.
DescriptionFiltreMenus descriptionFiltreMenus(const char* classe, std::string_view titreFigure,
                                              void (*phrase)(commun::TnumeroPhrase, commun::ChaineCourte<255>&),
                                              int hauteurHote);

class FenetreFiltreMenus : public Fenetre {
public:
    // Creates the window at 0,0 with its controls; hidden until remplit.
    bool initialise(DescriptionFiltreMenus description);
    // The lists filled again from the working set, and the window shown.
    void remplit();
    void montre() const { ShowWindow(handle(), SW_SHOW); }

protected:
    // "Ok": the working set is to be the figure's.
    virtual void valide(const commun::TensembleCommandes& travail) = 0;
    virtual void aide() = 0;
    // After the mother window was asked to close it: the engine lets it go.
    virtual void libere() = 0;

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    // The member sets of the lines chosen in a list.
    commun::TensembleCommandes choix(const ListeChoix& liste, const std::vector<int>& codes) const;
    void interdit();  // ">>"
    void permet();    // "<<"
    void termine(bool valideChoix);

    DescriptionFiltreMenus description_;
    commun::TensembleCommandes travail_;
    commun::TlistesFiltre listes_;
    // The fonts outlive the controls that show them.
    Police policeListes_, policeBoutons_, policeTitres_;
    Etiquette titreAutorises_, titreInterdits_;
    ListeChoix boiteListeAutorises_, boiteListeInterdits_;
    BoutonPoussoir boutonOk_, boutonAnnuler_, boutonAide_, boutonInterdit_, boutonPermis_;
};

}  // namespace vcl
