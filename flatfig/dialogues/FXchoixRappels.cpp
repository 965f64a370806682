/*
 * Lets the user pick objects of a figure from a drawn list, then either runs a command on them or
 * reports the answer to a calling window. Opening checks that some object answers the request,
 * builds the single window and fills it; accepting turns the selected lines into the figure's
 * objetsDesignes, which the commands read. The caller's width decides the mode: zero makes an
 * annex window that closes itself, any other value makes a chooser that posts its answer and stays
 * until closed. The figure is kept by number and looked up again at each action, because it can
 * disappear while the window is open.
 */
#include "flatfig/dialogues/FXchoixRappels.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/Messages.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/dialogues/FXlisteRappels.h"
#include "flatfig/langage/FXdescriptions.h"
#include "flatfig/modele/FXdemandesSelection.h"
#include "flatfig/ecran/FXlignesRappels.h"
#include "flatfig/ecran/FXstyleEnsemble.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXposte.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXservicesTexte.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/MessagesAnnexes.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseRappelsUtiles = 11326, phraseAnnuler = 11252, phraseAide = 11251,
                        phraseErreur = 11114;
constexpr std::int32_t commandeStyles = 88, commandeCopieRappels = 106;
constexpr int largeurMin = 280, hautListe = 24, margeLignes = 15;
constexpr int largeurBouton = 75, hauteurBouton = 22;
// Posted to itself by an annex chooser that ends: freed after the handler.
// Clear of the numbers its controls send it (vcl/Controles.h).
constexpr UINT messageLibereChoix = WM_APP + 0x40;
// The chooser and its controls share one message range, so an equal number would make a control's
// notice free the window.
static_assert(messageLibereChoix != vcl::messageToucheControle && messageLibereChoix != vcl::messageSourisControle &&
              messageLibereChoix != vcl::messageDepotListe);

// A phrase of the current language.
std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

// The descriptions of the chosen objects, one a line, as the math writing's
// text for the clipboard; false when nothing is chosen or the copy failed.
bool copieRappelsSelectionnes(const TfigureFlatfig& f) {
    const TensembleObjets& designes = f.fenetre.etat.objetsDesignes;
    if (designes.none()) return false;
    std::string texte;
    // Entry 0 is skipped because object number 0 means no object here, as in accepte.
    for (int a = 1; a < nombreEntreesObjets; ++a) {
        if (!designes.test(static_cast<std::size_t>(a))) continue;
        // The prefix opens the text once and line breaks separate the rest: objects 3 and 7 give
        // "$N$n", description 3, CR LF, description 7.
        texte += texte.empty() ? "$N$n" : "\r\n";
        std::string ligne;
        texteDescriptionMarque(f, a, ligne);
        texte += ligne;
    }
    return copieDessinTexteVersPressePapiers(texte.c_str());
}

// The chooser window, in one of two modes fixed at construction. It stores the figure's number and
// not a pointer, so each action must cope with a figure that no longer exists.
class TFenRaPour final : public vcl::Fenetre {
public:
    TFenRaPour(std::int32_t numeroFigure, HWND appelant, std::int32_t commande, std::int32_t largeurAppelant,
               TgenreDemande demande)
        : numeroFigure_(numeroFigure),
          appelant_(appelant),
          commande_(commande),
          largeurAppelant_(largeurAppelant),
          demande_(static_cast<TgenreDemande>(demande & 0xFF)) {}

    bool initialise(TfigureFlatfig& f);
    // True when a caller waits for an answer. A caller's width of 0 is therefore reserved for the
    // annex mode.
    bool modeReponse() const { return largeurAppelant_ != 0; }
    std::int32_t numeroFigure() const { return numeroFigure_; }
    // Shown without being activated, so the window the user works in keeps the activation.
    void montre() const { ShowWindow(handle(), SW_SHOWNOACTIVATE); }
    void changeDemande(const TfigureFlatfig& f, TgenreDemande demande);

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void remplit(TfigureFlatfig& f);
    void place();
    void accepte(bool doubleClic);
    void termine(bool annule, bool doubleClic);

    std::int32_t numeroFigure_;
    HWND appelant_;
    std::int32_t commande_;
    std::int32_t largeurAppelant_;
    TgenreDemande demande_;
    // Parallel to the list control: line i of the list is lignes_[i]. Both must be refilled
    // together, or a selection would name the wrong objects.
    std::vector<TligneRappel> lignes_;
    TlignesMesurees mesures_;
    vcl::Police police_;
    vcl::BoutonPoussoir boutonOk_, boutonAnnuler_, boutonAide_;
    vcl::ListeDessinee liste_;
};

std::unique_ptr<TFenRaPour>& instance() {
    static std::unique_ptr<TFenRaPour> choix;
    return choix;
}

