#pragma once
// The comment editor of both engines: a figure's comment typed in a text
// box, the palette of templates under it and a preview of the comment as the
// comment window draws it, which follows every change and keeps the line
// being typed in view. "A&ctualiser" (or Enter outside the text box) hands
// the text to the engine, which stores it; Esc and F4 cancel; the close box
// asks first when the text was changed. Closing goes through the mother
// window (the annex protocol). The engine gives the class, its texts and
// whether Ctrl+A selects the whole text in a description when it opens the
// window, and answers measuring and drawing math text, storing the comment,
// attaching to the host, help and copying the drawing.
#include <windows.h>

#include <cstdint>
#include <string>

#include "commun/DispositionCommentaire.h"
#include "vcl/BoiteDefilante.h"
#include "vcl/Controles.h"
#include "vcl/FenetrePeinte.h"
#include "vcl/Gdi.h"
#include "vcl/ZoneTexte.h"

namespace vcl {

// The text box's id and the menu's commands, for a test that drives the editor.
inline constexpr int idZoneCommentaire = 10;
inline constexpr int idCommentaireCopier = 101, idCommentaireColler = 102, idCommentaireCopierDessin = 103,
                     idCommentaireDefaire = 104, idCommentaireSelectionnerTout = 105,
                     idCommentaireAppliquer = 106, idCommentaireAide = 107;

struct TtextesEditeurCommentaire {
    std::string titre, enLigne, dessinee;
    std::string editer, appliquer, copier, coller, copierDessin, aide, defaire, selectionnerTout;
    // The close box's question after a change, and the one about a comment
    // the figure cannot be written with.
    std::string texteModifie, ecritureIncorrecte;
};

// The texts in the current language, `phrase(n)` giving phrase n (both
// engines number them alike), the caption after the figure's title.
template <class Phrase>
TtextesEditeurCommentaire textesEditeurCommentaire(const std::string& titreFigure, Phrase phrase) {
    TtextesEditeurCommentaire t;
    t.titre = titreFigure + phrase(11186);
    t.enLigne = phrase(11183);
    t.dessinee = phrase(11184);
    t.editer = phrase(231);
    t.appliquer = phrase(11062);
    t.copier = phrase(11011);
    t.coller = phrase(11012);
    t.copierDessin = phrase(11180);
    t.aide = phrase(11050);
    t.defaire = phrase(11015);
    t.selectionnerTout = phrase(11002);
    t.texteModifie = phrase(11161);
    t.ecritureIncorrecte = phrase(11185);
    return t;
}

struct TdescriptionEditeurCommentaire {
    const char* classe = nullptr;
    TtextesEditeurCommentaire textes;
    // Ctrl+A in the text box selects the whole text; otherwise it does nothing.
    bool ctrlASelectionneTout = true;
};

// A math text's measures in pixels: top (0 or negative), bottom and width.
struct TmesureTexte {
    std::int32_t dessus = 0, dessous = 0, largeur = 0;
};

class EditeurCommentaire : public FenetrePeinte {
public:
    // Made, filled with the comment, attached and shown, the focus in the text box.
    bool initialise(const TdescriptionEditeurCommentaire& description, const std::string& commentaire);
    void remontre();

protected:
    // The measures of a text drawn in size 0, style 0.
    virtual TmesureTexte mesure(const std::string& texte) = 0;
    // The text in black, size 0, style 0, its top 5 pixels below the
    // device context's origin for a text measured `dessus` above its base.
    virtual void peintTexte(HDC dc, const std::string& texte, std::int32_t dessus) = 0;
    // The templates' texts in their framed cells (the row's top given).
    virtual void peintModeles(HDC dc, std::int32_t hautPalette) = 0;
    // The comment (trimmed as it is stored) checked and stored, the figure
    // marked modified, the host told: false when the engine refused it
    // (the editor then stays open).
    virtual bool stocke(const std::string& commentaire) = 0;
    // Whether the figure can be written with this comment.
    virtual bool ecrivable(const std::string& commentaire) = 0;
    // The window made a child of the host's window.
    virtual void attache() = 0;
    virtual void aide() = 0;
    virtual void copieDessin(const std::string& texte) = 0;
    // Once closed by the editor itself, after the handler: the engine frees
    // its instance when the mother window has not done it already.
    virtual void libere() = 0;

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void dispose();
    void lis();
    void texteChange();
    void suisCurseur();
    void peint(HDC dc);
    void peintApercu(HDC dc);
    bool touche(UINT t);
    void valide();
    void prepareFermeture();
    bool fermetureDemandee();
    int question(const std::string& texte) const;

    TtextesEditeurCommentaire textes_;
    bool ctrlASelectionneTout_ = true;
    // The working copy of the text, as long as the text.
    std::string texte_;
    TmesureTexte mesure_;
    bool pret_ = false, modifie_ = false;
    commun::TdispositionEditeurCommentaire disposition_;
    Police policeEtiquettes_, policeZone_;
    Brosse fondZone_, fondEtiquettes_;
    Etiquette enLigne_, dessinee_;
    ZoneTexte zone_;
    BoiteDefilante apercu_;
};

}  // namespace vcl
