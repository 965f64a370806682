/* volfig.dll: dynamic-geometry figures in space inside a host's windows.
 *
 * The interface of the library for a host, in C (C99) or C++: every export
 * its module-definition file lists. It needs only <windows.h> and
 * <stdint.h>; link with the import library beside it, or load the library
 * and take the exports by name. Loading volfig.dll loads flatfig.dll, the
 * plane library, which it is linked to by name: keep both in one folder.
 *
 * The space library answers its version, changes the language of both
 * libraries, opens its help, saves its figures, installs the text of new
 * space figures, reads and sets the values of its figures, gives their texts
 * and runs the lines a host sends them. It hands on 47 of the plane
 * library's exports under their own names (the same functions as
 * flatfig.dll's, declared alike in flatfig.h): a host that loads volfig.dll
 * reaches plane figures, the math writing and the text-file routines too.
 *
 * Every export that takes a figure number (1..64) does nothing for a number
 * of no living figure, and answers 0, an empty text or VOLFIG_REEL_ABSENT
 * (VXTestParTexte: VOLFIG_TEST_INTROUVABLE).
 *
 * Exports marked WINAPI (stdcall) are for any host; every export runs on the
 * host's user-interface thread, never on another.
 *
 * Boxes and notices. A box or question the library shows runs the host's
 * timers and messages in its loop, as a notice (WM_KEYUP) runs the host's
 * handler: from either, a host may destroy the figure the library is working
 * on, destroy it and create another in the same slot, or make the slot anew
 * in place (VXCreeFig), or change it whole in place: apply or execute a
 * text (VXExecuterTexte), undo or redo, read a file, reset it. The rule: the
 * library's work on that figure stops there, and nothing of it reaches the
 * slot, whose figure comes out exactly as the host made it: no text being
 * applied (kept or rolled back), no line, command or repetition still to
 * run, no object, name, style, prototype or function being made, no grabbed
 * point nor the keyboard-driven object a grab chose, no editor's text, no
 * changed flag and no undo step or command to repeat (beyond what the
 * host's own change gives). While a whole text is being put in place the
 * figure has no undo step: an undo from its boxes is refused. A creation whose figure went so answers 0;
 * a dialog or annex window that went with the figure takes no further Ok;
 * the host is told of no change. This holds for the boxes of a text, a
 * host's line (a rename's too), a test line, the template of new figures, a
 * menu command, a click, a command dialog's Ok and its questions, and the
 * annex windows, and for the notices sent on the way (a drag's, a command
 * object's, those of the requests of a text or line; a figure destroyed from
 * one of the notices 1028 of the directive for all figures hears no later
 * one). Work the host starts from such a loop on other figures keeps or
 * rolls back each its own figure; a figure the host creates there (also from
 * a box of a creation in a window of its own) takes a slot of its own. A
 * partial change (objects deleted, redefined or assigned) stands, and a drag
 * follows the objects' new numbers, ending if its object went; but one made
 * from a box of the library's own installation of a whole text, or of a
 * rename, is undone with that call's restore.
 * The exception: the direct-execution box (VXMouseDown action 3, Shift+Ctrl
 * and a click) hands the line typed to the figure in slot n when it closes,
 * whichever figure the slot holds then; with the slot empty the line goes
 * nowhere.
 */
#ifndef VOLFIG_VOLFIG_H
#define VOLFIG_VOLFIG_H

#include <stdint.h>
#include <windows.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

/* The version text VXNumeroVersion copies (7 characters). */
#define VOLFIG_VERSION "1.6.0.0"

/* What VXValeurScalaireDouble answers for an undefined numeric object, and
 * for a name that names none or a number of no living figure: these doubles
 * exactly. */
#define VOLFIG_REEL_INDEFINI ((double)1.430175116073)
#define VOLFIG_REEL_ABSENT ((double)2.430733063294)

/* VXTestParTexte's answer byte; most read as the characters '2'..'?'. */
#define VOLFIG_TEST_VRAI 0
#define VOLFIG_TEST_REJETE 50          /* not a test phrase, or an argument refused (a message was shown) */
#define VOLFIG_TEST_INTROUVABLE 51     /* no such object, candidate or figure, or no room for a calculation */
#define VOLFIG_TEST_FAUX 52
#define VOLFIG_TEST_MAINTENANT 53      /* holds now, fails in some random trial */
#define VOLFIG_TEST_INDEFINI 54        /* an object is undefined now (or: and fails in some trial) */
#define VOLFIG_TEST_PAS_ANTECEDENT 55
#define VOLFIG_TEST_AUTRE_GENRE 56     /* another kind or construction, not real numbers, another formula kind */
#define VOLFIG_TEST_PAS_VARIABLE 57
#define VOLFIG_TEST_PREMIER_INDEFINI 61
#define VOLFIG_TEST_SECOND_INDEFINI 62
#define VOLFIG_TEST_INTERVALLE 63      /* a bound or sample count unusable */