// Creates the window and its controls, then fills them; the order matters because remplit uses the
// button, the list and the window handle. False means that the window itself could not be created.
bool TFenRaPour::initialise(TfigureFlatfig& f) {
    if (!creeFenetre("FXChoixRappels", "", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN,
                     WS_EX_TOOLWINDOW, nullptr))
        return false;
    const HWND h = handle();
    police_ = vcl::Police(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    // Each button is 75 wide with a gap of 3: they span 2 to 77, 80 to 155 and 158 to 233, within
    // the minimum width of 280. Their bottom at 23 leaves the list free to start at 24.
    boutonOk_.cree(h, idChoixOk, "Ok", {2, 1, 2 + largeurBouton, 1 + hauteurBouton});
    boutonAnnuler_.cree(h, idChoixAnnuler, phrase(phraseAnnuler).c_str(),
                        {80, 1, 80 + largeurBouton, 1 + hauteurBouton});
    boutonAide_.cree(h, idChoixAide, phrase(phraseAide).c_str(), {158, 1, 158 + largeurBouton, 1 + hauteurBouton});
    // Esc and F4 end the choice wherever the focus is: the buttons and the
    // list hand their keys to the window first.
    for (vcl::BoutonPoussoir* b : {&boutonOk_, &boutonAnnuler_, &boutonAide_}) {
        b->fixePolice(police_.get());
        b->transmetTouches();
    }
    // Keyboard-driven object: one line at most.
    liste_.cree(h, idListeChoixRappels, {0, hautListe, 100, hautListe + 100},
                commande_ != commandePiloterClavier);
    liste_.transmetTouches();
    remplit(f);
    return true;
}

// Fills the title, the list and the initial selection for the current command, then attaches and
// places the window. It also makes that command the figure's current one.
void TFenRaPour::remplit(TfigureFlatfig& f) {
    f.commandeCourante = commande_;
    ShowWindow(boutonAide_.handle(), modeReponse() ? SW_HIDE : SW_SHOW);
    // For a reminders command the command number doubles as the number of its phrase, so the title
    // repeats the command's own text; other commands get the general title.
    std::string titre = commandeDeRappels(commande_) ? phrase(static_cast<TnumeroPhrase>(commande_))
                                                     : phrase(phraseRappelsUtiles);
    // The phrase may carry "&" marks meant for menus, which a window title would show as they are.
    titre.erase(std::remove(titre.begin(), titre.end(), '&'), titre.end());
    SetWindowTextA(handle(), titre.c_str());

    TlignesChoix choix = lignesChoixRappels(f, commande_, demande_);
    lignes_ = std::move(choix.lignes);
    mesures_ = mesureLignesRappels(lignes_, largeurMin);
    remplitListeRappels(liste_, lignes_);
    // The indexes refer to the lines just loaded, so the selection has to come after the list is
    // filled.
    for (std::size_t i : choix.choisies) liste_.selectionne(static_cast<int>(i), true);
    // Attached before it is placed, because the position is counted in the host's client area.
    attacheAFenetreHote(numeroFigure_, handle());
    place();
}

// Beside a caller 300 wide the window starts at x = 301; as an annex it starts at 1. Lines
// measured 200 high give a height of 24 + 15 + 200 = 239.
void TFenRaPour::place() {
    placeDansHote(handle(), numeroFigure_, largeurAppelant_ + 1, 0, mesures_.largeur + margeLignes,
                  hautListe + margeLignes + mesures_.hauteur);
}

// Replaces the lines while keeping the command, title, position and size. The list is hidden
// during the refill so that the intermediate states are not drawn.
void TFenRaPour::changeDemande(const TfigureFlatfig& f, TgenreDemande demande) {
    // Only the low byte of a request is kept, as in the constructor: 0x105 becomes 5.
    demande_ = static_cast<TgenreDemande>(demande & 0xFF);
    ShowWindow(liste_.handle(), SW_HIDE);
    lignes_ = lignesDemandeRappels(f, demande_);
    mesures_ = mesureLignesRappels(lignes_, largeurMin);
    remplitListeRappels(liste_, lignes_);
    ShowWindow(liste_.handle(), SW_SHOW);
}

// Rebuilds objetsDesignes from the selected lines, applies the command if it is one handled here,
// then ends the choice. For any other command, the filled set is itself the result.
void TFenRaPour::accepte(bool doubleClic) {
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    const FigureSuivie suivie(*f);
    TensembleObjets& designes = f->fenetre.etat.objetsDesignes;
    designes.reset();
    // Lines without an object are skipped: with objects 5, 0 and 9 on three selected lines, only 5
    // and 9 enter the set.
    for (int i : liste_.selection())
        if (i >= 0 && static_cast<std::size_t>(i) < lignes_.size() && lignes_[static_cast<std::size_t>(i)].objet != 0)
            designes.set(lignes_[static_cast<std::size_t>(i)].objet);
    if (commande_ == commandeStyles) {
        if (designes.any()) appliqueStyleALaSelection(*f);
    } else if (commande_ == commandeCopieRappels) {
        // Nothing chosen, or the copy failed: the chooser stays, unanswered.
        if (!doubleClic && !copieRappelsSelectionnes(*f)) return;
    } else if (commandeDeRappels(commande_)) {
        appliqueCommandeSelection(*f);
    }
    // The command just applied may have cost the figure its place, in which case f must not be
    // used and nothing is left to report.
    if (suivie.perdue()) return;
    termine(false, doubleClic);
}

// Ends the choice according to the mode. With a caller it only posts the answer; as an annex it
// tells the host, unless cancelled, then asks for its own closing.
void TFenRaPour::termine(bool annule, bool doubleClic) {
    const TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (modeReponse()) {
        // Posted and not sent, so the caller handles the answer, and may free this window, after
        // the current handler has returned.
        PostMessageA(appelant_, messageReponseChoix, 0,
                     annule ? choixAnnule : (doubleClic ? choixDoubleClic : choixAccepte));
        return;
    }
    if (f != nullptr && f->fenetre.fenetreHote != nullptr && !annule) {
        const FigureSuivie suivie(*f);
        previentHote(numeroFigure_, true);
        // The notice lets the host take the figure away: the chooser then
        // closes with it.
        if (suivie.perdue()) return;
    }
    if (TtableDesVariablesPartagees* partage = tablePartagee(); partage != nullptr)
        demandeFermetureAnnexe(*partage, handle());
    // Freeing is deferred because this method runs inside the object it would destroy.
    PostMessageA(handle(), messageLibereChoix, 0, 0);
}

bool TFenRaPour::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    // The list's measuring and drawing messages come first, using the sizes stored at the last
    // fill; what they don't take goes on to the buttons and keys.
    if (traiteListeRappels(message, l, mesures_.items, true, resultat)) return true;
    if (message == messageLibereChoix) {
        // This destroys the object whose method is running. After it only the caller's resultat
        // and a constant may be used, no member.
        fermeFenetreRappels();
        resultat = 0;
        return true;
    }
    const vcl::TactionsChoix actions{
        [this](bool doubleClic) { accepte(doubleClic); }, [this] { termine(true, false); },
        [this] { AppelAideFX32(handle(), HELP_CONTEXT, static_cast<std::uint16_t>(commande_)); }};
    return vcl::traiteMessageChoix(message, w, l, liste_.handle(), hautListe, actions, resultat);
}

}  // namespace

