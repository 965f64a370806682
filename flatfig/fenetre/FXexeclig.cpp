/*
 * Applies text received from a host or typed by the user to a living figure.
 * FXExecuteLigneFigEtRedessine sorts it: a whole figure text replaces the figure with a way back,
 * a directive acts at once, and anything else runs line by line. Running text can show boxes or
 * call the host, and so destroy the figure; the long functions therefore hold a FigureSuivie and
 * test it before touching the figure again. The exports look the figure up by number and do their
 * work inside appelGarde.
 */
#include "flatfig/modele/FXdetruitObjets.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/fenetre/FXexeclig.h"

#include <windows.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXlectureTexte.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXarbreMenus.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXsauvegardeFigure.h"
#include "commun/GardeExport.h"
#include "commun/InterfaceUtilisateur.h"
#include "commun/baseProc.h"
#include "flatfig/proprietes/fxexetes.h"
#include "flatfig/fenetre/FXactionsFenetre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXlangueFenetre.h"
#include "commun/Messages.h"
#include "flatfig/fenetre/FXposte.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXtraces.h"
#include "vcl/BoiteSaisie.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseTexteExecutable = 11157;  // "Ce texte est exécutable.\rRemplacer la figure actuelle?"
constexpr TnumeroPhrase phraseAttention = 11308;
constexpr TnumeroPhrase phraseTexteIncorrect = 11158;  // "texte incorrect non appliqué."
constexpr TnumeroPhrase phraseLigneIncorrecte = 600;   // "Phrase incorrecte."

// The plane library's own short language words, besides those both engines know.
constexpr LigneDirective motsPlans[] = {
    {"EN", Tdirective::anglais},
    {"DE", Tdirective::allemand},
};

void appliqueLangueSiAutre(TcodeLangue langue) {
    if (langueCourante() != langue) appliqueLangueFenetre(langue);
}

// Does nothing without a registered user interface or a host window; the notice travels as a
// WM_KEYUP whose key code is avisTexteFigure.
void signaleTexteFigure(const TfigureFlatfig& f) {
    InterfaceUtilisateur* ui = interfaceUtilisateur();
    if (ui != nullptr && f.fenetre.fenetreHote != nullptr) ui->envoieMessage(f.fenetre.fenetreHote, WM_KEYUP, avisTexteFigure, 0);
}

// n must be the number of a living figure: its slot is dereferenced without a test, the caller
// having looked it up.
void executeDirective(std::int32_t n, Tdirective directive, std::string_view texte) {
    TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(n)];
    switch (directive) {
        case Tdirective::activer:
            // The hosted figure's form activates itself on this message
            // (FXFenFig), at once, as when the mother window asks it.
            if (HWND forme = fenetreFigure(f);
                forme != nullptr && f.fenetre.fenetreHote != nullptr && f.fenetre.fenetreDessin == f.fenetre.fenetreHote)
                SendMessageA(forme, messageActiveFigure, 0, 0);
            return;
        case Tdirective::proprieteTexte:
            signaleTexteFigure(f);
            return;
        case Tdirective::toutesProprietes:
            for (int k = 1; k <= nombreMaxFigures; ++k)
                if (const TfigureFlatfig* autre = tableDesFigures[static_cast<std::size_t>(k)].get()) signaleTexteFigure(*autre);
            return;
        case Tdirective::francais: appliqueLangueSiAutre(1); return;
        case Tdirective::anglais: appliqueLangueSiAutre(2); return;
        case Tdirective::allemand: appliqueLangueSiAutre(3); return;
        case Tdirective::dialogue: {
            std::string chemin;
            // Takes what follows the first colon and drops its spaces: "Dialog: A B" gives "AB".
            // Without a colon, find returns npos, npos + 1 wraps to 0 and the whole text is the
            // path.
            for (char c : texte.substr(texte.find(':') + 1))
                if (c != ' ') chemin += c;
            const std::int32_t commande = commandeDeCheminMenu(chemin);
            // 0 means that the path names no command, and nothing runs.
            if (commande != 0) executeCommandeMenu(f, commande);
            return;
        }
        // Whole texts, pictures and plain lines are sorted out by the caller before this point.
        default:
            return;
    }
}

}  // namespace

