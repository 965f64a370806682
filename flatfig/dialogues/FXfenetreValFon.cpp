#include "flatfig/dialogues/FXfenetreValFon.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commun/BaseType.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXchoixRappels.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/langage/FXcouplesValeurs.h"
#include "flatfig/langage/FXcreationFonctionValeurs.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXfenetreExpression.h"
#include "flatfig/fenetre/FXinterf.h"
#include "flatfig/fenetre/FXapresChangement.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "vcl/BarreMenus.h"
#include "vcl/CaseACocher.h"
#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/GrilleRapport.h"
#include "vcl/TextePressePapiers.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseTitre = 4628, phraseNom = 11173, phraseInterpolation = 11178, phraseAnteIm = 11174,
                        phraseAjouter = 11175, phraseAnnuler = 11252, phraseAide = 11251, phraseAntecedents = 11176,
                        phraseImages = 11177, phraseEditer = 231, phraseDefaire = 11015, phraseRefaire = 11003,
                        phraseSelectionnerTout = 11002, phraseCopier = 11011, phraseColler = 11012,
                        phraseSupprimer = 11014;
constexpr TnumeroPhrase erreurValeurIncorrecte = 608;
constexpr std::int32_t commandeValFon = 128;
constexpr std::uint16_t contexteAide = 128;
constexpr int largeurClient = 296, hauteurClient = 360, largeurColonne = 120, hauteurLigne = 22, lignesMin = 8;
constexpr int longueurNom = 4, longueurCouple = 30;
constexpr DWORD styleFenetre = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