/* Posted (wParam 0, lParam 0) to the window of a figure without host window
 * whenever its menu state changed: VXmiseAjourMenus, VXmiseAjourBoutons. */
#define VOLFIG_MENU_CHANGE 0x7EE

/* --- what the host window receives
 * Notices: WM_KEYUP sent, never posted (one said to come once the loop
 * runs is sent then), with one of these codes in wParam, all 1025 and
 * above, so a host tells them from real key releases;
 * the same codes as the plane library's (flatfig.h). Figures without a host
 * window send none, and no figure sends any while VXCreeFigEtRenvoieNumero or
 * VXCreeFig makes it (a slot VXCreeFig makes anew from a text comes out
 * marked modified all the same).
 * - 1025 then, right after it, 1088: the figure changed by a host's line or
 *   text (VXExecuteLigneFig, VXExecuteLigneFigEtRedessine, VXExecuterTexte),
 *   a menu command, a command dialog's Ok, the Ok of the reminders chooser a
 *   menu command opens, the figure-text editor, the comment editor, undo or
 *   redo. A host's lines leave the modified flag (VXfigureModifiee) as it
 *   was; every other change here marks the figure modified. A line or text
 *   that fails sends neither, nor does a cancelled chooser.
 * - 1025 alone: the styles palette when the user closes it, whether or not
 *   it changed anything; a style click (a press on the figure, or
 *   VXMouseDown, while the palette is open) that restyles an object, which
 *   also marks the figure modified even when the object already had that
 *   style. A press on no object sends nothing, nor does the Ok of the
 *   chooser the palette opens ("R"): it marks the figure modified, heard
 *   when the palette closes.
 * - Not 1025: a mouse drag, a keyboard step, the clock and the command
 *   objects that move free objects (by their key or VXExecuteCommande) mark
 *   the figure modified (VXfigureModifiee) and send 1032 + the cause
 *   instead; the dialogs of commands 68, 69 and 70 send 1032 + their cause,
 *   then 1025 and 1088. VXAffecteScalaire marks the figure modified and
 *   sends nothing. When the figure's form loses the activation while the
 *   figure is modified, the host hears 1025 alone once its loop runs (the
 *   form posts it to itself, then sends it): not if the host destroyed the
 *   figure or put another in its slot before then (VXDetruitFigure or
 *   VXCreeFig with the styles palette open moves the activation so), nor
 *   once the host window went.
 * - 1032 + cause, lParam: the object number of the figure's mobile, the free
 *   object the keyboard drives, 0 when there is none; during a mouse drag the
 *   dragged object, and at the grab (1048) still the mobile before it; from
 *   the dialogs of commands 68, 69 and 70, the object they moved. No
 *   export takes an object number: a handler names it by VXNomLibreActif,
 *   called while it handles the notice. The free object that moved is named
 *   by VXDernierLibreBouge.
 * - 1028: the host's line "Affecter la propri\xE9t\xE9 TexteDeLaFigure" (to
 *   that figure's host) or "Affecter toutes les propri\xE9t\xE9s
 *   TexteDeLaFigure" (to the host of every figure), given to
 *   VXExecuteLigneFigEtRedessine: re-read the figure text.
 * - 2048: a Shift+Alt click on the active figure, or VXMouseDown action 5. */
#define VOLFIG_AVIS_FIGURE_MODIFIEE 1025
#define VOLFIG_AVIS_SECOND 1088         /* right after 1025, but for the styles palette and style clicks */
#define VOLFIG_AVIS_TEXTE_FIGURE 1028   /* re-read the figure-text property */
#define VOLFIG_AVIS_MOUVEMENT 1032      /* + the cause below; lParam: the mobile's object number */
#define VOLFIG_AVIS_CLIC_MAJ_ALT 2048   /* Shift+Alt click on the active figure */
/* Causes of a move, added to VOLFIG_AVIS_MOUVEMENT. */
#define VOLFIG_CAUSE_SOURIS 0                  /* dragged with the mouse */
#define VOLFIG_CAUSE_CLAVIER 1                 /* a keyboard step */
#define VOLFIG_CAUSE_AFFECTATIONS_DIRECTES 2   /* command objects that assign */
#define VOLFIG_CAUSE_AFFECTATIONS_MEMORISEES 3
#define VOLFIG_CAUSE_AFFECTATIONS_ALEATOIRES 4
#define VOLFIG_CAUSE_HORLOGE 5                 /* the figure's clock */
#define VOLFIG_CAUSE_VARIABLE_PAR_DIALOGUE 6
#define VOLFIG_CAUSE_POINT_SUR_POINT 7
#define VOLFIG_CAUSE_POINT_PAR_COORDONNEES 8
#define VOLFIG_CAUSE_SAISIE_SOURIS 16          /* a free point grabbed with the mouse */
/* Messages posted to the window the figure draws into. The print dialog's
 * Ok sends no notice with its 0x7F1, though it marks the figure modified. */
#define VOLFIG_MESSAGE_FICHIER_REFUSE 0x7F0   /* the figure file given at creation was refused */
#define VOLFIG_MESSAGE_IMPRESSION 0x7F1       /* the user asked to print (the print dialog's Ok) */

/* --- calling conventions
 * Exports marked VOLFIG_REGISTRE use the register convention of the plane
 * library's header (flatfig.h tells it): the first three integer or pointer
 * arguments in EAX, EDX, ECX, the callee removing the others. A 32-bit
 * compiler without it (MSVC) gets no declaration of them. */
#if defined(__i386__) && (defined(__GNUC__) || defined(__clang__))
#define VOLFIG_REGISTRE __attribute__((regparm(3), stdcall))
#define VOLFIG_AVEC_REGISTRE 1
#elif defined(_M_IX86) || defined(__i386__)
#define VOLFIG_AVEC_REGISTRE 0
#else
#define VOLFIG_REGISTRE
#define VOLFIG_AVEC_REGISTRE 1
#endif

/* --- records */
/* A short string: a length byte, then at most 255 bytes (no zero); the
 * record of flatfig.h, declared under the same guard. */
#ifndef FXCHAINE255_DEFINI
#define FXCHAINE255_DEFINI
typedef struct FXChaine255 {
    uint8_t longueur;
    char car[255];
} FXChaine255;
#endif

/* Where the black-and-white exchange byte lies in flatfig.dll's shared
 * record: any value a host writes there, 0 is off and any other value on
 * (creeFigureVXPourFenetreExterne tells what it does). */
#if defined(_WIN64) || defined(__x86_64__)
#define VOLFIG_ECHANGE_NOIR_BLANC 6195
#else
#define VOLFIG_ECHANGE_NOIR_BLANC 5747
#endif

/* One window event handed to a space figure's dispatcher
 * (traiteMessageVXParNumero); the record of flatfig.h, under the same guard:
 * message WM_SIZE, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_COMMAND, WM_TIMER,
 * WM_MOUSEMOVE, WM_LBUTTONDOWN/UP or WM_RBUTTONDOWN/UP; x, y in pixels of
 * the window the figure draws into. */
#ifndef FXMESSAGEFIGURE_DEFINI
#define FXMESSAGEFIGURE_DEFINI
typedef struct FXMessageFigure {
    uint32_t message;
    uint32_t wParam;   /* virtual key, character, command (low 16 bits), timer id */
    int16_t x;
    int16_t y;
    int32_t resultat;  /* not used */
} FXMessageFigure;
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* VOLFIG_VERSION and its zero into the buffer (nothing for a null buffer): 7. */
int32_t WINAPI VXNumeroVersion(char* tampon);
/* The library's own arrow becomes the cursor (for a host's WM_SETCURSOR over
 * a space figure), unless a space figure's command dialog, styles palette or
 * function-by-values window is open. */
void WINAPI CurseurVX(void);

/* --- values of a space figure (figure numbers 1..64) */
/* "rotVerticale", "rotHorizontale", "rotFrontale": the view angles in
 * radians; else the numeric object of that name (first 10 characters): its
 * value, VOLFIG_REEL_INDEFINI when undefined, VOLFIG_REEL_ABSENT when none.
 * A number of no living figure holds no real either: VOLFIG_REEL_ABSENT, not
 * 0, which a host would take for a value. The area of a spherical cap
 * ("aire du convexe") is its whole closed surface, as for spheres and
 * polyhedra: the dome 2 pi R h and the base disc pi r^2. */
double WINAPI VXValeurScalaireDouble(int16_t numeroFigure, const char* nom);
/* Gives a free real without an interval ("r r\xE9el libre") of that name the
 * value and recomputes its dependants; anything else is left alone, a free
 * real with an interval too ("x r\xE9el libre de [-5,5]"), without a box or
 * a notice: a host moves that one by a line,
 *     VXExecuteLigneFigEtRedessine(n, "Objet libre x, param\xE8tre: 2"),
 * which leaves it as it is for a value outside its interval. A value the
 * figure text could not hold (NaN, an infinity, or a value not above -1e79
 * and below 1e80: the text writes plain digits) is not assigned. The result
 * means nothing. */
int16_t WINAPI VXAffecteScalaire(int16_t numeroFigure, const char* nom, double valeur);
/* 1 when the name names an object that is defined, else 0: a name that
 * names no object answers 0, and so do i, j, k and pi (see
 * VXExecuteLigneFig). */
