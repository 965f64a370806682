#pragma once
// A host that steps in from the loop of a box a library shows while it
// applies a figure text (the interpreter's box quoting the faulty line, the
// box saying the text was not applied, the question of the editor's Apply),
// at a figure's creation or later. Checked the same way for both libraries,
// whose exports come in as callables.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "test/support/ExportsHote.h"

namespace tests {

// The marker of the faulty line of ExportsBoites::fautif: the interpreter's
// box quotes it.
inline constexpr const char* marqueFautive = "ZZQ7";

// The middle of the drawing of a figure in that window (its client area less
// one pixel each way): where a space figure at rotations 0 draws the world
// origin, and a plane figure whose view reaches from -5 to 5 across and 5 up.
inline POINT milieuDuDessin(HWND fenetre) {
    RECT client{};
    GetClientRect(fenetre, &client);
    return {(client.right - 1) / 2, (client.bottom - 1) / 2};
}

// What the checks drive: the library's exports, which a check may replace
// (a creation from a file rather than from the text), and the figure texts.
struct ExportsBoites {
    // The library's table with the texts; the undo is menu command 93 in
    // both libraries.
    ExportsBoites(const ExportsFigures& x, std::string ancien, std::string nouveau, std::string edite = {},
                  std::string fautif = {});
    // Each callable given.
    ExportsBoites(std::function<std::int16_t(HWND, const char*)> cree, std::function<void(std::int16_t, const char*)> creeSur,
                  std::function<void(std::int16_t)> detruit, std::function<void(std::int16_t, const char*)> remplace,
                  std::function<std::int32_t(std::int16_t, char*)> texte, std::function<void(std::int16_t)> ouvreEditeur,
                  const char* classeEditeur, std::function<int(std::int16_t)> annule, std::string ancien,
                  std::string nouveau, std::string edite, std::string fautif);

