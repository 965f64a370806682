#pragma once
// The host interface of the plane engine: the functions a host calls by name
// to create a figure in one of its windows, repaint and resize it, forward a
// click, read and set values, run command objects, obtain texts, draw a
// figure given as text, choose the engine's cursor and read the version.
//
// Every stdcall export that takes a figure number answers a number of no
// living figure (0, negative, above 64, destroyed) with its neutral value and
// does nothing else: 0, an empty text, 2.430733063294 for a value. Texts
// given as null count as empty. Figure numbers are 16-bit values in 32-bit
// slots.
#include <windows.h>

#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "commun/ReponsesHote.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// FXValeurScalaireDouble answers valeurReelIndefini for an undefined real and
// valeurReelAbsent for a name that names no real (commun/ReponsesHote.h).
inline constexpr const char* numeroVersion = "1.6.0.0";

// Title and background picture from the creation options ("Nom=", "Image=",
// "BitMap="), then the versions-included setting back to its default.
void appliqueOptionsFigure(TfigureFlatfig& f, std::string_view options);

// Start-up: the cursors loaded from the library's resources (null when they
// hold none), and the direct-execution box lent to the dispatcher.
void demarreFXinterf();

// Raised by the function-by-values window for as long as it exists (set at
// its creation, lowered when it is freed): CurseurFX leaves the cursor alone
// meanwhile.
bool& fenetreValFonOuverte();

}  // namespace flatfig

extern "C" {
// A figure in a hidden form over the host window, from a file (may be null)
// or else a text (may be null), with the options: its number, 0 when all 64
// slots are used. No notice reaches the host during the creation.
std::int16_t FX_STDCALL FXCreeFigEtRenvoieNumero(HWND hote, const char* nomFichier, const char* texte,
                                                 const char* options);
// Rebuilds the figure of slot n (made by FXCreeFigEtRenvoieNumero), keeping its form.
void FX_STDCALL FXCreeFig(std::int16_t numeroFigure, const char* nomFichier, const char* texte, const char* options);
// Destroys the figure and its form. 0 is ignored; a number without a form
// shows "Erreur: figure déjà détruite" with the number.
void FX_STDCALL FXDetruitFigure(std::int16_t numeroFigure);
// After the host window was resized (the second argument is not used).
void FX_STDCALL FXSize(std::int16_t numeroFigure, std::int32_t inutilise);
void FX_STDCALL FXChangeCouleurFondFigure(std::int16_t numeroFigure, COLORREF couleur);
void FX_STDCALL FXRedessineBrutal(std::int16_t numeroFigure);
// Copies the figure's back buffer into the host's device context.
void FX_STDCALL FXRepeintFigure(std::int16_t numeroFigure, HDC dc);
// A press on the host window (button 1 left, 2 right) while the figure is not
// active: activates it; action 1 then shows its menu, action 3 the
// direct-execution box.
void FX_STDCALL FXMouseDown(std::int16_t numeroFigure, std::int16_t bouton, std::int16_t action, float x, float y);
void FX_STDCALL FXExecuteCommande(std::int16_t numeroFigure, const char* nom);
// The value of the last real named so (name cut to 10 characters);
// 1.430175116073 when it is undefined, 2.430733063294 when there is none.
double FX_STDCALL FXValeurScalaireDouble(std::int16_t numeroFigure, const char* nom);
// Sets a free real and updates its dependants; always answers 0. A value that
// is not finite, or not above -1e79 and below 1e80, is not assigned.
std::int16_t FX_STDCALL FXAffecteScalaire(std::int16_t numeroFigure, const char* nom, double valeur);
// Names copied into the buffer (at least 81 bytes); the length.
std::int32_t FX_STDCALL FXNomLibreActif(std::int16_t numeroFigure, char* tampon);
std::int32_t FX_STDCALL FXDernierLibreBouge(std::int16_t numeroFigure, char* tampon);
// 1 when the name names an object that is not undefined; 0 otherwise.
std::uint8_t FX_STDCALL FXObjetValide(std::int16_t numeroFigure, const char* nom);
// The whole figure text copied into the buffer, or only measured when the
// buffer is null; the length. The host sizes its buffer as length + 1. A
// figure whose text cannot be written (too long) answers 0 with the buffer
// emptied, the neutral value of a bad figure number.
std::int32_t FX_STDCALL FXTexteFigure(std::int16_t numeroFigure, char* tampon);
// Runs the query sentence (cut at 255 characters) and copies its answer into
// the buffer: the length, 0 when the sentence failed (the buffer then empty).
// The engine cannot know the buffer's size: the answer may reach 65,536
// characters and its zero, so the host's buffer must hold 65,537 bytes.
std::int32_t FX_STDCALL FXfournitTexte(std::int16_t numeroFigure, const char* phrase, char* tampon);
// The object's defining sentence in a fixed global memory block the host frees.
HGLOBAL FX_STDCALL FXHandleSurligneCreation(std::int16_t numeroFigure, const char* nom);
void FX_STDCALL FXCopierDessin(std::int16_t numeroFigure);
void FX_STDCALL FXCopierDessinAjuste(std::int16_t numeroFigure, std::int16_t largeur);
// Draws a figure given only as text at 0,0 of the device context, each side
// cut to coteMaxImageTexte (FXcharge.h).
void FX_STDCALL FXDessineFigureEnTexte(HDC dc, std::int16_t largeur, std::int16_t hauteur, const char* texte);
// Draws a math text at the cell under the pixel x, y.
void FX_STDCALL EcritExpr(HDC dc, const char* texte, std::uint16_t x, std::uint16_t y);
// Measures a math text: "top;bottom;width;flag" in a block the host frees.
HGLOBAL FX_STDCALL ParamEncombr(const char* texte);
// "CurseurFlatfig", "NOTAFORM", "NOTAFORM0", "WAIT", "ARROW", "APPSTARTING", "NO".
void FX_STDCALL CurseurFX(const char* nom);
// Phrase n of the current language (register convention).
void FX_REGISTRE FXphraseDeNumero(std::uint16_t numero, FXChaine255* texte);
std::int32_t FX_STDCALL FXphraseDeNumeroEx(std::int16_t numero, char* tampon);
HGLOBAL FX_STDCALL FXHandleSurPhraseDeNumero(std::int16_t numero);
// Writes the block's text to the file, frees the block; the text's length.
std::int32_t FX_STDCALL EnregistreTexteEtRenvoieLongueur(HGLOBAL bloc, const char* nomFichier);
// "1.6.0.0" into the buffer; 7.
std::int32_t FX_STDCALL FXNumeroVersion(char* tampon);
std::int32_t FX_STDCALL FX32NumeroVersion(char* tampon);
}
