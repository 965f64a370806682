/*
 * Turns a semicolon-separated list of names into records describing the matching objects of a
 * figure. A request is created bound to a figure, filled with names by the caller, run, then
 * released. The search first marks object numbers in a set, then copies the marked objects out in
 * number order, so neither the order of the list nor repeated names affect the results.
 */
#include "flatfig/proprietes/FXExist.h"

#include "flatfig/langage/FXnomsObjets.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;
namespace {

// Names are cut before both lookup and form checks; a bracketed name longer than the limit loses
// its closing bracket and no longer passes as a form.
std::string_view dixPremiers(std::string_view nom) { return nom.substr(0, longueurLueNomObjet); }

// (AB), [AB) or [AB]: two point names inside the brackets.
bool formeDeuxPoints(std::string_view nom) {
    if (nom.size() < 2) return false;
    const bool ouvrant = nom.front() == '(' || nom.front() == '[';
    // A square closing bracket needs a square opening one: "(AB]" is refused, "[AB)" accepted.
    const bool fermant = nom.back() == ')' || (nom.front() == '[' && nom.back() == ']');
    if (!ouvrant || !fermant) return false;
    Chaine255 reste(nom.substr(1, nom.size() - 2));
    Chaine10 premier;
    lisNomObjetBis(reste, premier);
    return nomObjetValide(TgenreObjet::point, dixPremiers(premier.vue())) &&
           nomObjetValide(TgenreObjet::point, reste.vue());
}

bool formeVecteur(std::string_view nom) {
    constexpr std::string_view debut = "Vec(";
    if (nom.size() < debut.size() + 1 || !nom.starts_with(debut) || nom.back() != ')') return false;
    // For "Vec(u)", 6 - 4 - 1 leaves one character, "u".
    return nomObjetValide(TgenreObjet::vecteur, nom.substr(debut.size(), nom.size() - debut.size() - 1));
}

void signaleErreur(const TdemandeRecherche& c) {
    if (c.silencieux != 0) return;
    Chaine255 texte("Liste Cherche^.Noms mal construite :");
    texte += "\n\r";
    texte += "Certains noms ne conviennent pas(/Genre cherché), OU la liste comporte des blancs ou un mauvais séparateur.";
    messageInformation(texte, Chaine255("Echec de la recherche par ChercheObj"));
}

}  // namespace

bool nomConvientGenre(std::string_view nom) {
    nom = dixPremiers(nom);
    return nomObjetValide(TgenreObjet::cercle, nom) || nomObjetValide(TgenreObjet::point, nom) ||
           formeDeuxPoints(nom) || nomObjetValide(TgenreObjet::fonction, nom) || formeVecteur(nom);
}

void creeRecherche(TfigureFlatfig& f, PdemandeRecherche& Cherche) {
    Cherche = std::make_unique<TdemandeRecherche>();
    // The request does not own the figure, which must outlive its use in a search.
    Cherche->figure = &f;
}

void libereRecherche(PdemandeRecherche& Cherche) { Cherche.reset(); }

void ChercheObj(TdemandeRecherche& c) {
    c.erreur = 0;
    c.nombreTrouves = 0;
    c.trouves.fill(TobjetTrouve{});
    if (c.figure == nullptr) return;
    const TfigureFlatfig& f = *c.figure;

    TensembleObjets reponse;
    std::string_view liste = c.Noms.vue();
    bool fin = false;
    while (!fin) {
        const std::size_t separateur = liste.find(';');
        const std::string_view nom = dixPremiers(liste.substr(0, separateur));
        fin = separateur == std::string_view::npos;
        if (!fin) liste.remove_prefix(separateur + 1);
        // An empty name selects every object, so an empty list does too, and so does a trailing
        // semicolon as in "A;".
        if (nom.empty()) {
            for (int a = 1; a <= f.nombreObjets; ++a) reponse.set(static_cast<std::size_t>(a));
        } else if (const int a = chercheObjetParNomEcrit(f, nom); a != 0) {
            // A well-formed name that matches no object is skipped without error.
            reponse.set(static_cast<std::size_t>(a));
        } else if (!nomConvientGenre(nom)) {
            c.erreur = erreurListeNoms;
            signaleErreur(c);
            // One malformed name abandons the whole search: objects already marked are not
            // delivered, and the count stays 0.
            return;
        }
    }

    // Objects beyond the capacity of the result array are dropped without setting an error.
    for (int a = 1; a <= f.nombreObjets && c.nombreTrouves < nombreMaxTrouves; ++a) {
        if (!reponse.test(static_cast<std::size_t>(a))) continue;
        const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
        TobjetTrouve& t = c.trouves[c.nombreTrouves++];
        t.numero = static_cast<std::uint8_t>(a);
        t.genre = static_cast<std::uint8_t>(o.genre);
        t.code = static_cast<std::uint8_t>(o.construction);
        Chaine80 nom;
        nomAvecCrochets(f, a, nom);
        t.nom = nom;
        t.indefini = o.indefini ? 1 : 0;
    }
}

}  // namespace flatfig
