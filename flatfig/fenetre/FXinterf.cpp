/*
 * Gives a host program its plain functions for creating, resizing, painting, questioning, changing
 * and destroying figures by number. An export usually turns the number into a figure or its form,
 * does nothing or answers a neutral value when there is none, and hands the work to the model and
 * window modules, with appelGarde around it. Creation makes the form first, then the figure
 * record, then calls installeFigure for options, text, title, picture and drawings. Calls that may
 * run host code hold a FigureSuivie and stop if the figure was destroyed meanwhile.
 * demarreFXinterf must run before CurseurFX can show the module's own cursors.
 */
#include "flatfig/langage/FXdescriptions.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/fenetre/FXinterf.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "flatfig/fenetre/FXexeclig.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/desText.h"
#include "flatfig/langage/FXcommandesObjets.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FXFenFig.h"
#include "flatfig/fenetre/FXactionsFenetre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXclose.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXlangueFenetre.h"
#include "flatfig/fenetre/FXposte.h"
#include "flatfig/fenetre/FXimages.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/modele/FXensembles.h"
#include "flatfig/fenetre/baseProcFenetre.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroConstruction constructionReelLibre = 74;  // "#1 réel libre"
constexpr int styleRepereVisible = 41;
// FXExecuteCommande, FXValeurScalaireDouble and FXAffecteScalaire cut the name to this length
// before the search, so "abcdefghijkl" is looked up as "abcdefghij". FXObjetValide and
// FXHandleSurligneCreation pass the name uncut.
constexpr std::size_t longueurMaxNomExport = 10;

// These three stay null until demarreFXinterf loads them from the module's resources; CurseurFX
// reads them at each call.
HCURSOR curseurFigure = nullptr;
HCURSOR curseurNotaform = nullptr;
HCURSOR curseurNotaform0 = nullptr;

// A living figure made by FXCreeFigEtRenvoieNumero, with its form.
TFXFen* formeDeFigure(std::int32_t n) { return figureDeNumero(n) != nullptr ? formeFigure(n) : nullptr; }

// Lets the exports treat a null pointer from the host as an empty text.
std::string_view texteOuVide(const char* t) { return t != nullptr ? std::string_view(t) : std::string_view(); }

// A GMEM_FIXED handle is itself the address of the memory, so the text is written through it
// without a lock. The extra byte holds the final zero, so an empty text still gives a one-byte
// block. The block passes to the caller, who has to free it; null means the allocation failed.
HGLOBAL blocDeTexte(std::string_view texte) {
    HGLOBAL bloc = GlobalAlloc(GMEM_FIXED, texte.size() + 1);
    if (bloc != nullptr) copieTexteHote(texte, static_cast<char*>(bloc));
    return bloc;
}

// Returns what stands between the key and the first of the end characters, or the rest of the text
// when none follows: "Nom=Cube,Image=a.bmp;" with key "Nom=" and ends ",/;" gives "Cube". An
// absent key and an empty value both give an empty view. The result points into options, which
// must outlive it.
std::string_view valeurOption(std::string_view options, std::string_view cle, std::string_view fins) {
    const std::size_t p = options.find(cle);
    if (p == std::string_view::npos) return {};
    const std::string_view reste = options.substr(p + cle.size());
    return reste.substr(0, std::min(reste.find_first_of(fins), reste.size()));
}

// True when the shared record's annex window belongs to this window and is of one of the given
// kinds. An empty list accepts any kind, which is how FXMouseDown asks whether an annex is bound
// at all.
bool annexeLieeA(HWND fenetre, std::initializer_list<int> genres) {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr || !annexeInscrite(*partage) || partage->proprietaireAnnexe != fenetre) return false;
    if (genres.size() == 0) return true;
    for (int g : genres)
        if (partage->genreAnnexe == g) return true;
    return false;
}

