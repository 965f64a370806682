/* flatfig.dll: plane dynamic-geometry figures inside a host's windows.
 *
 * The whole interface of the library for a host, in C (C99) or C++: every
 * export its module-definition file lists, with the values, messages and
 * notices a host sees. It needs only <windows.h> and <stdint.h>; link with
 * the import library beside it, or load the library and take the exports by
 * name (GetProcAddress), the types below then giving the pointer types.
 *
 * Conventions
 * - Exports marked WINAPI (stdcall) are for any host.
 * - Exports marked FLATFIG_REGISTRE use the register convention of the
 *   library's own tools; they serve the space library volfig.dll and hosts
 *   built with the same tools (GCC or Clang). On i686: the first three
 *   integer, character or pointer arguments in EAX, EDX, ECX, the others on
 *   the stack pushed in declaration order (the last one at the lowest
 *   address), doubles always on the stack, the callee removes the stack
 *   arguments; results in EAX, doubles in st0. GCC and Clang reach that with
 *   regparm(3) and stdcall, the stack arguments declared reversed: a call
 *   wraps them in FLATFIG_PILE as the declaration does,
 *       DessineSegment(dc, 1, couleur, FLATFIG_PILE(x1, y1, x2, y2));
 *   Other 32-bit compilers (MSVC) have no such convention: this header does
 *   not declare these exports for them. Such a host takes the address by name
 *   and calls it through a few lines of assembly that load EAX, EDX and ECX,
 *   push the other arguments in declaration order and call. On x86_64 there is
 *   one convention and both macros change nothing.
 * - Figure numbers are 1..64, 16-bit values in 32-bit argument slots; a
 *   stdcall export given a number of no living figure does nothing and
 *   answers its neutral value (0, an empty text, FLATFIG_REEL_ABSENT).
 * - Texts are zero-ended single-byte Windows-1252 strings; a text turned into
 *   a short string is cut at 255 characters. A "buffer" receives a copy of a
 *   zero-ended text and the export answers the text's length without the
 *   zero. A global memory block returned (HGLOBAL) is fixed, holds a
 *   zero-ended text and is the host's to free (GlobalFree).
 * - Every export runs on the host's user-interface thread, never on another.
 * - Boxes and notices. A box or question the library shows runs the host's
 *   timers and messages in its loop, as a notice (WM_KEYUP) runs the host's
 *   handler: from either, a host may destroy the figure the library is
 *   working on, destroy it and create another in the same slot, or make the
 *   slot anew in place (FXCreeFig), or change it whole in place: apply or
 *   execute a text (FXExecuterTexte), undo or redo, read a file, reset it.
 *   The rule: the library's work on that figure stops there, and nothing of
 *   it reaches the slot, whose new figure comes out exactly as the host made
 *   it: no text being applied (kept or rolled back, and none of its start-up
 *   lines still to run), no line, command or repetition still to run, no
 *   object, style, prototype or function being made, no grabbed point nor the
 *   keyboard-driven object a grab chose, no editor's text, no changed flag
 *   and no undo step or command to repeat (beyond what the host's own change
 *   gives). While a whole text is being put in place the figure has no undo
 *   step: an undo from its boxes is refused. A creation whose figure went so
 *   answers 0; a dialog or annex window that went with the figure takes no
 *   further Ok; the host is told of no change. This holds for the boxes of a
 *   text, a host's line, a test line, the template of new figures, a
 *   background picture, a menu command, a click, a command dialog's Ok and
 *   its questions, and the annex windows, and for the notices sent on the way
 *   (a drag's, a command object's, the start-up lines', those of the requests
 *   of a text or line; a figure destroyed from one of the notices 1028 of the
 *   directive for all figures hears no later one). Work the host starts from
 *   such a loop on other figures keeps or rolls back each its own figure; a
 *   figure the host creates there (also from a box of a creation in a window
 *   of its own) takes a slot of its own. A partial change (objects deleted,
 *   redefined or assigned) stands, and a drag follows the objects' new
 *   numbers, ending if its point went; but one made from a box of the
 *   library's own installation of a whole text is undone with that
 *   installation's restore.
 *   The exception: the direct-execution box (FXMouseDown action 3, Shift+Ctrl
 *   and a click) hands the line typed to the figure in slot n when it
 *   closes, whichever figure the slot holds then; with the slot empty the
 *   line goes nowhere.
 */
#ifndef FLATFIG_FLATFIG_H
#define FLATFIG_FLATFIG_H

#include <stdint.h>
#include <windows.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

/* --- calling conventions */
#if defined(__i386__) && (defined(__GNUC__) || defined(__clang__))
#define FLATFIG_REGISTRE __attribute__((regparm(3), stdcall))
#define FLATFIG_PILE(...) FLATFIG_PILE_RENVERSE_(FLATFIG_PILE_NOMBRE_(__VA_ARGS__), __VA_ARGS__)
#define FLATFIG_AVEC_REGISTRE 1
#elif defined(_M_IX86) || defined(__i386__)
/* No register convention in this compiler: see above. */
#define FLATFIG_AVEC_REGISTRE 0
#else
#define FLATFIG_REGISTRE
#define FLATFIG_PILE(...) __VA_ARGS__
#define FLATFIG_AVEC_REGISTRE 1
#endif

