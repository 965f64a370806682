/*
 * Runs the dialog in which a command's fields are typed: one window, laid out from the description
 * the figure holds for its current command. ouvreDialogueCommande creates it, and dispose copies
 * the description, places the controls and shows them. On validation recopieTextes sends the typed
 * texts back to the figure before the command is applied; a refusal brings the description back
 * with the field to correct. Redefining an object chains a second command in the same window. Host
 * code may run during these steps, so methods ask figure() again instead of keeping a pointer.
 */
#include "flatfig/dialogues/FXfenDialog.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "commun/AppelsBibliotheque.h"
#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/GenreObjet.h"
#include "commun/Messages.h"
#include "commun/ValeurProvisoire.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXalerte.h"
#include "flatfig/dialogues/FXchoixRappels.h"
#include "flatfig/formule/desText.h"
#include "flatfig/langage/FXappliqueDialogue.h"
#include "flatfig/langage/FXcommandesObjets.h"
#include "flatfig/langage/FXdialoguesCommandes.h"
#include "flatfig/langage/FXredefinitionObjet.h"
#include "flatfig/modele/FXBase.h"
#include "flatfig/modele/FXobjet.h"
#include "flatfig/ecran/FXdispositionDialogue.h"
#include "flatfig/ecran/FXmiseEnPage.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FXappliqueDialogueFenetre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXfenetreExpression.h"
#include "flatfig/fenetre/FXimages.h"
#include "flatfig/fenetre/FXinfoObj.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "flatfig/fenetre/baseProcFenetre.h"
#include "vcl/Controles.h"
#include "vcl/DialogueCommande.h"
#include "vcl/Gdi.h"
#include "vcl/Imprimante.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseOk = 11250, phraseAide = 11251, phraseAnnuler = 11252, phraseSaisieIncomplete = 11307,
                        phraseAttention = 11308, phrasePasDePilote = 11268, phraseModificationImpossible = 11269,
                        phraseImpressionAbandonnee = 11270, phraseRienDessine = 11271, phraseImpressionImpossible = 632,
                        phraseAideNonEcrite = 9933, phraseAidePrototype = 11415, phraseFermer = 11296,
                        phraseAideGenerale = 11416;
constexpr std::uint16_t commandePilotage = 115;
constexpr std::uint16_t commandeFonctionParValeurs = 128;
constexpr std::uint16_t contexteAideGenerale = 119;
// Answers of a validation.
enum class Tissue : std::uint8_t { refusee, terminee, enchainee };

constexpr COLORREF marine = RGB(0, 0, 128), bordeaux = RGB(128, 0, 0), rouge = RGB(255, 0, 0), bleu = RGB(0, 0, 255);

std::string phrase(TnumeroPhrase n) {
    Chaine255 t;
    phraseDeNumero(n, t);
    return t.texte();
}


// From a corner and a size to the two corners of a RECT: x = 10, y = 20, largeur = 100, hauteur =
// 30 gives {10, 20, 110, 50}.
RECT rect(const TrectDialogue& r) { return {r.x, r.y, r.x + r.largeur, r.y + r.hauteur}; }

std::vector<std::string> items(std::string_view liste) { return vcl::itemsListe(liste); }

