/*
 * Keeps the drawing in step with changed objects and runs the trace modes, in which earlier
 * positions of objects stay visible in a bitmap. The trace block hangs on the figure's window
 * part, and its presence decides whether stamping has anywhere to go. The redraw functions choose
 * between recomputing the whole view and rebuilding single records, then lay the block out again;
 * all but redessineObjetsVariables also repaint. They read object states and sets that must
 * already be up to date, except metAjourDependants and affecteValeursEnsemble, which recompute
 * first.
 */
#include "flatfig/window/FXtraces.h"

#include <algorithm>

#include "commun/FXBasCal.h"
#include "flatfig/model/FXcalculObjet.h"
#include "flatfig/model/FXconstr.h"
#include "flatfig/model/FXconstructions.h"
#include "flatfig/model/FXdetruitObjets.h"
#include "flatfig/model/FXensembles.h"
#include "flatfig/model/FXstyleObjet.h"
#include "flatfig/window/FXDesFig.h"
#include "flatfig/window/FXpreDes.h"
#include "commun/ValeurProvisoire.h"

namespace flatfig {

namespace {

TobjetFlatfig& objet(TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }
const TobjetFlatfig& objet(const TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }

bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

// A text with val(...) parts shows values of other objects: it is rebuilt with any change.
bool texteAvecValeurs(const TfigureFlatfig& f, int a) {
    // A hidden object answers false before its name is read, so its val( parts never cause a
    // rebuild.
    if (!objetVisible(objet(f, a).style)) return false;
    ChaineCourte<80> texte;
    secondMotNomObjet(f, a, texte);
    return texte.vue().find("val(") != std::string_view::npos;
}

// The object's frame object or one of its colour-driving objects passes the test.
template <class Test>
bool lieA(const TfigureFlatfig& f, int a, Test test) {
    const TobjetFlatfig& o = objet(f, a);
    // Number 0 means no link and is skipped, so the test never receives it.
    for (const int b : {int{o.objetDessinLie}, int{o.style.piloteRouge}, int{o.style.piloteVert}, int{o.style.piloteBleu}})
        if (b != 0 && test(b)) return true;
    return false;
}

bool contientCadre(const TfigureFlatfig& f, const TensembleObjets& e) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (dansEnsemble(e, a) && objet(f, a).genre == TgenreObjet::cadre) return true;
    return false;
}

// Every visible drawable object from `premier` on is in the set, and no
// trace mode keeps the old records: the whole view is cheaper.
bool vueEntiereARefaire(const TfigureFlatfig& f, const TensembleObjets& e, int premier) {
    // The order matters: a frame object in the set forces the whole view even in a trace mode,
    // while any other change in a trace mode must go record by record.
    if (contientCadre(f, e)) return true;
    if (enModeTrace(f)) return false;
    for (int a = premier; a <= f.nombreObjets; ++a) {
        const TobjetFlatfig& o = objet(f, a);
        if (objetDessinable(o) && objetVisible(o.style) && !dansEnsemble(e, a)) return false;
    }
    return true;
}

// ------------------------------------------------ the trace bitmap

// Gives back the bitmap and its context.
void fermeBitmap(TbitmapTraces& b) {
    if (b.dc != nullptr) {
        // GDI does not delete a bitmap that is still selected into a context, so the former object
        // goes back first. Clearing the three handles at the end makes a second call harmless.
        if (b.ancienObjet != nullptr) SelectObject(b.dc, b.ancienObjet);
        DeleteDC(b.dc);
    }
    if (b.bitmap != nullptr) DeleteObject(b.bitmap);
    b.dc = nullptr;
    b.bitmap = nullptr;
    b.ancienObjet = nullptr;
}

// A screen-compatible bitmap of the figure's drawing size in a new memory context.
void ouvreBitmap(TbitmapTraces& b, const TfigureFlatfig& f) {
    b.largeur = f.largeurDessin;
    b.hauteur = f.hauteurDessin;
    HDC ecran = GetDC(nullptr);
    b.dc = CreateCompatibleDC(ecran);
    // The bitmap is made from the screen context, because a new memory context holds a monochrome
    // bitmap and would give a monochrome one. Sizes are raised to at least 1 here, while largeur
    // and hauteur keep the figure's real values.
    b.bitmap = CreateCompatibleBitmap(ecran, std::max(b.largeur, 1), std::max(b.hauteur, 1));
    ReleaseDC(nullptr, ecran);
    if (b.dc != nullptr && b.bitmap != nullptr) b.ancienObjet = SelectObject(b.dc, b.bitmap);
}

// Given to the owner as its deleter; the delete runs ~TbitmapTraces, which closes the context and
// the bitmap.
void libereBitmapTraces(TbitmapTraces* b) { delete b; }

// A new bitmap of the drawing size in the block, in place of the old one.
void refaitBitmap(TblocTraces& bloc, const TfigureFlatfig& f) {
    bloc.bitmap = PossessionFenetre<TbitmapTraces>(new TbitmapTraces, {libereBitmapTraces});
    ouvreBitmap(*bloc.bitmap, f);
}

class EstampeurTraces final : public Testampeur {
public:
    void estampe(TfigureFlatfig& f, int objet) override {
        // Without a trace bitmap the request does nothing, so rebuilds may ask for a stamp at any
        // time.
        if (const HDC dc = contexteTraces(f)) estampeObjet(f, objet, dc);
    }
};

}  // namespace