// Opens at most one chooser, and publishes it in instance() only once it is built and shown. Until
// then the other functions here behave as if none were open.
void ouvreFenetreRappels(std::int32_t numeroFigure, HWND appelant, std::int32_t commande,
                         std::int32_t largeurAppelant, TgenreDemande demande) {
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    if (ensembleSelectionVide(*f, static_cast<std::uint8_t>(demande & 0xFF))) {
        signaleAucunObjet(phraseErreur);
        return;
    }
    TtableDesVariablesPartagees* partage = tablePartagee();
    const bool reponse = largeurAppelant != 0;
    // Only the annex mode registers with the shared record, and a refusal there cancels the
    // opening. A chooser beside a caller takes no annex place.
    if (!reponse && partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    if (instance() != nullptr) return;
    if (partage != nullptr) partage->rappelsEnChoix = reponse;
    auto choix = std::make_unique<TFenRaPour>(numeroFigure, appelant, commande, largeurAppelant, demande);
    // On failure the flag set above is taken back, and the local pointer frees the half-built
    // window on return.
    if (!choix->initialise(*f)) {
        if (partage != nullptr) partage->rappelsEnChoix = false;
        return;
    }
    // Recorded after initialise because the window handle does not exist before it.
    if (!reponse && partage != nullptr) {
        partage->genreAnnexe = annexeChoixRappels;
        partage->fenetreAnnexe = choix->handle();
    }
    choix->montre();
    instance() = std::move(choix);
}

// Clears the shared flag, then frees the window. A second call finds no instance and does nothing,
// so a closing message that arrives late is harmless.
void fermeFenetreRappels() {
    if (instance() == nullptr) return;
    if (TtableDesVariablesPartagees* partage = tablePartagee(); partage != nullptr) partage->rappelsEnChoix = false;
    libereFenetreAnnexe(instance());
}

void remontreFenetreRappels() {
    if (instance() != nullptr) instance()->montre();
}

void changeDemandeRappels(TgenreDemande demande) {
    std::unique_ptr<TFenRaPour>& choix = instance();
    if (choix == nullptr) return;
    const TfigureFlatfig* f = figureDeNumero(choix->numeroFigure());
    if (f == nullptr) return;
    // Tested before the list is touched, so an empty request closes the chooser instead of leaving
    // it with no lines.
    if (ensembleSelectionVide(*f, static_cast<std::uint8_t>(demande & 0xFF))) {
        fermeFenetreRappels();
        return;
    }
    choix->changeDemande(*f, demande);
}

HWND fenetreChoixRappels() { return instance() != nullptr ? instance()->handle() : nullptr; }

void appliqueStyleALaSelection(TfigureFlatfig& f) {
    // False when no style was changed: the figure is then neither marked as modified nor
    // repainted.
    if (!appliqueStyleEnsemble(f, f.fenetre.etat.objetsDesignes, f.fenetre.etat.styleCourantFigure)) return;
    f.figureModifiee = true;
    repeintSelonMode(f);
}

}  // namespace flatfig