/* The stack arguments reversed, up to twelve of them. */
#define FLATFIG_PILE_NOMBRE_(...) FLATFIG_PILE_DOUZIEME_(__VA_ARGS__, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define FLATFIG_PILE_DOUZIEME_(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, n, ...) n
#define FLATFIG_PILE_RENVERSE_(n, ...) FLATFIG_PILE_COLLE_(FLATFIG_PILE_INVERSE_, n)(__VA_ARGS__)
#define FLATFIG_PILE_COLLE_(a, b) FLATFIG_PILE_COLLE2_(a, b)
#define FLATFIG_PILE_COLLE2_(a, b) a##b
#define FLATFIG_PILE_INVERSE_1(a) a
#define FLATFIG_PILE_INVERSE_2(a, ...) FLATFIG_PILE_INVERSE_1(__VA_ARGS__), a
#define FLATFIG_PILE_INVERSE_3(a, ...) FLATFIG_PILE_INVERSE_2(__VA_ARGS__), a
#define FLATFIG_PILE_INVERSE_4(a, ...) FLATFIG_PILE_INVERSE_3(__VA_ARGS__), a
#define FLATFIG_PILE_INVERSE_5(a, ...) FLATFIG_PILE_INVERSE_4(__VA_ARGS__), a
#define FLATFIG_PILE_INVERSE_6(a, ...) FLATFIG_PILE_INVERSE_5(__VA_ARGS__), a
#define FLATFIG_PILE_INVERSE_7(a, ...) FLATFIG_PILE_INVERSE_6(__VA_ARGS__), a
#define FLATFIG_PILE_INVERSE_8(a, ...) FLATFIG_PILE_INVERSE_7(__VA_ARGS__), a
#define FLATFIG_PILE_INVERSE_9(a, ...) FLATFIG_PILE_INVERSE_8(__VA_ARGS__), a
#define FLATFIG_PILE_INVERSE_10(a, ...) FLATFIG_PILE_INVERSE_9(__VA_ARGS__), a
#define FLATFIG_PILE_INVERSE_11(a, ...) FLATFIG_PILE_INVERSE_10(__VA_ARGS__), a
#define FLATFIG_PILE_INVERSE_12(a, ...) FLATFIG_PILE_INVERSE_11(__VA_ARGS__), a

/* --- values a host compares with */
/* FXValeurScalaireDouble: the real is undefined; no real has that name. The
 * casts keep a C compiler that evaluates in x87 extended precision from
 * comparing the answer with a constant more precise than a double. */
#define FLATFIG_REEL_INDEFINI ((double)1.430175116073)
#define FLATFIG_REEL_ABSENT ((double)2.430733063294)
/* The version text FXNumeroVersion copies (7 characters). */
#define FLATFIG_VERSION "1.6.0.0"
/* A buffer that holds any figure text or query answer and its zero. */
#define FLATFIG_TAILLE_TEXTE 65537

/* FXTestParTexte's answer byte; most are characters. The set phrases also
 * answer the set comparison's codes 71..79. */
#define FLATFIG_TEST_VRAI 0
#define FLATFIG_TEST_REJETE '2'          /* not a test phrase, or an argument rejected (a message was shown) */
#define FLATFIG_TEST_INTROUVABLE '3'     /* no such object or figure */
#define FLATFIG_TEST_FAUX '4'
#define FLATFIG_TEST_MAINTENANT '5'      /* holds now, fails in some random trial */
#define FLATFIG_TEST_INDEFINI '6'        /* the test met an undefined object */
#define FLATFIG_TEST_PAS_ANTECEDENT '7'
#define FLATFIG_TEST_AUTRE_GENRE '8'     /* another kind or construction */
#define FLATFIG_TEST_PAS_VARIABLE '9'
#define FLATFIG_TEST_PREMIER_INDEFINI '='
#define FLATFIG_TEST_SECOND_INDEFINI '>'
#define FLATFIG_TEST_INTERVALLE '?'

/* --- what the host window receives
 * Notices: WM_KEYUP sent, never posted (one said to come once the loop
 * runs is sent then), with one of these codes in wParam, all 1025 and
 * above, so a host tells them from real key releases.
 * Figures without a host window send none, and no figure sends any while
 * FXCreeFigEtRenvoieNumero or FXCreeFig makes it (a slot FXCreeFig makes
 * anew from a text comes out marked modified all the same).
 * - 1025 then, right after it, 1088: the figure changed by a host's line or
 *   text (FXExecuteLigneFig, FXExecuteLigneFigEtRedessine, FXExecuterTexte),
 *   a menu command, a command dialog's Ok, the Ok of the reminders chooser a
 *   menu command opens, the figure-text editor, the comment editor, undo or
 *   redo. A host's lines leave the modified flag (FXfigureModifiee) as it
 *   was; every other change here marks the figure modified. A line or text
 *   that fails sends neither (lines before a failing one keep their
 *   effect), nor does a cancelled chooser.
 * - 1025 alone: the styles window when the user closes it, whether or not
 *   it changed anything; a style click on an object (a press on the figure,
 *   or FXMouseDown, while the styles window is open), even when the object
 *   already had that style and the figure stays unmodified. A style click
 *   that gives a locus a line width (23, 24) marks the figure modified and
 *   sends nothing; so does the Ok of the chooser the styles window opens
 *   ("R"), heard when the styles window closes. A press on no object sends
 *   nothing.
 * - Not 1025: a mouse drag, a keyboard step, the clock and the command
 *   objects that move free objects send 1032 + the cause instead, and mark
 *   the figure modified, but for a command object FXExecuteCommande runs;
 *   the dialogs of commands 68, 69 and 70 send 1032 + their cause, then
 *   1025 and 1088. FXAffecteScalaire marks the figure modified and sends
 *   nothing. When the figure's form loses the activation while the figure
 *   is modified, the host hears 1025 alone once its loop runs (the form
 *   posts it to itself, then sends it): not if the host destroyed the
 *   figure or put another in its slot before then (FXDetruitFigure or
 *   FXCreeFig with the styles window open moves the activation so), nor
 *   once the host window went.
 * - 1032 + cause, lParam: the object number of the figure's mobile, the free
 *   object the keyboard drives, 0 when there is none; during a mouse drag the
 *   dragged object, and at the grab (1048) still the mobile before it. No
 *   export takes an object number: a handler names it by FXNomLibreActif,
 *   called while it handles the notice. The free object that moved is named
 *   by FXDernierLibreBouge.
 * - 1028: the host's line "Affecter la propri\xE9t\xE9 TexteDeLaFigure" (to
 *   that figure's host) or "Affecter toutes les propri\xE9t\xE9s
 *   TexteDeLaFigure" (to the host of every figure), given to
 *   FXExecuteLigneFigEtRedessine: re-read the figure text.
 * - 2048: a Shift+Alt click on the active figure (not FXMouseDown's action
 *   5, which the space library's VXMouseDown answers with 2048). */