// Steps common to the creation of a slot and its rebuilding, after the
// record exists: options, text, axes, title and picture, size and drawings.
// False, the figure and its form left alone, when the host destroyed the
// figure from a box of the text or of the picture.
bool installeFigure(TfigureFlatfig& f, TFXFen& forme, std::string_view nomFichier, const char* texte,
                    std::string_view options) {
    const FigureSuivie suivie(f);
    // The form keeps at most 255 characters of the options, and it is this kept copy that
    // appliqueOptionsFigure reads below, so an option past that length has no effect.
    forme.parametresFenetre = std::string(options.substr(0, 255));
    f.fenetre.couleurFenetre = forme.couleur();
    const std::string_view t = texteOuVide(texte);
    // The axes are made visible only for a figure given neither text nor file name. With a file
    // name and no text neither branch runs, and the axes keep the style the record already has.
    if (!t.empty()) {
        const std::string copie(t);
        // The language is found in the text itself and set before the sentences of that text are
        // applied.
        appliqueLangueFenetre(langueDuTexte(copie.c_str()));
        appliqueTexteFigure(f, copie.c_str(), false);
        if (suivie.perdue()) return false;
    } else if (nomFichier.empty()) {
        appliqueCommandeStyle(f.objets[objetRepere].style, styleRepereVisible);
    }
    // Comes after the text, so the title and background picture from the options replace those the
    // text may have set.
    appliqueOptionsFigure(f, forme.parametresFenetre);
    if (suivie.perdue()) return false;
    // The size is settled first because the drawings are then built for it.
    metAjourTailleFenetre(f);
    construitDessinsFigure(f);
    return true;
}

}  // namespace

// Rebuilds the title and background picture from the options alone; values held before are lost
// even when the options name neither. The title always ends with " : ", so "Nom=Cube;" gives "Cube
// : ", and without "Nom=" the figure's number serves in its place.
void appliqueOptionsFigure(TfigureFlatfig& f, std::string_view options) {
    Chaine255 titre;
    if (options.find("Nom=") != std::string_view::npos) {
        // The name stops at a comma, slash or semicolon and is cut to 80 characters.
        titre = valeurOption(options, "Nom=", ",/;").substr(0, 80);
    } else {
        titre = "Figure-Flatfig n\xB0";
        titre.ajoute(std::to_string(f.numeroFigure));
    }
    titre.ajoute(" : ");
    f.titre = titre;
    f.imageFond.clear();
    // A picture value ends only at a semicolon, so a path may contain commas and slashes. "Image="
    // wins when "BitMap=" is given too.
    if (options.find("Image=") != std::string_view::npos)
        f.imageFond = valeurOption(options, "Image=", ";");
    else if (options.find("BitMap=") != std::string_view::npos)
        f.imageFond = valeurOption(options, "BitMap=", ";");
    if (!f.imageFond.empty()) chargeImageFond(f, false);
    setVersionCompriseFX0VX0Defaut();
}

void demarreFXinterf() {
    HMODULE module = nullptr;
    // Looks up the module that contains this function's own address, since the cursor resources
    // are sought there and not in the host's executable. The reference count is left unchanged, so
    // no FreeLibrary has to match this call.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&demarreFXinterf), &module);
    // Zero means no figure is being built; real numbers start at 1.
    figureEnCreation = 0;
    curseurFigure = LoadCursorA(module, "FX");
    curseurNotaform = LoadCursorA(module, "NOTAFORM");
    curseurNotaform0 = LoadCursorA(module, "NOTAFORM0");
}

}  // namespace flatfig

using namespace flatfig;

// Creates a figure in the first free slot and returns its number, or 0 when the table is full, a
// window or record cannot be made, or the host destroys the figure during its installation.
std::int16_t FX_STDCALL FXCreeFigEtRenvoieNumero(HWND hote, const char* nomFichier, const char* texte,
                                                 const char* options) {
    return appelGarde(static_cast<std::int16_t>(0), [&]() -> std::int16_t {
        // Slots are tried from 1 upwards, so with 1 and 2 taken and 3 empty the new figure gets 3,
        // even if higher slots are in use.
        std::int32_t n = 1;
        while (n <= nombreMaxFigures && tableDesFigures[static_cast<std::size_t>(n)] != nullptr) ++n;
        if (n > nombreMaxFigures) return 0;
        // No modified notice of this figure reaches the host while it is built.
        const ValeurProvisoire creation(figureEnCreation, n);
        TFXFen* forme = creeFormeFigure(n, hote, texteOuVide(options));
        if (forme == nullptr) return 0;
        forme->changementEnCours = true;
        const Chaine255 nom(texteOuVide(nomFichier));
        // A visible form receives the drawing itself; otherwise the figure draws into the host's
        // window.
        TfigureFlatfig* f = creeFigureDansFenetre(forme->visible() ? forme->handle() : hote, hote, nom, n);
        if (f == nullptr) return 0;
        f->fenetre.fenetreHote = hote;
        f->fenetre.fenetreFiche = forme->handle();
        // Stays false until the host first asks for a paint through FXRepeintFigure, which sets
        // it.
        if (!forme->visible()) f->fenetre.peintParHote = false;
        // Left null here; FXRepeintFigure finds the root window at the first paint.
        f->fenetre.fenetreHoteRacine = nullptr;
        // A figure the host destroyed meanwhile was not created: its slot,
        // if the host filled it again, holds the host's own figure.
        if (!installeFigure(*f, *forme, nom.vue(), texte, texteOuVide(options))) return 0;
        return static_cast<std::int16_t>(n);
    });
}