class TFenDialog final : public vcl::DialogueCommande {
public:
    explicit TFenDialog(const TfigureFlatfig& f) : numeroFigure_(f.numeroFigure), suivie_(f) {}
    bool initialise();
    // Layout of the figure's current command and show.
    void dispose();
    // True from the validation of commandeModifierObjet until the next layout;
    // ouvreDialogueCommande then reuses this window instead of making a new one.
    bool enchaine() const { return enchaine_; }
    void montre() const { ShowWindow(handle(), SW_SHOW); }
    void focaliseCourant() const { edits_[static_cast<std::size_t>(champCourant_)].focalise(); }
    void changeChampCourant(int champ, bool focus) override;
    // The cap keeps loops over the fields within the edits the window has, whatever number the
    // description gives.
    int nombreChamps() const override { return std::min<int>(copie_.nombreChamps, nombreMaxChamps); }
    // Ends after the program closed it: the description goes unless the
    // dialog handed over to a redefinition still under way.
    bool termineParDialogue() const { return termine_; }
    // The figure the dialog was opened on, null once the host destroyed it
    // or put another in its slot (from a box's loop, a notice's handler).
    TfigureFlatfig* figure() const { return suivie_.figure(); }

private:
    bool traiteAutre(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    // Only terminee counts as the end. After enchainee the window already carries the next
    // command's layout, and after a refusal it waits for a correction.
    bool valideCommande() override { return valide() == Tissue::terminee; }
    bool fermetureParMere() const override {
        const TtableDesVariablesPartagees* partage = tablePartagee();
        return partage != nullptr && partage->fermetureAnnexeEnCours;
    }
    void peint(HDC dc) override;
    void recopieTextes();
    Tissue valide();
    void termineFigure() override;
    void aide() override;
    void expression() override;
    void rappels() override;
    void reponseRappels(LPARAM code);
    int longueurPermise(int champ) const override;

    std::int32_t numeroFigure_;
    // Tells whether the figure is still the one of the opening; the number alone would also match
    // a figure put in the same slot later.
    FigureSuivie suivie_;
    // The window's working copy: dispose and a refused validation fill it from the figure, and
    // recopieTextes writes it back.
    TdialogueCommande copie_;
    // A prototype's help, copied at layout: the prototype may go with its
    // figure (a host's new text) while the dialog stays open.
    std::string aidePrototype_;
    TtextesDialogue textes_;
    TdispositionDialogue place_;
    bool enchaine_ = false;
    vcl::BoutonPoussoir boutonNote_;
};

std::unique_ptr<TFenDialog>& instance() {
    static std::unique_ptr<TFenDialog> fenetre;
    return fenetre;
}

bool TFenDialog::initialise() {
    if (!creeDialogue(classeDialogueCommande, phrase(phraseOk), phrase(phraseAide), phrase(phraseAnnuler))) return false;
    // A provisional rectangle: dispose gives the button its real place, or hides it.
    boutonNote_.cree(handle(), idNoteDialogue, "* *", {0, 0, 10, 10});
    boutonNote_.fixePolice(policeBoutons_.get());
    boutonNote_.transmetTouches();
    return true;
}

void TFenDialog::dispose() {
    TfigureFlatfig* f = figure();
    if (f == nullptr) return;
    arreteTousLesTemps(*f);
    // Cleared at each layout, since the same object can serve a second command after a
    // redefinition.
    annule_ = false;
    termine_ = false;
    construitDialogueCommande(*f);
    if (!f->dialogueCommande) return;
    // A reference to the figure's own description: the changes made through it before the copy
    // below reach both.
    TdialogueCommande& decrit = *f->dialogueCommande;
    decrit.modelesVisibles = 1;
    // Laid out again for the object command 91 chose: a length unit of the
    // object's own stands in the second combo, and is applied with it.
    const int redefini = f->objetARedefinir;
    // enchaine_ still holds what valide set, as it is cleared only near the end of this method.
    // The bounds on redefini are tested before it indexes the objects.
    if (enchaine_ && decrit.avecSecondeListe != 0 && redefini >= 1 && redefini < nombreEntreesObjets &&
        f->objets[redefini].uniteLongueur != 0)
        decrit.secondeListeVisible = 1;
    copie_ = decrit;
    aidePrototype_ = copie_.aidePrototype != nullptr ? *copie_.aidePrototype : std::string();
    const int n = nombreChamps();
    // The combos' widths in dialog units, from their lists.
    TchampDialogue& slot0 = copie_.champsDialogue[0];
    // Slot 0 belongs to the first combo, 1 to n to the edits and n + 1 to the second combo: with 3
    // fields the second combo is slot 4. n is read from copie_, so the copy must come first.
    TchampDialogue& slotApres = copie_.champsDialogue[static_cast<std::size_t>(n + 1)];
    if (copie_.sortePremiereListe != '-' && slot0.phraseInvite != 0)
        slot0.longueurMax = static_cast<std::uint8_t>(std::min(254, largeurComboTexte(slot0.texteChamp.vue())));
    // The width goes into one byte: the cap makes 300 into 254, where the bare cast would leave
    // 44.
    if (copie_.avecSecondeListe != 0 && slotApres.phraseInvite != 0)
        slotApres.longueurMax = static_cast<std::uint8_t>(std::min(254, largeurComboTexte(slotApres.texteChamp.vue())));

    textes_ = textesDialogue(copie_);
    // Selected before the cell width is read, and selected again by peint for the prompts, so that
    // the places computed here suit the text drawn there.
    appliqueTailleEtType(0, 2);
    TmesuresDialogue mesures;
    // At least 1, so that the layout does not get a cell of no width.
    mesures.larg = std::max<int>(1, largeurCellule());
    mesures.poucetVertical = GetSystemMetrics(SM_CYVTHUMB);
    place_ = disposeDialogue(copie_, textes_, mesures);

    SetWindowTextA(handle(), textes_.legende.c_str());
    RECT cadre{0, 0, place_.largeur, place_.hauteur};
    // Turns the client size into the outer one by moving the corners outwards. With 3-pixel
    // borders and a 20-pixel caption, a 400 by 200 client becomes {-3, -23, 403, 203}, that is 406
    // by 226; hence the subtractions in SetWindowPos below.
    AdjustWindowRectEx(&cadre, static_cast<DWORD>(GetWindowLongA(handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(handle(), GWL_EXSTYLE)));

    // Combos.
    const auto remplitListe = [](const vcl::ListeDeroulante& liste, const TrectDialogue& r, const TchampDialogue& c,
                                 bool visible) {
        liste.montre(visible && r.visible);
        // A list with a place is filled even while it stays hidden: valide may have to show it
        // after a refusal, without a new layout.
        if (!r.visible) return;
        // A drop-down combo's height includes its opened list, so 72 is given here instead of
        // r.hauteur.
        liste.place({r.x, r.y, r.x + r.largeur, r.y + 72});
        liste.remplit(items(c.texteChamp.vue()));
        liste.choisit(0);
    };
    remplitListe(premiereListe_, place_.premiereListe, slot0, true);
    remplitListe(secondeListe_, place_.secondeListe, slotApres, copie_.secondeListeVisible != 0);

    // Edits.
    for (int i = 1; i <= nombreMaxChamps; ++i) {
        // The loop covers the edits beyond n too: a chained command with fewer fields must hide
        // those the previous one left visible.
        const vcl::ChampSaisie& e = edits_[static_cast<std::size_t>(i)];
        const TplaceChamp& p = place_.champs[static_cast<std::size_t>(i)];
        const bool visible = i <= n && p.visible;
        e.montre(visible);
        if (!visible) continue;
        e.place(rect(p.edit));
        e.limite(longueurPermise(i));
        e.fixeTexte(copie_.champsDialogue[static_cast<std::size_t>(i)].texteChamp.texte());
    }
    // Buttons.
    boutonRappels_.place(rect(place_.boutonRappels));
    boutonExpression_.place(rect(place_.boutonExpression));
    boutonRappels_.montre(true);
    // The order is that of place_.boutons, as the loop pairs the two by index: note, help, cancel,
    // OK.
    const vcl::BoutonPoussoir* ligne[nombreBoutonsLigne] = {&boutonNote_, &boutonAide_, &boutonAnnuler_, &boutonOk_};
    for (int b = 0; b < nombreBoutonsLigne; ++b) {
        const TrectDialogue& r = place_.boutons[static_cast<std::size_t>(b)];
        ligne[b]->montre(r.visible);
        if (r.visible) ligne[b]->place(rect(r));
    }

    // The chaining is used up: a later command goes through the full opening again.
    enchaine_ = false;
    attacheAFenetreHote(numeroFigure_, handle());
    // At the host window's top left corner.
    SetWindowPos(handle(), HWND_TOP, 0, 1, cadre.right - cadre.left, cadre.bottom - cadre.top, SWP_NOACTIVATE);
    ShowWindow(handle(), SW_SHOW);
    // Every layout starts on the first field, whatever field the description
    // named: the first edit takes the focus, and the focus makes it current.
    champCourant_ = 1;
    // With no field at all this call returns at once, and champCourant_ keeps the 1 set just
    // above.
    changeChampCourant(1, true);
}

int TFenDialog::longueurPermise(int champ) const {
    const int lm = copie_.champsDialogue[static_cast<std::size_t>(champ)].longueurMax;
    // One more than the stated length, with 0 counted as 2: a longueurMax of 10 allows 11
    // characters, one of 0 allows 3.
    return (lm == 0 ? 2 : lm) + 1;
}

void TFenDialog::changeChampCourant(int champ, bool focus) {
    const int n = nombreChamps();
    // Numbers outside 1 to n are ignored, so callers may pass one they have not checked.
    if (champ < 1 || champ > n) return;
    champCourant_ = champ;
    const TchampDialogue& c = copie_.champsDialogue[static_cast<std::size_t>(champ)];
    boutonExpression_.montre(place_.boutonExpression.visible && c.expressionPermise != 0);
    // Kept in three places: the member for the window, copie_, and the figure's description, which
    // is updated only while both still exist.
    copie_.champCourant = static_cast<std::uint8_t>(champ);
    if (TfigureFlatfig* f = figure(); f != nullptr && f->dialogueCommande)
        f->dialogueCommande->champCourant = static_cast<std::uint8_t>(champ);
    // An edit that already has the focus is left alone, so a call caused by its own focus does not
    // set it again. focaliseCourant reads champCourant_, which is why that is assigned first.
    if (focus && GetFocus() != edits_[static_cast<std::size_t>(champ)].handle()) focaliseCourant();
    // An open chooser lists what the new field asks for.
    if (fenetreChoixRappels() != nullptr) changeDemandeRappels(c.genreDemande);
    // Colours of the edits and prompts follow.
    InvalidateRect(handle(), nullptr, TRUE);
    // Invalidating the dialog does not make its child windows repaint, so the edits are
    // invalidated one by one.
    for (int i = 1; i <= n; ++i) InvalidateRect(edits_[static_cast<std::size_t>(i)].handle(), nullptr, TRUE);
}

void TFenDialog::peint(HDC dc) {
    RECT client{};
    GetClientRect(handle(), &client);
    SetBkMode(dc, TRANSPARENT);
    const int n = nombreChamps();
    // A frame around each edit, maroon for the current field.
    for (int i = 1; i <= n; ++i) {
        const TplaceChamp& p = place_.champs[static_cast<std::size_t>(i)];
        if (!p.visible) continue;
        // The other fields get a frame in the button-face colour, which covers the maroon one left
        // when the current field changes.
        const vcl::Brosse b(CreateSolidBrush(i == champCourant_ ? bordeaux : GetSysColor(COLOR_BTNFACE)));
        RECT r = rect(p.edit);
        // One pixel outside the edit: inside its rectangle the child window would cover the frame.
        InflateRect(&r, 1, 1);
        FrameRect(dc, &r, b.get());
    }
    // Instruction band.
    if (place_.bandeConsigne.visible) {
        RECT bande{3, 3, client.right - 6, 25};
        FillRect(dc, &bande, GetSysColorBrush(COLOR_BTNSHADOW));
        DrawEdge(dc, &bande, EDGE_SUNKEN, BF_RECT);
        RECT boite = rect(place_.bandeConsigne);
        boite.top = 5;
        boite.bottom = 23;
        FillRect(dc, &boite, GetSysColorBrush(COLOR_BTNFACE));
        const vcl::Selection s(dc, police_.get());
        SetTextColor(dc, noirFormule);
        DrawTextA(dc, textes_.consigne.c_str(), -1, &boite, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    appliqueTailleEtType(0, 2);
    // Takes pixels and passes cells: with cells 8 pixels wide, x = 20 becomes 2.5. The division is
    // done in double, or the prompt would jump to a whole cell.
    const auto invite = [&](const std::string& texte, int x, int y, COLORREF couleur) {
        if (texte.empty()) return;
        expformTexteLignes(dc, texte.c_str(), couleur, x / static_cast<double>(largeurCellule()),
                           y / static_cast<double>(hauteurCellule()), couleur, 2, 2, 0);
    };
    // Combo prompts and the separator under their band.
    if (place_.premiereListe.visible || place_.secondeListe.visible) {
        RECT sep{3, place_.basBandes, client.right - 3, place_.basBandes + 2};
        DrawEdge(dc, &sep, EDGE_SUNKEN, BF_TOP);
    }
    if (place_.premiereListe.visible)
        invite(textes_.invites[0], place_.xInvitePremiere, place_.premiereListe.y + 3, bleu);
    // Both tests are needed: the list can have a place in the layout and still be hidden, and its
    // prompt must not stand alone.
    if (place_.secondeListe.visible && secondeListe_.visible())
        invite(textes_.invites[static_cast<std::size_t>(n + 1)], place_.xInviteSeconde, place_.secondeListe.y + 3, bleu);
    // The fields' frame and prompts.
    RECT cadre{place_.cadreGauche, place_.cadreHaut, place_.cadreDroite, place_.cadreBas};
    DrawEdge(dc, &cadre, EDGE_SUNKEN, BF_RECT);
    for (int i = 1; i <= n; ++i) {
        const TplaceChamp& p = place_.champs[static_cast<std::size_t>(i)];
        if (p.visible) invite(textes_.invites[static_cast<std::size_t>(i)], p.xInvite, p.yInvite, i == champCourant_ ? rouge : bleu);
    }
    // A white and a black line under the frame.
    {
        const vcl::Stylo blanc(CreatePen(PS_SOLID, 1, RGB(255, 255, 255))), noir(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
        const vcl::Selection s(dc, blanc.get());
        MoveToEx(dc, 0, place_.cadreBas + 4, nullptr);
        LineTo(dc, client.right, place_.cadreBas + 4);
        SelectObject(dc, noir.get());
        MoveToEx(dc, 0, place_.cadreBas + 6, nullptr);
        LineTo(dc, client.right, place_.cadreBas + 6);
    }
    // Template cells.
    if (place_.modelesVisibles) {
        RECT sep{3, place_.hautModeles - 6, client.right - 3, place_.hautModeles - 4};
        DrawEdge(dc, &sep, EDGE_ETCHED, BF_TOP);
        const vcl::Stylo bord(CreatePen(PS_SOLID, 1, bleu));
        const vcl::Selection s(dc, bord.get());
        const vcl::Selection b(dc, GetStockObject(WHITE_BRUSH));
        // Changes the cell size as well: the divisions below must call largeurCellule() and
        // hauteurCellule() again, as values from the prompts' size would misplace the formulas.
        appliqueTailleEtType(1, 0);
        for (int k = 0; k < nombreModelesFormules; ++k) {
            const int x = place_.xModeles[static_cast<std::size_t>(k)];
            Rectangle(dc, x, place_.hautModeles, x + largeurModele, place_.hautModeles + hauteurModele);
            const std::string formule = std::string("\\") + textesModeles[static_cast<std::size_t>(k)] + "\\";
            const TItemChaineMath item = nouvelItemChaineMath(formule);
            // Centres the formula by sharing the space left: in a cell 40 wide, a formula 24 wide
            // starts 8 pixels in. The next line does the same with the height, dessous minus
            // dessus.
            const int xt = x + (largeurModele - item.largeur) / 2;
            const int yt = place_.hautModeles + (hauteurModele - (item.dessous - item.dessus)) / 2;
            expformTexteLignes(dc, formule.c_str(), marine, xt / static_cast<double>(largeurCellule()),
                               yt / static_cast<double>(hauteurCellule()), marine, 0, 0, 1);
        }
    }
}

// Reads the controls into copie_, then copies that to the figure. It must run before anything that
// works from the figure's description, as valide, expression and rappels do.
void TFenDialog::recopieTextes() {
    const int n = nombreChamps();
    // A hidden list keeps the text it had in the description.
    if (premiereListe_.visible()) copie_.champsDialogue[0].texteChamp = premiereListe_.texteChoisi();
    if (secondeListe_.visible())
        copie_.champsDialogue[static_cast<std::size_t>(n + 1)].texteChamp = secondeListe_.texteChoisi();
    for (int i = 1; i <= n; ++i)
        copie_.champsDialogue[static_cast<std::size_t>(i)].texteChamp = edits_[static_cast<std::size_t>(i)].texte();
    copie_.champCourant = static_cast<std::uint8_t>(champCourant_);
    TfigureFlatfig* f = figure();
    // With the figure or its description gone, the texts stay in copie_ alone.
    if (f == nullptr || !f->dialogueCommande) return;
    // The combos' widths stay the window's: the figure keeps its own lengths.
    TdialogueCommande& d = *f->dialogueCommande;
    // Saved before the whole description is overwritten, then put back.
    const std::uint8_t l0 = d.champsDialogue[0].longueurMax;
    const std::uint8_t lApres = d.champsDialogue[static_cast<std::size_t>(n + 1)].longueurMax;
    d = copie_;
    d.champsDialogue[0].longueurMax = l0;
    d.champsDialogue[static_cast<std::size_t>(n + 1)].longueurMax = lApres;
}

// Checks that the required fields are filled, applies the command, then finishes according to
// which command it was. The refusals leave the dialog open on a field whenever the figure and the
// window still exist.
Tissue TFenDialog::valide() {
    recopieTextes();
    const int n = nombreChamps();
    for (int i = 1; i <= n; ++i) {
        const TchampDialogue& c = copie_.champsDialogue[static_cast<std::size_t>(i)];
        // A longueurMax of 0 marks a field that may stay empty. The first other empty field ends
        // the check, so one message is shown at a time.
        if (c.longueurMax != 0 && c.texteChamp.empty()) {
            messagePhrases(phraseSaisieIncomplete, phraseAttention, MB_ICONEXCLAMATION);
            changeChampCourant(i, true);
            return Tissue::refusee;
        }
    }
    TfigureFlatfig* f = figure();
    if (f == nullptr || !f->dialogueCommande) return Tissue::refusee;
    // Kept before the command is applied: the switch below needs the command that was validated,
    // while a redefinition opens whatever commandeCourante holds afterwards.
    const std::int32_t commande = f->commandeCourante;
    if (!appliqueDialogueFenetre(*f)) {
        // Applying can end with this window destroyed; its controls must not be used then.
        if (!IsWindow(handle())) return Tissue::refusee;
        // The command's boxes run the host's code: a figure it destroyed or
        // replaced in the slot is no longer this dialog's.
        f = figure();
        if (f == nullptr || !f->dialogueCommande) return Tissue::refusee;
        // Noted before the description is reloaded, which may now ask for the second list.
        const bool secondeCachee = !secondeListe_.visible();
        // The reverse of recopieTextes: the figure's description comes back, but the combo widths
        // computed for this window are kept.
        const std::uint8_t l0 = copie_.champsDialogue[0].longueurMax;
        const std::uint8_t lApres = copie_.champsDialogue[static_cast<std::size_t>(n + 1)].longueurMax;
        copie_ = *f->dialogueCommande;
        copie_.champsDialogue[0].longueurMax = l0;
        copie_.champsDialogue[static_cast<std::size_t>(n + 1)].longueurMax = lApres;
        // A champEnErreur of 0 names no field, and the current one is used instead.
        const int blame = copie_.champEnErreur != 0 ? copie_.champEnErreur : copie_.champCourant;
        if (secondeCachee && copie_.secondeListeVisible != 0 && place_.secondeListe.visible) secondeListe_.montre(true);
        // With 3 fields, 5 becomes 3. The upper bound is at least 1 because std::clamp requires
        // bounds in order; with no field, changeChampCourant then ignores the 1.
        changeChampCourant(std::clamp(blame, 1, std::max(1, n)), true);
        return Tissue::refusee;
    }
    // termineFigure reads this to decide whether the description is released.
    f->fenetre.etat.derniereCommande = commande;
    if (commande == commandePrototype) detruitMenuFigure(*f);
    f->figureModifiee = true;
    // The window the figure draws into: the host's for a hosted figure.
    const HWND dessin = f->fenetre.fenetreDessin;
    switch (commande) {
        case commandeCopieAjustee:
            // Carries out the pending repaint at once, so that it is not still waiting when the
            // image is copied.
            if (dessin != nullptr) UpdateWindow(dessin);
            copieImageFigure(*f, f->typeCopie);
            break;
        case commandeImprimer:
            // Hidden first, so that the dialog is off the screen when the figure is repainted and
            // printed.
            ShowWindow(handle(), SW_HIDE);
            if (dessin != nullptr) {
                UpdateWindow(dessin);
                // Posted, not sent: the drawing window handles it from its message queue, after
                // this validation has returned.
                PostMessageA(dessin, messageImpressionDemandee, 0, 0);
            }
            return Tissue::terminee;
        case commandeModifierObjet:
            // Set before ouvreDialogueCommande is called, which tests it to lay out this same
            // window again.
            enchaine_ = true;
            if (f->fenetre.fenetreHote != nullptr) activeFenetreHote(numeroFigure_);
            ShowWindow(handle(), SW_HIDE);
            // A function given by values is redefined in its own window.
            if (f->objetParValeursARedefinir != 0) return Tissue::terminee;
            // Comes back into dispose() of this very object, which replaces copie_, the texts and
            // the places. Nothing derived from them before the call may be used after it.
            ouvreDialogueCommande(numeroFigure_, f->commandeCourante);
            return Tissue::enchainee;
        default:
            repeintSelonMode(*f);
            break;
    }
    // Reached by the copy and by ordinary commands; printing and redefinition have returned above
    // without this notice.
    previentHote(numeroFigure_, true);
    return Tissue::terminee;
}

void TFenDialog::termineFigure() {
    if (TfigureFlatfig* f = figure(); f != nullptr) {
        const std::int32_t commande = f->commandeCourante;
        // The description is kept in one case only: a redefinition that was not cancelled, whose
        // next command still uses it.
        if (annule_ || f->fenetre.etat.derniereCommande != commandeModifierObjet) libereDialogueCommande(*f);
        // Cancelling commandeModifierObjet itself leaves the last command as it was.
        if (!(commande == commandeModifierObjet && annule_)) f->fenetre.etat.derniereCommande = commande;
    }
    // Outside the test, so the chooser closes even when the figure has gone.
    fermeFenetreRappels();
}

void TFenDialog::aide() {
    if (copie_.estPrototype == 0) {
        // A context of 0 means the command has no help page, and nothing opens.
        if (copie_.contexteAide != 0) AppelAideFX32(handle(), HELP_CONTEXT, copie_.contexteAide);
        return;
    }
    const std::string texte = !aidePrototype_.empty() ? aidePrototype_ : phrase(phraseAideNonEcrite);
    const std::string boutons = phrase(phraseFermer) + "," + phrase(phraseAideGenerale);
    // The two captions go in one comma-separated string; answer 2 is the second, the general help.
    if (alerte(texte, phrase(phraseAidePrototype), boutons) == 2)
        AppelAideFX32(handle(), HELP_CONTEXT, contexteAideGenerale);
}

void TFenDialog::expression() {
    recopieTextes();
    TfigureFlatfig* f = figure();
    // convertitChampCourant is given the figure, not the window, so the typed texts had to be
    // copied there first. The description is tested after the conversion, just before its
    // converted text is read.
    if (f == nullptr || !convertitChampCourant(*f) || !f->dialogueCommande) return;
    RECT r{};
    GetWindowRect(handle(), &r);
    POINT coin{r.right, r.top};
    // The corner is passed in the parent's client coordinates when there is a parent, in screen
    // coordinates otherwise.
    if (HWND parent = GetParent(handle()); parent != nullptr) ScreenToClient(parent, &coin);
    montreExpression(handle(), f->dialogueCommande->texteConverti.vue(), coin.x, coin.y);
}

void TFenDialog::rappels() {
    // Makes the figure's description current before the chooser opens on it.
    recopieTextes();
    TfigureFlatfig* f = figure();
    if (f == nullptr) return;
    // Beside this window, answering it (messageReponseChoix), with what the
    // current field asks for.
    const TchampDialogue& c = copie_.champsDialogue[static_cast<std::size_t>(champCourant_)];
    ouvreFenetreRappels(numeroFigure_, handle(), f->commandeCourante, largeurDialogue(), c.genreDemande);
}

// Turns the objects picked in the chooser into names and inserts them in the current field. A
// double click keeps the chooser open; the other codes close it and bring this window back, and a
// cancel or an empty choice then inserts nothing.
void TFenDialog::reponseRappels(LPARAM code) {
    TfigureFlatfig* f = figure();
    if (f == nullptr) return;
    const TchampDialogue& c = copie_.champsDialogue[static_cast<std::size_t>(champCourant_)];
    const TensembleObjets& designes = f->fenetre.etat.objetsDesignes;
    // Becomes true as soon as one picked object is not a point; champRemplace receives it with the
    // field's description.
    bool autreQuePoint = false;
    for (int a = 1; a < nombreEntreesObjets; ++a)
        if (designes.test(static_cast<std::size_t>(a)) && f->objets[a].genre != TgenreObjet::point) autreQuePoint = true;
    const bool liste = commun::champListe(c);
    if (code != choixDoubleClic) {
        fermeFenetreRappels();
        if (f->fenetre.fenetreHote != nullptr) activeFenetreHote(numeroFigure_);
        montre();
    }
    if (code == choixAnnule || designes.none()) return;
    std::vector<std::string> noms;
    // Goes by object number, so the names come in the order of the table and not in that of the
    // picking. Entry 0 is not looked at.
    for (int a = 1; a < nombreEntreesObjets; ++a) {
        if (!designes.test(static_cast<std::size_t>(a))) continue;
        ChaineCourte<80> nom;
        if (liste) {
            nomAvecCrochets(*f, a, nom);
            noms.emplace_back(nom.vue());
        } else {
            nomEcritObjet(*f, a, nom);
            // A vector is written as vec(...): if nomEcritObjet gives u, the field receives
            // vec(u). A list field takes the bracketed name instead.
            noms.push_back(f->objets[a].genre == TgenreObjet::vecteur ? "vec(" + nom.texte() + ")" : nom.texte());
        }
    }
    insereChoix(noms, liste, commun::champRemplace(c, autreQuePoint));
}

// Answers true for a message dealt with here, with resultat as its result (0 unless a case sets
// it), and false for one left to the caller.
bool TFenDialog::traiteAutre(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    resultat = 0;
    switch (message) {
        case vcl::messageSourisControle: {
            // "* *" shows the note while it is held, with the mouse captured
            // by the button. The press comes here before the button has taken
            // the capture itself.
            if (HIWORD(w) != idNoteDialogue || textes_.note.empty()) return true;
            const HWND note = boutonNote_.handle();
            if (LOWORD(w) == 1) {
                SetCapture(note);
                // The casts to short keep the sign: with the mouse captured, a position left of
                // the button arrives as 0xFFFB and must give -5, not 65531.
                POINT p{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
                clientVersEcran(note, p);
                afficheInfoObj(p.x, p.y, textes_.note);
            } else {
                fermeInfoObj();
                // Released only if the button still has the capture, so that another window's is
                // not taken away.
                if (GetCapture() == note) ReleaseCapture();
            }
            return true;
        }
        case WM_LBUTTONDOWN: {
            // A negative answer means that no template cell lies under the mouse.
            const int k = modeleSous(place_, static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
            if (k >= 0 && copie_.champsDialogue[static_cast<std::size_t>(champCourant_)].expressionPermise != 0)
                insereTexteAuCurseur(textesModeles[static_cast<std::size_t>(k)]);
            return true;
        }
        case WM_CTLCOLORLISTBOX: {
            SetTextColor(reinterpret_cast<HDC>(w), marine);
            SetBkColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_WINDOW));
            // For this message Windows takes the returned value as the background brush. A system
            // colour brush belongs to the system and is not to be deleted.
            resultat = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            return true;
        }
        default:
            if (message == messageReponseChoix) {
                reponseRappels(l);
                return true;
            }
            return false;
    }
}

// Refusals before the window opens; true when the command may open.
bool ouvrable(const TfigureFlatfig& f, std::int32_t commande) {
    const UINT style = MB_ICONEXCLAMATION | MB_TASKMODAL;
    if (commande == commandePilotage) {
        const int mobile = f.objetPiloteClavier;
        // Covers both the absence of an object, 0, and a number past the table, before mobile is
        // used as an index.
        if (mobile == 0 || mobile >= nombreEntreesObjets) {
            messagePhrases(phrasePasDePilote, phraseModificationImpossible, style);
            return false;
        }
        if (etatContient(f.objets[mobile], etatAccesInterdit)) {
            ChaineCourte<80> nom;
            nomObjet(f, mobile, nom);
            // The accented letters are single bytes. A hex escape runs on through any hex digits
            // after it, so these work because s and t follow; a letter from a to f there would
            // need the literal split.
            Chaine255 texte("Vous n'avez pas acc\xE8s au param\xE9trage de ");
            texte += nom.vue();
            Chaine255 titre;
            phraseDeNumero(phraseModificationImpossible, titre);
            messageAvecStyle(texte, titre, style);
            return false;
        }
    }
    if (commande == commandeImprimer) {
        TnumeroPhrase refus = 0;
        // The drawings are tested first, so no printer context is asked for when there is nothing
        // to print. refus stays 0 when the command may go on.
        if (!figureADesDessins(f))
            refus = phraseRienDessine;
        else if (!vcl::contexteImprimante())
            refus = phraseImpressionImpossible;
        if (refus != 0) {
            Chaine255 texte, titre;
            // The figure's title is the argument put into the refusal's sentence.
            phraseAvecArguments(refus, Chaine255(f.titre.vue()), texte);
            phraseDeNumero(phraseImpressionAbandonnee, titre);
            messageAvecStyle(texte, titre, style);
            return false;
        }
    }
    return true;
}

}  // namespace

// Two ways in: a dialog that is chaining on the same figure is laid out again for the new command,
// and otherwise a new window replaces the old one once the refusals are past.
void ouvreDialogueCommande(std::int32_t numeroFigure, std::int32_t commande) {
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    std::unique_ptr<TFenDialog>& fenetre = instance();
    // The figure is compared as well: a chained dialog left from another figure must not serve
    // this one.
    if (fenetre != nullptr && fenetre->enchaine() && fenetre->figure() == f) {
        f->commandeCourante = commande;
        fenetre->dispose();
        return;
    }
    if (!ouvrable(*f, commande)) return;
    TtableDesVariablesPartagees* partage = tablePartagee();
    // Owned by the figure's window, as every annex window of the figure is
    // and as the mouse finds it; an annex window of this figure already open
    // is shown again instead.
    const HWND proprietaire = fenetreFigure(*f);
    // Before fermeDialogue, so that a refusal here leaves the present dialog open.
    if (partage != nullptr && !inscritAnnexe(*partage, proprietaire, numeroFigure)) return;
    fermeDialogue();
    auto nouvelle = std::make_unique<TFenDialog>(*f);
    if (!nouvelle->initialise()) return;
    // Set only once the window exists, so a failed creation does not reach this assignment;
    // dispose reads it to build the description.
    f->commandeCourante = commande;
    if (partage != nullptr) {
        partage->genreAnnexe = annexeDialogue;
        partage->fenetreAnnexe = nouvelle->handle();
    }
    // fenetre refers to the slot of instance(), so this installs the window. It comes before
    // dispose, which shows and focuses it and may set off messages that look for the open dialog.
    fenetre = std::move(nouvelle);
    fenetre->dispose();
}

void fermeDialogue() {
    std::unique_ptr<TFenDialog>& fenetre = instance();
    if (fenetre == nullptr) return;
    // Taken out first: the window's own messages while it goes find no instance.
    std::unique_ptr<TFenDialog> partante = std::move(fenetre);
    // The windows that serve the dialog go first, while it still exists.
    fermeFenetreExpression();
    fermeFenetreRappels();
    fermeInfoObj();
    cacheEtDetacheFiche(partante->handle());
    // Its own figure only: a figure the host put in the slot since is not its.
    if (TfigureFlatfig* f = partante->figure(); f != nullptr) {
        // Closed by the program (another annex, the figure's end): the
        // description must not outlive its window, or the language would
        // go on marking fields of a dialog no longer there.
        if (!partante->termineParDialogue()) libereDialogueCommande(*f);
        if (f->objetParValeursARedefinir != 0)
            if (HWND dessin = fenetreFigure(*f); dessin != nullptr)
                PostMessageA(dessin, WM_COMMAND, commandeFonctionParValeurs, 0);
        repeintSelonMode(*f);
    }
    partante->fermeeParLeProgramme();
    // Ownership is handed over instead of deleting here: the closing can come from inside one of
    // the dialog's own methods, which must still find its object when control returns to it.
    commun::libereApresAppels(std::move(partante));
}

void remontreDialogue() {
    if (instance() == nullptr) return;
    instance()->montre();
    instance()->focaliseCourant();
}

void focaliseChampDialogue(std::int32_t numeroFigure, std::int32_t champ) {
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    // Another figure's dialog is left alone; the field number itself is checked by
    // changeChampCourant.
    if (f == nullptr || instance() == nullptr || instance()->figure() != f) return;
    instance()->changeChampCourant(champ, true);
}

HWND fenetreDialogue() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig
