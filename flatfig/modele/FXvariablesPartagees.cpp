/*
 * Keeps one table of named values in step with the free reals of the open figures. Registering or
 * removing a list rebuilds the table's names from the occupied slots; when that adds names, the
 * figures' current values are read back into it. Publishing writes one figure's objects into the
 * existing table and signals what changed, while importing copies the marked entries of a figure's
 * list into its value pool and recomputes from there. The slots hold bare pointers, so a list must
 * leave its slot before it is freed. Entries count from 1, and 0 stands for no variable or no
 * object.
 */
#include "flatfig/modele/FXvariablesPartagees.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "commun/GardeExport.h"
#include "commun/InterfaceUtilisateur.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;
namespace {

std::size_t indice(int i) { return static_cast<std::size_t>(i); }

// Clamps the stored count to the capacity, so that a list announcing more entries than its arrays
// hold is walked only as far as they go.
int nombreEntrees(const TlisteVariablesPartagees& liste) {
    return std::min<int>(liste.nombreListe, capaciteListePartagee);
}

int nombreVariables(const TtableDesVariablesPartagees& partage) {
    return std::min<int>(partage.nombrePartages, capaciteTablePartagee);
}

int chercheVariable(const TtableDesVariablesPartagees& partage, std::string_view nom) {
    for (int k = 1; k <= nombreVariables(partage); ++k)
        if (partage.nomsPartages[indice(k)].vue() == nom) return k;
    return 0;
}

// The figure's objects that bear a shared name write their flag, and their
// value 1 when defined, into the table; true when anything changed. Later
// figures overwrite earlier ones.
bool ecritValeursFigure(TtableDesVariablesPartagees& partage, const TfigureFlatfig& f) {
    bool change = false;
    for (int k = 1; k <= nombreVariables(partage); ++k) {
        const int a = chercheObjetParNomEcrit(f, partage.nomsPartages[indice(k)].vue());
        // A figure without the name, or whose object carries no value, leaves the variable as it
        // stands.
        if (a == 0 || f.objets[indice(a)].nombreValeurs == 0) continue;
        const bool indefini = f.objets[indice(a)].indefini;
        const double valeur = valeur1(f, a);
        // An undefined object's value is stale: only its flag is news.
        if (indefini == partage.indefinisPartages[indice(k)] && (indefini || valeur == partage.valeursPartagees[indice(k)]))
            continue;
        partage.indefinisPartages[indice(k)] = indefini;
        // An undefined object leaves the last defined value in the table: 3, then undefined, keeps
        // 3 under a raised flag. Becoming defined again at 3 still counts as a change, because the
        // flags differ.
        if (!indefini) partage.valeursPartagees[indice(k)] = valeur;
        change = true;
    }
    return change;
}

}  // namespace

bool inscritListe(TtableDesVariablesPartagees& partage, TlisteVariablesPartagees* liste) {
    if (liste == nullptr || liste->nombreListe == 0) return false;
    for (int s = 1; s <= nombreEmplacementsListes; ++s) {
        if (partage.listesInscrites[indice(s)] != nullptr) continue;
        partage.listesInscrites[indice(s)] = liste;
        liste->emplacement = static_cast<std::uint8_t>(s);
        // Set before the merge, which may gather values through relitVariablesPartagees and must
        // know which list is the newcomer, so that its figure does not overwrite the values
        // already shared.
        partage.dernierInscrit = s;
        fusionneVariablesPartagees(partage);
        return true;
    }
    return false;
}

void desinscritEmplacement(TtableDesVariablesPartagees& partage, std::int32_t emplacement) {
    if (emplacement < 1 || emplacement > nombreEmplacementsListes) return;
    if (partage.listesInscrites[indice(emplacement)] == nullptr) return;
    partage.listesInscrites[indice(emplacement)] = nullptr;
    // Names held by no other list vanish here, and the entries of the remaining lists get new
    // indices, so an index read before this call may be out of date.
    fusionneVariablesPartagees(partage);
}

