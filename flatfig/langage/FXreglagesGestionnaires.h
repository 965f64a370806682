/*
 * Declares one function per handler, all with the same signature, so that a single table can hold
 * them and choose by number. The number after each declaration is the phrase it serves, and two
 * numbers mean that two sentences share the handler. Nothing is returned: a handler works on the
 * figure in place and, when it has a failure to tell, leaves it in the line's error field, which
 * the caller reads afterwards. Opposite or paired sentences are often thin wrappers that pass a
 * different boolean to one common body, so a change to that body affects both.
 */
#pragma once
// The handlers of the option, command and query sentences, by theme; the
// table of FXexePhrases.cpp dispatches to them by phrase number. Each takes
// the figure and the recognised line (FXreglagesCommuns.h).
#include "flatfig/langage/FXreglagesCommuns.h"

namespace flatfig::reglages {

// Objects: status bits, defaults, keyboard driving, free objects (FXreglagesObjets.cpp).
void objetsBloques(TfigureFlatfig& f, TphraseAnalysee& ligne);            // 2204
void objetsDebloques(TfigureFlatfig& f, TphraseAnalysee& ligne);          // 2261, 2271
void objetsAccesInterdit(TfigureFlatfig& f, TphraseAnalysee& ligne);      // 2205
void autoriseAcces(TfigureFlatfig& f, TphraseAnalysee& ligne);            // 2254
void objetsProteges(TfigureFlatfig& f, TphraseAnalysee& ligne);           // 2206
void protegeSaufRedefinition(TfigureFlatfig& f, TphraseAnalysee& ligne);  // 2237
void protegesRappelLimite(TfigureFlatfig& f, TphraseAnalysee& ligne);     // 2238
void deprotege(TfigureFlatfig& f, TphraseAnalysee& ligne);                // 2255
void pilotageEnBoucle(TfigureFlatfig& f, TphraseAnalysee& ligne);         // 2210
void repereParDefaut(TfigureFlatfig& f, TphraseAnalysee& ligne);          // 2207
void uniteParDefaut(TfigureFlatfig& f, TphraseAnalysee& ligne);           // 2208
void dessinsLimitesAuCadre(TfigureFlatfig& f, TphraseAnalysee& ligne);    // 2209
void objetPiloteClavier(TfigureFlatfig& f, TphraseAnalysee& ligne);       // 2201
void pasPilotageClavier(TfigureFlatfig& f, TphraseAnalysee& ligne);       // 2219
void parametresObjetLibre(TfigureFlatfig& f, TphraseAnalysee& ligne);     // 2004, 2005
void colleAuPoint(TfigureFlatfig& f, TphraseAnalysee& ligne);             // 2240

// The figure's options and view (FXreglagesVue.cpp).
void anglesEnDegres(TfigureFlatfig& f, TphraseAnalysee& ligne);           // 2196
void cadrageInterdit(TfigureFlatfig& f, TphraseAnalysee& ligne);          // 2197
void cadrageAutorise(TfigureFlatfig& f, TphraseAnalysee& ligne);          // 2267
void exportationInterdite(TfigureFlatfig& f, TphraseAnalysee& ligne);     // 2239
void exportationAutorisee(TfigureFlatfig& f, TphraseAnalysee& ligne);     // 2276
void interditNonValides(TfigureFlatfig& f, TphraseAnalysee& ligne);       // 2241
void autoriseNonValides(TfigureFlatfig& f, TphraseAnalysee& ligne);       // 2242
void grosCaracteres(TfigureFlatfig& f, TphraseAnalysee& ligne);           // 2243
void prototypesHorsMenu(TfigureFlatfig& f, TphraseAnalysee& ligne);       // 2251
void nomsPointsNonAffiches(TfigureFlatfig& f, TphraseAnalysee& ligne);    // 2213
void nomsPointsAffiches(TfigureFlatfig& f, TphraseAnalysee& ligne);       // 2268
void importationActive(TfigureFlatfig& f, TphraseAnalysee& ligne);        // 2202
void importationInactive(TfigureFlatfig& f, TphraseAnalysee& ligne);      // 2275
void positionVovi(TfigureFlatfig& f, TphraseAnalysee& ligne);             // 2198
void hauteurZoneAffichages(TfigureFlatfig& f, TphraseAnalysee& ligne);    // 2203
void positionAffichage(TfigureFlatfig& f, TphraseAnalysee& ligne);        // 2214

// Live commands: clock, traces, commands, deletion, menu options (FXreglagesCommandes.cpp).
void periodeHorloge(TfigureFlatfig& f, TphraseAnalysee& ligne);           // 2195
// Has no effect when the clock is already on or the figure has no drawing window; neither case is
// an error.
void tempsActif(TfigureFlatfig& f, TphraseAnalysee& ligne);               // 2248, 2265
// The reverse of tempsActif, with the same silent return when there is nothing to stop.
void tempsInactif(TfigureFlatfig& f, TphraseAnalysee& ligne);             // 2266
void modeTrace(TfigureFlatfig& f, TphraseAnalysee& ligne);                // 2263
void modeTraceALaDemande(TfigureFlatfig& f, TphraseAnalysee& ligne);      // 2264
// Leaves the current mode alone when either trace mode is on, so it never switches from the mode
// on demand to the plain one.
void demarreModeTrace(TfigureFlatfig& f, TphraseAnalysee& ligne);         // 2244
void demarreModeTraceALaDemande(TfigureFlatfig& f, TphraseAnalysee& ligne);  // 2245
void quitteModeTrace(TfigureFlatfig& f, TphraseAnalysee& ligne);          // 2262
// Replaces the selection; a long list is carried on by the next handler, which must therefore come
// after this one.
void selectionPourTrace(TfigureFlatfig& f, TphraseAnalysee& ligne);       // 2200
// Adds to the selection without clearing it, so it can be repeated for as many lines as the list
// needs.
void suiteSelectionPourTrace(TfigureFlatfig& f, TphraseAnalysee& ligne);  // 2211
void afficheCommentaire(TfigureFlatfig& f, TphraseAnalysee& ligne);       // 2249
void historique(TfigureFlatfig& f, TphraseAnalysee& ligne);               // 2260
// Argument 1 is the number of times, 1 to 32000, and argument 2 the key. While a text installs,
// the line comes back with signalLigneDifferee in its error field and nothing has run: the caller
// must not take that for an ordinary failure.
void demarreCommandesTouche(TfigureFlatfig& f, TphraseAnalysee& ligne);   // 2246
// Takes the same arguments as the start-up form but runs at once, whatever executionImmediate
// says.
void executeCommandesTouche(TfigureFlatfig& f, TphraseAnalysee& ligne);   // 2277
// Put aside in the same way as demarreCommandesTouche, once its count and its list of commands
// have been read without error.
void demarreCommandes(TfigureFlatfig& f, TphraseAnalysee& ligne);         // 2247
// Runs the whole list in order, then starts over: a count of 2 with commands a and b gives a, b,
// a, b, unless a pass fails.
void executeCommandes(TfigureFlatfig& f, TphraseAnalysee& ligne);         // 2278
void supprime(TfigureFlatfig& f, TphraseAnalysee& ligne);                 // 2279
// Also asks for the menu to be destroyed, even when the line turns out to be wrong, because the
// request precedes the reading.
void optionsInterdites(TfigureFlatfig& f, TphraseAnalysee& ligne);        // 2218
void optionsAutorisees(TfigureFlatfig& f, TphraseAnalysee& ligne);        // 2272

// Copies and printing (FXreglagesImpression.cpp).
void copieAjustee(TfigureFlatfig& f, TphraseAnalysee& ligne);             // 2222
void parametresDoubleCadre(TfigureFlatfig& f, TphraseAnalysee& ligne);    // 2223
void uniteReference(TfigureFlatfig& f, TphraseAnalysee& ligne);           // 2229
void typeCopie(TfigureFlatfig& f, TphraseAnalysee& ligne);                // 2231
void doubleCadre(TfigureFlatfig& f, TphraseAnalysee& ligne);              // 2224

// Colours and values (FXreglagesValeurs.cpp).
void couleurDuFond(TfigureFlatfig& f, TphraseAnalysee& ligne);            // 2250
void parametresCommande(TfigureFlatfig& f, TphraseAnalysee& ligne);       // 2215
void valeursFonction(TfigureFlatfig& f, TphraseAnalysee& ligne);          // 2227
void effaceValeursFonction(TfigureFlatfig& f, TphraseAnalysee& ligne);    // 2253

// How objects are drawn (FXreglagesDessin.cpp).
void substitutNormal(TfigureFlatfig& f, TphraseAnalysee& ligne);          // 2001
// The stored text begins with the object's name: for a point A, the text B is kept as "A B", while
// the text A is kept as "A" alone. It is cut to 80 characters, and predefined objects are refused.
// Only the large-name style bit differs from substitutNormal.
void substitutEnGrand(TfigureFlatfig& f, TphraseAnalysee& ligne);         // 2002
// Puts each listed object back to its default style before applying the keywords, so whatever the
// line does not mention is lost.
void dessinObjet(TfigureFlatfig& f, TphraseAnalysee& ligne);              // 2003, 2377
// Starts from the present style and changes only what the line mentions. The first object that
// fails stops the list, and those before it keep their changes.
void changeDessin(TfigureFlatfig& f, TphraseAnalysee& ligne);             // 2280
// Objects already visible are skipped; a curve that becomes visible is computed again, since its
// points may be out of date.
void dessiner(TfigureFlatfig& f, TphraseAnalysee& ligne);                 // 2269
// Only the style changes, so no object is recomputed, and one already hidden is left as it is.
void gommer(TfigureFlatfig& f, TphraseAnalysee& ligne);                   // 2270

// Queries (FXreglagesRequetes.cpp).
void texteFigure(TfigureFlatfig& f, TphraseAnalysee& ligne);              // 2281
void phraseCreation(TfigureFlatfig& f, TphraseAnalysee& ligne);           // 2282
void phrasesCreationApres(TfigureFlatfig& f, TphraseAnalysee& ligne);     // 2283
void phraseRappel(TfigureFlatfig& f, TphraseAnalysee& ligne);             // 2287
void phrasesRappelApres(TfigureFlatfig& f, TphraseAnalysee& ligne);       // 2288
void dernierLibreBouge(TfigureFlatfig& f, TphraseAnalysee& ligne);        // 2284
void nomObjetPilote(TfigureFlatfig& f, TphraseAnalysee& ligne);           // 2285
void ecritureEnsemble(TfigureFlatfig& f, TphraseAnalysee& ligne);         // 2286
void conditionEnsemble(TfigureFlatfig& f, TphraseAnalysee& ligne);        // 2289

}  // namespace flatfig::reglages