// Rebuilds the figure of a slot whose form already exists: the old figure goes, the form and its
// host window stay. Without a form in that slot nothing happens.
void FX_STDCALL FXCreeFig(std::int16_t numeroFigure, const char* nomFichier, const char* texte, const char* options) {
    appelGarde([&] {
        // The range is checked before the number is used to reach the form.
        if (numeroFigure < 1 || numeroFigure > nombreMaxFigures) return;
        TFXFen* forme = formeFigure(numeroFigure);
        if (forme == nullptr) return;
        // No modified notice of this figure reaches the host while it is built.
        const ValeurProvisoire creation(figureEnCreation, std::int32_t{numeroFigure});
        // The old record must leave the slot before creeFigureDansFenetre fills the same number
        // again.
        if (numeroFigureValide(numeroFigure)) FXdetruitFigureMeme(numeroFigure);
        const Chaine255 nom(texteOuVide(nomFichier));
        HWND hote = forme->fenetreHoteForme;
        TfigureFlatfig* f = creeFigureDansFenetre(forme->visible() ? forme->handle() : hote, hote, nom, numeroFigure);
        if (f == nullptr) return;
        f->fenetre.fenetreHote = hote;
        f->fenetre.fenetreFiche = forme->handle();
        if (!forme->visible()) f->fenetre.peintParHote = false;
        if (!installeFigure(*f, *forme, nom.vue(), texte, texteOuVide(options))) return;
        // Set at once here, unlike in FXCreeFigEtRenvoieNumero, and only once the figure is known
        // to have survived its installation.
        f->fenetre.fenetreHoteRacine = fenetreRacine(hote);
    });
}

// Frees the figure, then its form. Number 0, which the creating function returns on failure, is
// ignored in silence; any other number without a form brings up a message.
void FX_STDCALL FXDetruitFigure(std::int16_t numeroFigure) {
    appelGarde([&] {
        if (numeroFigure == 0) return;
        // The test is on the form and not on the figure, so a slot left with a form but no figure
        // can still be released.
        if (numeroFigure < 1 || numeroFigure > nombreMaxFigures || formeFigure(numeroFigure) == nullptr) {
            messageValeurReelle("Erreur: figure d\xE9j\xE0 d\xE9truite", numeroFigure);
            return;
        }
        // The figure goes first because its record holds the form's window handle in fenetreFiche.
        FXdetruitFigureMeme(numeroFigure);
        libereFormeFigure(numeroFigure);
    });
}

// The second parameter is not used. A visible form is hidden and the figure activated; with a
// hidden form the host's new rectangle is noted and the figure resized to it.
void FX_STDCALL FXSize(std::int16_t numeroFigure, std::int32_t) {
    appelGarde([&] {
        TFXFen* forme = formeDeFigure(numeroFigure);
        if (forme == nullptr) return;
        if (forme->visible()) {
            masqueFormeFigure(numeroFigure);
            activeFigure(numeroFigure);
            return;
        }
        GetWindowRect(forme->fenetreHoteForme, &forme->rectangleHote);
        // formeDeFigure has already checked that the figure exists, so the table entry is
        // dereferenced without another test.
        fenetreRedimensionnee(*tableDesFigures[static_cast<std::size_t>(numeroFigure)]);
    });
}

void FX_STDCALL FXChangeCouleurFondFigure(std::int16_t numeroFigure, COLORREF couleur) {
    appelGarde([&] {
        TFXFen* forme = formeDeFigure(numeroFigure);
        if (forme == nullptr) return;
        TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numeroFigure)];
        if (HDC dc = GetDC(forme->handle())) {
            // Replaces the colour by the one the device can really show. If no device context is
            // had, the requested colour is kept.
            couleur = GetNearestColor(dc, couleur);
            ReleaseDC(forme->handle(), dc);
        }
        // The form and the record must hold the same colour, and the drawings are rebuilt with it
        // before the figure is refreshed.
        forme->fixeCouleur(couleur);
        f.fenetre.couleurFenetre = couleur;
        metAjourTailleFenetre(f);
        construitDessinsFigure(f);
        rafraichitFigure(f);
    });
}

