#pragma once
// Base procedures shared by every subsystem: colour codes, message boxes,
// short-string helpers of the figure language, numbers written as text, text
// files, the process-wide random generator and the time of day. Message boxes
// go through the user interface (InterfaceUtilisateur.h). The routines of this
// unit that work on windows (menus found by caption, device-context wrappers,
// point conversions, cacheEtDetacheFiche, fenetreRacine and the two file
// dialogs offered to hosts) are in the window layer: flatfig/fenetre/baseProcFenetre.h.
#include "commun/ChaineCourte.h"
#include "commun/Plateforme.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace commun {

// Sets of 256 bits: object numbers 0..255, or characters as bytes. Bit n lies
// in bit n mod 32 of the 32-bit word n div 32, as the records hold it.
using TensembleObjets = std::bitset<256>;
using TensembleCaracteres = std::bitset<256>;
static_assert(sizeof(TensembleObjets) == 32, "a set of 256 bits takes 32 bytes");

// ---------------------------------------------------------------- colours

// Colour code stored in figure texts and styles: 1..15 standard colours,
// 101..120 palette colours, anything else black.
using TcodeCouleur = std::uint8_t;

inline constexpr TcodeCouleur codeCouleurInconnu = 255;
// Black is stored with red 1 so that it differs from "no colour" (0).
inline constexpr COLORREF couleurNoire = RGB(1, 0, 0);

COLORREF couleurDeNumero(TcodeCouleur code);
// Palette code 101..120 of exactly that colour; 255 otherwise (standard colours are not looked up).
TcodeCouleur numeroDeCouleur(std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu);
// "r,g,b" in decimal, for example 255,128,0.
void texteCouleurRVB(COLORREF couleur, Chaine255& texte);

// ---------------------------------------------------------- message boxes

// While true, messageInformation, messageAvecStyle and afficheMessage show
// nothing (a figure text is being tried in a scratch figure).
extern bool messagesSupprimes;
// True while one of the engine's boxes is on screen: the figure form must not
// deactivate the figure then.
extern bool boiteMessageOuverte;

// Yes/No/Cancel with the warning icon; No is the default when defaut == 2.
// Answers IDYES (6), IDNO (7) or IDCANCEL (2). Not silenced by messagesSupprimes.
int questionOuiNonAnnuler(const Chaine255& texte, const Chaine255& titre, int defaut);
// A question box with the caller's buttons, shown like the others (focus saved
// and given back, boiteMessageOuverte raised) and not silenced by
// messagesSupprimes; answers the button pressed.
int questionAvecStyle(const Chaine255& texte, const Chaine255& titre, UINT drapeaux);
void messageInformation(const Chaine255& texte, const Chaine255& titre);
// Answers the button pressed, 0 when silenced.
int messageAvecStyle(const Chaine255& texte, const Chaine255& titre, UINT drapeaux);
// Leaves the keyboard focus alone; null pointers count as empty texts.
void afficheMessage(const char* texte, const char* titre);
void messageValeurReelle(const char* titre, double valeur);
void bipErreur();

// ------------------------------------------------------- reals and sets

double maxReel(double a, double b);
double minReel(double a, double b);
// Smallest member among 0..254; 255 when there is none.
std::uint8_t premierElementEnsemble(const TensembleObjets& ensemble);

// ------------------------------------------------- process-wide random source

// One Mersenne twister (std::mt19937) for the whole process, so that a seed
// gives the same draws on both targets. The library's start-up seeds it from
// the clock; tests fix the seed.
void initialiseHasard();
void fixeGraineHasard(std::uint32_t graine);
// Uniform in [0, 1), 53 random bits.
double hasard();
// Uniform in 0..n-1; 0 when n <= 0.
std::int32_t hasardEntier(std::int32_t n);

// ------------------------------------------------------ short-string helpers

void majuscules(const Chaine255& texte, Chaine255& resultat);  // a..z only
void minuscules(Chaine255& texte);                              // A..Z only
void supprimeEspaces(const Chaine255& texte, Chaine255& resultat);
// Leading and trailing blanks (code 32 only) removed; three names, one effect.
void supprimeEspacesBords(Chaine255& texte);
void elagueEspaces(Chaine255& texte);
void elagueEspacesTexte(Chaine255& texte);
void supprimeCaracteres(Chaine255& texte, const TensembleCaracteres& caracteres);
void supprimeCaracteresBis(Chaine255& texte, const TensembleCaracteres& caracteres);
void pointVirguleEnVirgule(Chaine255& texte);
// The byte 255 stands for a ";" inside an argument of a definition.
void protegePointsVirgules(Chaine255& texte);
void restaurePointsVirgules(Chaine255& texte);
// Takes the text before the first ";" (and the ";") off the text; without
// ";" the whole text goes to resultat and the text becomes empty.
void lisJusquaPointVirgule(Chaine255& texte, Chaine255& resultat);
// Removes every blank and "," from the text, then takes an object name off
// its front: a letter A..Z/a..z and at most 3 digits, '"' or '\''. Empty
// name, text kept, when it does not begin with a letter.
void lisNomObjet(Chaine255& texte, Chaine10& nom);
void lisNomObjetBis(Chaine255& texte, Chaine10& nom);
// Non-overlapping occurrences, counted from the left; 0 for an empty pattern.
int compteOccurrences(const Chaine255& motif, const Chaine255& texte);
// The same in the first `fin` bytes of a zero-ended text (occurrences lying
// wholly before position fin, 0-based; the NUL ends the text earlier).
int compteOccurrencesTexte(const Chaine255& motif, const char* texte, int fin);