Tdirective directiveDuTexte(const char* texte) {
    if (texte == nullptr) return Tdirective::aucune;
    // Tested first, so a text recognised as a whole figure is not searched for directive words.
    if (langueDuTexte(texte) != 0) return Tdirective::texteFigure;
    return directiveDeTexte(texte, motsPlans);
}

// Works on the figure in place: back it up, reset it, run the new text, then either keep the
// result or put the backup back. Callers must read succes and not only resultat, because a user
// who answers No leaves resultat at 0 with succes false.
ResultatApplication appliqueTexteFigure(TfigureFlatfig& f, const char* texte, bool confirmation) {
    const std::int32_t numero = f.numeroFigure;
    const FigureSuivie suivie(f);
    detruitMenuFigure(f);
    SauvegardeFigure sauvegarde(f);
    // The backup does not copy the prototypes: they are set aside here and
    // come back with it on failure.
    PtablePrototypes anciensPrototypes = std::move(f.prototypes);
    // The run takes a writable buffer, hence a private copy; a null text counts as an empty one.
    std::string copie = texte != nullptr ? texte : "";
    ResultatApplication r;
    {
        const TailleLectureTexte taille(f);
        reinitialiseFigure(f);
        // Immediate execution is off only for this block, while the text is being installed.
        const ValeurProvisoire differee(executionImmediate, false);
        r.resultat = static_cast<std::uint16_t>(executeTexteAvecTests(f, copie.data()));
    }
    // The figure went away during the run: f must not be touched any more, not even to restore it,
    // and the caller gets succes false with resultat 0.
    if (suivie.perdue()) return {};
    appliqueActionsFenetre(f);
    r.succes = r.resultat == 0;
    // Asked only once the text has run without error, and only when the figure has a window. No is
    // the default button.
    if (r.succes && confirmation && fenetreFigure(f) != nullptr) {
        Chaine255 question, titre;
        phraseDeNumero(phraseTexteExecutable, question);
        phraseDeNumero(phraseAttention, titre);
        r.succes = questionAvecStyle(question, titre, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TASKMODAL) == IDYES;
        if (suivie.perdue()) return {};
    }

    if (r.succes) {
        // The state before is kept with the prototypes it had.
        if (const TfigureFlatfig* avant = sauvegarde.avant(); avant != nullptr) {
            // The snapshot is taken while f holds the old prototypes; the second swap gives f its
            // new ones back.
            std::swap(f.prototypes, anciensPrototypes);
            instantaneFigure(f, *avant);
            std::swap(f.prototypes, anciensPrototypes);
        }
        sauvegarde.libere();
        anciensPrototypes.reset();
        // The old figure's traces do not belong to a new text that keeps no trace mode.
        if (!f.modeTrace && !f.modeTraceALaDemande) libereBlocTraces(f);
        // A running clock takes the new text's period only when the text
        // gave one; otherwise it keeps its rate.
        if (f.redemarrerHorloge) {
            f.redemarrerHorloge = false;
            // SetTimer with the same window and id replaces the running timer, so the clock is not
            // doubled.
            if (HWND fenetre = fenetreFigure(f); fenetre != nullptr && f.fenetre.horlogeActive)
                SetTimer(fenetre, timerHorloge, f.periodeHorloge, nullptr);
        }
        fenetreRedimensionnee(f);
        if (f.importationActive && f.listeVariablesPartagees == nullptr) inscritVariablesFigure(f);
        if (f.lignesDiffereesEnAttente) demandeLignesDifferees(f);
        miseAJourMenuFigure(f);
        f.figureModifiee = true;
        previentHote(numero, true);
    } else {
        // Drops any menu the rejected text may have built before the old state returns.
        detruitMenuFigure(f);
        sauvegarde.restaure();
        f.prototypes = std::move(anciensPrototypes);
        // With confirmation the rollback is silent, whether the text failed or the user refused;
        // the caller has the result to report.
        if (!confirmation) {
            Chaine255 message;
            phraseDeNumero(phraseTexteIncorrect, message);
            messageInformation(message, Chaine255(f.titre.vue()));
        }
    }
    // Tested again because the host notice or a message box above may have led to the figure's
    // destruction.
    if (!suivie.perdue()) publieVariablesPartagees(f);
    return r;
}

