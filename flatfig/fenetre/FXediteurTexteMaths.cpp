/*
 * Runs the single math-text editor window on top of a shared editor form. Each change of the memo
 * passes through lis(), which refreshes the text and its measure together; the preview and the
 * clipboard picture then draw from that pair. The free functions open, collect and free the one
 * instance held in the file-level pointer, and the exported functions wrap them with a fallback
 * result.
 */
#include "flatfig/fenetre/FXediteurTexteMaths.h"

#include <memory>
#include <string>

#include "commun/GardeExport.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/DesExp.h"
#include "flatfig/formule/FXediteursMaths.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FXformeEditeurMaths.h"
#include "vcl/BoiteDefilante.h"
#include "vcl/MetafichierAncien.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr COLORREF noir = 1;  // black in texts
constexpr std::uint8_t styleTexte = 0, styleFormules = 2;

constexpr TdescriptionEditeurMaths descriptionTexte{
    "FXEditeurTexteMaths", 11155, largeurEditeurTexte, hauteurEditeurTexte, memoEditeurTexte, true,
    longueurMaxMemoTexte, "Times New Roman", 15, RGB(0, 0, 128), etiquetteEnLigneTexte, etiquetteDessineeTexte,
    11183, 11184, hautPaletteTexte, 1051};

class TFenEditTexMath final : public TformeEditeurMaths {
public:
    TFenEditTexMath() : TformeEditeurMaths(descriptionTexte) {}

private:
    // The memo read and, when not empty, measured in size 0.
    void lis() {
        texte_ = zone_.texte();
        // Cleared before the empty test, so that an empty text leaves zero extents and not those
        // of the previous one.
        mesure_ = {};
        if (texte_.empty()) return;
        appliqueTailleEtType(0, 0);
        mesure_ = encombrementTexteZ(texte_.c_str());
    }

    // ligne is a start height counted in text lines, not pixels, which is why callers divide by
    // hauteurCellule().
    void dessine(HDC dc, double ligne) const {
        appliqueTailleEtType(0, 0);
        expformTexteLignes(dc, texte_.c_str(), noir, 0, ligne, noir, styleFormules, styleTexte, 0);
        appliqueTailleEtType(0, 0);
    }

    void prepare() override {
        RECT client{};
        GetClientRect(handle(), &client);
        const TrectangleControle r = boiteApercuTexte(client.bottom);
        apercu_.cree(handle(), {r.x, r.y, r.x + r.largeur, r.bas()}, RGB(255, 255, 255), [this](HDC dc) {
            if (!apercuMontreTexte(texte_)) return;
            // The argument of dessine is computed before dessine sets its own size, so size 0 is
            // set here first. With dessus at -12 and a cell of 20, the text starts at (5 + 12) /
            // 20 = 0.85 line, leaving 5 pixels above it.
            appliqueTailleEtType(0, 0);
            dessine(dc, static_cast<double>(5 - mesure_.dessus) / hauteurCellule());
        });
    }

    void texteChange() override {
        // Hidden while text, measure and zone change, then shown again only for a text that is not
        // empty.
        apercu_.montre(false);
        lis();
        const TrectangleControle zone = zoneApercuTexte(mesure_.largeur, mesure_.dessus, mesure_.dessous);
        apercu_.fixeZone(zone.largeur, zone.hauteur);
        apercu_.montre(!texte_.empty());
    }

    bool valide(std::string& texte) override {
        lis();
        texte = texteMathsValide(texte_);
        return true;
    }

    void copieDessin() override {
        lis();
        if (texte_.empty()) return;
        // The picture is cut to the measured text without the preview's margin: dessus -12 and
        // dessous 8 give a height of 20.
        vcl::metafichierAncienAuPressePapiers(handle(), mesure_.largeur, mesure_.dessous - mesure_.dessus,
                                              [&](HDC dc) {
                                                  appliqueTailleEtType(0, 0);
                                                  dessine(dc, static_cast<double>(-mesure_.dessus) / hauteurCellule());
                                              });
    }

    vcl::BoiteDefilante apercu_;
    std::string texte_;
    Encombrement mesure_;
};

std::unique_ptr<TFenEditTexMath> editeur;

}  // namespace

std::int32_t afficheEditeurTexteMaths(HWND hote, std::string_view texte) {
    return ouvreEditeurUnique(editeur, hote, texte, longueurMaxTexteMaths);
}

std::int32_t termineEditeurTexteMaths(char* tampon) {
    return termineEditeurUnique(editeur, longueurMaxTexteMaths, tampon);
}

void arreteEditeurTexteMaths() { editeur.reset(); }

}  // namespace flatfig

extern "C" {

std::int32_t FX_STDCALL AfficheEditeurTexteMathematique(HWND hote, const char* texte) {
    return commun::appelGarde(std::int32_t{1}, [&] {
        // A null text opens the editor empty, since a string_view must not be built from a null
        // pointer.
        return flatfig::afficheEditeurTexteMaths(hote, texte != nullptr ? std::string_view(texte) : std::string_view());
    });
}

std::int32_t FX_STDCALL TermineEditeurTexteMathematique(char* tampon) {
    return commun::appelGarde(std::int32_t{0}, [&] { return flatfig::termineEditeurTexteMaths(tampon); });
}

}