uint8_t WINAPI VXObjetValide(int16_t numeroFigure, const char* nom);
/* Whether the property the test phrase states holds in the figure: a
 * VOLFIG_TEST_ answer. A number of no living figure answers
 * VOLFIG_TEST_INTROUVABLE, not 0 (no property of a missing figure holds); a
 * null phrase is an empty one (VOLFIG_TEST_REJETE). The figure keeps its
 * objects, values, undo history, modified mark, display zone and sharing of
 * variables. */
uint8_t WINAPI VXTestParTexte(int16_t numeroFigure, const char* phrase);
/* The name of the keyboard-driven free object, or of the last free object
 * moved, into the buffer (81 bytes; nothing for a null one): its length.
 * The last free object moved is set by the moves that send
 * VOLFIG_AVIS_MOUVEMENT + cause: a grab with the mouse, a keyboard step, a
 * clock tick (the clock's time object), a command object, a placement by
 * dialog. A host's line that gives a free object its parameters, and
 * VXAffecteScalaire, leave it as it was. */
int32_t WINAPI VXNomLibreActif(int16_t numeroFigure, char* tampon);
int32_t WINAPI VXDernierLibreBouge(int16_t numeroFigure, char* tampon);

/* --- texts and lines */
/* The whole figure text into the buffer (65,537 bytes), or only measured for
 * a null buffer: its length (at most 65,535: a figure whose text would be
 * longer is refused when it is loaded). */
int32_t WINAPI VXTexteFigure(int16_t numeroFigure, char* tampon);
/* Runs the query sentence and copies its answer into the buffer (65,537
 * bytes): its length, 0 when the sentence failed. */
int32_t WINAPI VXfournitTexte(int16_t numeroFigure, const char* phrase, char* tampon);
/* Replaces the figure by the whole text when it runs without error (the
 * former figure kept for undo); else the figure stays and a box tells it. A
 * text that is not a figure (an empty one, or blanks only, too), or whose
 * figure could not be written back within the 65,535 characters of a figure
 * text, is refused so; such a file or text given at creation leaves the new
 * figure empty. */
void WINAPI VXExecuterTexte(int16_t numeroFigure, const char* texte);
/* Runs the lines in the figure and recomputes what they changed, without
 * drawing: the host's paint handler shows the old picture (a point the line
 * moved stays where it was) until VXRedessineBrutal, or use
 * VXExecuteLigneFigEtRedessine. The first wrong line stops the run with a
 * box. */
void WINAPI VXExecuteLigneFig(int16_t numeroFigure, const char* texte);
/* A whole figure text (a first line beginning with a figure header such as
 * "Figure Volfig"; the header line alone is the empty figure's text)
 * replaces the figure as VXExecuterTexte does. Else a host directive as the
 * whole text ("Activer la figure", the notices to re-read the figure text,
 * the language words "French", "English", "German" and their French and
 * German names) or as its leading keyword ("BitMap=", "Image=", "Dialog:");
 * else the lines as VXExecuteLigneFig, with a repaint. */
void WINAPI VXExecuteLigneFigEtRedessine(int16_t numeroFigure, const char* texte);
/* Texts and lines are read in the current language of both libraries:
 * French when they are loaded, until VXappliqueLangue, FXVXChangeLangue or a
 * language word such as "English" given to VXExecuteLigneFigEtRedessine
 * changes it.
 * - A host moves a free object by a line: a free point in space
 *   "Objet libre A, param\xE8tres: 1.5, -2, 0" (in English "Free object A,
 *   parameters: 1.5, -2, 0"), a free real "Objet libre r, param\xE8tre: 3"
 *   ("Free object r, parameter: 3"), with an interval or without.
 *   VXAffecteScalaire sets a free real without an interval too.
 * - Large characters and thick lines: the figure-text line "D\xE9marrer avec
 *   l'affichage en gros caract\xE8res" ("Start with large font display"),
 *   kept and written back, or "Affichage en gros caract\xE8res" ("Large font
 *   display"), which is not written back; the user's menu command 117
 *   toggles them.
 * - No object may be called i, j or k, the vectors of the frame Rxyz, nor
 *   pi, nor, for a real, a point, a vector or a function, a name that holds
 *   the name of a formula's function or operation (pi, sin, max, norm...):
 *   a line that does is refused with a box telling why, and a whole text
 *   that does is refused whole, the figure staying as it was.
 * - A file refused at creation says nothing beyond
 *   VOLFIG_MESSAGE_FICHIER_REFUSE. The host learns why by opening the editor
 *   on the kept text (VXAfficheEditeurFigure): it applies that text and
 *   shows a modal box with the first error, and the call returns only once
 *   the user has closed it; the editor then shows the faulty line selected.
 * - Saving and the modified flag (VXsauveFigure, VXsauveFigureSous,
 *   VXfigureModifiee) exist only in the register convention. A host whose
 *   compiler lacks it reads the text (VXTexteFigure) and writes the file
 *   itself; it knows the figure changed from the notices (1025, and
 *   VOLFIG_AVIS_MOUVEMENT + cause for the moves) and from its own calls. */

/* --- the plane library's exports handed on (flatfig.h tells them), each at
 * its fixed ordinal 1..48. FXMouseDown stands at two ordinals: an export
 * table names a function once, so it has its name at ordinal 5, and ordinal
 * 15, the same function, is reached by ordinal only:
 * GetProcAddress(module, MAKEINTRESOURCEA(VOLFIG_ORDINAL_FXMOUSEDOWN_BIS)). */
#define VOLFIG_ORDINAL_FXMOUSEDOWN 5
#define VOLFIG_ORDINAL_FXMOUSEDOWN_BIS 15
void WINAPI FXDetruitFigure(int16_t numeroFigure);
void WINAPI FXSize(int16_t numeroFigure, int32_t inutilise);
void WINAPI FXCreeFig(int16_t numeroFigure, const char* nomFichier, const char* texte, const char* options);
int16_t WINAPI FXCreeFigEtRenvoieNumero(HWND hote, const char* nomFichier, const char* texte, const char* options);
void WINAPI FXMouseDown(int16_t numeroFigure, int16_t bouton, int16_t action, float x, float y);
void WINAPI FXRepeintFigure(int16_t numeroFigure, HDC dc);
void WINAPI DemandeFermetureFenetreDuTableauDeValeurs(void);
int32_t WINAPI RenvoieNomFichier(const char* dossierInitial, const char* filtre, char* tampon);
int32_t WINAPI LitFichierEtRenvoieTexte(const char* filtre, char* tampon);
char* WINAPI ListeDesVariables(const char* formule);
void WINAPI CurseurFX(const char* nom);
void WINAPI FXDessineFigureEnTexte(HDC dc, int16_t largeur, int16_t hauteur, const char* texte);
int32_t WINAPI EnregistreTexteSous(const char* texte, const char* extension, char* tampon);
int32_t WINAPI Syntax(const char* texte);
int32_t WINAPI Alerte(const char* message, const char* titre, const char* boutons);
int32_t WINAPI FXNumeroVersion(char* tampon);
int32_t WINAPI AudessousExpression(const char* texte, int32_t classe);
int32_t WINAPI LargeurExpression(const char* texte, int32_t classe);
int32_t WINAPI AudessusExpression(const char* texte, int32_t classe);
int32_t WINAPI HauteurExpression(const char* texte, int32_t classe);
int32_t WINAPI TermineEditeurTexteMathematique(char* tampon);
int32_t WINAPI TermineEditeurExpression(char* tampon);
int32_t WINAPI AfficheEditeurTexteMathematique(HWND hote, const char* texte);
int32_t WINAPI AfficheEditeurExpression(HWND hote, const char* texte);
void WINAPI PeindreFenNotaformDansWord(HWND fenetre, HDC dc, const char* texte, int32_t couleur, int32_t style);
void WINAPI PeindreFenNotaform(HWND fenetre, HDC dc, const char* texte, int32_t couleur, int32_t style);
int32_t WINAPI FXfournitTexte(int16_t numeroFigure, const char* phrase, char* tampon);
uint8_t WINAPI FXObjetValide(int16_t numeroFigure, const char* nom);
int32_t WINAPI FXDernierLibreBouge(int16_t numeroFigure, char* tampon);
int32_t WINAPI FXNomLibreActif(int16_t numeroFigure, char* tampon);
uint8_t WINAPI FXTestParTexte(int16_t numeroFigure, const char* phrase);
void WINAPI FXAfficheRappels(uint32_t numeroFigure);
void WINAPI FXAfficheEditeurFigure(int16_t numeroFigure);
void WINAPI FXAfficheCommentaire(uint32_t numeroFigure);
int16_t WINAPI FXAffecteScalaire(int16_t numeroFigure, const char* nom, double valeur);
void WINAPI FXChangeCouleurFondFigure(int16_t numeroFigure, COLORREF couleur);
HGLOBAL WINAPI ParamEncombr(const char* texte);
void WINAPI EcritExpr(HDC dc, const char* texte, uint16_t x, uint16_t y);
int32_t WINAPI FXTexteFigure(int16_t numeroFigure, char* tampon);
void WINAPI FXCopierDessinAjuste(int16_t numeroFigure, int16_t largeur);
void WINAPI FXCopierDessin(int16_t numeroFigure);
double WINAPI FXValeurScalaireDouble(int16_t numeroFigure, const char* nom);
void WINAPI FXRedessineBrutal(int16_t numeroFigure);
void WINAPI FXExecuteCommande(int16_t numeroFigure, const char* nom);
void WINAPI FXExecuterTexte(int16_t numeroFigure, const char* texte);
void WINAPI FXExecuteLigneFigEtRedessine(int16_t numeroFigure, const char* texte);
void WINAPI FXExecuteLigneFig(int16_t numeroFigure, const char* texte);

/* --- space figures of a host: numbers 1..64; a number out of range or of
 * an empty slot does nothing. */
/* A figure in the host window, loaded from the figure file or made from the
 * figure text (zero-ended, null for none); options "Nom=<title>" and
 * "BitMap=<picture file>": its number, 0 when all 64 slots are taken. The
 * text is read at the window's size, or 491 x 263 where the window is
 * smaller: the displays band and the displays' places are written back as
 * read; a display placed beyond a small window is drawn inside it. Every
 * whole figure text is read so: a file, the host's text (VXExecuterTexte, or
 * a whole text given to VXExecuteLigneFigEtRedessine), the figure-text
 * editor's Apply; in a living figure, in no less than the drawing its
 * objects were placed for (the one its text was read in, or a larger window
 * it had since), which a smaller window does not cut. Undo and redo read
 * their text in the drawing the figure's objects were placed for when it
 * was stored, never below 491 x 263: they bring back exactly the figure they
 * stored, whatever the window did in between. A
 * double frame read from a whole figure text is kept as
 * written (its fractions within 0.01..0.99, its sides apart), so that a
 * figure saved in a large window opens whole in a small one; a frame line on
 * its own (a host's line, the direct-execution box) must leave the frame at
 * least 20 pixels across and down in the figure's drawing, else "Valeur
 * incorrecte".
 * A text that fails is not silent: the interpreter's modal boxes show before
 * the call returns (the line quoted under "Phrase incorrecte.", then "texte
 * incorrect non appliqu\xE9."), and the figure is made all the same, empty:
 * its number is answered. Only a file is read without a box. A host that
 * wants no box writes its text to a file and gives the file's name.
 * Right after the call the figure's modified flag (VXfigureModifiee) is 1
 * for a figure made from a text, 0 for one made from a file, from nothing,
 * or from a text that failed; VXCreeFig leaves it alike. */
int16_t WINAPI VXCreeFigEtRenvoieNumero(HWND hote, const char* nomFichier, const char* texte, const char* options);
/* Makes figure n anew behind the window VXCreeFigEtRenvoieNumero gave it,
 * with the boxes and the modified flag told above. */
void WINAPI VXCreeFig(int16_t numeroFigure, const char* nomFichier, const char* texte, const char* options);
/* Destroys figure n and its window, its open annex window closed before the
 * call returns; a figure already destroyed shows its number in a box and
 * nothing else happens. */
void WINAPI VXDetruitFigure(int16_t numeroFigure);
/* Figure n follows its host window's new place and size. A hosted figure
 * draws on its host's client area less one pixel each way, whatever fitted
 * it last (creation, this call, a colour, a text, WM_SIZE, the host's
 * moves followed every 400 ms). */
void WINAPI VXSize(int16_t numeroFigure, int32_t inutilise);
/* The background colour of figure n (the nearest one its window shows). */
void WINAPI VXChangeCouleurFondFigure(int16_t numeroFigure, COLORREF couleur);
/* Copies figure n's picture (painted first when it never was) into the
 * context at (0, 0); nothing for a number of no figure. In the picture an
 * opaque solid hides what lies behind it along the direction the picture is
 * drawn along: the view's, or under the oblique projection the normal to the
 * skewed screen axes, which also places the outlines of cylinders and
 * cones. */
void WINAPI VXRepeintFigure(int16_t numeroFigure, HDC dc);
/* Figure n computed, its drawing rebuilt and painted again: what a host
 * calls after VXExecuteLigneFig, which draws nothing. */
void WINAPI VXRedessineBrutal(int16_t numeroFigure);
/* Figure n's picture on the clipboard as a bitmap (CF_BITMAP) of its drawing
 * area, or of the inside of its double frame when it shows one. */
void WINAPI VXCopierDessin(int16_t numeroFigure);
/* The same picture stretched to the width in millimetres at 96 dots per
 * inch; the width becomes the figure's reference length, as the picture's
 * width: 1..900, the range the figure text holds (a width outside it does
 * nothing, and the figure is unchanged). FXCopierDessinAjuste does the same
 * for a plane figure. */
void WINAPI VXCopierDessinAjuste(int16_t numeroFigure, int16_t largeur);
/* Runs the command object of figure n named so (compared on at most 10
 * characters); nothing when it has none of that name.
 * The animated turn of the view (a command object that shows a plane from
 * the front in n steps, and the front plane of the command dialog or of an
 * isolated plane) no longer holds the host's thread for its n - 1 clock
 * periods: the call that starts it returns at once with the first two steps
 * made (the first is followed by no pause), and each further step comes
 * from a WM_TIMER of id 273 on the figure's window once the figure's clock
 * period has passed since the previous one, as the host's message loop
 * dispatches it. A figure's form hands that tick to the figure itself; a
 * figure in a window of the caller's own needs it handed to
 * traiteMessageVXParNumero, as its clock's 271. A click, a key, a character
 * or a menu command handed to the figure, VXMouseDown and VXExecuteCommande
 * first end a turn under way at its target view, then act on it; a second
 * turn starts from there. Anything else that changes the view meanwhile (a
 * host's line, an imported rotation, the figure text read again) stops the
 * turn where it is. Destroying the figure stops it and kills its timer.
 * The view the turn ends on is the one its command pushes into the history
 * of past views. */