#define FLATFIG_AVIS_FIGURE_MODIFIEE 1025
#define FLATFIG_AVIS_SECOND 1088         /* right after 1025, but for the styles window and style clicks */
#define FLATFIG_AVIS_TEXTE_FIGURE 1028   /* re-read the figure-text property */
#define FLATFIG_AVIS_MOUVEMENT 1032      /* + the cause below; lParam: the mobile's object number */
#define FLATFIG_AVIS_CLIC_MAJ_ALT 2048   /* Shift+Alt click on the active figure */
/* Causes of a move, added to FLATFIG_AVIS_MOUVEMENT. */
#define FLATFIG_CAUSE_SOURIS 0                  /* dragged with the mouse */
#define FLATFIG_CAUSE_CLAVIER 1                 /* a keyboard step */
#define FLATFIG_CAUSE_AFFECTATIONS_DIRECTES 2   /* command objects that assign */
#define FLATFIG_CAUSE_AFFECTATIONS_MEMORISEES 3
#define FLATFIG_CAUSE_AFFECTATIONS_ALEATOIRES 4
#define FLATFIG_CAUSE_HORLOGE 5                 /* the figure's clock */
#define FLATFIG_CAUSE_VARIABLE_PAR_DIALOGUE 6
#define FLATFIG_CAUSE_POINT_SUR_POINT 7
#define FLATFIG_CAUSE_POINT_PAR_COORDONNEES 8
#define FLATFIG_CAUSE_SAISIE_SOURIS 16          /* a free point grabbed with the mouse */
/* Messages posted to the window the figure draws into. The print dialog's
 * Ok sends no notice with its 0x7F1, though it marks the figure modified. */
#define FLATFIG_MESSAGE_MENU_CHANGE 0x7EE      /* a figure without host window: its menu state changed */
#define FLATFIG_MESSAGE_FICHIER_REFUSE 0x7F0   /* the figure file given at creation was refused */
#define FLATFIG_MESSAGE_IMPRESSION 0x7F1       /* the user asked to print (the print dialog's Ok) */

/* --- records */
/* A short string: a length byte, then at most 255 bytes (no zero). volfig.h
 * declares the same record under the same guard. */
#ifndef FXCHAINE255_DEFINI
#define FXCHAINE255_DEFINI
typedef struct FXChaine255 {
    uint8_t longueur;
    char car[255];
} FXChaine255;
#endif

/* One window event handed to a figure's dispatcher (traiteMessageFXParNumero):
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

/* The process's shared record and a figure's list of shared variables. Their
 * fields are the protocol between the two libraries (mother windows, the
 * annex window, registration slots) and change with it: every host service
 * is an export, so they stay opaque here, but for one byte of the record.
 * The black-and-white exchange, FLATFIG_ECHANGE_NOIR_BLANC bytes from the
 * address FXTableDesVariablesPartagees gives (5747 in a 32-bit process, 6195
 * in a 64-bit one), is 0 at load; a host may write any value to it: 0 means
 * off, any other value on. While it is not 0, the figures without host
 * window of both libraries (creeFigureFXPourFenetreExterne,
 * creeFigureVXPourFenetreExterne) are painted with black (colour 1) and
 * white exchanged, on a black background. A plane figure whose text gives
 * its background colour keeps that background; a space figure is then painted
 * as it is. Metafile pictures are never exchanged. The byte takes effect at a
 * figure's next paint (FXmetAjourFenetre, VXmetAjourFenetre), and each paint
 * leaves it as it found it. */
typedef struct FXTablePartagee FXTablePartagee;
typedef struct FXListePartagee FXListePartagee;
#if defined(_WIN64) || defined(__x86_64__)
#define FLATFIG_ECHANGE_NOIR_BLANC 6195
#else
#define FLATFIG_ECHANGE_NOIR_BLANC 5747
#endif