TbitmapTraces::~TbitmapTraces() { fermeBitmap(*this); }

HDC contexteTraces(const TfigureFlatfig& f) {
    const TblocTraces* b = f.fenetre.blocTraces.get();
    return b != nullptr && b->bitmap != nullptr ? b->bitmap->dc : nullptr;
}

Testampeur& estampeurTraces() {
    static EstampeurTraces estampeur;
    return estampeur;
}

void creeBlocTraces(TfigureFlatfig& f) {
    libereBlocTraces(f);
    // Built before the block exists, so that these records are the first
    // stamps' sources and leave no stamp themselves.
    construitDessinsFigure(f);
    auto bloc = std::make_unique<TblocTraces>();
    refaitBitmap(*bloc, f);
    // The block must be in the figure before the next step, since contexteTraces looks it up there
    // to find the painter's target.
    f.fenetre.blocTraces = possedeBlocTraces(std::move(bloc));
    // The painter draws into the trace bitmap for the owner's lifetime.
    const ValeurProvisoire cible(f.fenetre.contexteDessin, contexteTraces(f));
    peintFond(f);
}

void libereBlocTraces(TfigureFlatfig& f) { f.fenetre.blocTraces.reset(); }

void refaitBitmapTraces(TfigureFlatfig& f) {
    if (f.fenetre.blocTraces == nullptr) return;
    TblocTraces& b = *f.fenetre.blocTraces;
    // The old bitmap goes before the new one is made, so the two never exist together.
    b.bitmap.reset();
    refaitBitmap(b, f);
    // Set before any layout or painting, so that the whole replay runs under the mark. The
    // background is then painted before the traces, which it would otherwise cover.
    b.enReconstruction = true;
    const ValeurProvisoire cible(f.fenetre.contexteDessin, contexteTraces(f));
    miseEnPageBloc(f);
    peintFond(f);
    peintTraces(f);
}

// ------------------------------------------------------------ trace modes

void entreModeTrace(TfigureFlatfig& f) {
    // With an empty selection the mode stays off. The objects are marked only after creeBlocTraces
    // has built their records.
    if (f.modeTrace || f.selectionTrace.none()) return;
    f.modeTrace = true;
    creeBlocTraces(f);
    marqueObjetsTraces(f);
}

void entreModeTraceALaDemande(TfigureFlatfig& f) {
    if (f.modeTraceALaDemande || f.selectionTrace.none()) return;
    f.modeTraceALaDemande = true;
    creeBlocTraces(f);
}

void quitteModeTrace(TfigureFlatfig& f) {
    if (!enModeTrace(f)) return;
    // Flags, style bits and block are all cleared before the repaint, so the figure is rebuilt
    // with no trace state left.
    f.modeTrace = f.modeTraceALaDemande = false;
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        TstyleObjet& style = objet(f, a).style;
        style.motStyle = static_cast<std::uint16_t>(style.motStyle & ~styleTrace);
    }
    libereBlocTraces(f);
    repeintSelonMode(f);
}