// Token replacement. Each occurrence is replaced in one pass from the left,
// the search resuming after the inserted text, so a replacement that holds
// the token is inserted once and never looped on. An empty token changes
// nothing. The result is cut to the maximum length.
void remplaceJeton(Chaine255& texte, int longueurMax, const Chaine10& jeton,
                   const Chaine255& remplacement);
void remplaceJetonCourt(Chaine80& texte, const Chaine10& jeton, const Chaine255& remplacement);
// The token (given in upper case) is looked for in the upper-case copy of the
// text, so it matches whatever the case of the text.
void remplaceJetonMajuscules(const Chaine10& jeton, const Chaine10& remplacement,
                             Chaine255& texte, int longueurMax);
void remplaceNomDansTexte(std::string& texte, const Chaine10& nom, std::string_view remplacement);

// True when the word occurs in the first line of the text (before its first
// CR and its first LF). False for an empty word or a null text.
bool motDansPremiereLigne(const Chaine255& mot, const char* texte);
// Copies the line that starts at `position` (up to NUL, LF, CR or the byte
// 0xB6, at most 255 characters) with tabs expanded to stops at columns 9, 17,
// 25...; `position` is left on the ending character, which the caller skips.
void lisLigneTexte(const char*& position, Chaine255& ligne);
// C:\dossier\figure.old.k2f gives figure.
void nomSansCheminNiExtension(const Chaine255& nomFichier, Chaine255& resultat);

// Numbers read from text: optional leading blanks, sign, digits with a
// decimal point, optional exponent. A text that is not a number gives 0.
double texteEnReel(const Chaine255& texte);
double texteEnReelControle(const Chaine255& texte, bool& correct);

// ------------------------------------------------------ numbers as text

// Shortest text of x, at most 11 decimals.
void reelEnTexte(Chaine255& texte, double x);

// Bounds of what a number keeps in a figure text of either engine: the
// writers put a value's plain digits by reelEnTexte (an integer's whole
// expansion: 1e80 has 81 of them), with no exponent form, and both readers
// take back any number of at most 80 characters, its minus sign included.
inline constexpr double valeurMaxEcrite = 1e80;   // 80 digits below it
inline constexpr double valeurMinEcrite = -1e79;  // a sign and 79 digits above it

// True for a value the figure text writes and reads back as the same double:
// strictly between valeurMinEcrite and valeurMaxEcrite (false for NaN and the
// infinities). What sets a free object's value refuses any other, so that no
// figure holds a value its own text loses.
inline bool valeurEcrivable(double x) { return x > valeurMinEcrite && x < valeurMaxEcrite; }
// x with n decimals (n cut to 0..11), halves away from zero, or an exponent
// form 1.23E+06 / 1.23E-04. The exponent form is taken from 1E+06 on when
// decimals are asked, beyond 9E+18 always, and from 10^exposantFormeLongue on
// when that is lower (the space engine writes 1E+09 and above so).
inline constexpr int exposantFormeLonguePlan = 19;
void reelEnTexteDecimales(int n, Chaine255& texte, double x, int exposantFormeLongue = exposantFormeLonguePlan);
// a+bi form, each part by reelEnTexteDecimales.
void complexeEnTexte(int n, Chaine80& texte, double reel, double imaginaire);
// x with n decimals, or mantissa " x 10^(" exponent ")" for the math writing.
void reelEnTexteDixPuissance(int n, Chaine255& texte, double x);
// Smallest denominator 1..20 that makes x a whole number (within 1e-5); the
// outputs are left unchanged when none does or |x| > 20.
void fractionSimple(bool& trouve, std::int32_t& numerateur, std::int32_t& denominateur, double x);

// ------------------------------------------------------------------ files

// Reads the file into the buffer up to its end or a byte 26. Answers true
// (nothing usable) when the file does not exist or cannot be read, when the
// buffer is null, or when the text reaches `maximum` bytes (the buffer then
// holds exactly `maximum` bytes and no NUL); false when the text was read and
// ended with a NUL. The buffer must hold `maximum` bytes.
bool litFichierTexte(const Chaine255& nomFichier, char* tampon, int maximum);
// The same with the number of bytes read (before the NUL) in `lus`.
bool litFichierTexte(const char* nomFichier, char* tampon, int maximum, int& lus);

// Most characters LitFichierEtRenvoieTexte reads; the host's buffer holds 65535 bytes.
inline constexpr int longueurMaxTexteHote = 65534;

// ------------------------------------------------------------ geometry, time

// Right and bottom edges excluded.
bool pointDansRectangle(const RECT& rectangle, POINT point);
// Time of day in seconds, to the millisecond.
double heureEnSecondes();

}  // namespace commun