#if defined(__cplusplus) && __cplusplus >= 201103L
static_assert(sizeof(FXChaine255) == 256, "FXChaine255 is 256 bytes");
static_assert(sizeof(FXMessageFigure) == 16, "FXMessageFigure is 16 bytes");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(sizeof(FXChaine255) == 256, "FXChaine255 is 256 bytes");
_Static_assert(sizeof(FXMessageFigure) == 16, "FXMessageFigure is 16 bytes");
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* --- figures in a host window */
/* A figure over the host window, from a file (may be null) or else a figure
 * text (may be null), with options "Nom=title;Image=picture" (or "BitMap="):
 * its number, 0 when 64 figures exist. Nothing is painted until the host's
 * paint handler calls FXRepeintFigure. While the file loads no message box
 * shows, not only the line's error message but also the box quoting the
 * line: a file that fails leaves the empty figure and posts
 * FLATFIG_MESSAGE_FICHIER_REFUSE, so that a host creating its figures (as
 * when it opens a document) is never stopped by a box it did not ask for and
 * may offer the figure-text editor instead. The text is read at the window's
 * size, or 491 x 263 where the window is smaller: the displays band and the
 * displays' places are written back as read; a display placed beyond a small
 * window is drawn inside it. Every whole figure text is read so: a file, the
 * host's text (FXExecuterTexte, or a whole text given to
 * FXExecuteLigneFigEtRedessine), the figure-text editor's Apply; in a
 * living figure, in no less than the drawing its objects were placed for
 * (the one its text was read in, or a larger window it had since), which a
 * smaller window does not cut. Undo and redo read their text in the drawing
 * the figure's objects were placed for when it was stored, never below
 * 491 x 263: they bring back exactly the figure they stored, whatever the
 * window did in between. A double
 * frame read from a whole figure text is kept as written (its fractions
 * within 0.01..0.99, its sides apart), so that a figure saved in a large
 * window opens whole in a small one; a frame line on its own (a host's line,
 * the direct-execution box) must leave the frame at least 5 pixels across
 * and down in the figure's drawing, else "Valeur incorrecte".
 * A text that fails is not silent: the interpreter's modal boxes show before
 * the call returns (the line quoted under "Phrase incorrecte.", then "texte
 * incorrect non appliqu\xE9."), and the figure is made all the same, empty:
 * its number is answered. Only a file is read without a box. A host that
 * wants no box writes its text to a file and gives the file's name.
 * Right after the call the figure's modified flag (FXfigureModifiee) is 1
 * for a figure made from a text, 0 for one made from a file, from nothing,
 * or from a text that failed; FXCreeFig leaves it alike. */
int16_t WINAPI FXCreeFigEtRenvoieNumero(HWND hote, const char* nomFichier, const char* texte, const char* options);
/* Makes the figure of that number anew (the number of a figure made by
 * FXCreeFigEtRenvoieNumero), with the boxes and the modified flag told
 * above. */
void WINAPI FXCreeFig(int16_t numeroFigure, const char* nomFichier, const char* texte, const char* options);
/* Destroys the figure, its open annex window closed before the call returns;
 * 0 is ignored; a number destroyed before shows a message box. */
void WINAPI FXDetruitFigure(int16_t numeroFigure);
/* After the host window was resized; the second argument is not used. */
void WINAPI FXSize(int16_t numeroFigure, int32_t inutilise);
void WINAPI FXChangeCouleurFondFigure(int16_t numeroFigure, COLORREF couleur);
/* Rebuilds the whole drawing and repaints: what a host calls after
 * FXExecuteLigneFig, which draws nothing. */
void WINAPI FXRedessineBrutal(int16_t numeroFigure);
/* From the host's paint handler: copies the finished picture into dc, the
 * last one the library drew: after FXExecuteLigneFig it is the old one (a
 * point the line moved shows where it was) until FXRedessineBrutal.
 * Figure coordinates and pixels: a figure text's line "Position de Vovi:
 * Xmin: a, Xmax: b, Ymax: c" fits the span a..b of the frame Vovi to the
 * smaller side of the drawing, centred. With W, H the host window's client
 * width and height less one pixel each, and s = min(W, H) / (b - a) pixels
 * a unit, the point (x, y) of Vovi is drawn at
 *     column round(W / 2 + s * (x - (a + b) / 2)),
 *     row    round(H / 2 - s * (y - c + (b - a) / 2))
 * of the client area (and of the figure's own window while the figure is
 * active, laid over it at 0, 0). The figure text (FXTexteFigure) holds that
 * line for the view shown, so the formula holds at any window size with the
 * values it writes. */
void WINAPI FXRepeintFigure(int16_t numeroFigure, HDC dc);
/* A press on the host window while the figure is not active (button 1 left,
 * 2 right): activates the figure; action 1 then shows its menu, action 3 the
 * direct-execution box, any other action (5 too) nothing more, the host told
 * nothing. The press itself does not reach the figure (no free
 * point is grabbed): the figure's own form, now over the host window,
 * receives the next ones. With the figure's command dialog or styles window
 * open, a left or right press picks the object there for that window
 * instead, and any press brings that window back. x, y in pixels.
 * The active figure's window is the host window's child under the press (at
 * 0, 0, over the whole client area): a host drives a drag itself by sending
 * that window WM_LBUTTONDOWN, WM_MOUSEMOVE and WM_LBUTTONUP, client pixels
 * in lParam, as the mouse would.
 * Sizes of annex windows: the styles window is 128 pixels wide and the
 * caption's height + 454 high, the menu filter 672 x 480; both open at the
 * top-left corner of the screen, as windows of their own. */
void WINAPI FXMouseDown(int16_t numeroFigure, int16_t bouton, int16_t action, float x, float y);
/* Runs the command object of that name (10 characters at most). */
void WINAPI FXExecuteCommande(int16_t numeroFigure, const char* nom);
/* The value of the real of that name, FLATFIG_REEL_INDEFINI or FLATFIG_REEL_ABSENT. */
double WINAPI FXValeurScalaireDouble(int16_t numeroFigure, const char* nom);
/* Sets a free real without an interval ("r r\xE9el libre") and updates what
 * depends on it; always answers 0. A value that is not finite (NaN, an
 * infinity), or not above -1e79 and below 1e80, is not assigned: the figure
 * text could not hold it. Any other real, a free real with an interval too
 * ("x r\xE9el libre de [-5,5]"), is left as it is, without a box or a
 * notice; a host moves that one by a line,
 *     FXExecuteLigneFigEtRedessine(n, "Objet libre x, param\xE8tre: 2"),
 * which leaves it as it is for a value outside its interval. */
