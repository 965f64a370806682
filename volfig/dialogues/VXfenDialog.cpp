/*
 * Runs the command dialogs of a space figure in a single window held by instance(). Opening checks
 * the command, closes the former dialog and calls dispose(), which copies the figure's description
 * into copie_, has calculePlaces compute the layout and fills the controls. Validation writes the
 * texts back to the figure, applies the action, then carries out the window requests; a
 * redefinition keeps the window and fills it again for the chosen object. Actions and requests can
 * destroy the figure, so it is looked up through figure() rather than stored as a pointer.
 */
#include "volfig/dialogues/VXfenDialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "commun/AppelsBibliotheque.h"
#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/Messages.h"
#include "commun/ValeurProvisoire.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXactionsDialogue.h"
#include "volfig/langage/VXdialoguesCommandes.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/fenetre/VXchoixRappels.h"
#include "volfig/fenetre/VXcommandes.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXimagesFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXvue.h"
#include "vcl/Controles.h"
#include "vcl/DialogueCommande.h"
#include "vcl/Gdi.h"
#include "vcl/Imprimante.h"

namespace volfig {

using commun::Chaine255;
using commun::Chaine80;
using commun::TchampDialogue;
using commun::TnumeroPhrase;

namespace {

constexpr TnumeroPhrase phraseOk = 11250, phraseAide = 11251, phraseAnnuler = 11252, phraseSaisieIncomplete = 11307,
                        phraseAttention = 11308, phrasePasDePilote = 11268, phraseModificationImpossible = 11269,
                        phraseImpressionAbandonnee = 11270, phraseRienDessine = 11271,
                        phraseImpressionImpossible = 632, phraseTexteTropLong = 11109;
constexpr TnumeroPhrase phraseAideNonEcrite = 9933, phraseAidePrototype = 11415, phraseFermer = 11296,
                        phraseAideGenerale = 11416;
constexpr std::uint16_t commandeFonctionParValeurs = 128;
constexpr std::uint16_t commandePilotage = 115, commandeCopie = 124, commandeFaceAuPlan = 198,
                        commandeImprimer = 301;
// Answers of a validation.
enum class Tissue : std::uint8_t { refusee, terminee, enchainee };

constexpr COLORREF bordeaux = RGB(128, 0, 0), rouge = RGB(255, 0, 0), bleu = RGB(0, 0, 255);

// The nine template cells of formulas.
constexpr std::array<const char*, 9> modeles = {"PI",     "rac(a)",       "abs(a)",        "\xB5()",          "vec(u)",
                                                "vec(A,B)", "norm(vec(u))", "vec(u)&vec(v)", "vec(u)\xA7vec(v)"};
// peint and traiteAutre both step the cells by 33 pixels from x = 5, which leaves 3 pixels between
// them; a new width must be carried into both. The ninth cell ends at 8 * 33 + 5 + 30 = 299.
constexpr int largeurModele = 30, hauteurModele = 22;
// Size codes and styles of the math writing: bold prompts and heading at the
// normal size, plain templates at the small one.
constexpr std::uint8_t tailleInvites = 0, styleInvites = 2, tailleModeles = 1, styleModeles = 0;
constexpr int largeurBoutonBas = 60, hauteurBouton = 22, largeurBoutonCote = 18;

std::string phrase(TnumeroPhrase n) {
    Chaine255 t;
    phraseDeNumero(n, t);
    return t.texte();
}

// In the default rounding mode a half goes to the even neighbour: 57.5 gives 58, but 126.5 gives
// 126.
int arrondi(double x) { return static_cast<int>(std::nearbyint(x)); }

RECT rect(int x, int y, int largeur, int hauteur) { return {x, y, x + largeur, y + hauteur}; }

// Where everything stands, in client pixels; the window's outer size, and
// the width W its layout spreads over.
struct Tplace {
    int largeur = 0, hauteur = 0, largeurDisposee = 0;
    int hauteurEntete = 0, largeurEntete = 0, gaucheEntete = 0;
    RECT premiereListe{}, listeFinale{};
    int xInvitePremiere = 0, xInviteFinale = 0, hauteurListes = 0;
    int cadreHaut = 0, cadreHauteur = 0, cadreLargeur = 0;
    // Indexed like champsDialogue, where the fields run from 1 to n, entry 0 is the first combo
    // and entry n + 1 the trailing one; entry 0 stays unused here.
    std::array<RECT, commun::nombreMaxChamps + 1> edits{};
    std::array<POINT, commun::nombreMaxChamps + 1> invites{};
    RECT boutonExpression{}, boutonRappels{};
    std::array<RECT, 3> boutonsBas{};  // Aide, Annuler, Ok
    // expressions is true as soon as one field accepts an expression; it reserves room for the
    // expression button and the template row.
    bool aide = false, expressions = false;
    int hautModeles = 0;
};

// The dialog's window. It paints and lays out from copie_ and place_, its own data, so it can
// still draw itself once the figure is gone; whatever touches the figure asks figure() first and
// gives up on null.
class TFenDialogVX final : public vcl::DialogueCommande {
public:
    explicit TFenDialogVX(const TfigureVolfig& f) : numeroFigure_(f.numeroFigure), suivie_(f) {}
    bool initialise();
    void dispose();
    // True from the validation of a redefinition until dispose() has filled the window again; in
    // that state ouvreDialogueCommandeVX reuses the window instead of making another.
    bool enchaine() const { return enchaine_; }
    bool termineParDialogue() const { return termine_; }
    // The figure the dialog was opened on, null once the host destroyed it
    // or put another in its slot (from a box's loop, a notice's handler).
    TfigureVolfig* figure() const { return suivie_.figure(); }
    void montre() const { ShowWindow(handle(), SW_SHOW); }
    void focaliseCourant() const { edits_[static_cast<std::size_t>(champCourant_)].focalise(); }

private:
    // Capped at the size of the edits' arrays, whatever count the description gives.
    int nombreChamps() const override { return std::min<int>(copie_.nombreChamps, commun::nombreMaxChamps); }
    // A length of 0 counts as 2, as in calculePlaces, and one character more is accepted: 0 allows
    // 3, 15 allows 16. This is both the limit given to the edit and the test made by
    // recopieTextes.
    int longueurPermise(int champ) const override {
        const int lm = copie_.champsDialogue[static_cast<std::size_t>(champ)].longueurMax;
        return (lm == 0 ? 2 : lm) + 1;
    }
    void changeChampCourant(int champ, bool focus) override;
    // A chained redefinition answers false just as a refusal does, since the window goes on to
    // serve the object's own dialog.
    bool valideCommande() override { return valide() == Tissue::terminee; }
    void termineFigure() override;
    void aide() override;
    void expression() override;
    void peint(HDC dc) override;
    void rappels() override;
    void reponseRappels(LPARAM code);
    bool traiteAutre(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    bool fermetureParMere() const override {
        const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        return partage != nullptr && partage->fermetureAnnexeEnCours;
    }
    std::string invite(int ligne) const;
    void calculePlaces(const std::string& legende);
    bool recopieTextes(int& champTropLong);
    Tissue valide();

    std::int32_t numeroFigure_;
    FigureSuivie suivie_;
    // The working copy of the description. recopieTextes puts the controls' texts into it and then
    // writes it over the figure's; until then the two may differ.
    TdialogueCommande copie_;
    // A prototype's help, copied at layout: the prototype may go with its
    // figure (a host's new text) while the dialog stays open.
    std::string aidePrototype_;
    Tplace place_;
    std::string entete_;
    bool enchaine_ = false;
    int larg_ = 8;
    // The trailing combo.
    vcl::ListeDeroulante& listeFinale_ = secondeListe_;
};

// A chooser open beside the dialog goes with it.
void fermeChoixDuDialogue() {
    // A chooser open without the rappelsEnChoix flag is left alone.
    if (const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        partage != nullptr && partage->rappelsEnChoix)
        fermeFenetreRappels();
}

std::unique_ptr<TFenDialogVX>& instance() {
    static std::unique_ptr<TFenDialogVX> fenetre;
    return fenetre;
}

// Creates the window and its controls but shows nothing: dispose() does the filling and showing.
// When it answers false the opener drops the object before the shared table names it.
bool TFenDialogVX::initialise() {
    if (!creeDialogue(classeDialogueCommandeVX, phrase(phraseOk), phrase(phraseAide), phrase(phraseAnnuler)))
        return false;
    // The character width of the math writing's bold text, in which prompts
    // and the heading are measured and drawn.
    const TecritureMath& m = exportsPlans().math;
    if (m.setFontTailleEtType == nullptr || m.larg == nullptr) return false;
    m.setFontTailleEtType(0, 2);
    // At least 1, since all the prompt widths of the layout are character counts multiplied by it.
    larg_ = std::max<int>(1, m.larg());
    // The size and style belong to the math writing as a whole, so they are put back after the
    // measure.
    m.setFontTailleEtType(0, 0);
    return true;
}

std::string TFenDialogVX::invite(int ligne) const {
    const TchampDialogue& c = copie_.champsDialogue[static_cast<std::size_t>(ligne)];
    if (c.phraseInvite == commun::inviteParTexte && copie_.selonPrototype != 0) return c.texteInvite.texte();
    return c.phraseInvite != 0 ? phrase(c.phraseInvite) : std::string();
}

// A combo's width in units of 7.5 pixels: its widest item as the dialogs'
// font draws it.
int largeurCombo(std::string_view items) {
    // Without the export the answer is 1 unit, from which calculePlaces makes (1 + 1) * 7.5 = 15
    // pixels plus the scroll thumb's size.
    const auto mesure = exportsPlans().largeurCombo;
    if (mesure == nullptr) return 1;
    // The list of items is cut to what a Chaine255 holds, the type handed to the export.
    const Chaine255 liste(items.substr(0, Chaine255::capacite));
    return static_cast<int>(mesure(commun::versHote(&liste)));
}

// A math text drawn at a pixel position of the dialog, in the math writing's
// current cell, at that size and style (bold prompts and heading at size 0,
// templates at size 1), by the routine the plane library's dialog draws its
// own with.
void dessineTexteMath(HDC dc, const std::string& t, int x, int y, COLORREF couleur, std::uint8_t style,
                      std::uint8_t taille) {
    const TecritureMath& m = exportsPlans().math;
    if (t.empty() || m.expformTexteCouleurs == nullptr) return;
    // The export takes its position in cells, so the caller must have set the size and style
    // before: in a cell of 8 by 16, pixel (40, 24) becomes (5.0, 1.5). The floor of 1 avoids a
    // division by zero.
    const double l = std::max<int>(1, m.larg()), h = std::max<int>(1, m.haut());
    m.expformTexteCouleurs(dc, t.c_str(), couleur, FX_PILE(x / l, y / h, couleur, style, style, taille));
}

// The measures of a math text in the math writing's current size and style:
// above its base line (0 or less), below, and its width, in pixels.
struct TmesureMath {
    std::int32_t dessus = 0, dessous = 0, largeur = 0;
};
TmesureMath mesureTexteMath(const std::string& t) {
    const TecritureMath& m = exportsPlans().math;
    TmesureMath r;
    // Without the export the three measures stay 0.
    if (m.encombrementTexteG != nullptr) m.encombrementTexteG(t.c_str(), &r.dessus, &r.dessous, FX_PILE(&r.largeur));
    return r;
}

// Works in two passes. The first goes down the window, adding up the height H and widening W to
// the largest need; the second sets the x positions, which depend on the final W and on G, the
// width of the fields' frame. T is the top of that frame and F its height. place_ is replaced only
// at the end, in one go.
void TFenDialogVX::calculePlaces(const std::string& legende) {
    Tplace p;
    const int v = GetSystemMetrics(SM_CYVTHUMB);
    // The caption asks for a first width: 10 characters give 8 * 22 * 0.8 = 140.8, so 141 pixels.
    // The later parts can only widen it.
    int W = arrondi(8 * (static_cast<double>(legende.size()) + 12) * 0.8);
    // The height counts the caption: W + 3 and H + 3 are the window's outer
    // size, its frame taken from them.
    int H = GetSystemMetrics(SM_CYCAPTION);
    if (!entete_.empty()) {
        p.hauteurEntete = 31;
        // An estimate from the character count, used to size the window and centre the heading;
        // peint draws the heading's box at its measured width.
        p.largeurEntete = static_cast<int>(entete_.size()) * larg_ + 10;
        W = std::max(W, p.largeurEntete);
        H += 31;
    }
    // Combos.
    const int n = nombreChamps();
    TchampDialogue& l0 = copie_.champsDialogue[0];
    TchampDialogue& lf = copie_.champsDialogue[static_cast<std::size_t>(n + 1)];
    // dispose() shows the first combo under the same two conditions; change them together.
    const bool premiere = copie_.genreListe != '-' && l0.phraseInvite != 0;
    // listeFinaleVisible plays no part here: a trailing combo that starts hidden still gets its
    // place, so valide() can show it later without a new layout.
    const bool finale = copie_.listeFinale != 0 && lf.phraseInvite != 0;
    int r1 = 0, r2 = 0, hauteurCombos = 0;
    const auto largeurListe = [&](const TchampDialogue& c) { return v + arrondi((largeurCombo(c.texteChamp.vue()) + 1) * 7.5); };
    if (premiere) {
        r1 = larg_ * (static_cast<int>(invite(0).size()) + 1) + largeurListe(l0) + 10;
        hauteurCombos = 30;
    }
    if (finale) {
        const int r = larg_ * (static_cast<int>(invite(n + 1).size()) + 1) + largeurListe(lf);
        // A separate trailing combo takes a line of its own, 30 pixels more; otherwise it shares
        // the first combo's line and their widths add up.
        if (copie_.listeFinaleSeparee != 0) {
            r2 = r + 10;
            r1 = std::max(r1, r2);
            hauteurCombos += 30;
        } else {
            r1 += r + 5;
            hauteurCombos = std::max(30, hauteurCombos);
        }
    }
    W = std::max(W, r1);
    H += hauteurCombos;
    p.hauteurListes = hauteurCombos;
    // Fields.
    const int T = hauteurCombos + p.hauteurEntete + 5;
    // F advances with y and stays equal to y - T, so it ends as the frame's height: two fields
    // with their prompts beside them give 3 + 2 * 28 = 59.
    int y = T + 3, F = 3;
    bool tousHauts = true;
    int inviteLong = 0, inviteCourt = 0, inviteHaut = 0, maxMoyen = 0, maxHaut = 0;
    bool avecLong = false, avecMoyen = false, avecCourt = false, avecHaut = false;
    std::array<int, commun::nombreMaxChamps + 1> classe{};  // 0 full width, 1 long, 2 mid, 3 short
    for (int i = 1; i <= n; ++i) {
        const TchampDialogue& c = copie_.champsDialogue[static_cast<std::size_t>(i)];
        if (c.expressionPermise != 0) p.expressions = true;
        const int largeurInvite = static_cast<int>(invite(i).size()) * larg_;
        const int lm = c.longueurMax == 0 ? 2 : c.longueurMax;
        if (c.inviteACote != 0) {
            p.invites[static_cast<std::size_t>(i)] = {0, y + 3};
            p.edits[static_cast<std::size_t>(i)].top = y;
            y += 28;
            F += 28;
            tousHauts = false;
            // Beside its prompt, a field of 16 characters or more gets the fixed long width, one
            // of 5 to 15 the mid width, set by the longest of that class, and a shorter one the
            // fixed short width. A length of 0 counts as 2 and is short.
            if (lm >= 16) {
                classe[static_cast<std::size_t>(i)] = 1;
                avecLong = true;
                inviteLong = std::max(inviteLong, largeurInvite);
            } else {
                classe[static_cast<std::size_t>(i)] = lm >= 5 ? 2 : 3;
                (lm >= 5 ? avecMoyen : avecCourt) = true;
                if (lm >= 5) maxMoyen = std::max(maxMoyen, lm);
                inviteCourt = std::max(inviteCourt, largeurInvite);
            }
        } else {
            // With the prompt above, the edit starts 16 pixels lower and the line takes 44 pixels
            // instead of 28.
            p.invites[static_cast<std::size_t>(i)] = {0, y};
            p.edits[static_cast<std::size_t>(i)].top = y + 16;
            y += 44;
            F += 44;
            avecHaut = true;
            inviteHaut = std::max(inviteHaut, largeurInvite);
            // At most 30 characters count for the width: a field of 80 asks for (30 + 1) * 8 = 248
            // pixels, not 648.
            maxHaut = std::max(maxHaut, std::min(lm, 30));
        }
    }
    H += F + 10;
    // The long width is 16 * 11.5 = 184 pixels and the short one 5 * 11.5 = 57.5, rounded to 58.
    const int editLong = arrondi((15 + 1) * 11.5), editMoyen = arrondi((maxMoyen + 1) * 11.5),
              editCourt = arrondi((4 + 1) * 11.5);
    int editHaut = (maxHaut + 1) * 8;
    int G = 0;
    if (avecLong) G = std::max(G, inviteLong + editLong + 3);
    // Mid and short fields share inviteCourt, the widest prompt of both classes, so one prompt
    // column serves them.
    if (avecMoyen) G = std::max(G, inviteCourt + editMoyen + 3);
    if (avecCourt) G = std::max(G, inviteCourt + editCourt + 3);
    if (avecHaut) G = std::max({G, inviteHaut, editHaut});
    // Fields under their prompt take the whole column, even when a prompt or another class of
    // field made it wider than they asked.
    editHaut = G;
    G += 6;
    // Side and bottom buttons, template row.
    const int cote = (p.expressions ? 2 : 1) * (largeurBoutonCote + 5) - 5;
    W = std::max(W, G + cote + 5);
    p.aide = copie_.commandeAide != 0;
    const int nombreBas = p.aide ? 3 : 2;
    W = std::max(W, nombreBas * largeurBoutonBas + nombreBas * 5 - 5);
    H += hauteurBouton;
    int editLongLargeur = editLong;
    if (copie_.modelesPermis != 0 && p.expressions) {
        W = std::max(W, 9 * largeurModele + 24);
        H += hauteurBouton + 10;
        // The template row or the caption may have made the window wider than the fields need. The
        // frame is then stretched to keep the side buttons at the right: with W = 294 and cote =
        // 41, G becomes 248 and the full-width edits 242.
        if (G + cote + 5 < W) {
            G = W - cote - 5;
            // The 9 is the 3 pixels between prompt and edit plus the 6 already added to G. Mid and
            // short edits keep their widths.
            editLongLargeur = G - inviteLong - 9;
            editHaut = G - 6;
        }
    }
    W += 10;
    H += 10;
    p.largeur = W + 3;
    p.hauteur = H + 3;
    p.largeurDisposee = W;
    // X positions.
    p.gaucheEntete = arrondi((W - p.largeurEntete) / 2.0);
    // The common right edge of the edits, whatever their class. In a frame with G = 248 a
    // full-width edit of 242 runs from x = 8 to 250.
    const int N = G + 2;
    int xInvites = N - editHaut;
    if (!tousHauts) {
        // A start larger than any position, for the minimum over the classes present. At least one
        // test lowers it, since a prompt beside its field made tousHauts false.
        xInvites = 1 << 20;
        if (avecLong) xInvites = std::min(xInvites, N - editLongLargeur - inviteLong - 3);
        if (avecMoyen) xInvites = std::min(xInvites, N - editMoyen - inviteCourt - 3);
        if (avecCourt) xInvites = std::min(xInvites, N - editCourt - inviteCourt - 3);
        if (avecHaut) xInvites = std::min(xInvites, G - inviteHaut + 2);
    }
    // The frame is drawn from x = 5, so a long prompt is kept from starting on its edge or left of
    // it.
    xInvites = std::max(xInvites, 6);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        RECT& e = p.edits[k];
        const int largeur = classe[k] == 1 ? editLongLargeur : classe[k] == 2 ? editMoyen : classe[k] == 3 ? editCourt
                                                                                                           : editHaut;
        // The top comes from the first pass and is read before the rectangle is replaced.
        e = rect(N - largeur, e.top, largeur, 22);
        p.invites[k].x = classe[k] == 0 ? N - editHaut : xInvites;
    }
    if (premiere) {
        const int debut = W - r1 - 5;
        p.xInvitePremiere = debut;
        p.premiereListe = rect(debut + (static_cast<int>(invite(0).size()) + 1) * larg_, p.hauteurEntete + 3,
                               largeurListe(l0), 72);
    }
    if (finale) {
        const bool separee = copie_.listeFinaleSeparee != 0;
        const int debut = separee ? W - r2 - 5 : 5;
        p.xInviteFinale = debut;
        // 27 pixels lower when the first combo stands on the line above. The height of 72 counts
        // the dropped list, as Windows sizes a drop-down combo.
        p.listeFinale = rect(debut + (static_cast<int>(invite(n + 1).size()) + 1) * larg_,
                             p.hauteurEntete + 3 + (separee && premiere ? 27 : 0), largeurListe(lf), 72);
        if (!separee && premiere) OffsetRect(&p.premiereListe, 0, 0);
    }
    p.cadreHaut = T;
    p.cadreHauteur = F;
    p.cadreLargeur = G;
    // At most 60 pixels high and centred on the frame: F = 59 gives 53 pixels, starting 3 below
    // the frame's top.
    const int hauteurCote = std::min(60, F - 6), hautCote = T + (F - hauteurCote) / 2;
    int x = G + 10;
    if (p.expressions) {
        p.boutonExpression = rect(x, hautCote, largeurBoutonCote, hauteurCote);
        x += largeurBoutonCote + 5;
    }
    p.boutonRappels = rect(x, hautCote, largeurBoutonCote, hauteurCote);
    // Equal gaps on both sides of each button: W = 204 with two buttons gives (204 - 120) / 3 =
    // 28, so they start at 28 and 116.
    const int ecart = arrondi((W - largeurBoutonBas * nombreBas) / static_cast<double>(nombreBas + 1));
    x = ecart;
    // Without help, slot 0 is skipped and not reused: dispose() expects Annuler in slot 1 and Ok
    // in slot 2.
    for (int b = p.aide ? 0 : 1; b < 3; ++b) {
        p.boutonsBas[static_cast<std::size_t>(b)] = rect(x, T + F + 10, largeurBoutonBas, hauteurBouton);
        x += ecart + largeurBoutonBas;
    }
    // The bottom buttons end at T + F + 32, so the row starts 10 pixels under them.
    p.hautModeles = T + F + hauteurBouton + 20;
    place_ = p;
}

// Fills and shows the window for the figure's current command, whether the window is new or kept
// from a redefinition. The description is built first, then copied, then laid out, because each
// step reads the one before. Nothing is filled when the figure is gone or no description results.
void TFenDialogVX::dispose() {
    TfigureVolfig* f = figure();
    if (f == nullptr) return;
    arreteTousLesTemps(*f);
    // The window may have served another command, so the marks of its end are cleared.
    annule_ = false;
    termine_ = false;
    construitDialogueCommande(*f);
    if (!f->dialogue) return;
    copie_ = *f->dialogue;
    // Forced on whatever the description says; the template row then depends only on a field
    // accepting expressions.
    copie_.modelesPermis = 1;
    aidePrototype_ = copie_.aidePrototype != nullptr ? std::string(copie_.aidePrototype) : std::string();
    const std::string legende = copie_.selonPrototype != 0 && copie_.titrePrototype != nullptr
                                    ? copie_.titrePrototype->texte()
                                    : phrase(copie_.phraseFenetre);
    entete_.clear();
    if (copie_.phraseEntete != 0) {
        entete_ = phrase(copie_.phraseEntete);
        const std::size_t diese = entete_.find("#1");
        // The text replaces the mark and is followed by a space: "Point #1:" with the text "A"
        // becomes "Point A :". Without a text or a mark the heading stays as it is.
        if (!copie_.texteEntete.empty() && diese != std::string::npos)
            entete_ = entete_.substr(0, diese) + copie_.texteEntete.texte() + " " + entete_.substr(diese + 2);
    }
    // Reads copie_ and entete_, so both must be final by now.
    calculePlaces(legende);
    SetWindowTextA(handle(), legende.c_str());

    const int n = nombreChamps();
    // A hidden combo is neither placed nor filled, and a shown one starts on its first item.
    const auto remplitListe = [](const vcl::ListeDeroulante& liste, const RECT& r, const TchampDialogue& c, bool visible) {
        liste.montre(visible);
        if (!visible) return;
        liste.place(r);
        liste.remplit(vcl::itemsListe(c.texteChamp.vue()));
        liste.choisit(0);
    };
    remplitListe(premiereListe_, place_.premiereListe, copie_.champsDialogue[0],
                 copie_.genreListe != '-' && copie_.champsDialogue[0].phraseInvite != 0);
    // The trailing combo: shown at once when the description says so, or
    // while an object with a length unit of its own is redefined.
    const int redefini = f->objetARedefinir;
    // enchaine_ still tells here that this filling follows a redefinition, which is why it is
    // cleared further down and not with the other flags. The range test comes before the index: 0
    // means no object to redefine.
    const bool uniteObjet = enchaine_ && redefini >= 1 && redefini <= f->nombreObjets &&
                            f->objets[static_cast<std::size_t>(redefini)].uniteLongueur != 0;
    remplitListe(listeFinale_, place_.listeFinale, copie_.champsDialogue[static_cast<std::size_t>(n + 1)],
                 copie_.listeFinale != 0 && (copie_.listeFinaleVisible != 0 || uniteObjet));
    // Goes over all the edits and not just the n in use, so that those left by a longer former
    // command are hidden.
    for (int i = 1; i <= commun::nombreMaxChamps; ++i) {
        const vcl::ChampSaisie& e = edits_[static_cast<std::size_t>(i)];
        e.montre(i <= n);
        if (i > n) continue;
        e.place(place_.edits[static_cast<std::size_t>(i)]);
        e.limite(longueurPermise(i));
        e.fixeTexte(copie_.champsDialogue[static_cast<std::size_t>(i)].texteChamp.texte());
    }
    // Hidden for now: changeChampCourant shows it if the first field accepts an expression.
    boutonExpression_.montre(false);
    if (place_.expressions) boutonExpression_.place(place_.boutonExpression);
    boutonRappels_.place(place_.boutonRappels);
    boutonRappels_.montre(true);
    boutonAide_.montre(place_.aide);
    if (place_.aide) boutonAide_.place(place_.boutonsBas[0]);
    boutonAnnuler_.place(place_.boutonsBas[1]);
    boutonOk_.place(place_.boutonsBas[2]);

    enchaine_ = false;
    fixeParentFenetre(numeroFigure_, handle());
    SetWindowPos(handle(), HWND_TOP, 0, 1, place_.largeur, place_.hauteur, SWP_NOACTIVATE);
    ShowWindow(handle(), SW_SHOW);
    // Done last, when the controls are placed and the window is visible. With no field,
    // changeChampCourant returns at once and the current field stays 1.
    champCourant_ = 1;
    changeChampCourant(1, true);
}

// Moves to a field and brings what depends on it into line: the expression button, the current
// line in both descriptions, the focus, an open chooser and the colours of frames and prompts. A
// number outside 1 to n changes nothing.
void TFenDialogVX::changeChampCourant(int champ, bool focus) {
    const int n = nombreChamps();
    if (champ < 1 || champ > n) return;
    champCourant_ = champ;
    const TchampDialogue& c = copie_.champsDialogue[static_cast<std::size_t>(champ)];
    boutonExpression_.montre(place_.expressions && c.expressionPermise != 0);
    copie_.ligneCourante = static_cast<std::uint8_t>(champ);
    // The figure's own description must follow, because expression() gives the figure, not copie_,
    // to texteMathChampCourant.
    if (TfigureVolfig* f = figure(); f != nullptr && f->dialogue)
        f->dialogue->ligneCourante = static_cast<std::uint8_t>(champ);
    if (focus && GetFocus() != edits_[static_cast<std::size_t>(champ)].handle()) focaliseCourant();
    // An open chooser serving the dialog lists what the new field asks for.
    if (const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        partage != nullptr && partage->rappelsEnChoix && fenetreChoixRappels() != nullptr)
        changeDemandeRappels(c.genreDemande);
    // The whole window is redrawn, since the former field loses its frame and red prompt while the
    // new one gains them.
    InvalidateRect(handle(), nullptr, TRUE);
    for (int i = 1; i <= n; ++i) InvalidateRect(edits_[static_cast<std::size_t>(i)].handle(), nullptr, TRUE);
}

void TFenDialogVX::peint(HDC dc) {
    RECT client{};
    GetClientRect(handle(), &client);
    SetBkMode(dc, TRANSPARENT);
    const int n = nombreChamps();
    for (int i = 1; i <= n; ++i) {
        // Drawn one pixel outside each edit. The other fields get a frame in the window's face
        // colour, which leaves no visible border.
        const vcl::Brosse b(CreateSolidBrush(i == champCourant_ ? bordeaux : GetSysColor(COLOR_BTNFACE)));
        RECT r = place_.edits[static_cast<std::size_t>(i)];
        InflateRect(&r, 1, 1);
        FrameRect(dc, &r, b.get());
    }
    const TecritureMath& math = exportsPlans().math;
    // Sets the size and style before each text, because dessineTexteMath converts pixels with the
    // cell then current.
    const auto texte = [&](const std::string& t, int x, int y, COLORREF couleur) {
        math.setFontTailleEtType(tailleInvites, styleInvites);
        dessineTexteMath(dc, t, x, y, couleur, styleInvites, tailleInvites);
    };
    // The heading in a box of its measured width.
    if (!entete_.empty()) {
        RECT bande{3, 3, place_.largeurDisposee - 6, 25};
        // The temporary brush lives until the end of the full expression, thus until FillRect has
        // returned.
        FillRect(dc, &bande, vcl::Brosse(CreateSolidBrush(RGB(128, 128, 128))).get());
        DrawEdge(dc, &bande, EDGE_SUNKEN, BF_RECT);
        math.setFontTailleEtType(tailleInvites, styleInvites);
        const TmesureMath m = mesureTexteMath(entete_);
        RECT boite{place_.gaucheEntete, 5, place_.gaucheEntete + m.largeur, 22};
        FillRect(dc, &boite, GetSysColorBrush(COLOR_BTNFACE));
        // RGB(1, 0, 0) serves as black, as in the comment window, because the math writing reads
        // RGB(0, 0, 0) as no colour.
        dessineTexteMath(dc, entete_, place_.gaucheEntete, 5, RGB(1, 0, 0), styleInvites, tailleInvites);
    }
    if (place_.hauteurListes > 0) {
        RECT sep{3, place_.hauteurEntete + place_.hauteurListes + 1, client.right - 3,
                 place_.hauteurEntete + place_.hauteurListes + 3};
        DrawEdge(dc, &sep, EDGE_ETCHED, BF_TOP);
    }
    // Tests the control and not the layout: a trailing combo can have a place reserved while it is
    // still hidden, and then gets no prompt.
    if (premiereListe_.visible()) texte(invite(0), place_.xInvitePremiere, place_.premiereListe.top + 3, bleu);
    if (listeFinale_.visible()) texte(invite(n + 1), place_.xInviteFinale, place_.listeFinale.top + 3, bleu);
    RECT cadre{5, place_.cadreHaut, place_.cadreLargeur + 5, place_.cadreHaut + place_.cadreHauteur};
    DrawEdge(dc, &cadre, EDGE_SUNKEN, BF_RECT);
    for (int i = 1; i <= n; ++i) {
        const POINT& p = place_.invites[static_cast<std::size_t>(i)];
        texte(invite(i), p.x + 1, p.y + 1, i == champCourant_ ? rouge : bleu);
    }
    const int basCadre = place_.cadreHaut + place_.cadreHauteur;
    RECT ligne{0, basCadre + 4, client.right, basCadre + 7};
    DrawEdge(dc, &ligne, EDGE_ETCHED, BF_TOP);
    // The templates drawn as formulas at the small size, centred in their cells.
    if (copie_.modelesPermis != 0 && place_.expressions) {
        // Declared before the selections, so it is destroyed after them; GDI does not delete a pen
        // still selected in a context.
        const vcl::Stylo bord(CreatePen(PS_SOLID, 1, bleu));
        const vcl::Selection s(dc, bord.get());
        const vcl::Selection b(dc, GetStockObject(WHITE_BRUSH));
        // Each measured, then drawn in the cell the measure leaves.
        math.setFontTailleEtType(tailleModeles, styleModeles);
        for (std::size_t k = 0; k < modeles.size(); ++k) {
            const int x = static_cast<int>(k) * 33 + 5;
            Rectangle(dc, x, place_.hautModeles, x + largeurModele, place_.hautModeles + hauteurModele);
            // The backslashes around the text have it drawn as a formula; a click on the cell
            // inserts the bare text.
            const std::string formule = std::string("\\") + modeles[k] + "\\";
            const TmesureMath m = mesureTexteMath(formule);
            // Centred both ways. As dessus is 0 or negative, dessous - dessus is the full height:
            // -10 and 4 give 14, hence 4 pixels above the formula in a cell of 22.
            dessineTexteMath(dc, formule, x + (largeurModele - m.largeur) / 2,
                             place_.hautModeles + (hauteurModele - (m.dessous - m.dessus)) / 2, bleu, styleModeles,
                             tailleModeles);
        }
    }
    // The math writing back at its normal size for whoever draws next.
    math.setFontTailleEtType(0, 0);
}

// The controls read back into the description, which the figure then holds.
// A field whose text would not fit its line (typed past the edit's limit by
// a program) is not cut: false, with that field.
bool TFenDialogVX::recopieTextes(int& champTropLong) {
    // Receives the first field that is too long, or 0. The fields that fit are still copied into
    // copie_, but the figure's description is written only when all of them do.
    champTropLong = 0;
    const int n = nombreChamps();
    // A combo's texteChamp holds its list of items until the chosen one replaces it here. A hidden
    // combo is skipped and keeps its list, which valide() needs if it must show that combo
    // afterwards.
    if (premiereListe_.visible()) copie_.champsDialogue[0].texteChamp = premiereListe_.texteChoisi();
    if (listeFinale_.visible())
        copie_.champsDialogue[static_cast<std::size_t>(n + 1)].texteChamp = listeFinale_.texteChoisi();
    for (int i = 1; i <= n; ++i) {
        const std::string t = edits_[static_cast<std::size_t>(i)].texte();
        if (t.size() > Chaine80::capacite || static_cast<int>(t.size()) > longueurPermise(i)) {
            if (champTropLong == 0) champTropLong = i;
            continue;
        }
        copie_.champsDialogue[static_cast<std::size_t>(i)].texteChamp = t;
        copie_.champsUtilises[static_cast<std::size_t>(i)] = 1;
    }
    // Set before the copy below, which replaces the figure's whole description.
    copie_.ligneCourante = static_cast<std::uint8_t>(champCourant_);
    if (champTropLong != 0) return false;
    if (TfigureVolfig* f = figure(); f != nullptr && f->dialogue) *f->dialogue = copie_;
    return true;
}

// Reads the texts back, refuses an empty field, applies the action, then carries out the window
// requests and redraws. A refusal leaves the dialog open on the field to correct; enchainee leaves
// the window to the object's own dialog. After each call that can run the host's code, f is looked
// up again before further use.
Tissue TFenDialogVX::valide() {
    int tropLong = 0;
    if (!recopieTextes(tropLong)) {
        messagePhrases(phraseTexteTropLong, phraseAttention, MB_ICONEXCLAMATION);
        changeChampCourant(tropLong, true);
        return Tissue::refusee;
    }
    const int n = nombreChamps();
    for (int i = 1; i <= n; ++i) {
        const TchampDialogue& c = copie_.champsDialogue[static_cast<std::size_t>(i)];
        if (c.texteChamp.empty()) {
            messagePhrases(phraseSaisieIncomplete, phraseAttention, MB_ICONEXCLAMATION);
            changeChampCourant(i, true);
            return Tissue::refusee;
        }
    }
    TfigureVolfig* f = figure();
    if (f == nullptr || !f->dialogue) return Tissue::refusee;
    // Kept from before the action, since a chained opening during the requests writes
    // commandeCourante again.
    const std::uint16_t commande = f->commandeCourante;
    // The action's boxes and the requests' notices run the host's code: a
    // figure it destroyed or replaced in the slot is no longer this dialog's
    // (figure() no longer finds it). The view's animated turn under way
    // first ends at its target, as for a click: the action's undo snapshot
    // holds the view the turn was bringing.
    termineTourAnime(*f);
    const bool reussi = appliqueDialogue(*f);
    if (figure() == nullptr) return Tissue::refusee;
    // The window's part of what the action asked (repaint, menus, timers).
    const bool finaleCachee = !listeFinale_.visible();
    if (!reussi) {
        // What a refused action asked of the window is dropped, not left for the next command.
        f->fenetre.etat.demandesFenetre.clear();
        if (!IsWindow(handle()) || (f = figure()) == nullptr || !f->dialogue) return Tissue::refusee;
        const TdialogueCommande& apres = *f->dialogue;
        copie_.ligneEnFaute = apres.ligneEnFaute;
        // The unit combo also appears when the action failed for want of a length unit, even if
        // the description kept it hidden.
        copie_.listeFinaleVisible = apres.listeFinaleVisible != 0 || apres.uniteLongueurDemandee != 0 ? 1 : 0;
        // The line the action points to, or the current field when it names none.
        const int blame = apres.ligneCurseur != 0 ? apres.ligneCurseur : champCourant_;
        // Shown now for the first time, in the place calculePlaces reserved; its text is still the
        // list of items because recopieTextes skips hidden combos.
        if (finaleCachee && copie_.listeFinaleVisible != 0 && copie_.listeFinale != 0) {
            listeFinale_.place(place_.listeFinale);
            listeFinale_.remplit(vcl::itemsListe(copie_.champsDialogue[static_cast<std::size_t>(n + 1)].texteChamp.vue()));
            listeFinale_.choisit(0);
            listeFinale_.montre(true);
        }
        // The inner max keeps the upper bound at 1 or more when there is no field, as std::clamp
        // needs its bounds in order.
        changeChampCourant(std::clamp(blame, 1, std::max(1, n)), true);
        return Tissue::refusee;
    }
    f->derniereCommande = commande;
    f->modifiee = 1;
    if (commande == commandeRedefinitionVX) {
        // The object's own dialog follows once the window request has set it.
        enchaine_ = true;
        ShowWindow(handle(), SW_HIDE);
        // A function given by values is redefined in its own window, which
        // the closing opens: the description goes now.
        if (!appliqueDemandesFenetre(*f) || (f = figure()) == nullptr || f->objetARedefinir == 0) {
            enchaine_ = false;
            return Tissue::terminee;
        }
        if (f->objetParValeursARedefinir != 0) {
            enchaine_ = false;
            // objetParValeursARedefinir stays set: fermeDialogueVX reads it to open the other
            // window.
            libereDialogueCommande(*f);
            return Tissue::terminee;
        }
        return Tissue::enchainee;
    }
    if (!appliqueDemandesFenetre(*f) || (f = figure()) == nullptr) return Tissue::terminee;
    const HWND dessin = f->fenetre.fenetreDessin;
    switch (commande) {
        case commandeCopie:
            // UpdateWindow carries out the pending painting at once, so the copy is made after the
            // drawing is up to date.
            if (dessin != nullptr) UpdateWindow(dessin);
            copieImageFigure(*f, f->typeCopie);
            break;
        case commandeFaceAuPlan:
            // Hidden before the update, so that the part of the drawing it covered is painted as
            // well.
            ShowWindow(handle(), SW_HIDE);
            if (dessin != nullptr) UpdateWindow(dessin);
            metPlanDeFace(*f);
            // metPlanDeFace runs after the requests of the action were carried out, so those it
            // adds need a second pass.
            appliqueDemandesFenetre(*f);
            break;
        case commandeImprimer:
            ShowWindow(handle(), SW_HIDE);
            // The printing message is posted, so it is handled after this validation has returned.
            if (dessin != nullptr) UpdateWindow(dessin);
            // To the window the figure draws into, which prints; no notice.
            if (dessin != nullptr) PostMessageA(dessin, commun::messageImpressionDemandee, 0, 0);
            return Tissue::terminee;
        default:
            recalculeEtRedessineFigure(*f);
            break;
    }
    // Given the number and not f, which the recalculation or requests above may have left behind.
    previentHote(numeroFigure_, true);
    return Tissue::terminee;
}

// Frees the figure's description at the end of a command, except after an accepted redefinition. A
// cancelled redefinition is not recorded as the last command; other commands are.
void TFenDialogVX::termineFigure() {
    if (TfigureVolfig* f = figure(); f != nullptr) {
        const std::uint16_t commande = f->commandeCourante;
        if (annule_ || f->derniereCommande != commandeRedefinitionVX) libereDialogueCommande(*f);
        if (!(commande == commandeRedefinitionVX && annule_)) f->derniereCommande = commande;
    }
    fermeChoixDuDialogue();
}

// The chooser to the right of the dialog, for what the current field asks.
void TFenDialogVX::rappels() {
    if (const TfigureVolfig* f = figure(); f != nullptr)
        ouvreFenetreRappels(numeroFigure_, handle(), f->commandeCourante, largeurDialogue(),
                            copie_.champsDialogue[static_cast<std::size_t>(champCourant_)].genreDemande);
}

// The chooser's answer, or a click in the figure while the dialog waits for
// objects: the chosen objects' names into the current field. A double click
// leaves the chooser open for more picks.
void TFenDialogVX::reponseRappels(LPARAM code) {
    TfigureVolfig* f = figure();
    if (f == nullptr) return;
    const TchampDialogue& c = copie_.champsDialogue[static_cast<std::size_t>(champCourant_)];
    const bool liste = commun::champListe(c);
    // A pick or a cancel closes the chooser and brings the dialog back, so this precedes the test
    // for cancelling.
    if (code != commun::choixDoubleClic) {
        fermeFenetreRappels();
        activeFenetreHote(numeroFigure_);
        montre();
    }
    if (code == commun::choixAnnule || f->objetsChoisis.none()) return;
    std::vector<std::string> noms;
    bool autreQuePoint = false;
    // Names come out in the order of the objects' numbers, not of the picks: objects 7 then 3 are
    // inserted as 3, 7.
    for (int a = 1; a <= f->nombreObjets; ++a) {
        const auto n = static_cast<std::uint8_t>(a);
        if (!f->objetsChoisis.test(n)) continue;
        if (f->objets[n].genre != TgenreObjet::point) autreQuePoint = true;
        noms.push_back((liste ? nomAvecCrochets(*f, n) : nomEcritObjet(*f, n)).texte());
    }
    // A field that takes a list gets the names in brackets; champRemplace, told whether something
    // other than a point was chosen, decides if they replace the field's text.
    insereChoix(noms, liste, commun::champRemplace(c, autreQuePoint));
}

bool TFenDialogVX::traiteAutre(UINT message, WPARAM, LPARAM l, LRESULT& resultat) {
    resultat = 0;
    if (message == commun::messageReponseChoix) {
        reponseRappels(l);
        return true;
    }
    if (message != WM_LBUTTONDOWN) return false;
    // A template cell clicked: its text at the caret of the current field, when that takes expressions.
    const int x = static_cast<short>(LOWORD(l)), y = static_cast<short>(HIWORD(l));
    // Clicks outside the template row are still reported as handled.
    if (copie_.modelesPermis == 0 || !place_.expressions || y < place_.hautModeles ||
        y > place_.hautModeles + hauteurModele)
        return true;
    for (std::size_t k = 0; k < modeles.size(); ++k) {
        // The same cells as in peint, borders excluded: x = 40 falls in cell 1, which spans 38 to
        // 68, while x = 36 lies between two cells and inserts nothing.
        const int gauche = static_cast<int>(k) * 33 + 5;
        if (x > gauche && x < gauche + largeurModele &&
            copie_.champsDialogue[static_cast<std::size_t>(champCourant_)].expressionPermise != 0)
            insereTexteAuCurseur(modeles[k]);
    }
    return true;
}

// A command's help, or the help its author wrote for a prototype, with
// the general help of prototypes a button away.
void TFenDialogVX::aide() {
    // An ordinary command opens its help context, or nothing when it has none.
    if (copie_.selonPrototype == 0) {
        if (copie_.commandeAide != 0) AppelAideVX32(handle(), HELP_CONTEXT, copie_.commandeAide);
        return;
    }
    const auto alerte = exportsPlans().alerte;
    if (alerte == nullptr) return;
    const std::string texte = !aidePrototype_.empty() ? aidePrototype_ : phrase(phraseAideNonEcrite);
    // The button labels travel in one string separated by a comma; an answer of 2 is the second
    // one, the general help.
    const Chaine255 titre(phrase(phraseAidePrototype)),
        boutons(phrase(phraseFermer) + "," + phrase(phraseAideGenerale));
    // The box's own loop may see the dialog closed: only its handle is used after it.
    const HWND fenetre = handle();
    if (alerte(texte.c_str(), commun::versHote(&titre), commun::versHote(&boutons)) == 2)
        AppelAideVX32(IsWindow(fenetre) ? fenetre : nullptr, HELP_CONTEXT, contexteAidePrototypeVX);
}

// The current field drawn as a formula in the expression window, beside
// the dialog's right edge.
void TFenDialogVX::expression() {
    // The texts are read back first, because the formula is made from the figure's description and
    // not from the edits.
    int tropLong = 0;
    if (!recopieTextes(tropLong)) {
        messagePhrases(phraseTexteTropLong, phraseAttention, MB_ICONEXCLAMATION);
        changeChampCourant(tropLong, true);
        return;
    }
    TfigureVolfig* f = figure();
    const auto montre = exportsPlans().montreExpression;
    if (f == nullptr || montre == nullptr || !texteMathChampCourant(*f) || !f->dialogue) return;
    RECT r{};
    GetWindowRect(handle(), &r);
    // GetWindowRect gives screen coordinates; they are converted to the parent's when the dialog
    // has one.
    POINT coin{r.right, r.top};
    if (HWND parent = GetParent(handle()); parent != nullptr) ScreenToClient(parent, &coin);
    montre(handle(), commun::versHote(&f->dialogue->formule), coin.x, FX_PILE(coin.y));
}

// Refusals before the window opens; true when the command may open.
bool ouvrable(const TfigureVolfig& f, std::int32_t commande) {
    const UINT style = MB_ICONEXCLAMATION | MB_TASKMODAL;
    if (commande == commandePilotage) {
        // Piloting needs an object set for the keyboard: 0 or a number past the last object is
        // refused before it serves as an index.
        const int mobile = f.objetClavier;
        if (mobile == 0 || mobile > f.nombreObjets) {
            messagePhrases(phrasePasDePilote, phraseModificationImpossible, style);
            return false;
        }
        if (etatBit2(f.objets[static_cast<std::size_t>(mobile)])) {
            std::string texte = "Vous n'avez pas acc\xE8s au param\xE9trage de ";
            texte += nomObjet(f, static_cast<std::uint8_t>(mobile)).vue();
            if (texte.size() > 120) texte.resize(120);
            commun::messageAvecStyle(Chaine255(texte), Chaine255(phrase(phraseModificationImpossible)), style);
            return false;
        }
    }
    if (commande == commandeImprimer) {
        TnumeroPhrase refus = 0;
        // The missing drawing block is tested first, because figureADesDessins takes a reference
        // to it.
        if (f.fenetre.blocDessin == nullptr || !figureADesDessins(f, *f.fenetre.blocDessin))
            refus = phraseRienDessine;
        else if (!vcl::contexteImprimante())
            refus = phraseImpressionImpossible;
        if (refus != 0) {
            commun::messageAvecStyle(Chaine255(phraseAvecArguments(refus, f.legende.vue())),
                                     Chaine255(phrase(phraseImpressionAbandonnee)), style);
            return false;
        }
    }
    return true;
}

}  // namespace

// A window waiting in a chain for this same figure is filled again in place. Otherwise the
// refusals come before the former dialog closes, so a refused command leaves that one open.
void ouvreDialogueCommandeVX(std::int32_t numeroFigure, std::int32_t commande) {
    TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    std::unique_ptr<TFenDialogVX>& fenetre = instance();
    if (fenetre != nullptr && fenetre->enchaine() && fenetre->figure() == f) {
        f->commandeCourante = static_cast<std::uint16_t>(commande);
        fenetre->dispose();
        return;
    }
    if (!ouvrable(*f, commande)) return;
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    const HWND proprietaire = fenetreFigure(*f);
    if (partage != nullptr && !commun::inscritAnnexe(*partage, proprietaire, numeroFigure)) return;
    fermeDialogueVX();
    auto nouvelle = std::make_unique<TFenDialogVX>(*f);
    if (!nouvelle->initialise()) return;
    // Set after the former dialog's closing, which still works on the figure, and before
    // dispose(), which builds the description for the command.
    f->commandeCourante = static_cast<std::uint16_t>(commande);
    // A redefinition left unfinished does not make this build keep texts.
    if (f->derniereCommande == commandeRedefinitionVX) f->derniereCommande = 0;
    if (partage != nullptr) {
        partage->genreAnnexe = annexeDialogueVX;
        partage->fenetreAnnexe = nouvelle->handle();
    }
    // Stored before dispose(), so that functions going through instance() meanwhile find the new
    // window.
    fenetre = std::move(nouvelle);
    fenetre->dispose();
}

// The second half of a redefinition: acts only while valide() holds the window in its chained
// state for this figure, and reopens it on the object chosen.
void redefinitObjetDialogueVX(std::int32_t numeroFigure) {
    TfigureVolfig* f = figureDeNumero(numeroFigure);
    std::unique_ptr<TFenDialogVX>& fenetre = instance();
    if (f == nullptr || fenetre == nullptr || !fenetre->enchaine() || fenetre->figure() != f) return;
    if (!construitDialogueRedefinition(*f)) return;
    // The chained path of ouvreDialogueCommandeVX returns before the line that would reset this
    // value, so it still stands when dispose() builds the description.
    f->derniereCommande = commandeRedefinitionVX;
    ouvreDialogueCommandeVX(numeroFigure, f->commandeCourante);
}

void fermeDialogueVX() {
    fermeFenetreExpressionPlane();
    std::unique_ptr<TFenDialogVX>& fenetre = instance();
    if (fenetre == nullptr) return;
    // Taken out of instance() first: a nested call to close finds none and returns.
    std::unique_ptr<TFenDialogVX> partante = std::move(fenetre);
    fermeChoixDuDialogue();
    ShowWindow(partante->handle(), SW_HIDE);
    // Detached from its parent, since Windows destroys child windows along with the parent.
    SetParent(partante->handle(), nullptr);
    // Its own figure only: a figure the host put in the slot since is not its.
    if (TfigureVolfig* f = partante->figure(); f != nullptr) {
        // Closed by the program (another annex, the figure's end): the
        // description must not outlive its window.
        if (!partante->termineParDialogue()) libereDialogueCommande(*f);
        // A function given by values chosen for redefinition: its own
        // window opens on it (menu command 128).
        if (f->objetParValeursARedefinir != 0)
            if (HWND w = fenetreFigure(*f); w != nullptr) PostMessageA(w, WM_COMMAND, commandeFonctionParValeurs, 0);
    }
    partante->fermeeParLeProgramme();
    // Handed over rather than destroyed on the spot, because the closing can come while one of the
    // dialog's own methods is running.
    commun::libereApresAppels(std::move(partante));
}

void remontreDialogueVX() {
    if (instance() == nullptr) return;
    instance()->montre();
    instance()->focaliseCourant();
}

HWND fenetreDialogueVX() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace volfig
