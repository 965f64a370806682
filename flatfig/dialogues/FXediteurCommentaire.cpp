#include "flatfig/dialogues/FXediteurCommentaire.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/FXdispositionCommentaire.h"
#include "flatfig/formule/FXediteursMaths.h"
#include "flatfig/formule/FXmodelesEditeur.h"
#include "flatfig/formule/desText.h"
#include "flatfig/langage/FXcommentaireFigure.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXformeEditeurMaths.h"
#include "flatfig/fenetre/FXservicesTexte.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "vcl/BarreMenus.h"
#include "vcl/BoiteDefilante.h"
#include "vcl/Controles.h"
#include "vcl/FenetrePeinte.h"
#include "vcl/Gdi.h"
#include "vcl/Menu.h"
#include "vcl/ZoneTexte.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseTitre = 11186, phraseEnLigne = 11183, phraseDessinee = 11184, phraseEditer = 231,
                        phraseAppliquer = 11062, phraseCopier = 11011, phraseColler = 11012,
                        phraseCopierDessin = 11180, phraseAide = 11050, phraseDefaire = 11015,
                        phraseSelectionnerTout = 11002, phraseTexteModifie = 11161, phraseEcritureIncorrecte = 11185;
constexpr std::uint16_t contexteAide = 120;
constexpr COLORREF jaunePale = RGB(255, 255, 224), marine = RGB(0, 0, 128), blanc = RGB(255, 255, 255);
constexpr COLORREF noir = 1;  // black in texts
// Posted to itself once closed: the window is freed after the handler, when
// the mother window has not done it already.
constexpr UINT messageLibereEditeur = WM_APP + 0x33;

std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

