#include "flatfig/fenetre/FXsouris.h"

#include <windows.h>

#include <cmath>
#include <string>

#include "commun/BaseType.h"
#include "commun/ObjetsSuivis.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXdescriptions.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXdemandesSelection.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/modele/FXmobile.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/ecran/FXdesignation.h"
#include "flatfig/ecran/FXdessinTypes.h"
#include "flatfig/ecran/FXglissement.h"
#include "flatfig/ecran/FXstyleEnsemble.h"
#include "flatfig/fenetre/FXinfoObj.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXapresChangement.h"
#include "vcl/Fenetre.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

enum class Tsaisie : std::uint8_t { aucune, point, affichage, bandeau, cadre };

// One figure drags at a time: the state of the drag in progress.
struct TetatSouris {
    Tsaisie saisie = Tsaisie::aucune;
    bool vue = false;           // the right button pans
    bool curseurPince = false;  // the pinched hand is shown
    ObjetSuivi affichage;                       // the display whose box is dragged
    std::int32_t decalageX = 0, decalageY = 0;  // the press inside the display's box
    std::uint8_t cote = 0;                      // page-frame side, 1 top, 2 left, 3 bottom, 4 right
    // The free point dragged, and the object the keyboard drove before the
    // grab, given back at the release. The host may delete objects from the
    // drag's notices or between its messages: both follow the renumbering.
    ObjetSuivi point;
    ObjetSuivi mobileAvantSaisie;
    TpreparationGlissement preparation;
};
TetatSouris etat;

HCURSOR curseurMain = nullptr, curseurMainPincee = nullptr;

// A pan step is stale when the real cursor is farther than this from the
// message's position: the message was queued before a faster move.
constexpr double ecartCurseurPan = 20;

constexpr std::int32_t styleAfficher = 41, styleCacher = 40;
constexpr TnumeroPhrase phraseRemplacerCouleur = 11165, phraseAttention = 11308;

bool toucheEnfoncee(int touche) { return static_cast<std::uint16_t>(GetAsyncKeyState(touche)) > 255; }

double& valeur(TfigureFlatfig& f, int a, int j) {
    return f.valeurs[static_cast<std::size_t>(f.objets[static_cast<std::size_t>(a)].premiereValeur) + j - 1];
}

void capture(const TfigureFlatfig& f) {
    if (f.fenetre.fenetreDessin != nullptr) SetCapture(f.fenetre.fenetreDessin);
}
void libereCapture() { ReleaseCapture(); }
void curseurFleche() { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }
void curseurSysteme(LPCSTR nom) { SetCursor(LoadCursorA(nullptr, nom)); }

POINT versEcran(const TfigureFlatfig& f, std::int32_t x, std::int32_t y) {
    POINT p{x, y};
    if (f.fenetre.fenetreDessin != nullptr) ClientToScreen(f.fenetre.fenetreDessin, &p);
    return p;
}

void positionneCurseur(TfigureFlatfig& f, std::int32_t x, std::int32_t y) {
    f.fenetre.etat.dernierePositionSourisX = x;
    f.fenetre.etat.dernierePositionSourisY = y;
    const POINT p = versEcran(f, x, y);
    SetCursorPos(p.x, p.y);
}

void remontreAnnexe(const TfigureFlatfig& f) {
    if (TtableDesVariablesPartagees* partage = tablePartagee()) demandeAffichageAnnexe(*partage, fenetreFigure(f));
}

std::int32_t pixelX(const TfigureFlatfig& f, int a) { return colonneEcran(f, valeur1(f, a)); }
std::int32_t pixelY(const TfigureFlatfig& f, int a) { return ligneEcran(f, valeur2(f, a)); }

// ------------------------------------------------------------ left press

// The object described is one the open request admits: the command dialog's
// current field, or the style the figure last took from the palette.
void afficheDescription(TfigureFlatfig& f, const TMessageFigure& m) {
    const std::uint8_t a = objetSousCurseur(f, m.x, m.y, demandeDesignation(f, f.fenetre.etat.styleCourantFigure));
    if (a == 0) return;
    std::string texte;
    texteDescriptionEtEtat(f, a, texte);
    if (texte.size() > 255) texte.resize(255);
    const POINT p = versEcran(f, m.x, m.y);
    afficheInfoObj(p.x, p.y, texte);
}

bool codeCouleur(std::int32_t c) { return (c >= 0 && c <= 15) || (c >= 101 && c <= 120); }

