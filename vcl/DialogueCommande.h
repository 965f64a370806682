#pragma once
// What the command dialogs of both engines share as windows: the form with
// its ten edits, its two combos and its buttons ("&E", "&R", Aide, Annuler,
// Ok), the keys every control hands to the form (Enter validates, Esc and
// F4 cancel, Up and Down move between the fields, F1 helps), the caret
// insertion of templates and picks within a field's maximum length, the
// colours of the edits, and the close box counting as Annuler. Each engine
// derives its dialog: the layout from its description, the painting, the
// validation against its figure and what ends it.
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/Gdi.h"

namespace vcl {

// The controls' ids: the edits of fields 1..10 have ids 1..10.
inline constexpr int nombreEditsDialogue = 10;
inline constexpr int idExpressionDialogueCommande = 11, idRappelsDialogueCommande = 12, idAideDialogueCommande = 13,
                     idAnnulerDialogueCommande = 14, idOkDialogueCommande = 15,
                     idPremiereListeDialogueCommande = 16, idSecondeListeDialogueCommande = 17;

class DialogueCommande : public Fenetre {
public:
    // The program closed the dialog (another annex window, the figure's
    // end), perhaps from a box of its own Ok, whose work goes on with it:
    // it ends nothing more. The engine hands it to commun::libereApresAppels,
    // which keeps it until that Ok has returned.
    void fermeeParLeProgramme() { fermee_ = true; }

protected:
    // The window of that class with its controls, the buttons captioned.
    bool creeDialogue(const char* classe, const std::string& ok, const std::string& aide, const std::string& annuler);
    // Inserts the text (cut to 80 characters) at the caret of the current
    // field, in place of the selection; nothing when the field's maximum
    // length would be passed.
    void insereTexteAuCurseur(std::string texte);

    // The names of the objects picked for the current field put into it
    // (commun::champListe, champRemplace): a list field takes them separated
    // by blanks, after a blank when its text does not end with one; a field
    // they replace is emptied first, and the next field becomes current.
    // The text is cut to 80 characters; nothing goes in past the field's
    // maximum length.
    void insereChoix(const std::vector<std::string>& noms, bool liste, bool remplace);
    // The window's outer width: the reminders chooser opens right of it.
    int largeurDialogue() const {
        RECT r{};
        GetWindowRect(handle(), &r);
        return r.right - r.left;
    }

    virtual int nombreChamps() const = 0;
    virtual int longueurPermise(int champ) const = 0;
    virtual void changeChampCourant(int champ, bool focus) = 0;
    // Ok or Enter in a field: the engine's validation, then the dialog ends
    // when the command is done, unless the program closed it meanwhile.
    void valideEtTermine();
    // The engine's validation against its figure: true when the command is
    // done and the dialog is to end.
    virtual bool valideCommande() = 0;
    // Ends the dialog once (annule: cancelled): the engine lets go of its
    // figure's description (termineFigure), then the mother window is asked
    // to close the window.
    void termine();
    void annule() {
        annule_ = true;
        termine();
    }
    virtual void termineFigure() = 0;
    virtual void aide() = 0;
    virtual void expression() {}
    virtual void rappels() {}
    virtual void peint(HDC dc) = 0;
    // The messages the shared handling leaves: true when handled.
    virtual bool traiteAutre(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
    // Whether the mother window is closing annex windows (the close box then closes).
    virtual bool fermetureParMere() const = 0;

    bool touche(UINT touche, int id);

    int champCourant_ = 1;
    bool annule_ = false, termine_ = false, fermee_ = false;
    Police police_ = policeSansSerif(14, true);
    Police policeBoutons_ = policeSansSerif(11, false);
    std::array<ChampSaisie, nombreEditsDialogue + 1> edits_;  // 1..10
    ListeDeroulante premiereListe_, secondeListe_;
    BoutonPoussoir boutonExpression_, boutonRappels_, boutonAide_, boutonAnnuler_, boutonOk_;

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) final;
};

}  // namespace vcl