void fusionneVariablesPartagees(TtableDesVariablesPartagees& partage) {
    const int avant = partage.nombrePartages;
    // Old entries are not erased: with the count at 0 the search no longer sees them, and they are
    // overwritten as names are added again.
    partage.nombrePartages = 0;
    for (int s = 1; s <= nombreEmplacementsListes; ++s) {
        TlisteVariablesPartagees* liste = partage.listesInscrites[indice(s)];
        if (liste == nullptr) continue;
        for (int i = 1; i <= nombreEntrees(*liste); ++i) {
            const std::string_view nom = liste->nomsListe[indice(i)].vue();
            int k = chercheVariable(partage, nom);
            if (k != 0) {
                // The list in the lowest slot that holds the name gives its value.
                liste->valeursListe[indice(i)] = partage.valeursPartagees[indice(k)];
            } else if (partage.nombrePartages < capaciteTablePartagee) {
                // With a = 2 in slot 1 and a = 5 in slot 3, slot 1 creates the variable with 2,
                // and slot 3 then finds it and has its own entry set to 2.
                k = ++partage.nombrePartages;
                partage.nomsPartages[indice(k)] = nom;
                partage.valeursPartagees[indice(k)] = liste->valeursListe[indice(i)];
                partage.indefinisPartages[indice(k)] = liste->indefinisListe[indice(i)];
            }
            // When the table is full and the name is new, k is still 0 here, which marks the entry
            // as unshared.
            liste->indicesListe[indice(i)] = static_cast<std::uint8_t>(k);
        }
    }
    // Growth is judged by the count alone: going from 3 to 4 variables gathers values, while a
    // list bringing only known names has just received theirs and needs no gathering.
    if (partage.nombrePartages > avant) actualiseVariablesPartagees(partage);
}

void actualiseVariablesPartagees(TtableDesVariablesPartagees& partage) {
    partage.valeursChangees = false;
    relitVariablesPartagees(partage);
    if (partage.fenetreMereEspace != nullptr)
        if (InterfaceUtilisateur* ui = interfaceUtilisateur())
            ui->envoieMessage(partage.fenetreMereEspace, messageRelitPartagesEspace, 0, 0);
    // The flag is tested after the message, so that changes made while the space engine answers
    // are counted with those of the plane figures. No window is given, as no single figure is the
    // source.
    if (partage.valeursChangees) signaleImportationsAintegrer(partage, nullptr);
}

void relitVariablesPartagees(TtableDesVariablesPartagees& partage) {
    if (!existeListeInscrite(partage) || partage.nombrePartages == 0) return;
    const std::int32_t s = partage.dernierInscrit;
    const TlisteVariablesPartagees* derniere =
        s >= 1 && s <= nombreEmplacementsListes ? partage.listesInscrites[indice(s)] : nullptr;
    for (int n = 1; n <= nombreMaxFigures; ++n) {
        const TfigureFlatfig* f = tableDesFigures[indice(n)].get();
        // The null test on derniere matters: a figure that shares nothing has a null list too, and
        // without the test it would be skipped whenever the last registered slot is empty.
        if (f == nullptr || (derniere != nullptr && f->listeVariablesPartagees.get() == derniere)) continue;
        if (ecritValeursFigure(partage, *f)) partage.valeursChangees = true;
    }
}