void FX_STDCALL FXRedessineBrutal(std::int16_t numeroFigure) {
    appelGarde([&] {
        if (TfigureFlatfig* f = figureDeNumero(numeroFigure)) recalculeEtRepeint(*f);
    });
}

void FX_STDCALL FXRepeintFigure(std::int16_t numeroFigure, HDC dc) {
    appelGarde([&] {
        TfigureFlatfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr) return;
        // Found at the first paint when creation left it null, then kept for later paints.
        if (f->fenetre.fenetreHoteRacine == nullptr && f->fenetre.fenetreHote != nullptr)
            f->fenetre.fenetreHoteRacine = fenetreRacine(f->fenetre.fenetreHote);
        f->fenetre.peintParHote = true;
        copieTampon(*f, dc);
    });
}

// A press takes one of two ways: with a dialog or style annex bound to the form it is passed to
// the figure as a pick, otherwise it activates the figure and may open the menu or run it
// directly.
void FX_STDCALL FXMouseDown(std::int16_t numeroFigure, std::int16_t bouton, std::int16_t action, float x, float y) {
    appelGarde([&] {
        TFXFen* forme = formeDeFigure(numeroFigure);
        if (forme == nullptr) return;
        TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numeroFigure)];
        if (annexeLieeA(forme->handle(), {annexeDialogue, annexeStyle})) {
            // Only the left and right buttons pick for the open dialog: any
            // other would replay the previous event's message. Every button
            // brings the dialog back.
            if (bouton == 1 || bouton == 2) {
                forme->messageEnAttente.message = bouton == 1 ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
                // lrint rounds to the nearest pixel, halves to the even one in the default
                // rounding mode: 12.5 gives 12 and 13.5 gives 14. The message holds 16-bit
                // coordinates.
                forme->messageEnAttente.x = static_cast<std::int16_t>(std::lrint(x));
                forme->messageEnAttente.y = static_cast<std::int16_t>(std::lrint(y));
                const FigureSuivie suivie(f);
                traiteMessageFigure(f, forme->messageEnAttente);
                // The message may have led to the figure's destruction; neither f nor its form may
                // be used after that.
                if (suivie.perdue()) return;
            }
            // Named by the form it is bound to: the inactive figure draws
            // into the host window, which owns no annex window.
            if (TtableDesVariablesPartagees* partage = tablePartagee()) demandeAffichageAnnexe(*partage, forme->handle());
            return;
        }
        // The click only activates: the press is not the figure's, which
        // receives the next ones on its own form.
        activeFigure(numeroFigure);
        // The figure is already active here, but an annex of any kind bound to the form holds back
        // the menu and the direct execution.
        if (annexeLieeA(forme->handle(), {})) return;
        // Action 1 opens the figure's menu and 3 runs it directly; other values only activate the
        // figure.
        if (action == 1) afficheMenuFigure(numeroFigure);
        if (action == 3) executionDirecte(numeroFigure);
    });
}

void FX_STDCALL FXExecuteCommande(std::int16_t numeroFigure, const char* nom) {
    appelGarde([&] {
        TfigureFlatfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || nom == nullptr) return;
        // The search is limited to command objects, so another kind of object with the same name
        // is not run.
        const int objet = chercheObjetParNom(*f, texteOuVide(nom).substr(0, longueurMaxNomExport), TgenreObjet::commande);
        if (objet == 0) return;
        const FigureSuivie suivie(*f);
        executeCommande(*f, objet);
        // A command can destroy its own figure, so the window actions it asked for are applied
        // only if the figure is still there.
        if (!suivie.perdue()) appliqueActionsFenetre(*f);
    });
}

// Keeps two failures apart: valeurReelAbsent when the figure, the name or a real of that name is
// missing, valeurReelIndefini when the real exists but has no value at present.
double FX_STDCALL FXValeurScalaireDouble(std::int16_t numeroFigure, const char* nom) {
    return appelGarde(valeurReelAbsent, [&] {
        const TfigureFlatfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || nom == nullptr) return valeurReelAbsent;
        const int objet = chercheObjetParNom(*f, texteOuVide(nom).substr(0, longueurMaxNomExport), TgenreObjet::reel);
        if (objet == 0) return valeurReelAbsent;
        if (f->objets[static_cast<std::size_t>(objet)].indefini) return valeurReelIndefini;
        return valeur1(*f, objet);
    });
}

