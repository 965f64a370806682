/*
 * Shows a figure's comment, drawn as math text, in a window of its own. afficheCommentaire gives a
 * copy of the comment to a new object, whose initialise measures it, creates the window from that
 * extent and shows it. Each paint then draws the same copy with the same measure. The object is
 * held by instance(), through which the other functions reach it.
 */
#include "flatfig/dialogues/FXfenCommentaire.h"

#include <memory>
#include <string>

#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/DesExp.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "vcl/FenetreCommentaire.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseCommentaire = 2216;

// The window over the comment's own copy, as long as the comment.
class TFXFenCommentaire {
public:
    TFXFenCommentaire(std::int32_t numeroFigure, std::string commentaire)
        : numeroFigure_(numeroFigure), commentaire_(std::move(commentaire)) {}

    bool initialise(const TfigureFlatfig& f);
    HWND handle() const { return fenetre_.handle(); }
    void montre(bool activer) { fenetre_.montre(activer); }

private:
    void peintCommentaire(HDC dc) const;

    std::int32_t numeroFigure_;
    std::string commentaire_;
    // Set once by initialise, before the window exists, and read by each paint to place the text.
    Encombrement mesure_;
    // Declared last, so destroyed first: the copy and its measure still exist if the window calls
    // its paint function while it goes.
    vcl::FenetreCommentaire fenetre_;
};

std::unique_ptr<TFXFenCommentaire>& instance() {
    static std::unique_ptr<TFXFenCommentaire> fenetre;
    return fenetre;
}

bool TFXFenCommentaire::initialise(const TfigureFlatfig& f) {
    // Measured in the size the window draws in.
    appliqueTailleEtType(0, 0);
    const std::string titre = std::string(f.titre.vue()) + textePhraseDeNumero(phraseCommentaire);
    mesure_ = encombrementTexteZ(commentaire_.c_str());
    // The paint function captures this, so the object must stay at its address: it is handed
    // around by unique_ptr and not moved itself.
    if (!fenetre_.initialise("FXFenCommentaire", titre.c_str(), mesure_.dessus, mesure_.dessous, mesure_.largeur,
                             [this](HDC dc) { peintCommentaire(dc); }))
        return false;
    // Needs the handle, hence after the creation; done before the window is shown.
    attacheAFenetreHote(numeroFigure_, handle());
    montre(true);
    return true;
}

void TFXFenCommentaire::peintCommentaire(HDC dc) const {
    // Black, whatever colour the last drawing of the math writing left.
    fixeCouleurTexteCourante(noirFormule);
    appliqueTailleEtType(0, 0);
    // The comment's drawing has no state of its own to save in this context.
    const bool sauvegarde = autoriseSaveDC();
    // Switched off for this drawing alone: the earlier setting is read first and put back after
    // it, since other drawings share it.
    setSaveDCautorise(0);
    // The offset is in cells: with dessus = -20 and a cell 10 pixels high it is 2.5, which puts
    // the top of the text 5 pixels down.
    expformTexteAccolade(dc, commentaire_.c_str(), 0, static_cast<double>(5 - mesure_.dessus) / hauteurCellule());
    setSaveDCautorise(sauvegarde ? 1 : 0);
    appliqueTailleEtType(0, 0);
}

}  // namespace

void afficheCommentaire(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    // An empty comment leaves before any annex is touched, so a window already open stays.
    if (f == nullptr || f->texteCommentaire.empty()) return;
    ouvreFenetreAnnexe(instance(), *f, annexeCommentaire, [&] {
        auto fenetre = std::make_unique<TFXFenCommentaire>(numeroFigure, f->texteCommentaire);
        // A failed initialise gives null, and the local pointer frees the object.
        return fenetre->initialise(*f) ? std::move(fenetre) : nullptr;
    });
}

void fermeFenetreCommentaire() { libereFenetreAnnexe(instance()); }

void montreFenetreCommentaire() {
    if (instance() != nullptr) instance()->montre(true);
}

HWND fenetreCommentaire() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig

void FX_STDCALL FXAfficheCommentaire(std::uint32_t numeroFigure) {
    // The mask drops the high half: 0x00050003 means figure 3. The number is unsigned, so 0xFFFF
    // gives 65535, not -1.
    commun::appelGarde(
        [numeroFigure] { flatfig::afficheCommentaire(static_cast<std::int32_t>(numeroFigure & 0xFFFF)); });
}