int16_t WINAPI FXAffecteScalaire(int16_t numeroFigure, const char* nom, double valeur);
/* The name of the keyboard-driven object, of the last free object moved
 * (buffers of 81 bytes at least). The last free object moved is set by the
 * moves that send FLATFIG_AVIS_MOUVEMENT + cause: a grab with the mouse, a
 * keyboard step, a clock tick (the clock's time object), a command object, a
 * placement by dialog. A host's line that gives a free object its
 * parameters, and FXAffecteScalaire, leave it as it was. */
int32_t WINAPI FXNomLibreActif(int16_t numeroFigure, char* tampon);
int32_t WINAPI FXDernierLibreBouge(int16_t numeroFigure, char* tampon);
/* 1 when the name names an object that is not undefined; only the low byte
 * counts. A name that names no object answers 0, and so do i, j and pi (see
 * FXExecuterTexte). */
uint8_t WINAPI FXObjetValide(int16_t numeroFigure, const char* nom);
/* The figure text into the buffer, or only its length when the buffer is
 * null: size the buffer as length + 1. */
int32_t WINAPI FXTexteFigure(int16_t numeroFigure, char* tampon);
/* Runs a query sentence and copies its answer: its length, 0 when the
 * sentence failed. The buffer must hold FLATFIG_TAILLE_TEXTE bytes. */
int32_t WINAPI FXfournitTexte(int16_t numeroFigure, const char* phrase, char* tampon);
/* The object's defining sentence in a global memory block. */
HGLOBAL WINAPI FXHandleSurligneCreation(int16_t numeroFigure, const char* nom);
/* The drawing to the clipboard; adjusted to a width in millimetres at 96
 * dots per inch, which becomes the figure's reference length, as the
 * picture's width: 1..900, the range the figure text holds (a width outside
 * it does nothing, and the figure is unchanged). */
void WINAPI FXCopierDessin(int16_t numeroFigure);
void WINAPI FXCopierDessinAjuste(int16_t numeroFigure, int16_t largeur);
/* The test of one phrase: a FLATFIG_TEST_ answer. */
uint8_t WINAPI FXTestParTexte(int16_t numeroFigure, const char* phrase);
/* Figure text from the host: replaces the figure; runs lines without
 * drawing them (the host's paint handler shows the old picture until it
 * calls FXRedessineBrutal); runs a directive, a whole text or lines with a
 * full repaint. A text that is not a figure (an empty one too), or whose
 * figure could not be written back within the 65,536 characters of a
 * figure text, is refused with a box and the figure is kept as it was; so
 * is such a file or text at creation, which leaves the new figure empty. */
void WINAPI FXExecuterTexte(int16_t numeroFigure, const char* texte);
void WINAPI FXExecuteLigneFig(int16_t numeroFigure, const char* texte);
void WINAPI FXExecuteLigneFigEtRedessine(int16_t numeroFigure, const char* texte);
/* Texts and lines are read in the current language of both libraries:
 * French when they are loaded, until FXVXChangeLangue (or a language word
 * such as "English" given to FXExecuteLigneFigEtRedessine) changes it.
 * - A host moves a free object by a line: a free point
 *   "Objet libre A, param\xE8tres: 1.5, -2" (in English "Free object A,
 *   parameters: 1.5, -2"), a point on an object or a free real
 *   "Objet libre x, param\xE8tre: 3" ("Free object x, parameter: 3"), with
 *   an interval or without. FXAffecteScalaire sets a free real without an
 *   interval too.
 * - Large characters and thick lines: the figure-text line "D\xE9marrer avec
 *   l'affichage en gros caract\xE8res" ("Start with large font display"),
 *   kept and written back; the user's menu command 117 toggles them.
 * - No object may be called i or j, the vectors of the frame Vovi, nor pi,
 *   nor, for a real, a point, a vector or a function, a name that holds the
 *   name of a formula's function or operation (pi, sin, max, norm...): a
 *   line that does is refused with a box telling why, and a whole text that
 *   does is refused whole, the figure staying as it was.
 * - A file refused at creation says nothing beyond
 *   FLATFIG_MESSAGE_FICHIER_REFUSE. The host learns why by opening the
 *   editor on the kept text (FXAfficheEditeurFigure): it applies that text
 *   and shows a modal box with the first error, and the call returns only
 *   once the user has closed it; the editor then shows the faulty line
 *   selected.
 * - Saving and the modified flag (FXsauveFigure, FXsauveFigureSous,
 *   FXfigureModifiee) exist only in the register convention. A host whose
 *   compiler lacks it reads the text (FXTexteFigure) and writes the file
 *   itself; it knows the figure changed from the notices (1025, and
 *   FLATFIG_AVIS_MOUVEMENT + cause for the moves) and from its own calls. */

/* --- without a figure */
/* Draws a figure given as text at 0,0 of dc. Each side is taken as an
 * unsigned 16-bit value and cut to 7,200 pixels (a printer page at 600 dots
 * per inch): a larger picture is drawn at that size. */
void WINAPI FXDessineFigureEnTexte(HDC dc, int16_t largeur, int16_t hauteur, const char* texte);
/* Draws a math text at the cell under pixel x, y. */
void WINAPI EcritExpr(HDC dc, const char* texte, uint16_t x, uint16_t y);
/* Measures a math text: "top;bottom;width;flag" in pixels, in a global memory block. */
HGLOBAL WINAPI ParamEncombr(const char* texte);
/* Measures of a math text in a size class (low 3 bits: 1 small, 2 normal,
 * 4 large, other medium), in pixels: width, height, part above the base line
 * (0 or less), part below. A text beginning with "{" is a system of lines
 * with a brace, one beginning with "[" or "|" a matrix or determinant
 * (columns separated by byte 0x87, cells by 0x86, at most 10 x 10). The
 * caller's text is only read. */
int32_t WINAPI LargeurExpression(const char* texte, int32_t classe);
int32_t WINAPI HauteurExpression(const char* texte, int32_t classe);
int32_t WINAPI AudessusExpression(const char* texte, int32_t classe);
int32_t WINAPI AudessousExpression(const char* texte, int32_t classe);
/* Paints a math text into the window's device context, centred in its
 * height, or from its top for a word processor's line. The colour is a
 * figure colour code; the style's low 3 bits are the size class, the next
 * ones the formula style (0 bold, 1 italic, 2 bold italic, 3 plain). */
void WINAPI PeindreFenNotaform(HWND fenetre, HDC dc, const char* texte, int32_t couleur, int32_t style);
void WINAPI PeindreFenNotaformDansWord(HWND fenetre, HDC dc, const char* texte, int32_t couleur, int32_t style);
/* The alert box: a math message above up to five buttons, captions in a
 * comma-separated list (",en haut", ",en bas", ",\xE0 gauche", ",\xE0 droite"
 * move it toward that edge); the number 1..5 of the button pressed, -1
 * without any box for more than five buttons. */
int32_t WINAPI Alerte(const char* message, const char* titre, const char* boutons);
/* The math editors: a formula on one line, or a math text of several lines,
 * edited in the library's window over the host's top-level window. That
 * window is owned by the host's top-level window, not its child: it stands
 * on the desktop above its owner (hidden while the owner is minimised,
 * destroyed with it) rather than inside the host's client area, because a
 * child window cannot have a menu bar and each editor has one. Opening
 * answers 0, or 1 when that editor is already open; when the user validates
 * or cancels, the host window receives WM_KEYUP 1025 once its loop runs
 * (none when the host collected the text or closed the window before then)
 * and collects the text (the edited one, or the one given when cancelled),
 * which frees the editor: the length copied with a closing NUL into the
 * buffer (256 bytes for a formula, 5000 for a math text), 0 and the buffer
 * untouched without editor. */
int32_t WINAPI AfficheEditeurExpression(HWND hote, const char* texte);
int32_t WINAPI TermineEditeurExpression(char* tampon);
int32_t WINAPI AfficheEditeurTexteMathematique(HWND hote, const char* texte);
int32_t WINAPI TermineEditeurTexteMathematique(char* tampon);
/* "CurseurFlatfig", "NOTAFORM", "NOTAFORM0", "WAIT", "ARROW", "APPSTARTING", "NO". */
void WINAPI CurseurFX(const char* nom);
/* -1 when every formula between backslashes parses, else 0. */
int32_t WINAPI Syntax(const char* texte);
/* The variables of a formula in a global memory block (null when none can be had). */
char* WINAPI ListeDesVariables(const char* formule);
/* Phrase n of the current language: into the buffer (255 characters at
 * most), in a global memory block. */
int32_t WINAPI FXphraseDeNumeroEx(int16_t numero, char* tampon);
HGLOBAL WINAPI FXHandleSurPhraseDeNumero(int16_t numero);
/* "FR", "EN", "DE", "IT" or "ES": the language of both libraries. */
void WINAPI FXVXChangeLangue(const char* codeTexte);
/* Writes the block's text to the file and frees the block: the text's length. */
int32_t WINAPI EnregistreTexteEtRenvoieLongueur(HGLOBAL bloc, const char* nomFichier);
/* The save dialog: the buffer (257 bytes at least) receives the name chosen,
 * 0 when nothing was written. A text holding "<HTML>" after its first
 * character proposes what comes before as the name and writes the page. */
int32_t WINAPI EnregistreTexteSous(const char* texte, const char* extension, char* tampon);
/* The open dialog with a filter ("Texts|*.txt|All|*.*"): the chosen file's
 * text into the buffer (65535 bytes at least); its full name into the buffer
 * (MAX_PATH bytes at least). The length, 0 when nothing was chosen. */
int32_t WINAPI LitFichierEtRenvoieTexte(const char* filtre, char* tampon);
int32_t WINAPI RenvoieNomFichier(const char* dossierInitial, const char* filtre, char* tampon);
/* The printer set-up dialog. */
void WINAPI FXconfigureImprimante(void);
/* The window that lists the definitions of the figure's objects (figure
 * number in the low 16 bits); nothing for a number of no figure. */
void WINAPI FXAfficheRappels(uint32_t numeroFigure);
/* The window that shows the figure's comment drawn (figure number in the low
 * 16 bits), as it is when it opens; nothing for a number of no figure or a
 * figure without comment. */
void WINAPI FXAfficheCommentaire(uint32_t numeroFigure);
/* The editor of the figure's text, with the tree of its sentences; the text
 * a figure refused at load (FLATFIG_MESSAGE_FICHIER_REFUSE) is applied at
 * once, its faulty line selected. Nothing for a number of no figure. */
void WINAPI FXAfficheEditeurFigure(int16_t numeroFigure);
/* Closes the table of values when one is open; nothing otherwise. */
void WINAPI DemandeFermetureFenetreDuTableauDeValeurs(void);
/* FLATFIG_VERSION into the buffer (may be null): 7. */
int32_t WINAPI FXNumeroVersion(char* tampon);
int32_t WINAPI FX32NumeroVersion(char* tampon);

#if FLATFIG_AVEC_REGISTRE
/* --- register convention: the space library and same-tool hosts */
/* The shared record, and the version flag a creation resets to 2. */
FXTablePartagee* FLATFIG_REGISTRE FXTableDesVariablesPartagees(void);
void FLATFIG_REGISTRE inscription(FXListePartagee* liste);
void FLATFIG_REGISTRE desinscription(int32_t emplacement);
void FLATFIG_REGISTRE setVersionComprise(int32_t valeur);
int32_t FLATFIG_REGISTRE getVersionComprise(void);
void FLATFIG_REGISTRE setVersionCompriseFX0VX0Defaut(void);

/* Phrases and languages (1 French, 2 English, 3 German, 4 Italian, 5 Spanish). */
void FLATFIG_REGISTRE FXphraseDeNumero(uint16_t numero, FXChaine255* texte);
void FLATFIG_REGISTRE FXphraseSansEtCommercial(uint16_t numero, FXChaine255* texte);
void FLATFIG_REGISTRE installeLangueProvisoire(uint16_t langue);
void FLATFIG_REGISTRE desinstalleLangueProvisoire(void);
void FLATFIG_REGISTRE FXappliqueLangue(uint16_t langue);
/* The help of the current language: what the system's help call answers. */
intptr_t FLATFIG_REGISTRE AppelAideFX32(HWND fenetre, uint16_t commande, uint16_t donnee);
/* Templates of new figures: a plane figure file (true when valid), a space figure text. */
bool FLATFIG_REGISTRE FXInstalleTexteFigureNouvelle(const FXChaine255* nomFichier);
void FLATFIG_REGISTRE FXInstalleTexteFigureNouvelleEspace(const char* texte);

/* Math writing: the cell size, text colour and font of the current size and style. */
uint8_t FLATFIG_REGISTRE larg(void);
uint8_t FLATFIG_REGISTRE haut(void);
COLORREF FLATFIG_REGISTRE CouleurTexte(void);
void FLATFIG_REGISTRE SetTexteCoul(HDC dc, COLORREF couleur);
void FLATFIG_REGISTRE SetFontTaille(uint8_t taille);
void FLATFIG_REGISTRE SetFontTailleEtType(uint8_t taille, uint8_t style);
void FLATFIG_REGISTRE EmessG(HDC dc, const FXChaine255* texte, FLATFIG_PILE(double x, double y));
void FLATFIG_REGISTRE DessineRectangle(HDC dc, uint8_t epaisseur, COLORREF couleur,
                                       FLATFIG_PILE(double x1, double y1, double x2, double y2));
void FLATFIG_REGISTRE DessineSegment(HDC dc, uint8_t epaisseur, COLORREF couleur,
                                     FLATFIG_PILE(double x1, double y1, double x2, double y2));
void FLATFIG_REGISTRE EmessStylePave(HDC dc, const FXChaine255* texte, COLORREF couleurTexte,
                                     FLATFIG_PILE(double gauche, double sommet, double droite, double bas,
                                                  COLORREF fond, uint8_t style));
/* Measures of a math text: in pixels; in cells of the current size; several zero-ended lines. */
void FLATFIG_REGISTRE EncombrementExpG(const FXChaine255* texte, int32_t* dessus, int32_t* dessous,
                                       FLATFIG_PILE(int32_t* largeur, uint8_t* resultat));
void FLATFIG_REGISTRE EncombrementExp(const FXChaine255* texte, double* dessus, double* dessous,
                                      FLATFIG_PILE(double* largeur, uint8_t* resultat));
void FLATFIG_REGISTRE EncomBrementTexteG(const char* texte, int32_t* dessus, int32_t* dessous,
                                         FLATFIG_PILE(int32_t* largeur));
/* Draws a math text at a cell position. */
void FLATFIG_REGISTRE ExpFormColExpColTxtTypExpTypTxtTaille(
    HDC dc, const FXChaine255* texte, COLORREF* couleurFormule,
    FLATFIG_PILE(double colonne, double ligne, COLORREF* couleurTexte, uint8_t* styleFormule, uint8_t* styleTexte,
                 uint8_t taille));
void FLATFIG_REGISTRE expformTexteColExpColTxtTypExpTypTxtTaille(
    HDC dc, const char* texte, COLORREF couleurFormule,
    FLATFIG_PILE(double colonne, double ligne, COLORREF couleurTexte, uint8_t styleFormule, uint8_t styleTexte,
                 uint8_t taille));
void FLATFIG_REGISTRE expformTexte(HDC dc, const char* texte, FLATFIG_PILE(double colonne, double ligne));
void FLATFIG_REGISTRE VXexpformTailleTypCol(HDC dc, const FXChaine255* texte, uint8_t taille,
                                            FLATFIG_PILE(double colonne, double ligne, uint8_t style,
                                                         COLORREF couleur));
void FLATFIG_REGISTRE setSaveDCautorise(uint8_t autorise);
/* Compares two sets of reals written as texts, the tolerance in hundredths. */
uint8_t FLATFIG_REGISTRE testeEgaliteEnsembles(const FXChaine255* a, const FXChaine255* b, uint8_t t);
/* Width in dialog units of a combo box showing the widest ";"-separated item. */
int32_t FLATFIG_REGISTRE largeurCombo(const FXChaine255* articles);
/* The alert box (caption and list length-prefixed); whether one is open (never). */
int32_t FLATFIG_REGISTRE FXalerte(const char* message, const FXChaine255* titre, const FXChaine255* boutons);
bool FLATFIG_REGISTRE FXalerteEnCours(void);
/* The expression window: a formula drawn above an Ok button at (gauche,
 * haut), in the caller's parent when it has one; closed; whether it exists
 * and is active. */