// A click with the palette's code restyles the object under the cursor as
// one user action: one undo step when its style changes.
void appliqueStyleClic(TfigureFlatfig& f, const TMessageFigure& m) {
    // Without the palette's selected code there is no style to apply.
    const std::int32_t c = stylePalette();
    if (c == aucunStylePalette) return;
    f.fenetre.etat.styleCourantFigure = static_cast<std::uint8_t>(c);
    const std::uint8_t a = objetSousCurseur(f, m.x, m.y, demandeDesignation(f, c));
    if (a == 0) {
        remontreAnnexe(f);
        return;
    }
    TensembleObjets cibles;
    cibles.set(a);
    const TobjetFlatfig& o = f.objets[a];
    if (o.genre == TgenreObjet::courbe &&
        ((!objetVisible(o.style) && c == styleAfficher) || (o.construction == 37 && (c == 23 || c == 24)))) {
        appliqueStyleEnsemble(f, cibles, c);
        f.figureModifiee = true;
        recalculeEtRepeint(f);
        remontreAnnexe(f);
        return;
    }
    if (codeCouleur(c) && !couleurStandard(o.style)) {
        remontreAnnexe(f);
        Chaine255 texte, titre;
        phraseDeNumero(phraseRemplacerCouleur, texte);
        phraseDeNumero(phraseAttention, titre);
        const FigureSuivie suivie(f);
        const bool accepte = questionAvecStyle(texte, titre, MB_YESNO | MB_TASKMODAL) == IDYES;
        if (suivie.perdue()) return;
        if (!accepte) {
            remontreAnnexe(f);
            return;
        }
    }
    // The built-in system carries its origin and axes with it.
    if (a == objetRepere && (c == styleCacher || c == styleAfficher))
        for (int b = objetOrigine; b <= objetAxeY; ++b) cibles.set(static_cast<std::size_t>(b));
    if (appliqueStyleEnsemble(f, cibles, c)) {
        f.figureModifiee = true;
        recalculeEtRepeint(f);
    }
    previentHote(f.numeroFigure, false);
    remontreAnnexe(f);
}

void designePourDialogue(TfigureFlatfig& f, const TMessageFigure& m) {
    TensembleObjets& designes = f.fenetre.etat.objetsDesignes;
    designes.reset();
    if (const std::uint8_t a = objetSousCurseur(f, m.x, m.y, demandeDesignation(f, 0)); a != 0) designes.set(a);
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr) return;
    demandeAffichageAnnexe(*partage, fenetreFigure(f));
    if (designes.any() && partage->fenetreAnnexe != nullptr)
        PostMessageA(partage->fenetreAnnexe, messageReponseChoix, 0, choixAccepte);
}

// The drag's own state ends, the figure untouched: the host took the figure
// away or changed it whole from one of the drag's notices.
void abandonneSaisie() {
    libereCapture();
    curseurFleche();
    etat.curseurPince = false;
    etat.saisie = Tsaisie::aucune;
    etat.point = etat.mobileAvantSaisie = etat.affichage = ObjetSuivi{};
}

bool saisitPointLibre(TfigureFlatfig& f, const TMessageFigure& m) {
    const std::uint8_t a = pointLibreSousCurseur(f, m.x, m.y);
    if (a == 0) return false;
    if (curseurMainPincee != nullptr) SetCursor(curseurMainPincee);
    etat.curseurPince = true;
    etat.saisie = Tsaisie::point;
    f.fenetre.etat.saisieEnCours = true;
    capture(f);
    f.dernierLibreBouge = a;
    // The host learns of the grab with the mobile as it still is. Its
    // handler may destroy the figure or put another in its slot, or delete
    // the point: the grab then ends there, and no mobile of the former figure
    // lands in the new one, nor another object in place of the point.
    const FigureSuivie suivie(f);
    const ObjetSuivi saisi(f, a);
    signaleMouvementMobile(f, TcauseMouvement::saisieSouris);
    if (suivie.perdue() || saisi.parti()) {
        abandonneSaisie();
        if (!suivie.perdue()) f.fenetre.etat.saisieEnCours = false;
        return true;
    }
    const std::uint8_t point = saisi.numero();
    etat.point = saisi;
    etat.mobileAvantSaisie = ObjetSuivi(f, f.objetPiloteClavier);
    choisitMobile(f, point);
    positionneCurseur(f, pixelX(f, point), pixelY(f, point));
    etat.preparation = preparationGlissement(f, point);
    oublieCoucheGardee(f);
    return true;
}

bool saisitCoteCadre(TfigureFlatfig& f, const TMessageFigure& m) {
    const std::uint8_t cote = coteCadreSousCurseur(f, m.x, m.y);
    if (cote == 0) return false;
    f.fenetre.etat.saisieEnCours = true;
    capture(f);
    etat.saisie = Tsaisie::cadre;
    etat.cote = cote;
    curseurSysteme(cote == 1 || cote == 3 ? IDC_SIZENS : IDC_SIZEWE);
    return true;
}