// Assignments are gathered in objetsAffectes while the lines run and recomputed once at the end,
// not after each line.
void executeLignesFigure(std::int32_t n, const char* texte, bool repeindre) {
    TfigureFlatfig* f = figureDeNumero(n);
    if (f == nullptr || texte == nullptr) return;
    // The host's text is read from a copy: a line may make the host change it.
    const std::string copie = texte;
    const char* position = copie.c_str();
    Chaine255 ligne;
    bool arret = false;
    const FigureSuivie suivie(*f);
    // The former value is kept and put back, so a nested call does not clear the flag for the
    // outer one.
    const bool lignesHote = std::exchange(f->lignesHoteEnCours, true);
    for (lisLigneSuivante(position, ligne); !ligne.empty(); lisLigneSuivante(position, ligne)) {
        const std::uint16_t reponse = executePhraseAvecTest(*f, ligne);
        // Leaves without putting the flag back, since the figure that held it is gone.
        if (suivie.perdue()) return;
        if (erreurArret(reponse)) {
            arret = true;
            break;
        }
    }
    f->lignesHoteEnCours = lignesHote;
    appliqueActionsFenetre(*f);
    if (arret) {
        // The pending recomputation is dropped, and there is no repaint or host notice. Lines run
        // before the failing one are not undone here.
        f->objetsAffectes.reset();
        Chaine255 titre;
        phraseDeNumero(phraseLigneIncorrecte, titre);
        messageInformation(ligne, titre);
        return;
    }
    if (f->objetsAffectes.any()) {
        // The set is first widened to the dependants, then computed in rising object number; the
        // predefined objects are left out.
        ajouteDependants(*f, f->objetsAffectes);
        for (int a = nombreObjetsPredefinis + 1; a <= dernierObjetUtilisateur; ++a)
            if (f->objetsAffectes.test(static_cast<std::size_t>(a))) calculeObjet(*f, a);
        f->objetsAffectes.reset();
    }
    if (f->importationActive) inscritVariablesFigure(*f);
    if (repeindre) recalculeEtRepeint(*f);
    previentHote(n, true);
}

void executionDirecte(std::int32_t n) {
    TfigureFlatfig* f = figureDeNumero(n);
    if (f == nullptr) return;
    std::string ligne;
    // The figure is looked up again by number in the export, so f is not used after the box
    // closes.
    if (vcl::saisieLigneDirecte(fenetreFigure(*f), ligne))
        FXExecuteLigneFigEtRedessine(static_cast<std::int16_t>(n), ligne.c_str());
}

}  // namespace flatfig

using namespace flatfig;

void FX_STDCALL FXExecuterTexte(std::int16_t numeroFigure, const char* texte) {
    appelGarde([&] {
        // The null test matters: appliqueTexteFigure would take a null text as empty and replace
        // the figure with it.
        if (TfigureFlatfig* f = figureDeNumero(numeroFigure); f != nullptr && texte != nullptr)
            appliqueTexteFigure(*f, texte, false);
    });
}

void FX_STDCALL FXExecuteLigneFig(std::int16_t numeroFigure, const char* texte) {
    appelGarde([&] { executeLignesFigure(numeroFigure, texte, false); });
}

void FX_STDCALL FXExecuteLigneFigEtRedessine(std::int16_t numeroFigure, const char* texte) {
    appelGarde([&] {
        TfigureFlatfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || texte == nullptr) return;
        // Copied first because running the text may make the host change its buffer; the views
        // taken below point into this copy.
        const std::string copie = texte;
        const Tdirective directive = directiveDuTexte(copie.c_str());
        if (directive == Tdirective::texteFigure) {
            appliqueTexteFigure(*f, copie.c_str(), false);
            return;
        }
        if (directive == Tdirective::image) {
            const std::string_view t = sansBlancs(copie);
            // "Image=fond.bmp" stores "fond.bmp", while "Image=" leaves imageFond empty and falls
            // through to the line run below.
            f->imageFond = t.substr(t.find('=') + 1);
            if (!f->imageFond.empty()) {
                chargeImageFond(*f, true);
                recalculeEtRepeint(*f);
                return;
            }
            // An empty name: the text runs as lines.
        } else if (directive != Tdirective::aucune) {
            executeDirective(numeroFigure, directive, sansBlancs(copie));
            return;
        }
        executeLignesFigure(numeroFigure, copie.c_str(), true);
    });
}
