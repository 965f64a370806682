/*
 * Draws one math expression in a popup with an Ok button, all of it held by a single object behind
 * the file-level pointer. Showing creates that object if needed, then hides, measures, lays out,
 * places and shows the window, so one path serves first use and reuse. The paint callback receives
 * no object: it reads the formula and layout through the same pointer. Ok merely posts a request,
 * and the object is destroyed in fermeFenetreExpression.
 */
#include "flatfig/fenetre/FXfenetreExpression.h"

#include <memory>
#include <string>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "commun/GardeExport.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/FXdispositionMaths.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "vcl/FenetrePeinte.h"
#include "vcl/Gdi.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr COLORREF marine = RGB(0, 0, 128);
constexpr std::int32_t largeurOk = 75, hauteurOk = 25;
constexpr std::uint8_t taillePeinture = 1;

struct FenetreExpression {
    vcl::FenetrePeinte fenetre;
    HWND appelant = nullptr;
    std::string formule;
    TdispositionExpression disposition;
};
// Assigned once both the window and its button exist, so a non-null pointer means a complete
// window.
std::unique_ptr<FenetreExpression> expression;

void peint(HDC dc) {
    // A paint can arrive while the window is being created or destroyed: the pointer is null in
    // both cases, since reset clears it before deleting the object.
    if (expression == nullptr) return;
    const vcl::ModeFond mode(dc, TRANSPARENT);
    appliqueTailleEtType(taillePeinture, 0);
    fixeCouleurTexteCourante(marine);
    COLORREF couleurFormule = marine, couleurTexte = marine;
    std::uint8_t styleFormule = 0, styleTexte = 0;
    // Positions go in as fractions of a cell: x = 20 pixels with cells 8 wide gives 2.5. The cast
    // keeps the half that an integer division would lose.
    expFormTexte(dc, expression->formule, couleurFormule,
                 static_cast<double>(expression->disposition.xFormule) / largeurCellule(),
                 static_cast<double>(expression->disposition.yFormule) / hauteurCellule(), couleurTexte, styleFormule,
                 styleTexte, taillePeinture);
    appliqueTailleEtType(0, 0);
}

void signaleOuverte(bool ouverte) {
    if (TtableDesVariablesPartagees* partage = tablePartagee()) partage->fenetreExpressionOuverte = ouverte;
}

// Ok: the mother window closes the window once the click is over.
void demandeFermeture() {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && partage->fenetreMerePlan != nullptr)
        PostMessageA(partage->fenetreMerePlan, messageFermeExpression, 0, 0);
}

}  // namespace

void montreExpression(HWND appelant, std::string_view formule, std::int32_t gauche, std::int32_t haut) {
    if (expression == nullptr) {
        auto nouvelle = std::make_unique<FenetreExpression>();
        if (!nouvelle->fenetre.cree("FXFenetreExpression", "Dessin d'une expression", WS_POPUP | WS_CAPTION,
                                    WS_EX_DLGMODALFRAME, RGB(255, 255, 255), peint) ||
            !nouvelle->fenetre.ajouteBouton("Ok", demandeFermeture))
            return;
        expression = std::move(nouvelle);
    }
    FenetreExpression& e = *expression;
    // Hidden first, so that a reused window does not show the new formula in the old size.
    e.fenetre.cache();
    e.appelant = appelant;
    e.formule = std::string(formule.substr(0, 255));
    // Measured in the font state the caller left.
    bool resultat = true;
    const Encombrement mesure = encombrementTexteMaths(e.formule, resultat);
    e.disposition = dispositionExpression(mesure, largeurOk, hauteurOk);
    signaleOuverte(true);
    const HWND parent = appelant != nullptr ? GetParent(appelant) : nullptr;
    e.fenetre.fixeParent(parent);
    // Placed after the parent is set, because the coordinates are relative to it.
    e.fenetre.placeClient(gauche, haut, e.disposition.largeurClient, e.disposition.hauteurClient);
    e.fenetre.placeBouton(e.disposition.xBouton, e.disposition.yBouton, largeurOk, hauteurOk);
    e.fenetre.montre(true);
}

void fermeFenetreExpression() {
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (expression == nullptr) {
        if (partage != nullptr) partage->fenetreExpressionOuverte = false;
        return;
    }
    {
        // The annex windows' close handlers let a close through meanwhile.
        bool inutilise = false;
        // inutilise gives the guard a variable to hold when there is no shared record.
        const ValeurProvisoire fermeture(partage != nullptr ? partage->fermetureAnnexeEnCours : inutilise, true);
        expression->fenetre.cache();
        expression->fenetre.fixeParent(nullptr);
        expression.reset();
    }
    signaleOuverte(false);
}

bool expressionSecondaireActive() {
    if (expression == nullptr) return false;
    const HWND h = expression->fenetre.handle();
    const HWND focus = GetFocus();
    // GetActiveWindow returns a top-level window, so once this one is a child of another the focus
    // tests decide: focus on the window itself or on its Ok button.
    return GetActiveWindow() == h || focus == h || IsChild(h, focus) != FALSE;
}

HWND fenetreExpression() { return expression != nullptr ? expression->fenetre.handle() : nullptr; }

}  // namespace flatfig

extern "C" {

void FX_REGISTRE montreExpression(HWND appelant, const FXChaine255* formule, std::int32_t gauche,
                                  FX_PILE(std::int32_t haut)) {
    commun::appelGarde([&] { flatfig::montreExpression(appelant, commun::vue(formule), gauche, haut); });
}

void FX_REGISTRE fermeFenetreExpression() {
    // The qualified name is needed: unqualified, it would find this export and call itself.
    commun::appelGarde([] { flatfig::fermeFenetreExpression(); });
}

bool FX_REGISTRE expressionSecondaireActive() {
    return commun::appelGarde(false, [] { return flatfig::expressionSecondaireActive(); });
}

}