bool saisitLigneBandeau(TfigureFlatfig& f, const TMessageFigure& m) {
    if (!surLigneBandeau(f, m.y)) return false;
    f.fenetre.etat.saisieEnCours = true;
    capture(f);
    curseurSysteme(IDC_SIZENS);
    etat.saisie = Tsaisie::bandeau;
    return true;
}

bool saisitAffichage(TfigureFlatfig& f, const TMessageFigure& m) {
    const std::uint8_t a = affichageSousCurseur(f, m.x, m.y);
    std::int32_t x = 0, y = 0;
    if (a == 0 || !coinBoiteAffichage(f, a, x, y)) return false;
    f.fenetre.etat.saisieEnCours = true;
    capture(f);
    etat.saisie = Tsaisie::affichage;
    etat.affichage = ObjetSuivi(f, a);
    etat.decalageX = m.x - x;
    etat.decalageY = m.y - y;
    return true;
}

// ------------------------------------------------------------- drag step

// The host deleted the object the drag moves (from a notice, or between two
// of the drag's messages).
bool objetSaisiParti() {
    return (etat.saisie == Tsaisie::point && etat.point.parti()) ||
           (etat.saisie == Tsaisie::affichage && etat.affichage.parti());
}

void finPas(TfigureFlatfig& f) {
    derniersParametres(f, etat.preparation);
    // The host may take the figure away or change it whole from the step's
    // notice: the drag ends there, leaving the figure as the host made it.
    const FigureSuivie suivie(f);
    signaleMouvementMobile(f, TcauseMouvement::glisserSouris);
    if (suivie.perdue()) {
        abandonneSaisie();
        return;
    }
    // Deleted from the step's notice: the drag ends there, as at the release.
    if (f.fenetre.etat.saisieEnCours && objetSaisiParti()) sourisGaucheRelachee(f);
}

// Stores the new parameters of the mobile (the stick-to rule is the core's,
// pasGlissement) and shows the move.
void appliqueParametresMobile(TfigureFlatfig& f, double p, double q) {
    const TpasGlissement pas = pasGlissement(f, p, q);
    if (pas.suite == TsuiteGlissement::retenu) return;
    {
        // The redraw alone is the drag's step: what the host does on the
        // notices that follow paints as any other paint does.
        const PasDeGlissement glissement;
        switch (pas.suite) {
            case TsuiteGlissement::retenu: break;
            case TsuiteGlissement::dependants: redessineDependants(f, pas.ensemble); break;
            case TsuiteGlissement::variables: redessineVariables(f); break;
            case TsuiteGlissement::colle: {
                const int m = f.objetPiloteClavier;
                if (pas.curseurSurPoint) positionneCurseur(f, pixelX(f, m), pixelY(f, m));
                redessineEnsemble(f, pas.ensemble);
                break;
            }
        }
    }
    finPas(f);
}

// ------------------------------------------------------------------- pan

void deplaceVueSouris(TfigureFlatfig& f, std::int32_t x, std::int32_t y) {
    TetatFenetreFigure& e = f.fenetre.etat;
    if (!(f.uniteBase > 0)) return;
    const double avantX = f.decalageX, avantY = f.decalageY;
    f.decalageX += (x - e.dernierePositionSourisX) / f.uniteBase;
    f.decalageY += (y - e.dernierePositionSourisY) / f.uniteBase;
    calculeTransformationEcran(f);
    recalculeObjetsDependantDeLaFenetre(f);
    POINT reel{};
    GetCursorPos(&reel);
    if (f.fenetre.fenetreDessin != nullptr) ScreenToClient(f.fenetre.fenetreDessin, &reel);
    if (std::hypot(reel.x - x, reel.y - y) > ecartCurseurPan) {
        // The view as it was; nothing was drawn with the shifted one.
        f.decalageX = avantX;
        f.decalageY = avantY;
        calculeTransformationEcran(f);
        recalculeObjetsDependantDeLaFenetre(f);
        return;
    }
    e.dernierePositionSourisX = x;
    e.dernierePositionSourisY = y;
    if (TblocDessin* bloc = f.fenetre.blocDessin.get())
        for (int a = objetRepere; a < nombreEntreesObjets; ++a) libereDessin(bloc->dessins[static_cast<std::size_t>(a)]);
    construitDessinsFigure(f);
    rafraichitFigure(f);
}

bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

constexpr std::size_t optionGlissementVue = 227;

}  // namespace

void deplaceMobileVers(TfigureFlatfig& f, std::int32_t x, std::int32_t y) {
    const int m = f.objetPiloteClavier;
    if (m == 0 || !dansMargesGlissement(f, x, y)) return;
    TetatFenetreFigure& e = f.fenetre.etat;
    if (e.saisieEnCours && x == e.dernierePositionSourisX && y == e.dernierePositionSourisY) return;
    if (etat.preparation.point != m) etat.preparation = preparationGlissement(f, m);
    double p = 0, q = 0;
    parametresSelonCurseur(etat.preparation, abscisseEcran(f, x), ordonneeEcran(f, y), p, q);
    if (p == etat.preparation.dernierP && q == etat.preparation.dernierQ) return;
    appliqueParametresMobile(f, p, q);
}

std::uint8_t sourisGaucheEnfoncee(TfigureFlatfig& f, const TMessageFigure& m) {
    const TgenreAnnexe annexe = annexeDeLaFigure(f);
    if (toucheEnfoncee(VK_CONTROL)) {
        afficheDescription(f, m);
    } else if (annexe == annexePaletteStyles) {
        appliqueStyleClic(f, m);
    } else if (annexe == annexeDialogueCommande) {
        designePourDialogue(f, m);
    } else {
        if (etat.saisie == Tsaisie::affichage) etat.saisie = Tsaisie::aucune;
        if (etat.vue || f.fenetre.etat.saisieEnCours) return 1;
        saisitPointLibre(f, m) || saisitCoteCadre(f, m) || saisitLigneBandeau(f, m) || saisitAffichage(f, m);
    }
    return 1;
}

std::uint8_t sourisDeplacee(TfigureFlatfig& f, const TMessageFigure& m) {
    if (etat.vue) {
        deplaceVueSouris(f, m.x, m.y);
        return 1;
    }
    if (!f.fenetre.etat.saisieEnCours) return 1;
    if (objetSaisiParti()) return sourisGaucheRelachee(f);
    switch (etat.saisie) {
        case Tsaisie::affichage:
            deplaceBoiteTexte(f, etat.affichage.numero(), m.x - etat.decalageX, m.y - etat.decalageY);
            break;
        case Tsaisie::bandeau:
            fixeHauteurBandeau(f, m.y);
            break;
        case Tsaisie::cadre:
            deplaceBordCadre(f, m.x, m.y, etat.cote);
            break;
        default:
            deplaceMobileVers(f, m.x, m.y);
            break;
    }
    return 1;
}

std::uint8_t sourisGaucheRelachee(TfigureFlatfig& f) {
    fermeInfoObj();
    TetatFenetreFigure& e = f.fenetre.etat;
    if (!e.saisieEnCours) return 1;
    switch (etat.saisie) {
        case Tsaisie::affichage: {
            const std::uint8_t a = etat.affichage.numero();
            std::int32_t x = 0, y = 0;
            if (a != 0 && coinBoiteAffichage(f, a, x, y)) {
                valeur(f, a, 1) = x;
                valeur(f, a, 2) = y;
            }
            libereCapture();
            break;
        }
        case Tsaisie::bandeau:
        case Tsaisie::cadre:
            curseurFleche();
            libereCapture();
            break;
        default:
            libereCapture();
            if (etat.curseurPince) {
                curseurFleche();
                etat.curseurPince = false;
            }
            // The keyboard drives again what it drove before the grab.
            f.objetPiloteClavier = etat.mobileAvantSaisie.numero();
            if (f.objetPiloteClavier != 0) {
                calculeDependantsMobile(f);
                carteFlechesMobile(f);
            }
            f.figureModifiee = true;
            break;
    }
    etat.saisie = Tsaisie::aucune;
    etat.point = etat.mobileAvantSaisie = etat.affichage = ObjetSuivi{};
    e.saisieEnCours = false;
    return 1;
}

std::uint8_t sourisDroiteEnfoncee(TfigureFlatfig& f, const TMessageFigure& m) {
    TetatFenetreFigure& e = f.fenetre.etat;
    if (etat.vue || e.saisieEnCours || enModeTrace(f) || f.cadrageInterdit) return 1;
    if (!f.commandesAutorisees.test(optionGlissementVue)) return 1;
    etat.vue = true;
    e.vueEnGlissement = true;
    capture(f);
    e.dernierePositionSourisX = m.x;
    e.dernierePositionSourisY = m.y;
    if (curseurMain != nullptr) SetCursor(curseurMain);
    return 1;
}

std::uint8_t sourisDroiteRelachee(TfigureFlatfig& f) {
    fermeInfoObj();
    if (!etat.vue) return 1;
    libereCapture();
    f.fenetre.etat.vueEnGlissement = false;
    etat.vue = false;
    curseurFleche();
    f.figureModifiee = true;
    return 1;
}

void demarreFXsouris() {
    etat = TetatSouris{};
    curseurMain = LoadCursorA(vcl::instanceModule(), "main");
    curseurMainPincee = LoadCursorA(vcl::instanceModule(), "mainPincee");
    RECT bureau{};
    GetClientRect(GetDesktopWindow(), &bureau);
    fixeToleranceSelection(toleranceDeLargeurBureau(bureau.right - bureau.left));
}

}  // namespace flatfig