void WINAPI VXExecuteCommande(int16_t numeroFigure, const char* nom);

#if VOLFIG_AVEC_REGISTRE
/* Phrase n of the current language (the plane catalogues above 10000) into
 * the short string; nothing for a null one. */
void VOLFIG_REGISTRE VXPhraseDeNumero(uint16_t numero, FXChaine255* texte);
/* The language of both libraries for good: 1 French, 2 English, 3 German,
 * 4 Italian; 0 changes nothing. */
void VOLFIG_REGISTRE VXappliqueLangue(uint16_t langue);
/* The help of the current language (WinHelp files VolfigEN.HLP, VolfigDE.HLP,
 * VolfigIT.HLP with the command and data given; else volfig.chm's default
 * topic): what the system's help call answers. */
intptr_t VOLFIG_REGISTRE AppelAideVX32(HWND fenetre, uint16_t commande, uint16_t donnee);
/* Reads the figure file (at most 65,535 characters) and checks its text; when
 * both succeed the text becomes that of every new space figure: 1, else 0. */
uint8_t VOLFIG_REGISTRE VXInstalleTexteFigureNouvelle(const FXChaine255* nomFichier);
/* Saves figure n (1..64) under the zero-ended name, its first 255
 * characters: 0 saved (the figure takes the file's name and is unmodified),
 * 1 not saved. */
int32_t VOLFIG_REGISTRE VXsauveFigure(int32_t numeroFigure, const char* nomFichier);
/* The save dialog, shown again until a save succeeds or the user cancels:
 * the zero-ended name saved to, or "" when cancelled; valid until the next
 * call. */
const char* VOLFIG_REGISTRE VXsauveFigureSous(int32_t numeroFigure, const FXChaine255* nomPropose);
/* 1 when figure n changed since it was loaded or saved, else 0. */
int32_t VOLFIG_REGISTRE VXfigureModifiee(int32_t numeroFigure);
/* A figure in a window of the caller's own (no host notices), loaded from
 * the zero-ended file name (null: none) on that background colour: its
 * number, 0 when all 64 slots are taken. While the black-and-white exchange
 * byte of flatfig.dll's shared record is not 0 (VOLFIG_ECHANGE_NOIR_BLANC
 * bytes from the address FXTableDesVariablesPartagees gives: 5747 in a
 * 32-bit process, 6195 in a 64-bit one; 0 at load; a host may write any
 * value to it, 0 meaning off and any other value on), such a figure is
 * painted with black (colour 1) and white exchanged on a black background,
 * unless its text gives its background colour; metafile pictures never are.
 * The byte takes effect at the figure's next paint (VXmetAjourFenetre), and
 * each paint leaves it as it found it.
 * The figure's timers are set on that window, and the figure acts on a tick
 * only when the window's procedure hands it to traiteMessageVXParNumero:
 * its clock's WM_TIMER 271 and, while the view's animated turn runs (a
 * command that shows a plane from the front in n steps, VXExecuteCommande),
 * WM_TIMER 273 at the figure's clock period. A window that hands neither
 * on sees the turn stop after the two steps the call that started it made:
 * the view stays there, a text read or saved meanwhile (VXTexteFigure,
 * VXsauveFigure) holds that second step's view, and 273 goes on ticking at
 * the window until a click, a key, a character or a menu command handed to
 * the figure ends the turn at its target view, or the figure is
 * destroyed. */
int32_t VOLFIG_REGISTRE creeFigureVXPourFenetreExterne(HWND fenetre, const char* nomFichier, COLORREF couleur);
/* Destroys figure n's record; the window VXCreeFigEtRenvoieNumero gave it
 * stays. */
void VOLFIG_REGISTRE VXdetruitFigureMeme(int32_t numeroFigure);
/* Figure n's picture saved by the last four characters of the zero-ended
 * name, in any case: ".JPG" a JPEG file of quality 100, ".EMF" an enhanced
 * metafile; false for another ending (nothing written), a file not written or
 * a number of no figure, else true. */
bool VOLFIG_REGISTRE VXenregistreImageFigure(int16_t numeroFigure, const char* nomFichier);
/* Figure n's picture painted again and its window updated. */
void VOLFIG_REGISTRE VXmetAjourFenetre(int32_t numeroFigure);
/* Figure n's picture (painted first when it never was) copied into the
 * context at (0, 0), as a host's paint handler asks; nothing for a number
 * of no figure. */
