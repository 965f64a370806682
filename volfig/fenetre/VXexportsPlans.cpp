/*
 * Fills a table of function pointers with the addresses of functions exported by a loaded library,
 * so that other code can call them through one shared table. An import looks up each export by
 * name into a local table and collects the names not found. The shared table is replaced only when
 * none is missing, and the caller gets the list of names either way. Readers take the table by
 * reference. The addresses hold only while the library stays loaded, since looking one up does not
 * keep the module in memory.
 */
#include "volfig/fenetre/VXexportsPlans.h"

namespace volfig {

namespace {

// The one table shared by the functions below. It has static storage, so it exists before the
// first import, and it changes only as a whole: by a complete import or by a reset.
TexportsPlans installes;

// The export of that name, as the pointer type of its declaration.
template <class Pointeur>
Pointeur trouve(HMODULE module, const char* nom, std::string& manquants) {
    // A null module skips the lookup and counts as a missing export, so an import without a
    // library reports every name instead of searching elsewhere.
    FARPROC p = module != nullptr ? GetProcAddress(module, nom) : nullptr;
    if (p == nullptr) {
        // The separator goes in only before a second or later name: with larg and haut missing,
        // the text grows from "larg" to "larg, haut".
        if (!manquants.empty()) manquants += ", ";
        manquants += nom;
        return nullptr;
    }
    // Going through void* avoids the compiler's warning about casting between unlike function
    // types. Nothing checks the signature at run time, so the declared type must match the
    // exported function exactly, calling convention included.
    return reinterpret_cast<Pointeur>(reinterpret_cast<void*>(p));
}

}  // namespace

// Returns an empty string on success, otherwise the missing names in lookup order. It does not
// stop at the first failure, so one call reports them all.
std::string importeExportsPlans(HMODULE bibliothequePlane) {
    std::string manquants;
    TexportsPlans trouves;
    // Taking the type from the field itself keeps the cast and the field in step if the
    // declaration changes. The quoted names are matched case-sensitively, so their uneven capitals
    // must stay as the library exports them.
    trouves.inscrit = trouve<decltype(trouves.inscrit)>(bibliothequePlane, "inscription", manquants);
    trouves.desinscrit = trouve<decltype(trouves.desinscrit)>(bibliothequePlane, "desinscription", manquants);
    trouves.enregistreTexte = trouve<TenregistreTexte>(bibliothequePlane, "FXEnregistreTexte", manquants);
    trouves.nomDuFichierACharger =
        trouve<TnomDuFichierACharger>(bibliothequePlane, "NomDuFichierAcharger", manquants);
    trouves.enregistreTexteSous = trouve<TenregistreTexteSous>(bibliothequePlane, "FXEnregistreTexteSous", manquants);
    trouves.phraseSansEtCommercial =
        trouve<TphraseSansEtCommercial>(bibliothequePlane, "FXphraseSansEtCommercial", manquants);
    trouves.installeTexteFigureNouvelle = trouve<TinstalleTexteFigureNouvelle>(
        bibliothequePlane, "FXInstalleTexteFigureNouvelleEspace", manquants);
    trouves.versionParDefaut = trouve<decltype(trouves.versionParDefaut)>(
        bibliothequePlane, "setVersionCompriseFX0VX0Defaut", manquants);
    // A reference into the local table, not a copy: the assignments through m reach the shared
    // table with the rest.
    TecritureMath& m = trouves.math;
    m.larg = trouve<decltype(m.larg)>(bibliothequePlane, "larg", manquants);
    m.haut = trouve<decltype(m.haut)>(bibliothequePlane, "haut", manquants);
    m.couleurTexte = trouve<decltype(m.couleurTexte)>(bibliothequePlane, "CouleurTexte", manquants);
    m.setTexteCoul = trouve<decltype(m.setTexteCoul)>(bibliothequePlane, "SetTexteCoul", manquants);
    m.setFontTailleEtType =
        trouve<decltype(m.setFontTailleEtType)>(bibliothequePlane, "SetFontTailleEtType", manquants);
    m.emessG = trouve<decltype(m.emessG)>(bibliothequePlane, "EmessG", manquants);
    m.dessineRectangle = trouve<decltype(m.dessineRectangle)>(bibliothequePlane, "DessineRectangle", manquants);
    m.emessStylePave = trouve<decltype(m.emessStylePave)>(bibliothequePlane, "EmessStylePave", manquants);
    m.encombrementExpG = trouve<decltype(m.encombrementExpG)>(bibliothequePlane, "EncombrementExpG", manquants);
    m.expForm =
        trouve<decltype(m.expForm)>(bibliothequePlane, "ExpFormColExpColTxtTypExpTypTxtTaille", manquants);
    m.vxExpform = trouve<decltype(m.vxExpform)>(bibliothequePlane, "VXexpformTailleTypCol", manquants);
    m.setSaveDCautorise =
        trouve<decltype(m.setSaveDCautorise)>(bibliothequePlane, "setSaveDCautorise", manquants);
    m.encombrementTexteG =
        trouve<decltype(m.encombrementTexteG)>(bibliothequePlane, "EncomBrementTexteG", manquants);
    m.expformTexte = trouve<decltype(m.expformTexte)>(bibliothequePlane, "expformTexte", manquants);
    m.expformTexteCouleurs = trouve<decltype(m.expformTexteCouleurs)>(
        bibliothequePlane, "expformTexteColExpColTxtTypExpTypTxtTaille", manquants);
    trouves.remplitImageImpression = trouve<decltype(trouves.remplitImageImpression)>(
        bibliothequePlane, "remplitBitmapImpressionCopie", manquants);
    trouves.copieAjusteeImage =
        trouve<decltype(trouves.copieAjusteeImage)>(bibliothequePlane, "copieAjusteeBitmapFigureFlatvol", manquants);
    trouves.copieImage = trouve<decltype(trouves.copieImage)>(bibliothequePlane, "copieBitmapFigureFlatvol", manquants);
    trouves.enregistreJpeg =
        trouve<decltype(trouves.enregistreJpeg)>(bibliothequePlane, "enregistreImageJpegFigureFlatvol", manquants);
    trouves.afficheInfoObj = trouve<decltype(trouves.afficheInfoObj)>(bibliothequePlane, "afficheInfoObj", manquants);
    trouves.fermeInfoObj = trouve<decltype(trouves.fermeInfoObj)>(bibliothequePlane, "fermeInfoObj", manquants);
    trouves.copieDessinTexte =
        trouve<decltype(trouves.copieDessinTexte)>(bibliothequePlane, "copieDessinTexte", manquants);
    trouves.montreExpression =
        trouve<decltype(trouves.montreExpression)>(bibliothequePlane, "montreExpression", manquants);
    trouves.fermeFenetreExpression =
        trouve<decltype(trouves.fermeFenetreExpression)>(bibliothequePlane, "fermeFenetreExpression", manquants);
    trouves.alerte = trouve<decltype(trouves.alerte)>(bibliothequePlane, "FXalerte", manquants);
    trouves.largeurCombo = trouve<decltype(trouves.largeurCombo)>(bibliothequePlane, "largeurCombo", manquants);
    // All or nothing: a single missing name leaves the previous table in place, whether filled or
    // still empty.
    if (manquants.empty()) installes = trouves;
    return manquants;
}

// The reference stays valid, but its contents follow later imports and resets, so a pointer copied
// out of it can go stale.
const TexportsPlans& exportsPlans() { return installes; }

// Resets the table without unloading the library.
void oublieExportsPlans() { installes = {}; }

void fermeFenetreExpressionPlane() {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    // The order matters: the shared variables are tested before their flag is read, and the
    // pointer last, so that a forgotten or never filled table makes this do nothing.
    if (partage != nullptr && partage->fenetreExpressionOuverte && installes.fermeFenetreExpression != nullptr)
        installes.fermeFenetreExpression();
}

}  // namespace volfig
