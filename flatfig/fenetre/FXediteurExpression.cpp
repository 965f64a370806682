/*
 * Runs a single formula editor for the process, held in editeur from the opening call until the
 * call that collects its text, or until unload. Validation, painting and copying each read the
 * typed line afresh through lis, which measures it as a formula and tells whether it is correct.
 * They differ on an incorrect line: validation asks the user, painting shows the raw text, and
 * copying refuses.
 */
#include "flatfig/fenetre/FXediteurExpression.h"

#include <memory>
#include <string>

#include "commun/ChaineCourte.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/DesExp.h"
#include "flatfig/formule/FXediteursMaths.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/FXformeEditeurMaths.h"
#include "vcl/MetafichierAncien.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr COLORREF noir = 1;  // black in texts
constexpr TnumeroPhrase phraseEcritureIncorrecte = 11185, phraseSyntaxeIncorrecte = 547,
                        phraseDessinNonCopiable = 11153;

constexpr TdescriptionEditeurMaths descriptionExpression{
    "FXEditeurExpression", 11154, largeurEditeurExpression, hauteurEditeurExpression, ligneEditeurExpression,
    false, longueurMaxLigneExpression, "MS Sans Serif", 13, RGB(0, 0, 0), etiquetteEnLigneExpression,
    etiquetteDessineeExpression, 11181, 11182, hautPaletteExpression, 1050};

// The line read and measured as a formula in size 0.
struct ExpressionLue {
    std::string texte;
    Encombrement mesure;
    bool correcte = false;
};

class TFenEditExp final : public TformeEditeurMaths {
public:
    TFenEditExp() : TformeEditeurMaths(descriptionExpression) {}

private:
    ExpressionLue lis() const {
        ExpressionLue e;
        e.texte = lisExpressionEditee(zone_.texte());
        // Set before measuring, so that the measure does not depend on the size left by an earlier
        // drawing.
        appliqueTailleEtType(0, 0);
        e.correcte = true;
        // The backslashes mark the line as a formula; correcte goes in true and comes back as the
        // verdict on the syntax.
        e.mesure = encombrementTexteMaths("\\" + e.texte + "\\", e.correcte);
        return e;
    }

    bool valide(std::string& texte) override {
        const ExpressionLue e = lis();
        if (!e.correcte) {
            Chaine255 question, titre;
            phraseDeNumero(phraseEcritureIncorrecte, question);
            // Only Yes accepts an incorrect line; No, Cancel or closing the box refuses the
            // validation and leaves texte unchanged.
            if (messageAvecStyle(question, titre, MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES) return false;
        }
        texte = expressionValidee(e.texte);
        return true;
    }

    void texteChange() override { InvalidateRect(handle(), nullptr, TRUE); }

    void peintContenu(HDC dc) override {
        const ExpressionLue e = lis();
        // An incorrect line is drawn without the backslashes, thus as plain text followed by the
        // question marks.
        const std::string dessin = e.correcte ? "\\" + e.texte + "\\" : e.texte + " ???";
        dessineTexteMathsEnPixels(dc, dessin, descriptionExpression.zone.x,
                                  hautFormuleEditee(descriptionExpression.etiquetteDessinee.bas(), e.mesure.dessus), 0,
                                  0, noir);
    }

    void copieDessin() override {
        const ExpressionLue e = lis();
        if (!e.correcte) {
            Chaine255 texte, titre;
            phraseDeNumero(phraseSyntaxeIncorrecte, texte);
            phraseDeNumero(phraseDessinNonCopiable, titre);
            messageInformation(texte, titre);
            return;
        }
        const std::string formule = "\\" + e.texte + "\\";
        // The frame is as high as the formula, and drawing at -dessus brings its top to 0: with
        // dessus -12 and dessous 5, the height is 17 and the formula is drawn at y = 12.
        vcl::metafichierAncienAuPressePapiers(
            handle(), e.mesure.largeur, e.mesure.dessous - e.mesure.dessus, [&](HDC dc) {
                // A metafile records no saved states to restore.
                fixeAutoriseSaveDC(false);
                // The same size as in lis, otherwise the drawing would not match the frame
                // measured there.
                appliqueTailleEtType(0, 0);
                dessineTexteMathsEnPixels(dc, formule, 0, -e.mesure.dessus, 0, 0, noir);
                // Allowed again at once, since later drawings go to other contexts than this
                // metafile.
                fixeAutoriseSaveDC(true);
            });
    }
};

std::unique_ptr<TFenEditExp> editeur;

}  // namespace

std::int32_t afficheEditeurExpression(HWND hote, std::string_view texte) {
    return ouvreEditeurUnique(editeur, hote, texte, longueurMaxTexteExpression);
}

std::int32_t termineEditeurExpression(char* tampon) {
    return termineEditeurUnique(editeur, longueurMaxTexteExpression, tampon);
}

void arreteEditeurExpression() { editeur.reset(); }

HWND fenetreEditeurExpression() { return editeur != nullptr ? editeur->handle() : nullptr; }

}  // namespace flatfig

extern "C" {

std::int32_t FX_STDCALL AfficheEditeurExpression(HWND hote, const char* texte) {
    return commun::appelGarde(std::int32_t{1}, [&] {
        // A null text is passed on as an empty one, as a string_view must not be built from a null
        // pointer.
        return flatfig::afficheEditeurExpression(hote, texte != nullptr ? std::string_view(texte) : std::string_view());
    });
}

std::int32_t FX_STDCALL TermineEditeurExpression(char* tampon) {
    return commun::appelGarde(std::int32_t{0}, [&] { return flatfig::termineEditeurExpression(tampon); });
}

}