class TFenetreValFon final : public vcl::Fenetre {
public:
    explicit TFenetreValFon(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(TfigureFlatfig& f);
    std::int32_t numeroFigure() const { return numeroFigure_; }
    void montre() const {
        ShowWindow(handle(), SW_SHOWNORMAL);
        SetFocus(handle());
    }

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void creeMenu();
    void afficheTableau() const;
    void etatMenu() const;
    void ajouteCouple();
    void supprimeSelection();
    void selectionneTout() const;
    void copie() const;
    void colle();
    void valide();
    void termine();
    bool touche(WPARAM vk, int controle);
    bool raccourci(WPARAM vk);
    void sourisGrille(bool presse, POINT p);

    std::int32_t numeroFigure_;
    TeditionCouples edition_;
    // The row being dragged to another place, -1 when none.
    int ligneGlissee_ = -1;
    vcl::Police police_;
    vcl::Etiquette inviteNom_, inviteCouple_;
    vcl::ChampSaisie nom_, couple_;
    vcl::CaseACocher interpolation_;
    vcl::BoutonPoussoir ajouter_, ok_, annuler_, aide_;
    vcl::GrilleRapport grille_;
};

std::unique_ptr<TFenetreValFon>& instance() {
    static std::unique_ptr<TFenetreValFon> fenetre;
    return fenetre;
}

void TFenetreValFon::creeMenu() {
    vcl::BarreMenus barre;
    vcl::MenuSurgissant editer;
    editer.ajouteCommande(idDefaireCouples, phrase(phraseDefaire) + "\tCtrl+Z");
    editer.ajouteCommande(idRefaireCouples, phrase(phraseRefaire) + "\tCtrl+Alt+Z");
    editer.ajouteSeparateur();
    editer.ajouteCommande(idSelectionnerCouples, phrase(phraseSelectionnerTout) + "\tCtrl+A");
    editer.ajouteCommande(idCopierCouples, phrase(phraseCopier) + "\tCtrl+C");
    editer.ajouteCommande(idCollerCouples, phrase(phraseColler) + "\tCtrl+V");
    editer.ajouteCommande(idSupprimerCouples, phrase(phraseSupprimer) + "\tCtrl+Suppr");
    barre.ajouteSousMenu(std::move(editer), phrase(phraseEditer));
    barre.donneA(handle());
}

bool TFenetreValFon::initialise(TfigureFlatfig& f) {
    f.commandeCourante = commandeValFon;
    if (!creeFenetre("FXFenetreValFon", phrase(phraseTitre).c_str(), styleFenetre, WS_EX_DLGMODALFRAME, nullptr))
        return false;
    const HWND h = handle();
    creeMenu();
    RECT cadre{0, 0, largeurClient, hauteurClient};
    AdjustWindowRectEx(&cadre, styleFenetre, TRUE, WS_EX_DLGMODALFRAME);
    SetWindowPos(h, nullptr, 0, 0, cadre.right - cadre.left, cadre.bottom - cadre.top, SWP_NOZORDER | SWP_NOACTIVATE);

    inviteNom_.cree(h, phrase(phraseNom).c_str(), {8, 10, 150, 28});
    nom_.cree(h, idNomFonction, {160, 8, 288, 30});
    nom_.limite(longueurNom);
    interpolation_.cree(h, idInterpolation, phrase(phraseInterpolation).c_str(), {8, 36, 288, 56});
    inviteCouple_.cree(h, phrase(phraseAnteIm).c_str(), {8, 62, 288, 80});
    couple_.cree(h, idCoupleTape, {8, 82, 196, 104});
    couple_.limite(longueurCouple);
    ajouter_.cree(h, idAjouterCouple, phrase(phraseAjouter).c_str(), {204, 80, 288, 106});
    grille_.cree(h, idGrilleCouples, {8, 112, 288, 318}, true);
    ok_.cree(h, idOkValFon, "Ok", {8, 326, 96, 352});
    annuler_.cree(h, idAnnulerValFon, phrase(phraseAnnuler).c_str(), {104, 326, 192, 352});
    aide_.cree(h, idAideValFon, phrase(phraseAide).c_str(), {200, 326, 288, 352});
    police_ = vcl::Police(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    for (const vcl::Controle* c : std::initializer_list<const vcl::Controle*>{
             &inviteNom_, &nom_, &interpolation_, &inviteCouple_, &couple_, &ajouter_, &grille_, &ok_, &annuler_, &aide_})
        c->fixePolice(police_.get());
    // Every control hands its keys on: the Edit menu's shortcuts act from
    // wherever the focus stands in the window.
    for (vcl::Controle* c : std::initializer_list<vcl::Controle*>{&nom_, &couple_, &grille_, &interpolation_, &ajouter_,
                                                                   &ok_, &annuler_, &aide_})
        c->transmetTouches();
    grille_.fixeColonnes({phrase(phraseAntecedents), phrase(phraseImages)}, {largeurColonne, largeurColonne});
    grille_.fixeHauteurLigne(hauteurLigne);

    // The function the redefinition command chose, taken once.
    const int redefini = std::exchange(f.objetParValeursARedefinir, 0);
    if (redefini != 0) {
        ChaineCourte<80> nom;
        nomObjet(f, redefini, nom);
        nom_.fixeTexte(nom.texte());
        if (const TfonctionNumerique* fonction = fonctionDeObjet(f, redefini)) edition_.charge(*fonction);
    }
    interpolation_.coche(edition_.table().interpolation);
    afficheTableau();
    attacheAFenetreHote(numeroFigure_, h);
    ShowWindow(h, SW_SHOWNORMAL);
    (redefini != 0 ? couple_ : nom_).focalise();
    return true;
}

void TFenetreValFon::afficheTableau() const {
    const TfonctionNumerique& t = edition_.table();
    std::vector<std::vector<std::string>> lignes;
    for (int i = 1; i <= t.nombrePoints; ++i)
        lignes.push_back({texteCelluleCouple(t.abscisses[static_cast<std::size_t>(i)]),
                          texteCelluleCouple(t.ordonnees[static_cast<std::size_t>(i)])});
    lignes.resize(std::max<std::size_t>(lignes.size(), lignesMin));
    grille_.remplit(lignes);
    etatMenu();
}

void TFenetreValFon::etatMenu() const {
    const HMENU menu = GetMenu(handle());
    EnableMenuItem(menu, idDefaireCouples, MF_BYCOMMAND | (edition_.annulable() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, idRefaireCouples, MF_BYCOMMAND | (edition_.refaisable() ? MF_ENABLED : MF_GRAYED));
}

void TFenetreValFon::ajouteCouple() {
    edition_.fixeInterpolation(interpolation_.cochee());
    std::string fautif, suivant;
    const TnumeroPhrase erreur = edition_.ajouteTape(couple_.texte(), fautif, suivant);
    if (erreur != 0) {
        argumentMessage1 = fautif;
        afficheErreurParNumero(handle(), erreur);
        return;
    }
    afficheTableau();
    couple_.fixeTexte(suivant);
    const int fin = static_cast<int>(suivant.size());
    couple_.selectionne(fin, fin);
}

void TFenetreValFon::supprimeSelection() {
    const std::vector<int> choisies = grille_.selection();
    if (choisies.empty()) return;
    if (edition_.supprime(choisies.front() + 1, choisies.back() + 1)) afficheTableau();
}

void TFenetreValFon::selectionneTout() const {
    const int n = edition_.table().nombrePoints;
    if (n > 0) grille_.selectionne(0, n - 1);
}

// An empty table copies nothing: the clipboard keeps what the user put there.
void TFenetreValFon::copie() const {
    if (edition_.table().nombrePoints > 0)
        vcl::texteAuPressePapiers(handle(), texteCopieCouples(edition_.table()));
}

void TFenetreValFon::colle() {
    edition_.colle(vcl::texteDuPressePapiers(handle()));
    afficheTableau();
}

void TFenetreValFon::valide() {
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    const TresultatFonctionValeurs r =
        appliqueFonctionParValeurs(*f, nom_.texte(), edition_.table(), interpolation_.cochee());
    if (r.erreur == 518) return;
    if (r.erreur != 0) {
        afficheErreurParNumero(handle(), r.erreur);
        return;
    }
    ShowWindow(handle(), SW_HIDE);
    if (r.suivants) {
        TensembleObjets objet;
        objet.set(static_cast<std::size_t>(r.objet));
        metAjourDependants(*f, objet);
    }
    if (f->importationActive && f->listeVariablesPartagees == nullptr) inscritVariablesFigure(*f);
    termine();
    publieVariablesPartagees(*f);
}

void TFenetreValFon::termine() {
    if (TfigureFlatfig* f = figureDeNumero(numeroFigure_)) f->fenetre.etat.derniereCommande = f->commandeCourante;
    if (TtableDesVariablesPartagees* partage = tablePartagee(); partage != nullptr)
        demandeFermetureAnnexe(*partage, handle());
}

// The menu's shortcuts, which act on the table from any control of the
// window and from the window itself; true takes the key.
bool TFenetreValFon::raccourci(WPARAM vk) {
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0) return false;
    const bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    int commande = 0;
    switch (vk) {
        case 'Z': commande = alt ? idRefaireCouples : idDefaireCouples; break;
        case 'A': commande = idSelectionnerCouples; break;
        case 'C': commande = idCopierCouples; break;
        case 'V': commande = idCollerCouples; break;
        case VK_DELETE: commande = idSupprimerCouples; break;
        default: return false;
    }
    if (alt && vk != 'Z') return false;
    SendMessageA(handle(), WM_COMMAND, static_cast<WPARAM>(commande), 0);
    return true;
}

// The keys of the window's controls; true takes the key. Besides the
// shortcuts, only the three input controls have keys of their own.
bool TFenetreValFon::touche(WPARAM vk, int controle) {
    if (controle != idNomFonction && controle != idCoupleTape && controle != idGrilleCouples) return raccourci(vk);
    switch (vk) {
        case VK_ESCAPE:
        case VK_F4:
            termine();
            return true;
        case VK_F1:
            AppelAideFX32(handle(), HELP_CONTEXT, contexteAide);
            return true;
        default:
            break;
    }
    if (raccourci(vk)) return true;
    if (controle == idNomFonction && (vk == VK_RETURN || vk == VK_DOWN)) {
        couple_.focalise();
        return true;
    }
    if (controle == idCoupleTape && vk == VK_RETURN) {
        ajouteCouple();
        return true;
    }
    if (controle == idCoupleTape && vk == VK_UP) {
        nom_.focalise();
        return true;
    }
    if (controle == idGrilleCouples && vk == VK_DELETE) {
        supprimeSelection();
        return true;
    }
    return false;
}

// A row dragged in the grid goes where the button is released; only the
// grid's cells move, until the table is shown again. A press starts afresh,
// so that a drag whose release was lost moves nothing later.
void TFenetreValFon::sourisGrille(bool presse, POINT p) {
    const int de = std::exchange(ligneGlissee_, -1);
    if (presse || de < 0) return;
    if (GetCapture() == grille_.handle()) ReleaseCapture();
    const int vers = grille_.ligneEn(p);
    if (vers >= 0) grille_.deplaceLigne(de, vers);
}

bool TFenetreValFon::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_COMMAND:
            switch (LOWORD(w)) {
                case idAjouterCouple: ajouteCouple(); break;
                case idOkValFon: valide(); break;
                case idAnnulerValFon: termine(); break;
                case idAideValFon: AppelAideFX32(handle(), HELP_CONTEXT, contexteAide); break;
                case idDefaireCouples:
                    if (edition_.annule()) afficheTableau();
                    break;
                case idRefaireCouples:
                    if (edition_.refait()) afficheTableau();
                    break;
                case idSelectionnerCouples: selectionneTout(); break;
                case idCopierCouples: copie(); break;
                case idCollerCouples: colle(); break;
                case idSupprimerCouples: supprimeSelection(); break;
                default: return false;
            }
            resultat = 0;
            return true;
        case vcl::messageToucheControle:
            resultat = touche(w, static_cast<int>(l)) ? 1 : 0;
            return true;
        case WM_KEYDOWN:
            // The window itself holds the focus when no control does.
            if (!raccourci(w)) return false;
            resultat = 0;
            return true;
        case vcl::messageSourisControle:
            if (HIWORD(w) == idGrilleCouples)
                sourisGrille(LOWORD(w) == 1, POINT{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))});
            resultat = 0;
            return true;
        case WM_NOTIFY: {
            const auto* avis = reinterpret_cast<const NMLISTVIEW*>(l);
            if (avis->hdr.idFrom != idGrilleCouples || avis->hdr.code != LVN_BEGINDRAG) return false;
            // The release comes to the grid wherever the button is let go.
            ligneGlissee_ = avis->iItem;
            SetCapture(grille_.handle());
            resultat = 0;
            return true;
        }
        case WM_CLOSE: {
            TtableDesVariablesPartagees* partage = tablePartagee();
            if (partage != nullptr && partage->fermetureAnnexeEnCours) return false;
            termine();
            resultat = 0;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

void ouvreFenetreValFon(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    fermeFenetreValFon();
    auto fenetre = std::make_unique<TFenetreValFon>(numeroFigure);
    fenetreValFonOuverte() = true;
    if (!fenetre->initialise(*f)) {
        fenetreValFonOuverte() = false;
        if (partage != nullptr) partage->genreAnnexe = annexeAucune;
        return;
    }
    if (partage != nullptr) {
        partage->genreAnnexe = annexeValFon;
        partage->fenetreAnnexe = fenetre->handle();
    }
    instance() = std::move(fenetre);
}

void fermeFenetreValFon() {
    if (instance() == nullptr) return;
    // The windows that served the entry go with it.
    if (const TtableDesVariablesPartagees* partage = tablePartagee(); partage != nullptr) {
        if (partage->fenetreExpressionOuverte) fermeFenetreExpression();
        if (partage->rappelsEnChoix) fermeFenetreRappels();
    }
    libereFenetreAnnexe(instance());
    fenetreValFonOuverte() = false;
}

void remontreFenetreValFon() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreValFon() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig
