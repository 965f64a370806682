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
 * space figures, and hands on the plane library's FXNumeroVersion under its
 * own name (the same function as flatfig.dll's, declared alike in
 * flatfig.h).
 *
 * Exports marked WINAPI (stdcall) are for any host; every export runs on the
 * host's user-interface thread, never on another.
 */
#ifndef VOLFIG_VOLFIG_H
#define VOLFIG_VOLFIG_H

#include <stdint.h>
#include <windows.h>

/* The version text VXNumeroVersion copies (7 characters). */
#define VOLFIG_VERSION "1.6.0.0"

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

#ifdef __cplusplus
extern "C" {
#endif

/* VOLFIG_VERSION and its zero into the buffer (nothing for a null buffer): 7. */
int32_t WINAPI VXNumeroVersion(char* tampon);
/* The plane library's version, handed on: "1.6.0.0" into the buffer: 7. */
int32_t WINAPI FXNumeroVersion(char* tampon);

/* --- space figures of a host: numbers 1..64; a number out of range or of
 * an empty slot does nothing. */
/* A figure in the host window, loaded from the figure file or made from the
 * figure text (zero-ended, null for none); options "Nom=<title>" and
 * "BitMap=<picture file>": its number, 0 when all 64 slots are taken. */
int16_t WINAPI VXCreeFigEtRenvoieNumero(HWND hote, const char* nomFichier, const char* texte, const char* options);
/* Makes figure n anew behind the window VXCreeFigEtRenvoieNumero gave it. */
void WINAPI VXCreeFig(int16_t numeroFigure, const char* nomFichier, const char* texte, const char* options);
/* Destroys figure n and its window; a figure already destroyed shows its
 * number in a box and nothing else happens. */
void WINAPI VXDetruitFigure(int16_t numeroFigure);
/* Figure n follows its host window's new place and size. */
void WINAPI VXSize(int16_t numeroFigure, int32_t inutilise);
/* The background colour of figure n (the nearest one its window shows). */
void WINAPI VXChangeCouleurFondFigure(int16_t numeroFigure, COLORREF couleur);

#if VOLFIG_AVEC_REGISTRE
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
 * number, 0 when all 64 slots are taken. */
int32_t VOLFIG_REGISTRE creeFigureVXPourFenetreExterne(HWND fenetre, const char* nomFichier, COLORREF couleur);
/* Destroys figure n's record; the window VXCreeFigEtRenvoieNumero gave it
 * stays. */
void VOLFIG_REGISTRE VXdetruitFigureMeme(int32_t numeroFigure);
#endif

#ifdef __cplusplus
}
#endif

#endif /* VOLFIG_VOLFIG_H */