void VOLFIG_REGISTRE repeintFigureVXparNumero(int32_t numeroFigure, HDC dc);
/* --- menus. VXAfficheMenu shows figure n's pop-up menu at the cursor (built
 * at its first showing) and runs the command chosen: 1 when one was chosen
 * and run, 0 otherwise (no such figure, no menu, nothing chosen); nothing
 * is taken from any message queue. VXMenuDeLaFigure: the menu's handle,
 * null before its first showing or for a number of no figure. The two
 * fillers write the menu-state record (896 bytes: trace byte, review byte,
 * allowed and checked command sets of 32 bytes each at 2 and 34, prototype
 * count at 66, 15 prototype names of 51 bytes at 67, their commands at 832,
 * 1000 at 892) and the button-state record (65 bytes: trace byte, allowed
 * set at 1, checked set at 33); a set has bit n of byte n / 8 for command
 * n. Nothing is written for a number of no figure. A figure without host
 * window posts VOLFIG_MENU_CHANGE to its window after each refresh of its
 * menu state. */
int32_t VOLFIG_REGISTRE VXAfficheMenu(int32_t numeroFigure);
HMENU VOLFIG_REGISTRE VXMenuDeLaFigure(int32_t numeroFigure);
void VOLFIG_REGISTRE VXmiseAjourMenus(int32_t numeroFigure, uint8_t* etat);
void VOLFIG_REGISTRE VXmiseAjourBoutons(int32_t numeroFigure, uint8_t* etat);
/* --- input. The shared values other figures changed applied to figure n,
 * its moved objects recomputed and redrawn. */
void VOLFIG_REGISTRE VXimporteMouvement(int32_t numeroFigure);
/* The event handed to figure n's dispatcher: 1, or 0 for a number of no
 * figure. */
int32_t VOLFIG_REGISTRE traiteMessageVXParNumero(int32_t numeroFigure, FXMessageFigure* message);
#endif
/* Keys and characters (16-bit values) and the mouse (buttons 1 left, 2
 * right; client pixels) handed to figure n's dispatcher: 1, or 0 for a
 * number of no figure. VXMouseDown activates the figure, whose form then
 * receives the mouse itself; action 1 asks for the menu, 3 for the
 * direct-execution box, 5 sends the host WM_KEYUP 2048. With the figure's
 * command dialog or styles palette open, a left or right press picks the
 * object there for that window instead; under another of its annex
 * windows the press only gives that window the activation.
 * The press of VXMouseDown grabs nothing: VXMouseMove moves only what a
 * press on the figure's own window grabbed (then answers 1 too), and
 * VXMouseUp releases it; without a grab both answer 1 and move nothing. The
 * active figure's window is the host window's child under the press, at
 * 0, 0 over the whole client area: a host without the register convention
 * (no traiteMessageVXParNumero) drives a drag by VXMouseDown, then
 * SendMessage(that window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)) on
 * the object, then VXMouseMove and VXMouseUp (or WM_MOUSEMOVE and
 * WM_LBUTTONUP sent to that window); the host hears 1048, then 1032 a step.
 * Sizes of annex windows: the styles palette is 128 pixels wide and the
 * caption's height + 461 high, and opens at the top-left corner of the
 * screen, as a window of its own; the menu filter is 672 wide and as high
 * as the host's top-level window's client area less one, laid in that
 * window at 0, 0: a client area narrower than 672 pixels cuts it. */
int32_t WINAPI VXKeyDown(int32_t numeroFigure, int32_t touche);
int32_t WINAPI VXKeyPress(int32_t numeroFigure, int32_t caractere);
int32_t WINAPI VXMouseUp(int32_t numeroFigure, int32_t bouton, int32_t inutilise, float x, float y);
int32_t WINAPI VXMouseMove(int32_t numeroFigure, int32_t inutilise1, int32_t inutilise2, float x, float y);
void WINAPI VXMouseDown(int32_t numeroFigure, int32_t bouton, int32_t action, float x, float y);
/* --- annex windows of a space figure (figure number in the low 16 bits;
 * nothing for a number of no figure). The one annex window of both libraries:
 * opening one closes the open one of another figure, and opening it again
 * for the same figure only shows it again. */
/* The definitions of the figure's objects as math text, in four groups, as
 * they are when the window opens; when no object may be listed a box says
 * so and nothing opens. */
void WINAPI VXAfficheRappels(uint32_t numeroFigure);
/* The figure's comment drawn as math text, as it is when the window opens. */
void WINAPI VXAfficheCommentaire(uint32_t numeroFigure);
/* The figure's text in an editor, applied to the figure on demand after a
 * question; a figure whose file failed to load shows that file's text with
 * its faulty line selected. */
void WINAPI VXAfficheEditeurFigure(uint32_t numeroFigure);

#ifdef __cplusplus
}
#endif

#endif /* VOLFIG_VOLFIG_H */
