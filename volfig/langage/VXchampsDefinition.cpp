/*
 * Rewrites the text fields of a definition dialog in place, giving names their tagged form and
 * expressions their stored math text. A field is first split into items or groups, then each part
 * is checked against the figure and appended to a separate result. The error word passes through
 * each step, and a blocking refusal leaves the field as it was typed. Only a complete result
 * replaces the field, cut to the caller's maximum length.
 */
#include "volfig/langage/VXchampsDefinition.h"

#include <string>
#include <vector>

#include "volfig/langage/VXargumentsDefinition.h"
#include "volfig/langage/VXlistesObjets.h"
#include "volfig/langage/VXnomsObjets.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXerreurs.h"

namespace volfig {

namespace {

std::string sansBlancs(std::string_view t) {
    std::string r;
    for (char c : t)
        if (c != ' ') r += c;
    return r;
}

// The name is written twice, once as the tag's content and once after ";s:": A gives \A;s:A\.
std::string balisePoint(std::string_view nom) { return "\\" + std::string(nom) + ";s:" + std::string(nom) + "\\"; }

// The stored math text of an expression; false on refusal.
bool formeMath(const TfigureVolfig& f, std::string_view expression, std::string& resultat, TnumeroPhrase& erreur) {
    // Works on a copy limited to 255, so a refused expression leaves resultat untouched.
    Chaine255 texte(expression);
    texteMathDefinition(f, texte, 255, erreur);
    if (erreurBloquante(erreur)) return false;
    resultat = texte.texte();
    return true;
}

// The field becomes the result when there is no refusal.
void remplace(Chaine255& champ, const std::string& resultat, std::size_t longueurMax, TnumeroPhrase erreur) {
    if (erreurBloquante(erreur)) return;
    champ = resultat;
    champ.tronque(longueurMax);
}

// A point of the figure, as the dialog reads one.
bool estPoint(const TfigureVolfig& f, std::string_view nom) {
    // The refusal goes to a local word: an item that is not a point is an ordinary answer here and
    // must not stop the caller's list.
    TnumeroPhrase e = 0;
    chercheObjetPoint(f, nom, modeDialogue, e);
    return !erreurBloquante(e);
}

void baliseListe(const TfigureVolfig& f, Chaine255& champ, std::size_t longueurMax, TnumeroPhrase& erreur,
                 bool pointsBalises) {
    if (erreurBloquante(erreur)) return;
    const std::vector<std::string> items = itemsHorsParentheses(champ.vue());
    if (items.empty()) {
        erreur = erreurDonneeManquante;
        return;
    }
    std::string resultat;
    for (const std::string& item : items) {
        // The point test comes first, so an item that names a point is tagged and never reaches
        // the expression reader. Without pointsBalises, every item is read as an expression.
        if (pointsBalises && estPoint(f, item)) {
            resultat += " " + balisePoint(item);
            continue;
        }
        std::string math;
        if (!formeMath(f, item, math, erreur)) return;
        // Each item is preceded by a blank, the first one included, so the new field starts with a
        // blank.
        resultat += " " + math;
    }
    remplace(champ, resultat, longueurMax, erreur);
}

}  // namespace

void baliseNomVecteur(Chaine255& champ, std::size_t longueurMax, TnumeroPhrase& erreur) {
    if (erreurBloquante(erreur)) return;
    Chaine80 nom(champ.vue());
    extraitNomVecteur(nom, erreur);
    verifieNomObjet(TgenreObjet::vecteur, nom.vue(), erreur);
    const std::string n = nom.texte();
    // With u left as the name, the field becomes \vec(u);s:u\.
    remplace(champ, "\\vec(" + n + ");s:" + n + "\\", longueurMax, erreur);
}

void baliseListePointsPonderes(const TfigureVolfig& f, Chaine255& champ, std::size_t longueurMax,
                               TnumeroPhrase& erreur) {
    std::vector<TgroupeArgument> groupes;
    if (!lisGroupesArgument(champ.vue(), erreur, groupes)) return;
    if (groupes.empty()) {
        erreur = erreurDonneeManquante;
        return;
    }
    std::string resultat;
    for (const TgroupeArgument& g : groupes) {
        // Blanks go before the lookup so that the name searched and the name tagged are the same:
        // "( A ,2)" gives A.
        const std::string point = sansBlancs(g.avant);
        // Unlike in estPoint, the lookup writes to the caller's error word: one group whose first
        // part is not a point refuses the whole list.
        chercheObjetPoint(f, point, modeDialogue, erreur);
        if (erreurBloquante(erreur)) return;
        std::string math;
        if (!formeMath(f, g.apres, math, erreur)) return;
        // For (A,2) this appends a blank, then (\A;s:A\,m), where m is the math text of 2.
        resultat += " (" + balisePoint(point) + "," + math + ")";
    }
    remplace(champ, resultat, longueurMax, erreur);
}

void baliseListeNomsEtExpressions(const TfigureVolfig& f, Chaine255& champ, std::size_t longueurMax,
                                  TnumeroPhrase& erreur) {
    baliseListe(f, champ, longueurMax, erreur, true);
}

void normaliseListeExpressions(const TfigureVolfig& f, Chaine255& champ, std::size_t longueurMax,
                               TnumeroPhrase& erreur) {
    baliseListe(f, champ, longueurMax, erreur, false);
}

}  // namespace volfig