// Gives a free real a new value, recomputes what depends on it and redraws. The result is 0
// whether or not the value was assigned; FXValeurScalaireDouble can read it back.
std::int16_t FX_STDCALL FXAffecteScalaire(std::int16_t numeroFigure, const char* nom, double valeur) {
    return appelGarde(static_cast<std::int16_t>(0), [&] {
        TfigureFlatfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || nom == nullptr) return static_cast<std::int16_t>(0);
        const int objet = chercheObjetParNom(*f, texteOuVide(nom).substr(0, longueurMaxNomExport), TgenreObjet::reel);
        // Only a free real takes a value from outside; a real of another construction is refused.
        if (objet == 0 || f->objets[static_cast<std::size_t>(objet)].construction != constructionReelLibre)
            return static_cast<std::int16_t>(0);
        // A value the figure text could not write back (not a number, an
        // infinity, a magnitude past what the reader takes) is not assigned:
        // the figure would be lost at its next save or undo.
        if (!valeurEcrivable(valeur)) return static_cast<std::int16_t>(0);
        // The value is stored and the undefined mark removed before the recomputation, which
        // starts from this object and has to find it defined.
        f->valeurs[f->objets[static_cast<std::size_t>(objet)].premiereValeur] = valeur;
        f->objets[static_cast<std::size_t>(objet)].indefini = false;
        // The set starts with this one object; recalculeEnsemble returns the set that is then
        // asked to be redrawn.
        TensembleObjets ensemble;
        ensemble.set(static_cast<std::size_t>(objet));
        // Recomputed in the model; the redraw is asked as data and applied
        // as after a sentence.
        demandeRedessinEnsemble(*f, TactionFenetreFigure::redessineDependants, recalculeEnsemble(*f, ensemble));
        appliqueActionsFenetre(*f);
        f->figureModifiee = true;
        return static_cast<std::int16_t>(0);
    });
}

namespace {

// Shared by the two exports below; champ points to the member of the record that holds the wanted
// object's number. Number 0 means no object and gives an empty name. The host's buffer needs room
// for 80 characters and the final zero.
std::int32_t copieNomObjet(std::int16_t numeroFigure, char* tampon, std::uint8_t TfigureFlatfig::*champ) {
    // Emptied before any test, so a number of no figure still leaves a readable empty string.
    if (tampon != nullptr) tampon[0] = '\0';
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr || tampon == nullptr) return 0;
    ChaineCourte<80> nom;
    if (const int objet = f->*champ; objet != 0) nomObjet(*f, objet, nom);
    return copieTexteHote(nom.vue(), tampon);
}

}  // namespace

std::int32_t FX_STDCALL FXNomLibreActif(std::int16_t numeroFigure, char* tampon) {
    return appelGarde(0, [&] { return copieNomObjet(numeroFigure, tampon, &TfigureFlatfig::objetPiloteClavier); });
}

std::int32_t FX_STDCALL FXDernierLibreBouge(std::int16_t numeroFigure, char* tampon) {
    return appelGarde(0, [&] { return copieNomObjet(numeroFigure, tampon, &TfigureFlatfig::dernierLibreBouge); });
}

std::uint8_t FX_STDCALL FXObjetValide(std::int16_t numeroFigure, const char* nom) {
    return appelGarde(static_cast<std::uint8_t>(0), [&] {
        const TfigureFlatfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || nom == nullptr) return static_cast<std::uint8_t>(0);
        // A name of no object answers 0: only an object that exists can be valid.
        const int objet = chercheObjetParNomEcrit(*f, nom);
        return static_cast<std::uint8_t>(objet != 0 && !f->objets[static_cast<std::size_t>(objet)].indefini);
    });
}

std::int32_t FX_STDCALL FXTexteFigure(std::int16_t numeroFigure, char* tampon) {
    return appelGarde(0, [&] {
        if (tampon != nullptr) tampon[0] = '\0';
        const TfigureFlatfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr) return 0;
        std::string texte;
        // The whole text is built apart and copied only on success, so a failed writing leaves the
        // host an empty string and not half a figure.
        if (!ecritTexteFigure(*f, texte)) return 0;
        return copieTexteHote(texte, tampon);
    });
}