void inscritVariablesFigure(TfigureFlatfig& f) {
    // The old list must leave its slot first; replacing the pointer below would otherwise free a
    // list that the table still refers to.
    if (f.listeVariablesPartagees) desinscritVariablesFigure(f);
    auto liste = std::make_unique<TlisteVariablesPartagees>();
    liste->fenetreListe = fenetreFigure(f);
    int n = 0;
    for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets && n < capaciteListePartagee; ++a) {
        if (f.objets[indice(a)].construction != constructions::reelLibre) continue;
        ++n;
        ChaineCourte<80> nom;
        nomObjet(f, a, nom);
        liste->nomsListe[indice(n)] = nom.vue();
        liste->objetsListe[indice(n)] = static_cast<std::uint8_t>(a);
        liste->valeursListe[indice(n)] = valeur1(f, a);
    }
    liste->nombreListe = static_cast<std::uint8_t>(n);
    // The figure holds its list before the registration gathers values, so
    // that the gathering knows it as the one registered last and skips it.
    f.listeVariablesPartagees = std::move(liste);
    TtableDesVariablesPartagees* partage = tablePartagee();
    // An empty list is refused as well, which is how a figure without free reals ends up with
    // none. A refused list was never put in a slot, so it can be freed at once.
    if (partage == nullptr || !inscritListe(*partage, f.listeVariablesPartagees.get()))
        f.listeVariablesPartagees.reset();
}

void desinscritVariablesFigure(TfigureFlatfig& f) {
    if (!f.listeVariablesPartagees) return;
    TtableDesVariablesPartagees* partage = tablePartagee();
    const int s = f.listeVariablesPartagees->emplacement;
    // Only the figure's own slot: a stale number must not drop another figure's list.
    if (partage != nullptr && s >= 1 && s <= nombreEmplacementsListes &&
        partage->listesInscrites[indice(s)] == f.listeVariablesPartagees.get())
        desinscritEmplacement(*partage, s);
    // Freed last, once the slot no longer points to it and the merge has run over the other lists.
    f.listeVariablesPartagees.reset();
}

void publieVariablesPartagees(TfigureFlatfig& f) {
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr || !f.exportationAutorisee || !existeListeInscrite(*partage)) return;
    // The figure's own list is known by its window, the one the list was built with.
    if (ecritValeursFigure(*partage, f)) signaleImportationsAintegrer(*partage, fenetreFigure(f));
}

void integreValeursImportees(TfigureFlatfig& f, TensembleObjets& recalcules) {
    // Cleared before the early return, so that a caller redrawing from this set finds it empty
    // when there is nothing to import.
    recalcules.reset();
    TlisteVariablesPartagees* liste = f.listeVariablesPartagees.get();
    if (liste == nullptr || liste->objetsModifies.none()) return;
    TensembleObjets importes;
    for (int i = 1; i <= nombreEntrees(*liste); ++i) {
        const int a = liste->objetsListe[indice(i)];
        // The list keeps object numbers from the time it was built, so they are checked against
        // the figure's present count before being used.
        if (!liste->objetsModifies.test(indice(a)) || a <= nombreObjetsPredefinis || a > f.nombreObjets) continue;
        TobjetFlatfig& o = f.objets[indice(a)];
        o.indefini = liste->indefinisListe[indice(i)];
        if (!o.indefini && o.nombreValeurs > 0) f.valeurs[o.premiereValeur] = liste->valeursListe[indice(i)];
        importes.set(indice(a));
    }
    // Marks are cleared once taken over; another call returns early until an entry is marked
    // again.
    liste->objetsModifies.reset();
    recalculeDependants(f, importes, recalcules);
}

bool activeImportation(TfigureFlatfig& f) {
    if (f.importationActive) return false;
    // The switch stays on even if the registration is refused; the figure then merely has no list.
    f.importationActive = true;
    inscritVariablesFigure(f);
    return true;
}

bool desactiveImportation(TfigureFlatfig& f) {
    if (!f.importationActive) return false;
    f.importationActive = false;
    desinscritVariablesFigure(f);
    return true;
}

}  // namespace flatfig

extern "C" {
// The table keeps the pointer it is given, so the list must stay alive until its slot is emptied.
// A refusal is not returned to the caller; only a successful registration writes the list's slot
// number.
void FX_REGISTRE inscription(FXListePartagee* liste) {
    commun::appelGarde([&] {
        if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee())
            flatfig::inscritListe(*partage, commun::depuisHote(liste));
    });
}
void FX_REGISTRE desinscription(std::int32_t emplacement) {
    commun::appelGarde([&] {
        if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee())
            flatfig::desinscritEmplacement(*partage, emplacement);
    });
}
}