vcl::Police police(int hauteur, int poids) {
    return vcl::Police(CreateFontA(-hauteur, 0, 0, 0, poids, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

void place(HWND h, const TrectangleControle& r) { MoveWindow(h, r.x, r.y, r.largeur, r.hauteur, TRUE); }

class TFenEditCom final : public vcl::FenetrePeinte {
public:
    explicit TFenEditCom(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(const TfigureFlatfig& f);
    std::int32_t numeroFigure() const { return numeroFigure_; }
    void remontre() {
        montre(true);
        zone_.focus();
    }

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void dispose();
    void lis();
    void texteChange();
    void suisCurseur();
    void peint(HDC dc) const;
    void peintApercu(HDC dc) const;
    bool touche(UINT t);
    void valide();
    void prepareFermeture();
    bool fermetureDemandee();
    void copieDessin();

    std::int32_t numeroFigure_;
    // The working copy of the text, as long as the text.
    std::string texte_;
    Encombrement mesure_;
    bool pret_ = false, modifie_ = false;
    TdispositionEditeurCommentaire disposition_;
    vcl::Police policeEtiquettes_, policeZone_;
    vcl::Brosse fondZone_, fondEtiquettes_;
    vcl::Etiquette enLigne_, dessinee_;
    vcl::ZoneTexte zone_;
    vcl::BoiteDefilante apercu_;
};

std::unique_ptr<TFenEditCom>& instance() {
    static std::unique_ptr<TFenEditCom> fenetre;
    return fenetre;
}

bool TFenEditCom::initialise(const TfigureFlatfig& f) {
    const std::string titre = std::string(f.titre.vue()) + phrase(phraseTitre);
    if (!cree("FXEditeurCommentaire", titre.c_str(),
              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN, 0, jaunePale,
              [this](HDC dc) { peint(dc); }))
        return false;
    const HWND h = handle();
    vcl::MenuSurgissant editer;
    editer.ajouteCommande(idCommentaireCopier, phrase(phraseCopier) + "\tCtrl+C");
    editer.ajouteCommande(idCommentaireColler, phrase(phraseColler) + "\tCtrl+V");
    editer.ajouteCommande(idCommentaireCopierDessin, phrase(phraseCopierDessin));
    editer.ajouteCommande(idCommentaireDefaire, phrase(phraseDefaire) + "\tCtrl+Z");
    editer.ajouteCommande(idCommentaireSelectionnerTout, phrase(phraseSelectionnerTout));
    vcl::BarreMenus barre;
    barre.ajouteSousMenu(std::move(editer), phrase(phraseEditer));
    barre.ajouteCommande(idCommentaireAppliquer, phrase(phraseAppliquer));
    barre.ajouteCommande(idCommentaireAide, phrase(phraseAide));
    barre.donneA(h);
    SetWindowPos(h, nullptr, 0, 0, largeurEditeurCommentaire, hauteurEditeurCommentaire,
                 SWP_NOZORDER | SWP_NOACTIVATE);

    policeEtiquettes_ = police(13, FW_BOLD);
    policeZone_ = police(13, FW_NORMAL);
    fondZone_ = vcl::Brosse(CreateSolidBrush(blanc));
    fondEtiquettes_ = vcl::Brosse(CreateSolidBrush(jaunePale));
    const TrectangleControle& e = etiquetteEnLigneCommentaire;
    enLigne_.cree(h, phrase(phraseEnLigne).c_str(), {e.x, e.y, e.x + e.largeur, e.bas()});
    dessinee_.cree(h, phrase(phraseDessinee).c_str(), {0, 0, 1, 1});
    enLigne_.fixePolice(policeEtiquettes_.get());
    dessinee_.fixePolice(policeEtiquettes_.get());
    if (!zone_.cree(h, idZoneCommentaire, {0, 0, 1, 1}, true, longueurMaxCommentaire,
                    [this](UINT t) { return touche(t); }, vcl::ZoneTexte::Tlignes::entieres))
        return false;
    zone_.fixePolice(policeZone_.get());
    if (!apercu_.cree(h, {0, 0, 1, 1}, blanc, [this](HDC dc) { peintApercu(dc); })) return false;
    dispose();

    // A comment may come from a text whose lines end with a bare LF (or CR):
    // each shows as the line break the preview draws.
    zone_.fixeTexteLignes(f.texteCommentaire);
    lis();
    attacheAFenetreHote(numeroFigure_, h);
    apercu_.montre(!texte_.empty());
    montre(true);
    zone_.focus();
    modifie_ = false;
    pret_ = true;
    return true;
}

void TFenEditCom::dispose() {
    RECT client{};
    GetClientRect(handle(), &client);
    disposition_ = dispositionEditeurCommentaire(client.right, client.bottom);
    place(zone_.handle(), disposition_.memo);
    place(dessinee_.handle(), disposition_.etiquetteDessinee);
    place(apercu_.handle(), disposition_.apercu);
}

void TFenEditCom::lis() {
    texte_ = zone_.texte();
    mesure_ = {};
    if (texte_.empty()) return;
    appliqueTailleEtType(0, 0);
    mesure_ = encombrementTexteZ(texte_.c_str());
    const TrectangleControle zone = zoneApercuTexte(mesure_.largeur, mesure_.dessus, mesure_.dessous);
    apercu_.fixeZone(zone.largeur, zone.hauteur);
}

void TFenEditCom::texteChange() {
    if (!pret_) return;
    apercu_.montre(false);
    lis();
    apercu_.montre(!texte_.empty());
    modifie_ = true;
    suisCurseur();
}

// The preview scrolled so that the line being typed stays near its middle.
void TFenEditCom::suisCurseur() {
    std::size_t debut = 0, fin = 0;
    zone_.selection(debut, fin);
    if (fin == 0 || texte_.empty()) return;
    appliqueTailleEtType(0, 0);
    const Encombrement avant = encombrementTexteZ(texte_.substr(0, fin).c_str());
    RECT vue{};
    GetClientRect(apercu_.handle(), &vue);
    const TrectangleControle zone = zoneApercuTexte(mesure_.largeur, mesure_.dessus, mesure_.dessous);
    const int position = apercu_.positionVerticale();
    const int voulue = defilementSuiviCurseur(avant.dessous - avant.dessus, zone.hauteur, vue.bottom, position);
    if (voulue != position) apercu_.defileVerticalementA(voulue);
}

void TFenEditCom::peintApercu(HDC dc) const {
    if (texte_.empty()) return;
    appliqueTailleEtType(0, 0);
    expformTexteLignes(dc, texte_.c_str(), noir, 0, static_cast<double>(5 - mesure_.dessus) / hauteurCellule(), noir,
                       0, 0, 0);
    appliqueTailleEtType(0, 0);
}

void TFenEditCom::peint(HDC dc) const {
    const vcl::ModeFond mode(dc, TRANSPARENT);
    RECT client{};
    GetClientRect(handle(), &client);
    // The etched separator above the preview's label.
    const int hautEtiquette = disposition_.etiquetteDessinee.y;
    for (const auto& [couleur, y] : {std::pair{blanc, hautEtiquette - 6}, std::pair{COLORREF{0}, hautEtiquette - 4}}) {
        const vcl::Stylo stylo(CreatePen(PS_SOLID, 1, couleur));
        const vcl::Selection choisi(dc, stylo.get());
        MoveToEx(dc, 1, y, nullptr);
        LineTo(dc, client.right - 1, y);
    }
    dessinePaletteModeles(dc, disposition_.hautPalette);
    appliqueTailleEtType(0, 0);
}

bool TFenEditCom::touche(UINT t) {
    // Ctrl+A selects the whole text (the box would otherwise beep).
    if (t != 'A' || GetKeyState(VK_CONTROL) >= 0) return false;
    zone_.selectionneTout();
    return true;
}

void TFenEditCom::valide() {
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    lis();
    std::string commentaire = commentaireAStocker(texte_);
    if (!commentaireEcrivable(*f, commentaire) &&
        questionAvecStyle(Chaine255(phrase(phraseEcritureIncorrecte)), Chaine255(),
                          MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return;
    installeCommentaire(*f, std::move(commentaire));
    previentHote(numeroFigure_, true);
    prepareFermeture();
}

// The window goes through the mother window, which forgets the annex; the
// message posted to itself frees it when no annex was registered.
void TFenEditCom::prepareFermeture() {
    pret_ = false;
    cache();
    if (TtableDesVariablesPartagees* partage = tablePartagee(); partage != nullptr)
        demandeFermetureAnnexe(*partage, handle());
    PostMessageA(handle(), messageLibereEditeur, 0, 0);
}

// The close box: after a change, only Yes closes (nothing stored).
bool TFenEditCom::fermetureDemandee() {
    if (modifie_ && questionAvecStyle(Chaine255(phrase(phraseTexteModifie)), Chaine255(),
                                      MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return false;
    prepareFermeture();
    return true;
}

void TFenEditCom::copieDessin() {
    lis();
    if (!texte_.empty()) copieDessinTexteVersPressePapiers(texte_.c_str());
}

bool TFenEditCom::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            const std::size_t i = modeleSousPoint(disposition_.hautPalette, static_cast<short>(LOWORD(l)),
                                                  static_cast<short>(HIWORD(l)));
            if (i != 0) insereModeleDansZone(zone_, i, longueurMaxCommentaire);
            resultat = 0;
            return true;
        }
        case WM_KEYDOWN:
            switch (w) {
                case VK_RETURN: valide(); break;
                case VK_ESCAPE:
                case VK_F4: prepareFermeture(); break;
                case VK_F1: AppelAideFX32(handle(), HELP_CONTEXT, contexteAide); break;
                default: return false;
            }
            resultat = 0;
            return true;
        case WM_COMMAND:
            if (LOWORD(w) == idZoneCommentaire) {
                if (HIWORD(w) != EN_CHANGE) return false;
                texteChange();
            } else {
                switch (LOWORD(w)) {
                    case idCommentaireCopier: zone_.copie(); break;
                    case idCommentaireColler: zone_.colle(); break;
                    case idCommentaireDefaire: zone_.annule(); break;
                    case idCommentaireSelectionnerTout: zone_.selectionneTout(); break;
                    case idCommentaireCopierDessin: copieDessin(); break;
                    case idCommentaireAppliquer: valide(); break;
                    case idCommentaireAide: AppelAideFX32(handle(), HELP_CONTEXT, contexteAide); break;
                    default: return false;
                }
            }
            resultat = 0;
            return true;
        case WM_CTLCOLORSTATIC: {
            const HDC dc = reinterpret_cast<HDC>(w);
            SetTextColor(dc, marine);
            SetBkColor(dc, jaunePale);
            resultat = reinterpret_cast<LRESULT>(fondEtiquettes_.get());
            return true;
        }
        case WM_CTLCOLOREDIT: {
            const HDC dc = reinterpret_cast<HDC>(w);
            SetTextColor(dc, RGB(0, 0, 0));
            SetBkColor(dc, blanc);
            resultat = reinterpret_cast<LRESULT>(fondZone_.get());
            return true;
        }
        case WM_GETMINMAXINFO: {
            auto* mm = reinterpret_cast<MINMAXINFO*>(l);
            mm->ptMinTrackSize.x = std::max<LONG>(mm->ptMinTrackSize.x, tailleMinEditeurCommentaire);
            mm->ptMinTrackSize.y = std::max<LONG>(mm->ptMinTrackSize.y, tailleMinEditeurCommentaire);
            resultat = 0;
            return true;
        }
        case WM_SIZE:
            if (zone_.handle() != nullptr) dispose();
            InvalidateRect(handle(), nullptr, TRUE);
            resultat = 0;
            return true;
        case WM_CLOSE: {
            const TtableDesVariablesPartagees* partage = tablePartagee();
            if (partage != nullptr && partage->fermetureAnnexeEnCours) return false;
            fermetureDemandee();
            resultat = 0;
            return true;
        }
        case messageLibereEditeur:
            if (instance().get() == this) fermeEditeurCommentaire();
            resultat = 0;
            return true;
        default:
            return FenetrePeinte::traite(message, w, l, resultat);
    }
}

}  // namespace

void ouvreEditeurCommentaire(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    ouvreFenetreAnnexe(instance(), *f, annexeEditeurCommentaire, [&] {
        auto fenetre = std::make_unique<TFenEditCom>(numeroFigure);
        return fenetre->initialise(*f) ? std::move(fenetre) : nullptr;
    });
}

void fermeEditeurCommentaire() { libereFenetreAnnexe(instance()); }

void remontreEditeurCommentaire() {
    if (instance() != nullptr) instance()->remontre();
}

HWND fenetreEditeurCommentaire() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig
