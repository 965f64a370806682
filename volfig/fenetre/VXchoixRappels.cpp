/*
 * Turns the user's pick in a list of objects into the figure's objetsChoisis, then applies the
 * command or hands the outcome back. ouvreFenetreRappels builds the window: initialise obtains the
 * lines, garde measures them, and traite leads the later messages to accepte and repond. The open
 * window is owned by instance(), and the figure is looked up again by its number at each answer,
 * since its record may have gone meanwhile. A non-zero left position marks a chooser working
 * beside a caller; that test decides the help button, the notice to the host and the way of
 * closing.
 */
#include "volfig/fenetre/VXchoixRappels.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/Messages.h"
#include "vcl/Annexe.h"
#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/ListeLignes.h"
#include "vcl/MessagesAnnexes.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/ecran/VXlignesRappels.h"
#include "volfig/langage/VXdialoguesCommandes.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXdispatcheur.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/modele/VXtableFigures.h"

namespace volfig {

namespace {

constexpr TnumeroPhrase phraseRappelsUtiles = 11326, phraseAnnuler = 11252, phraseAide = 11251,
                        phraseAucunObjet = 11164, phraseErreur = 11114;
constexpr std::uint16_t commandeStyles = 88, commandeCopie = 106;
constexpr int largeurMin = 200, hautListe = 24, margeLignes = 15;

// The commands whose caption is their own phrase, which they apply on Ok.
bool commandeDeSelection(std::uint16_t c) {
    // 88 is absent, so the styles chooser takes the general title; 106 is present, so accepte has
    // to test for the copy command before it tests for this group.
    return c == 77 || c == 84 || c == 92 || (c >= 96 && c <= 98) || (c >= 106 && c <= 111) || c == 114 || c == 116;
}

std::string phrase(TnumeroPhrase n) {
    Chaine255 t;
    phraseDeNumero(n, t);
    return std::string(t.vue());
}

// A line's math text measured by the plane library's math writing (size 0, style 0).
struct TmesureLigne {
    int dessus = 0, hauteur = 1, largeur = 0;
};

TmesureLigne mesure(const std::string& texte) {
    // Without the measuring function the line keeps height 1 and width 0. Otherwise the height is
    // the distance between the two edges: -3 and 12 give 15, while equal edges give 1, so that no
    // row has a zero height.
    TmesureLigne m;
    const TecritureMath& math = exportsPlans().math;
    if (math.encombrementExpG == nullptr) return m;
    if (math.setFontTailleEtType != nullptr) math.setFontTailleEtType(0, 0);
    Chaine255 t;
    // The library takes a short string, so both the measure here and the drawing in traite use the
    // same first 255 characters.
    t = std::string_view(texte).substr(0, 255);
    std::int32_t dessus = 0, dessous = 0, largeur = 0;
    std::uint8_t resultat = 0;
    math.encombrementExpG(commun::versHote(&t), &dessus, &dessous, FX_PILE(&largeur, &resultat));
    m.dessus = dessus;
    m.hauteur = std::clamp(dessous - dessus, 1, vcl::ListeDessinee::hauteurLigneMax);
    m.largeur = largeur;
    return m;
}

// The marked descriptions of the chosen objects, one a line, put on the
// clipboard as the picture of that math text; nothing when none is chosen.
void copieDescriptions(const TfigureVolfig& f) {
    constexpr std::size_t capacite = 80000;
    const auto copie = exportsPlans().copieDessinTexte;
    if (f.objetsChoisis.none() || copie == nullptr) return;
    std::string texte = "$N$n";
    bool premier = true;
    for (int n = 1; n <= f.nombreObjets; ++n) {
        if (!f.objetsChoisis.test(static_cast<std::size_t>(n))) continue;
        std::string ligne;
        texteDescriptionMarque(f, n, ligne);
        // The separator is added before the size test so that it counts in the total.
        if (!premier) ligne.insert(0, "\r\n");
        // Whole lines only, within the buffer the text is built in.
        if (texte.size() + ligne.size() >= capacite) break;
        texte += ligne;
        premier = false;
    }
    // The text is at most 79,999 characters long here, which leaves room for the ending zero
    // within the 80,000.
    copie(texte.c_str());
}

class TFenRaPour final : public vcl::Fenetre {
public:
    TFenRaPour(std::int32_t numeroFigure, HWND reponse, std::uint16_t commande, std::int32_t gauche,
               TgenreDemande demande)
        : numeroFigure_(numeroFigure),
          reponse_(reponse),
          commande_(commande),
          gauche_(gauche),
          demande_(static_cast<TgenreDemande>(demande & 0xFF)) {}

    bool initialise(TfigureVolfig& f);
    bool pourDialogue() const { return gauche_ != 0; }
    std::int32_t numeroFigure() const { return numeroFigure_; }
    void montre() const { ShowWindow(handle(), SW_SHOWNOACTIVATE); }
    void changeDemande(const TfigureVolfig& f, TgenreDemande demande);

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void garde(std::vector<TligneRappel> lignes);
    void accepte(bool doubleClic);
    void repond(bool annule, bool doubleClic);

    std::int32_t numeroFigure_;
    HWND reponse_;
    std::uint16_t commande_;
    std::int32_t gauche_;
    TgenreDemande demande_;
    std::vector<TligneRappel> lignes_;
    std::vector<TmesureLigne> mesures_;
    std::vector<int> hauteurs_;
    int plusLarge_ = largeurMin, hauteurTotale_ = 0;
    vcl::BoutonPoussoir boutonOk_, boutonAnnuler_, boutonAide_;
    vcl::ListeDessinee liste_;
};

// Owner of the one open chooser; it stays null until initialise has succeeded, so a window still
// being built is not yet seen by the other functions.
std::unique_ptr<TFenRaPour>& instance() {
    static std::unique_ptr<TFenRaPour> choix;
    return choix;
}

// Rebuilds the lines, their measures and their heights together, so that one index serves all
// three and the list row. The total starts at 24 + 15 = 39 and grows by each height plus 1: rows
// of 14 and 20 give 39 + 15 + 21 = 75.
void TFenRaPour::garde(std::vector<TligneRappel> lignes) {
    lignes_ = std::move(lignes);
    mesures_.clear();
    hauteurs_.clear();
    plusLarge_ = largeurMin;
    hauteurTotale_ = hautListe + margeLignes;
    std::vector<std::string> textes;
    for (const TligneRappel& l : lignes_) {
        mesures_.push_back(mesure(l.texte));
        hauteurs_.push_back(mesures_.back().hauteur);
        hauteurTotale_ += mesures_.back().hauteur + 1;
        plusLarge_ = std::max(plusLarge_, mesures_.back().largeur);
        textes.push_back(l.texte);
    }
    // Filled last, because traite hands hauteurs_ to the list's messages and the heights must
    // match the rows by then.
    liste_.remplit(textes);
}

bool TFenRaPour::initialise(TfigureVolfig& f) {
    if (!creeFenetre("VXChoixRappels", "", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | WS_THICKFRAME |
                                               WS_CLIPCHILDREN,
                     WS_EX_TOOLWINDOW, nullptr))
        return false;
    const HWND h = handle();
    // Written once the window exists, so that a failed creation leaves the figure's current
    // command as it was.
    f.commandeEnCours = commande_;
    boutonOk_.cree(h, vcl::idChoixOk, "Ok", {24, 0, 99, 25});
    boutonAnnuler_.cree(h, vcl::idChoixAnnuler, phrase(phraseAnnuler).c_str(), {112, 0, 187, 25});
    boutonAide_.cree(h, vcl::idChoixAide, phrase(phraseAide).c_str(), {200, 0, 275, 25});
    if (pourDialogue()) ShowWindow(boutonAide_.handle(), SW_HIDE);
    // Esc and F4 cancel wherever the focus is.
    for (vcl::BoutonPoussoir* b : {&boutonOk_, &boutonAnnuler_, &boutonAide_}) b->transmetTouches();
    std::string titre = commandeDeSelection(commande_) ? phrase(commande_) : phrase(phraseRappelsUtiles);
    // A command's phrase is also a menu caption, where '&' marks the access key; a title bar would
    // show it as a plain character.
    titre.erase(std::remove(titre.begin(), titre.end(), '&'), titre.end());
    SetWindowTextA(h, titre.c_str());
    // The keyboard-driven object: one line at most.
    const TlignesChoix choix = lignesChoixRappelsVX(f, commande_, demande_);
    liste_.cree(h, vcl::idChoixListe, {0, hautListe, 100, hautListe + 100}, !choix.choixUnique);
    liste_.transmetTouches();
    // The rows must be there before any is selected, and the placing below needs the width and
    // height computed here.
    garde(choix.lignes);
    for (std::size_t i : choix.choisies) liste_.selectionne(static_cast<int>(i), true);
    fixeParentFenetre(numeroFigure_, h);
    // Without a host the screen bounds the window.
    RECT hote{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // The screen rectangle is set again after a failure, so that nothing the call may have written
    // into it is used.
    if (!rectangleClientFigure(numeroFigure_, hote)) hote = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    vcl::placeDansRectangle(h, hote, gauche_ + 1, 0, plusLarge_ + margeLignes, hauteurTotale_);
    return true;
}

// Replaces the rows under the same command. The list is hidden while its rows and heights change,
// the window keeps its size and place, and no row is selected here.
void TFenRaPour::changeDemande(const TfigureVolfig& f, TgenreDemande demande) {
    demande_ = static_cast<TgenreDemande>(demande & 0xFF);
    ShowWindow(liste_.handle(), SW_HIDE);
    garde(lignesDemandeRappelsVX(f, demande_));
    ShowWindow(liste_.handle(), SW_SHOW);
}

void TFenRaPour::accepte(bool doubleClic) {
    TfigureVolfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    // The commands applied below can let the figure be taken away, so its survival is checked
    // before f or this window is used again.
    const FigureSuivie suivie(*f);
    f->objetsChoisis.reset();
    // A row whose object is 0 stands for no object: choosing it alone leaves the set empty. The
    // index is checked against lignes_ before use.
    for (int i : liste_.selection())
        if (i >= 0 && static_cast<std::size_t>(i) < lignes_.size() && lignes_[static_cast<std::size_t>(i)].objet != 0)
            f->objetsChoisis.set(lignes_[static_cast<std::size_t>(i)].objet);
    if (commande_ == commandeStyles) {
        // An empty choice applies no style but is still answered as accepted.
        if (f->objetsChoisis.any()) {
            appliqueStyleSelection(*f);
            if (!appliqueDemandesFenetre(*f)) return;
        }
    } else if (commande_ == commandeCopie) {
        // A double click closes without copying.
        if (!doubleClic) copieDescriptions(*f);
    } else if (commandeDeSelection(commande_) && commande_ != commandeCopie) {
        appliqueCommandeSelection(*f);
    }
    // Once the figure is lost this window may be gone too, so not even a member may be read after
    // this point.
    if (suivie.perdue()) return;
    repond(false, doubleClic);
}

// Ends the choice in one of two ways: beside a caller the outcome is posted to it, otherwise the
// closing of the annex window is requested. The host hears of an accepted choice in the second
// case alone.
void TFenRaPour::repond(bool annule, bool doubleClic) {
    const TfigureVolfig* f = figureDeNumero(numeroFigure_);
    if (f != nullptr && f->fenetre.fenetreHote != nullptr && !pourDialogue() && !annule) {
        const FigureSuivie suivie(*f);
        previentHote(numeroFigure_, true);
        // The notice lets the host take the figure away, and this window with it.
        if (suivie.perdue()) return;
    }
    if (pourDialogue()) {
        // Posted and not sent: the caller frees this window on receiving the answer, which must
        // wait until the handler now running has returned. A cancel wins over the double click
        // flag.
        PostMessageA(reponse_, commun::messageReponseChoix, 0,
                     annule ? commun::choixAnnule : (doubleClic ? commun::choixDoubleClic : commun::choixAccepte));
        return;
    }
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee(); partage != nullptr)
        commun::demandeFermetureAnnexe(*partage, handle());
}

bool TFenRaPour::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    const auto dessine = [this](HDC dc, std::size_t ligne, const RECT& r, COLORREF couleur) {
        const TecritureMath& math = exportsPlans().math;
        if (math.expForm == nullptr || math.larg == nullptr || ligne >= lignes_.size()) return;
        // Same size and style as in mesure, so that the text drawn fills the row height measured
        // for it.
        math.setFontTailleEtType(0, 0);
        Chaine255 t;
        t = std::string_view(lignes_[ligne].texte).substr(0, 255);
        COLORREF formule = couleur, texte = couleur;
        std::uint8_t styleFormule = 2, styleTexte = 0;
        // Taking off the measured top edge brings the text to the top of its row: with a row at 50
        // and an edge of -3, y is 53 and the text starts at 50.
        const double x = r.left + vcl::retraitLigneListe, y = r.top - mesures_[ligne].dessus;
        math.expForm(dc, commun::versHote(&t), &formule,
                     FX_PILE(x / math.larg(), y / math.haut(), &texte, &styleFormule, &styleTexte, 0));
    };
    // The row messages are tried first; what they leave goes to the handling of the buttons, keys
    // and choice.
    if (vcl::traiteListeLignes(message, l, hauteurs_, true, dessine, resultat)) return true;
    const vcl::TactionsChoix actions{[this](bool doubleClic) { accepte(doubleClic); },
                                     [this] { repond(true, false); },
                                     [this] { AppelAideVX32(handle(), HELP_CONTEXT, commande_); }};
    return vcl::traiteMessageChoix(message, w, l, liste_.handle(), hautListe, actions, resultat);
}

}  // namespace

void ouvreFenetreRappels(std::int32_t numeroFigure, HWND reponse, std::uint16_t commande, std::int32_t gauche,
                         TgenreDemande demande) {
    TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    // Tested before anything is registered or created, so that an empty request costs a message
    // box and nothing to undo.
    if (ensembleSelectionVide(*f, demande)) {
        messagePhrases(phraseAucunObjet, phraseErreur, MB_OK);
        return;
    }
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    const bool pourDialogue = gauche != 0;
    // The annex place is taken before the window is made, and a refusal ends the opening. A
    // chooser beside a caller does not register, since it belongs to that caller's dialog.
    if (!pourDialogue && partage != nullptr && !commun::inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure))
        return;
    if (instance() != nullptr) return;
    // Raised before the window is built and lowered again if the building fails, so that it does
    // not stay set without a chooser.
    if (partage != nullptr) partage->rappelsEnChoix = pourDialogue;
    auto choix = std::make_unique<TFenRaPour>(numeroFigure, reponse, commande, gauche, demande);
    if (!choix->initialise(*f)) {
        if (partage != nullptr) partage->rappelsEnChoix = false;
        return;
    }
    if (!pourDialogue) vcl::publieAnnexe(annexeChoixRappelsVX, choix->handle());
    choix->montre();
    instance() = std::move(choix);
}

void fermeFenetreRappels() {
    if (instance() == nullptr) return;
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee(); partage != nullptr)
        partage->rappelsEnChoix = false;
    vcl::libereFenetreAnnexe(instance());
}

void remontreFenetreRappels() {
    // Shown without being activated, so the keyboard focus stays where it is.
    if (instance() != nullptr) instance()->montre();
}

void changeDemandeRappels(TgenreDemande demande) {
    std::unique_ptr<TFenRaPour>& choix = instance();
    if (choix == nullptr) return;
    const TfigureVolfig* f = figureDeNumero(choix->numeroFigure());
    if (f == nullptr) return;
    // A request that no object answers closes the chooser and does not leave an empty list open;
    // no message is shown, unlike at the opening.
    if (ensembleSelectionVide(*f, demande)) {
        fermeFenetreRappels();
        return;
    }
    choix->changeDemande(*f, demande);
}

HWND fenetreChoixRappels() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace volfig