// Runs a question sentence and returns the length of its answer, which the sentence writes
// straight into the host's buffer through tamponReponse. The sentence is cut to 255 characters.
std::int32_t FX_STDCALL FXfournitTexte(std::int16_t numeroFigure, const char* phrase, char* tampon) {
    return appelGarde(0, [&]() -> std::int32_t {
        if (tampon != nullptr) tampon[0] = '\0';
        TfigureFlatfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || tampon == nullptr || phrase == nullptr) return 0;
        // The question sentences answer into the caller's buffer for this line only.
        const ValeurProvisoire reponse(f->fenetre.tamponReponse, tampon);
        const ValeurProvisoire question(f->modeQuestion, true);
        // A result other than zero is a failure; whatever was already written to the buffer is
        // wiped so that the host sees no partial answer.
        if (executeLigneEtSignale(*f, Chaine255(texteOuVide(phrase).substr(0, 255))) != 0) {
            tampon[0] = '\0';
            return 0;
        }
        // Measured in the buffer itself; since it was emptied at the start, a sentence that
        // answers nothing gives 0.
        return static_cast<std::int32_t>(std::strlen(tampon));
    });
}

// Returns a block with the text that defines the object, cut to 255 characters. An unknown figure
// or name still gives a block, holding an empty text. The host owns the block.
HGLOBAL FX_STDCALL FXHandleSurligneCreation(std::int16_t numeroFigure, const char* nom) {
    return appelGarde(static_cast<HGLOBAL>(nullptr), [&] {
        std::string texte;
        const TfigureFlatfig* f = figureDeNumero(numeroFigure);
        if (f != nullptr && nom != nullptr)
            if (const int objet = chercheObjetParNomEcrit(*f, nom); objet != 0) texteDefinitionObjet(*f, objet, texte);
        return blocDeTexte(std::string_view(texte).substr(0, 255));
    });
}

void FX_STDCALL FXCopierDessin(std::int16_t numeroFigure) {
    appelGarde([&] {
        if (TfigureFlatfig* f = figureDeNumero(numeroFigure)) copieImageFigure(*f, copieEcran);
    });
}

void FX_STDCALL FXCopierDessinAjuste(std::int16_t numeroFigure, std::int16_t largeur) {
    appelGarde([&] {
        TfigureFlatfig* f = figureDeNumero(numeroFigure);
        // The copy is made only if the width, in millimetres, is accepted for this figure; the
        // width has to be taken first because the copy is scaled to it.
        if (f != nullptr && prendLargeurCopieAjustee(*f, largeur)) copieImageFigure(*f, copieAjustee);
    });
}

void FX_STDCALL FXDessineFigureEnTexte(HDC dc, std::int16_t largeur, std::int16_t hauteur, const char* texte) {
    appelGarde([&] { dessineFigureEnTexte(dc, 0, 0, texte, largeur, hauteur); });
}

void FX_STDCALL EcritExpr(HDC dc, const char* texte, std::uint16_t x, std::uint16_t y) {
    appelGarde([&] {
        if (dc == nullptr || texte == nullptr) return;
        const Chaine255 math(texte);
        // The host gives pixels while the drawing call takes cells. The division is done in double
        // to keep fractions: x = 20 with cells 8 wide is column 2.5.
        const double colonne = static_cast<double>(x) / larg();
        const double ligne = static_cast<double>(y) / haut();
        VXexpformTailleTypCol(dc, versHote(&math), 0,
                              FX_PILE(colonne, ligne, static_cast<std::uint8_t>(1), static_cast<COLORREF>(0)));
    });
}

// Measures a math text and returns four numbers joined by semicolons, in the order dessus,
// dessous, largeur, signe, with no semicolon at the end. The host owns the block.
HGLOBAL FX_STDCALL ParamEncombr(const char* texte) {
    return appelGarde(static_cast<HGLOBAL>(nullptr), [&] {
        const Chaine255 math(texteOuVide(texte));
        std::int32_t dessus = 0, dessous = 0, largeur = 0;
        std::uint8_t signe = 0;
        EncombrementExpG(versHote(&math), &dessus, &dessous, FX_PILE(&largeur, &signe));
        std::string resultat;
        // signe comes back as an unsigned byte but is read as signed: 255 is written as -1.
        for (double v : {static_cast<double>(dessus), static_cast<double>(dessous), static_cast<double>(largeur),
                         static_cast<double>(static_cast<std::int8_t>(signe))}) {
            Chaine255 t;
            reelEnTexte(t, v);
            if (!resultat.empty()) resultat += ';';
            resultat += t.vue();
        }
        return blocDeTexte(resultat);
    });
}

