/*
 * Gives the phrase table functions of one shape, so a handler returns nothing to its caller. The
 * printing and object handlers take their arguments from ligne by position, counted from 1, write
 * what they accept into f and record a refusal in ligne. An error does not prove that f is
 * untouched: handlers that walk a list of objects change it as they go. A new handler needs this
 * same signature and an entry in the table.
 */
#pragma once
// The handlers of the setting and command sentences, by theme; the table of
// VXphrasesReglages.cpp dispatches to them by phrase number. Each takes the
// figure and the recognised line (VXreglagesCommuns.h).
#include "volfig/langage/VXreglagesCommuns.h"

namespace volfig::reglages {

// The view and the figure's options (VXreglagesVue.cpp).
void uniteRelative(TfigureVolfig& f, TphraseAnalysee& ligne);           // 2205
void rotationsRepere(TfigureVolfig& f, TphraseAnalysee& ligne);         // 2206
void positionRepere(TfigureVolfig& f, TphraseAnalysee& ligne);          // 2234
void projectionOblique(TfigureVolfig& f, TphraseAnalysee& ligne);       // 2238
void projectionOrthogonale(TfigureVolfig& f, TphraseAnalysee& ligne);   // 2305
void parametresProjection(TfigureVolfig& f, TphraseAnalysee& ligne);    // 2239
void filDeFer(TfigureVolfig& f, TphraseAnalysee& ligne);                // 2230
void partiesCacheesPointillees(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2231
void modeOpaque(TfigureVolfig& f, TphraseAnalysee& ligne);              // 2306
void modePointilles(TfigureVolfig& f, TphraseAnalysee& ligne);          // 2309
void repereAffiche(TfigureVolfig& f, TphraseAnalysee& ligne);           // 2233
void repereNonAffiche(TfigureVolfig& f, TphraseAnalysee& ligne);        // 2307
void nomsPointsNonAffiches(TfigureVolfig& f, TphraseAnalysee& ligne);   // 2221
void nomsPointsAffiches(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2292
void planDeFaceParDefaut(TfigureVolfig& f, TphraseAnalysee& ligne);     // 2240
void planIsoleParDefaut(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2241
void isolePlan(TfigureVolfig& f, TphraseAnalysee& ligne);               // 2242
void nePlusIsolerPlan(TfigureVolfig& f, TphraseAnalysee& ligne);        // 2304
void planDeFaceMaintenu(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2243
void planDeFaceNonMaintenu(TfigureVolfig& f, TphraseAnalysee& ligne);   // 2308
void pasRotationClavier(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2244
void changementVueInterdit(TfigureVolfig& f, TphraseAnalysee& ligne);   // 2246
void changementVueAutorise(TfigureVolfig& f, TphraseAnalysee& ligne);   // 2310
void anglesEnDegres(TfigureVolfig& f, TphraseAnalysee& ligne);          // 2228
void repereParDefaut(TfigureVolfig& f, TphraseAnalysee& ligne);         // 2214
void uniteParDefaut(TfigureVolfig& f, TphraseAnalysee& ligne);          // 2215
void cadrageInterdit(TfigureVolfig& f, TphraseAnalysee& ligne);         // 2229
void cadrageAutorise(TfigureVolfig& f, TphraseAnalysee& ligne);         // 2291
void importationRotations(TfigureVolfig& f, TphraseAnalysee& ligne);    // 2311
void sansImportationRotations(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2312
void exportationRotations(TfigureVolfig& f, TphraseAnalysee& ligne);    // 2313
void sansExportationRotations(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2314
void exportationInterdite(TfigureVolfig& f, TphraseAnalysee& ligne);    // 2263
void exportationAutorisee(TfigureVolfig& f, TphraseAnalysee& ligne);    // 2300
void interditNonValides(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2265
void autoriseNonValides(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2266
void demarreGrandsCaracteres(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2267
void grandsCaracteres(TfigureVolfig& f, TphraseAnalysee& ligne);        // 2220
void historique(TfigureVolfig& f, TphraseAnalysee& ligne);              // 2284
void prototypesHorsMenu(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2275
void optionsInterdites(TfigureVolfig& f, TphraseAnalysee& ligne);       // 2226
void optionsAutorisees(TfigureVolfig& f, TphraseAnalysee& ligne);       // 2296
void importationActive(TfigureVolfig& f, TphraseAnalysee& ligne);       // 2248
void importationInactive(TfigureVolfig& f, TphraseAnalysee& ligne);     // 2299

// Printing, copies and the background (VXreglagesImpression.cpp).
void hauteurZoneAffichages(TfigureVolfig& f, TphraseAnalysee& ligne);   // 2210
// Coordinates must be whole numbers from 0 to 30000, and are then clamped to the window: when it
// is 800 wide, x = 30000 becomes 780 and x = 0 becomes 2. The lower bound is applied last, so it
// wins in a very small window. A display without two stored values is left alone, with no error.
void positionAffichage(TfigureVolfig& f, TphraseAnalysee& ligne);       // 2222
// Arguments 1, 2 and 3, 4 are opposite corners in either order; min and max sort them before
// storing. Sides are clamped and rounded before the size test, so two distinct values that round
// to the same step count as an empty frame.
void doubleCadre(TfigureVolfig& f, TphraseAnalysee& ligne);             // 2235
// The size is read first, so a refused size leaves the reference side as it was.
void uniteReference(TfigureVolfig& f, TphraseAnalysee& ligne);          // 2255
// Shares tailleReferenceMm and referenceLargeurImage with uniteReference, so the later of the two
// sentences wins; only the upper limit of the size differs.
void copieAjustee(TfigureVolfig& f, TphraseAnalysee& ligne);            // 2237
// Keyword 2536 gives 2 and 2537 gives 3; any other word falls back to 1 without an error.
void typeCopie(TfigureVolfig& f, TphraseAnalysee& ligne);               // 2256
// Red is the low byte: RVB(255, 128, 0) gives 255 + 256 * 128 = 33023. The colour and its text are
// stored together, after the last check, so they stay in step when the sentence is refused.
void couleurDuFond(TfigureVolfig& f, TphraseAnalysee& ligne);           // 2274

// Display texts, drawing attributes and traces (VXreglagesDessin.cpp).
void texteALaPlace(TfigureVolfig& f, TphraseAnalysee& ligne);           // 2001
void texteALaPlaceEnGrand(TfigureVolfig& f, TphraseAnalysee& ligne);    // 2002
void dessinObjet(TfigureVolfig& f, TphraseAnalysee& ligne);             // 2204, 2421
void changeDessin(TfigureVolfig& f, TphraseAnalysee& ligne);            // 2316
void dessiner(TfigureVolfig& f, TphraseAnalysee& ligne);                // 2293
void gommer(TfigureVolfig& f, TphraseAnalysee& ligne);                  // 2294
void dessinsLimitesAuConvexe(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2216
void selectionPourTrace(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2247
void suiteSelectionPourTrace(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2249
void modeTrace(TfigureVolfig& f, TphraseAnalysee& ligne);               // 2287
void modeTraceALaDemande(TfigureVolfig& f, TphraseAnalysee& ligne);     // 2288
void demarreModeTrace(TfigureVolfig& f, TphraseAnalysee& ligne);        // 2268
void demarreModeTraceALaDemande(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2269
void sortModeTrace(TfigureVolfig& f, TphraseAnalysee& ligne);           // 2286
void demarreCommentaire(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2273

// Status of objects, free objects and values (VXreglagesObjets.cpp).
void objetsBloques(TfigureVolfig& f, TphraseAnalysee& ligne);           // 2211
// Unlocking does not give back the keyboard object: objetsBloques sets f.objetClavier to 0 when it
// locks that object.
void objetsDebloques(TfigureVolfig& f, TphraseAnalysee& ligne);         // 2285, 2295
// The list is read in full before a bit changes, so a list error leaves the objects as they were.
void objetsAccesInterdit(TfigureVolfig& f, TphraseAnalysee& ligne);     // 2212
void objetsProteges(TfigureVolfig& f, TphraseAnalysee& ligne);          // 2213
void protegesRappelLimite(TfigureVolfig& f, TphraseAnalysee& ligne);    // 2262
void protegeSaufRedefinition(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2261
// Works from a set of objects, unlike objetsAccesInterdit, and reports no error.
void autoriseAcces(TfigureVolfig& f, TphraseAnalysee& ligne);           // 2278
void deprotege(TfigureVolfig& f, TphraseAnalysee& ligne);               // 2279
// Stops at the first object of another kind; those before it keep their loop bit.
void pilotageEnBoucle(TfigureVolfig& f, TphraseAnalysee& ligne);        // 2217
void objetClavier(TfigureVolfig& f, TphraseAnalysee& ligne);            // 2209
// With step 0.1, "modifiable" and a segment word, the request is "1;0.1;1". With no option word it
// is "0.1;1", or just "0.1" for constructions 44 and 45.
void pasPilotageClavier(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2225
// Parameters are all checked before the first is stored, but the object is marked in
// libresAvecValeurs earlier and stays marked after a refusal. For construction 206 the first value
// may be 180 but not -180. The recomputation is a single pass over higher numbers, so it relies on
// dependants coming after the objects they use.
void parametresObjetLibre(TfigureVolfig& f, TphraseAnalysee& ligne);    // 2202, 2203, 2232
void affecteVariable(TfigureVolfig& f, TphraseAnalysee& ligne);         // 2281
void affectePointSurPoint(TfigureVolfig& f, TphraseAnalysee& ligne);    // 2282
// Argument 5 is handed over ahead of arguments 2 to 4; keep that order when changing the call.
void affectePointDansRepere(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2283
// Only records the number of the target point; no coordinates are moved or recomputed here.
void colleAuPoint(TfigureVolfig& f, TphraseAnalysee& ligne);            // 2264
// The function is marked in objetsExecutionDirecte before its points are read, and only if it is
// not the last object; effaceValeursFonction marks it in either case.
void valeursFonction(TfigureVolfig& f, TphraseAnalysee& ligne);         // 2218
void effaceValeursFonction(TfigureVolfig& f, TphraseAnalysee& ligne);   // 2277
// The two arguments are joined as "A;B", and ligne.erreur takes the result, zero or not.
void renomme(TfigureVolfig& f, TphraseAnalysee& ligne);                 // 2280
void supprime(TfigureVolfig& f, TphraseAnalysee& ligne);                // 2315

// Time and commands (VXreglagesCommandes.cpp).
void periodeTemps(TfigureVolfig& f, TphraseAnalysee& ligne);            // 2227
void tempsActif(TfigureVolfig& f, TphraseAnalysee& ligne);              // 2272, 2289
void tempsInactif(TfigureVolfig& f, TphraseAnalysee& ligne);            // 2290
void executeCommandesTouche(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2301
void demarreCommandesTouche(TfigureVolfig& f, TphraseAnalysee& ligne);  // 2270
void executeCommandes(TfigureVolfig& f, TphraseAnalysee& ligne);        // 2302
void demarreCommandes(TfigureVolfig& f, TphraseAnalysee& ligne);        // 2271
void parametresCommande(TfigureVolfig& f, TphraseAnalysee& ligne);      // 2223

}  // namespace volfig::reglages