void FLATFIG_REGISTRE montreExpression(HWND appelant, const FXChaine255* formule, int32_t gauche,
                                       FLATFIG_PILE(int32_t haut));
void FLATFIG_REGISTRE fermeFenetreExpression(void);
bool FLATFIG_REGISTRE expressionSecondaireActive(void);
/* The info tip: a math text next to a screen point, kept on the desktop; closed. */
void FLATFIG_REGISTRE afficheInfoObj(int32_t x, int32_t y, const FXChaine255* texte);
void FLATFIG_REGISTRE fermeInfoObj(void);

/* Pictures. The shared record's picture slot is filled with a bitmap of the
 * copy area (remplitBitmapImpressionCopie, from a graphic's copy area; null
 * empties it) and consumed by one export, which always empties it: saved as
 * a JPEG file of quality 100 (false for an empty slot or a file not
 * written), put on the clipboard stretched to the copy width in millimetres
 * at 96 dots per inch or unchanged, or printed on the current printer. */
bool FLATFIG_REGISTRE enregistreImageJpegFigureFlatvol(const char* nomFichier);
void FLATFIG_REGISTRE remplitBitmapImpressionCopie(HBITMAP graphique);
void FLATFIG_REGISTRE copieAjusteeBitmapFigureFlatvol(void);
void FLATFIG_REGISTRE copieBitmapFigureFlatvol(void);
void FLATFIG_REGISTRE imprimeFigureFlatvol(void);
/* The printable page size in millimetres into the shared record; whether a printer can be had. */
void FLATFIG_REGISTRE FXmetAjourPrinter(void);
bool FLATFIG_REGISTRE impressionPossible(void);
/* Saves a picture of the figure's copy area by the name's extension, ".jpg"
 * or ".emf" in any case; false for another extension (nothing written), a
 * number of no figure or a file not written. */
bool FLATFIG_REGISTRE FXenregistreImageFigure(int16_t numeroFigure, const char* nomFichier);

/* Figures by number. */
/* A figure in the caller's own window (no notices): its number, 0 when 64 exist. */
int32_t FLATFIG_REGISTRE creeFigureFXPourFenetreExterne(HWND fenetre, const char* nomFichier, COLORREF couleur);
/* Destroys the figure, its open annex window closed before the call returns
 * (its form, when it has one, stays). */
void FLATFIG_REGISTRE FXdetruitFigureMeme(int32_t numeroFigure);
/* Repaints the figure's picture and window; copies the finished picture into dc. */
void FLATFIG_REGISTRE FXmetAjourFenetre(int32_t numeroFigure);
void FLATFIG_REGISTRE repeintFigureFXparNumero(int32_t numeroFigure, HDC dc);
/* The figure's pop-up menu: shown at the cursor, the chosen command run (the
 * dispatcher's answer, 0 when nothing was chosen or there is no menu); its
 * handle (null until first shown). The host's menu-state record (896 bytes:
 * 0 trace mode, 1 history, 2 the 32-byte set of allowed commands, 34 the
 * checked ones, 66 the number k <= 15 of prototype entries, 16 + 51 i the
 * title of entry i as a short string, 828 + 4 i its command, 892 1000) and
 * button-state record (65 bytes: 0 trace mode, 1 allowed, 33 checked); a set
 * holds command n in bit n mod 8 of byte n / 8. */
int32_t FLATFIG_REGISTRE FXAfficheMenu(int32_t numeroFigure);
HMENU FLATFIG_REGISTRE FXMenuDeLaFigure(int32_t numeroFigure);
void FLATFIG_REGISTRE FXmiseAjourMenus(int32_t numeroFigure, uint8_t* etat);
void FLATFIG_REGISTRE FXmiseAjourBoutons(int32_t numeroFigure, uint8_t* etat);
/* The dispatcher: 1 when handled; a number of no figure, or a null record, answers 1. */
uint8_t FLATFIG_REGISTRE traiteMessageFXParNumero(int16_t numeroFigure, FXMessageFigure* message);
/* The figure takes over the shared values marked changed in its list of the
 * shared record, and redraws what depends on them (what message 0x81A does);
 * a number of no figure does nothing. */
void FLATFIG_REGISTRE FXimporteMouvement(int32_t numeroFigure);
/* Saving: 0 when saved; the save dialog (the zero-ended name saved to, or
 * empty; valid until the next call); whether the figure changed since saved. */
uint8_t FLATFIG_REGISTRE FXsauveFigure(int16_t numeroFigure, const char* nomFichier);
const char* FLATFIG_REGISTRE FXsauveFigureSous(int16_t numeroFigure, const FXChaine255* nomPropose);
bool FLATFIG_REGISTRE FXfigureModifiee(int16_t numeroFigure);

/* Text files and the clipboard: FXEnregistreTexte answers 1 when written. */
uint8_t FLATFIG_REGISTRE FXEnregistreTexte(const char* texte, const FXChaine255* nomFichier);
void FLATFIG_REGISTRE FXEnregistreTexteSous(const char* texte, const FXChaine255* nomPropose,
                                            const FXChaine255* extension, FLATFIG_PILE(FXChaine255* resultat));
void FLATFIG_REGISTRE NomDuFichierAcharger(const FXChaine255* filtre, const FXChaine255* titre,
                                           FXChaine255* resultat);
/* A math text drawn into a metafile on the clipboard. */
uint8_t FLATFIG_REGISTRE copieDessinTexte(const char* texte);
#endif /* FLATFIG_AVEC_REGISTRE */

#ifdef __cplusplus
}
#endif

#endif /* FLATFIG_FLATFIG_H */