namespace flatfig {

// Returned by reference so that the same flag is both read and set through this call; while it is
// true, CurseurFX does nothing.
bool& fenetreValFonOuverte() {
    static bool ouverte = false;
    return ouverte;
}

}  // namespace flatfig

// Sets the mouse cursor by name. The request is ignored while the flag above is set or a dialog or
// style annex is open, whichever figure that annex belongs to.
void FX_STDCALL CurseurFX(const char* nom) {
    appelGarde([&] {
        if (nom == nullptr) return;
        if (fenetreValFonOuverte()) return;
        if (const TtableDesVariablesPartagees* partage = tablePartagee();
            partage != nullptr && (partage->genreAnnexe == annexeDialogue || partage->genreAnnexe == annexeStyle))
            return;
        struct Curseur {
            std::string_view nom;
            HCURSOR curseur;
        };
        // The system cursors loaded with a null module are shared by Windows and must not be
        // destroyed.
        const Curseur curseurs[] = {
            {"CurseurFlatfig", curseurFigure},
            {"NOTAFORM", curseurNotaform},
            {"NOTAFORM0", curseurNotaform0},
            {"WAIT", LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT))},
            {"ARROW", LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW))},
            {"APPSTARTING", LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_APPSTARTING))},
            {"NO", LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_NO))},
        };
        // Names must match exactly, capitals included; an unknown name leaves the cursor as it is.
        for (const Curseur& c : curseurs)
            if (c.nom == nom) {
                SetCursor(c.curseur);
                return;
            }
    });
}

void FX_REGISTRE FXphraseDeNumero(std::uint16_t numero, FXChaine255* texte) {
    appelGarde([&] {
        if (texte != nullptr) phraseDeNumero(numero, *depuisHote(texte));
    });
}

std::int32_t FX_STDCALL FXphraseDeNumeroEx(std::int16_t numero, char* tampon) {
    return appelGarde(0, [&] {
        if (tampon == nullptr) return 0;
        Chaine255 texte;
        // The host's signed 16-bit number is read as unsigned, so phrases above 32767 are reached
        // with negative values: -1 asks for 65535.
        phraseDeNumero(static_cast<std::uint16_t>(numero), texte);
        return copieTexteHote(texte.vue(), tampon);
    });
}

HGLOBAL FX_STDCALL FXHandleSurPhraseDeNumero(std::int16_t numero) {
    return appelGarde(static_cast<HGLOBAL>(nullptr), [&] {
        Chaine255 texte;
        phraseDeNumero(static_cast<std::uint16_t>(numero), texte);
        return blocDeTexte(texte.vue());
    });
}

// Takes over the block: it is freed here, written or not, and the host must not use it again. The
// length returned is that of the text and does not tell whether the file was written.
std::int32_t FX_STDCALL EnregistreTexteEtRenvoieLongueur(HGLOBAL bloc, const char* nomFichier) {
    return appelGarde(0, [&] {
        if (bloc == nullptr) return 0;
        const char* texte = static_cast<const char*>(GlobalLock(bloc));
        // Counts up to the first zero byte, so the block must hold a zero-terminated text; the
        // zero itself is not written to the file.
        const std::size_t longueur = texte != nullptr ? std::strlen(texte) : 0;
        if (texte != nullptr && nomFichier != nullptr)
            if (std::FILE* fichier = std::fopen(nomFichier, "wb")) {
                std::fwrite(texte, 1, longueur, fichier);
                std::fclose(fichier);
            }
        GlobalUnlock(bloc);
        GlobalFree(bloc);
        return static_cast<std::int32_t>(longueur);
    });
}

// The length comes from the constant and not from the buffer.
std::int32_t FX_STDCALL FXNumeroVersion(char* tampon) {
    return appelGarde(0, [&] {
        copieTexteHote(numeroVersion, tampon);
        return static_cast<std::int32_t>(std::strlen(numeroVersion));
    });
}

std::int32_t FX_STDCALL FX32NumeroVersion(char* tampon) { return FXNumeroVersion(tampon); }