    // FXCreeFigEtRenvoieNumero or VXCreeFigEtRenvoieNumero (a text, no file, no options).
    std::function<std::int16_t(HWND, const char* texte)> cree;
    // FXCreeFig or VXCreeFig: the slot made anew in place from a text.
    std::function<void(std::int16_t, const char* texte)> creeSur;
    std::function<void(std::int16_t)> detruit;
    // FXExecuterTexte or VXExecuterTexte.
    std::function<void(std::int16_t, const char*)> remplace;
    // FXTexteFigure or VXTexteFigure.
    std::function<std::int32_t(std::int16_t, char*)> texte;
    // FXAfficheEditeurFigure or VXAfficheEditeurFigure, and its window's class.
    std::function<void(std::int16_t)> ouvreEditeur;
    const char* classeEditeur;
    // The undo menu command given to the figure: the dispatcher's answer.
    std::function<int(std::int16_t)> annule;
    // Whole figure texts: the figure the library works on, the host's own,
    // an edited one, and one whose last line is faulty (it holds marqueFautive).
    std::string ancien, nouveau, edite, fautif;
};

// From the loop of each such box, at a figure's creation, in
// FXExecuterTexte or in the editor's Apply (the question answered Yes or
// No), the host destroys the figure, destroys it and creates a figure of its
// own text in the same slot, or makes the slot anew in place from that
// text. The slot then holds nothing, or exactly the figure a host gets from
// that text at any other time: nothing of the text applied, of the former
// figure or of a rollback reaches it; a creation whose figure went answers
// 0; the library still serves.
void verifieHoteDansLesBoites(HWND hote, const ExportsBoites& x);

// From the loop of each box of a whole text applied to figure n (made from
// x.ancien) by FXExecuterTexte or the editor's Apply (x.fautif, or x.edite
// for the question answered Yes or No), the host changes that figure in
// place: it applies x.nouveau, or undoes. An application stands: the figure
// is then x.ancien with x.nouveau applied, as at any other time; nothing of
// the interrupted work (its remaining lines, its backup put back) reaches
// it. While the record is being replaced there is no undo step and the undo
// is refused, the work going on as if alone; from the box that says the text
// was refused, the figure already put back, the undo does what it does from
// the host's loop.
void verifieChangementsEnPlaceDansLesBoites(HWND hote, const ExportsBoites& x);

// The same from the loop of any box whose text holds `marque`, shown while
// `appel` works on figure n (made from x.ancien; `appel` may open windows
// and press their buttons): the host destroys the figure, destroys it and
// creates a figure of its own text in the same slot, or makes the slot anew
// in place from that text. The slot then holds nothing, or exactly the
// figure a host gets from that text at any other time; the library still
// serves. Each box is answered with `bouton`.
void verifieHoteDansUneBoite(HWND hote, const ExportsBoites& x, const std::string& marque,
                             const std::function<void(std::int16_t n)>& appel, int bouton = IDOK);

// The same from the first notice `avis` (WM_KEYUP) the host is sent while
// `appel` works on figure n (made from x.ancien): the host destroys the
// figure, destroys it and creates a figure of x.nouveau in the same slot,
// makes the slot anew in place from that text, or applies that text to the
// figure in place (FXExecuterTexte). The slot then holds nothing, or exactly
// what the same change gives at any other time: a figure made from x.nouveau,
// or one of x.ancien with x.nouveau applied. `etat`, when given, reads what
// the text does not show of the figure (its keyboard-driven object, its
// changed flag), compared the same way.
void verifieHoteDansUnAvis(HWND hote, const ExportsBoites& x, WPARAM avis,
                           const std::function<void(std::int16_t n)>& appel,
                           const std::function<std::string(std::int16_t n)>& etat = {});

// The notices (1028) of the directive for every figure's text ("Affecter
// toutes les propri\xE9t\xE9s TexteDeLaFigure", given through `lignes`,
// FXExecuteLigneFigEtRedessine or VXExecuteLigneFigEtRedessine), one to the host of each figure: from the first
// figure's the host destroys the second, or destroys it and creates its own
// from x.nouveau in that slot in a third window. The destroyed figure's
// window hears no more of them; the host's new figure is told as any other.
void verifieHoteDansLesAvisDeToutesLesProprietes(HWND hote, const ExportsBoites& x,
                                                 const std::function<void(std::int16_t, const char*)>& lignes);

// verifieHoteDansUnAvis from each notice of `avis` sent while a press on a
// free point drawn at the middle of the drawing, three moves and the release
// go to figure n through `souris`; x.ancien is x.nouveau, whose
// keyboard-driven object is another point. The host's figure in the slot
// keeps that object (`actif` names it) and the changed flag (`modifiee`) the
// same change gives at any other time.
void verifieHoteDansLesAvisDuGlissement(HWND hote, const ExportsBoites& x, const std::vector<WPARAM>& avis,
                                        const std::function<void(std::int16_t n, UINT message, POINT p)>& souris,
                                        const std::function<std::string(std::int16_t n)>& actif,
                                        const std::function<int(std::int16_t n)>& modifiee);

// A drag in which the host deletes the dragged point A (the line "Supprimer
// A") from the drag's first notice `avis`: the grab's (1048) or the first
// step's (1032). `texte` (a whole figure text) draws A at the middle of the
// drawing; `redessine` picks the line export that redraws.
struct SuppressionDansUnGlissement {
    const char* nom;
    WPARAM avis;
    std::string texte;
    bool redessine;
};

// For each row: a press on A, three moves and the release go to figure n
// through `souris`, and the host deletes A from the row's notice through
// `ligne`. The drag ends with A: the figure's text and keyboard-driven object
// (`actif`) are those the same deletion gives outside any drag, no other
// object having been moved in A's place nor driven by the keyboard after it.
void verifieSuppressionDansLesAvisDuGlissement(
    HWND hote, const ExportsBoites& x, const std::vector<SuppressionDansUnGlissement>& cas,
    const std::function<void(std::int16_t n, UINT message, POINT p)>& souris,
    const std::function<std::string(std::int16_t n)>& actif,
    const std::function<void(std::int16_t n, const char* ligne, bool redessine)>& ligne);

// verifieHoteDansUnAvis from the notice of an assignment command (1034),
// run by a host line three times, by the key of two commands and by the tick
// of a repetition of them. The host re-creates the figure from the same text
// (whose header is `entete`): the commands still to run would find their
// objects there. `lignes` is FXExecuteLigneFig or VXExecuteLigneFig;
// `caractere` gives the figure a character as the host's WM_CHAR does.
void verifieHoteDansLesAvisDesCommandes(HWND hote, const ExportsBoites& x, const std::string& entete,
                                        const std::function<void(std::int16_t n, const char*)>& lignes,
                                        const std::function<void(std::int16_t n, WPARAM)>& caractere);

// verifieHoteDansUneBoite from a question whose text holds `marque`,
// answered Yes, then No.
void verifieHoteDansUneQuestion(HWND hote, const ExportsBoites& x, const std::string& marque,
                                const std::function<void(std::int16_t n)>& appel);

// The same from the loop of a box whose text holds `marque`, shown while a
// creation of x.ancien loads its figure (a template of new figures the test
// installed): the host destroys the slot being created, or creates its own
// figure there. The creation answers 0 and leaves the slot as the host left
// it.
void verifieHoteDansUneBoiteDeCreation(HWND hote, const ExportsBoites& x, const std::string& marque);

// The same from the loop of a box whose text holds `marque`, shown while
// `creePropre` makes a figure in a window of the host's own
// (creeFigureFXPourFenetreExterne or its space twin) and loads it: the host
// destroys that figure with `detruitPropre` (it is in the slot a creation
// takes now), or creates a figure of x.nouveau. Destroyed, the creation
// answers 0 and the slot stays empty; else the host's figure has a slot of
// its own, comes out untouched, and the creation answers another slot.
void verifieHoteDansUneBoiteDeCreationPropre(HWND hote, const ExportsBoites& x, const std::string& marque,
                                             const std::function<std::int32_t()>& creePropre,
                                             const std::function<void(std::int32_t n)>& detruitPropre);

// The direct-execution box opened by `ouvre` on figure n (made from
// x.ancien): from its loop the host destroys the figure and creates its own
// of x.nouveau in the slot, or makes the slot anew in place from that text;
// then `ligne` is typed and Ok pressed. The line goes to the figure the slot
// holds when the box closes: its text is then that of a figure of x.nouveau
// and the line.
void verifieExecutionDirecteDansLaFigureDeLHote(HWND hote, const ExportsBoites& x, const std::string& ligne,
                                                const std::function<void(std::int16_t n)>& ouvre);

// A command dialog of class `classe` opened by `ouvre` (a menu command
// given to the figure), its fields 1.. typed with `champs` and Ok pressed,
// a second time while it stays open (the library may swallow the first
// error report after its load); then closed by "Annuler" if still open.
void valideDialogueCommande(HWND hote, const char* classe, const std::function<void()>& ouvre,
                            const std::vector<std::string>& champs);

// The function-by-values window of class `classe` opened by `ouvre` (a
// menu command given to the figure), the function's name typed, one pair
// added and Ok pressed, a second time while it stays open; then closed if
// still open.
void valideFonctionParValeurs(HWND hote, const char* classe, const std::function<void()>& ouvre,
                              const std::string& nom, const std::string& couple);

// While a text applied to one figure waits on a box (the interpreter's box
// of FXExecuterTexte, the editor's question), the host applies a correct
// text to another figure from the box's loop: that figure keeps its new
// text, and the first one comes out as if alone: rolled back to its former
// text when refused, the edited text with the former one as its undo step
// when accepted.
void verifieTexteImbriqueDansUneBoite(HWND hote, const ExportsBoites& x);

}  // namespace tests