void ensembleTraceDeCommande(TfigureFlatfig& f, int a) {
    // The old selection is replaced, not extended. A command without parents leaves it empty, and
    // the trace modes then refuse to start.
    f.selectionTrace.reset();
    for (int k = 1; k <= objet(f, a).nombreParents; ++k) f.selectionTrace.set(parentNumero(f, a, k));
}

bool actionTraceFenetre(TfigureFlatfig& f, TactionFenetreFigure action) {
    switch (action) {
        case TactionFenetreFigure::entreModeTrace:
        case TactionFenetreFigure::entreModeTraceALaDemande:
            // The sentence has already set the flag, so calling entreModeTrace here would return
            // at once without making the block.
            creeBlocTraces(f);
            return true;
        case TactionFenetreFigure::quitteModeTrace:
            libereBlocTraces(f);
            repeintSelonMode(f);
            return true;
        default:
            return false;
    }
}

// -------------------------------------------------------- dependants

void redessineObjetsVariables(TfigureFlatfig& f) {
    const auto bouge = [&f](int b) { return etatBit9(objet(f, b)); };
    // The pass starts at objetRepere, so the coordinate system's own record is rebuilt too when it
    // moves.
    for (int a = objetRepere; a <= f.nombreObjets; ++a)
        if (bouge(a) || lieA(f, a, bouge) || texteAvecValeurs(f, a)) construitDessinObjet(f, a);
    miseEnPageBloc(f);
}

void redessineVariables(TfigureFlatfig& f) {
    redessineObjetsVariables(f);
    rafraichitFigure(f);
}

void redessineEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble) {
    if (ensemble.none()) return;
    // The set is taken as given: beyond its members, only objects tied to one by frame or colour,
    // and visible texts with values, are rebuilt. Other dependants must already be in it.
    if (vueEntiereARefaire(f, ensemble, premierObjetUtilisateur)) {
        recalculeVue(f);
        return;
    }
    const auto change = [&ensemble](int b) { return dansEnsemble(ensemble, b); };
    miseEnPageBloc(f);
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (change(a) || lieA(f, a, change) || texteAvecValeurs(f, a)) construitDessinObjet(f, a);
    miseEnPageBloc(f);
    rafraichitFigure(f);
    f.figureModifiee = true;
}

std::uint8_t metAjourDependants(TfigureFlatfig& f, const TensembleObjets& ensemble) {
    if (ensemble.none()) return 1;
    redessineDependants(f, recalculeEnsemble(f, ensemble));
    return 1;
}

// The set is passed by value because it grows here without touching the caller's copy.
void redessineDependants(TfigureFlatfig& f, TensembleObjets e) {
    if (e.none()) return;
    if (dansEnsemble(e, objetRepere) || vueEntiereARefaire(f, e, objetRepere)) {
        recalculeVue(f);
        return;
    }
    miseEnPageBloc(f);
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        const TgenreObjet g = objet(f, a).genre;
        // Texts with values join the set before the rebuild pass, so objects tied to them follow.
        // If display 12 shows val( and object 15 has 12 as its frame object, 12 is added here and
        // lieA then picks up 15.
        if ((g == TgenreObjet::point || g == TgenreObjet::affichage) && !dansEnsemble(e, a) && texteAvecValeurs(f, a))
            e.set(static_cast<std::size_t>(a));
    }
    const auto change = [&e](int b) { return dansEnsemble(e, b); };
    for (int a = objetRepere; a <= f.nombreObjets; ++a)
        if (change(a) || lieA(f, a, change)) construitDessinObjet(f, a);
    miseEnPageBloc(f);
    rafraichitFigure(f);
    // A hosted figure that draws into its host's window (not active) is not marked modified.
    if (figureAutonome(f) || fenetreFigure(f) == f.fenetre.fenetreDessin) f.figureModifiee = true;
}

void affecteValeursEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble, const TlisteParametres& liste,
                            bool redessine) {
    if (!ecritParametresEnsemble(f, ensemble, liste)) return;
    if (redessine) {
        metAjourDependants(f, ensemble);
    } else {
        // Without redessine the values and their dependants are current but the drawing is not;
        // the caller has to redraw.
        recalculeAvecDependants(f, ensemble);
    }
}

}  // namespace flatfig
