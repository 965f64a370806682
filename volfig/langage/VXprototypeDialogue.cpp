/*
 * Turns the four fields of the open prototype dialog into the text block of a prototype, then has
 * definitPrototype read that block into the figure's table. ecritBloc checks the fields in order,
 * leaving the index of the current one in champEnEssai, and builds the block once the first three
 * have passed. definitPrototypeDialogue makes the table if it is missing, follows the figure to
 * notice its loss during the work, reports errors, and drops a table it made when the definition
 * fails. The order of the written lines must match what lisPrototype reads.
 */
#include "volfig/langage/VXprototypeDialogue.h"

#include <string>
#include <string_view>

#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXargumentsDefinition.h"
#include "volfig/langage/VXecritureObjets.h"
#include "volfig/langage/VXlistesObjets.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/langage/VXprototypes.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXreglagesCommuns.h"
#include "volfig/modele/VXdialogueCommande.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using commun::Chaine255;

constexpr TnumeroPhrase erreurDonneeManquante = 523;
// An error with this number ends the work without being displayed by definitPrototypeDialogue.
constexpr TnumeroPhrase erreurRefusee = 518;
constexpr TnumeroPhrase phraseAntecedent = 9932;
constexpr TnumeroPhrase phraseAideNonEcrite = 9933;
constexpr TnumeroPhrase phraseResultat = 9934;

enum Champ : std::uint8_t { champTitre = 1, champDonnes = 2, champResultat = 3, champModele = 4 };

std::string texteDe(TnumeroPhrase n) {
    Chaine255 t;
    phraseDeNumero(n, t);
    return t.texte();
}

std::string nomDe(const TfigureVolfig& f, int a) { return nomEcritObjet(f, static_cast<std::uint8_t>(a)).texte(); }

// Text made of blanks alone gives an empty string; past that test a non-blank exists, so
// find_last_not_of cannot fail.
std::string sansBlancsAuxBouts(std::string_view t) {
    const std::size_t debut = t.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    return std::string(t.substr(debut, t.find_last_not_of(' ') - debut + 1));
}

// The line end goes before a line, not after it, so the block has none added at its end.
void ajouteLigne(std::string& bloc, std::string_view ligne) {
    if (!bloc.empty()) bloc += "\r\n";
    bloc += ligne;
}

// "Antécédent 2 (point):" or "Résultat (sphère):".
std::string invite(TnumeroPhrase debut, int numero, TgenreObjet genre) {
    std::string t = texteDe(debut);
    if (numero > 0) t += " " + std::to_string(numero);
    return t + " (" + texteDe(phraseDeTypeObjet(genre)) + "):";
}

// The objects the result needs besides the given ones: its dependencies,
// followed back through every object that is not given. Answers the first
// given object the result does not use, or 0.
int objetsNecessaires(const TfigureVolfig& f, int resultat, const TensembleObjets& donnes, TensembleObjets& necessaires) {
    // One downward pass is enough because it relies on an object depending on objects of lower
    // number. Say the result R uses C, and C uses the given A: R brings in C, C brings in A, and A
    // is not followed further, so necessaires ends as C alone.
    TensembleObjets atteints;
    atteints.set(static_cast<std::size_t>(resultat));
    for (int a = resultat; a > nombreObjetsDeBase; --a) {
        const auto i = static_cast<std::size_t>(a);
        if (!atteints.test(i) || (a != resultat && donnes.test(i))) continue;
        atteints |= ensembleDependances(f, static_cast<std::uint8_t>(a));
    }
    necessaires.reset();
    for (int a = nombreObjetsDeBase + 1; a < resultat; ++a)
        if (atteints.test(static_cast<std::size_t>(a)) && !donnes.test(static_cast<std::size_t>(a)))
            necessaires.set(static_cast<std::size_t>(a));
    // The scan runs to the last object of the figure, past the result: a given object created
    // after the result has not been reached, so it is reported as unused.
    for (int a = nombreObjetsDeBase + 1; a <= f.nombreObjets; ++a)
        if (donnes.test(static_cast<std::size_t>(a)) && !atteints.test(static_cast<std::size_t>(a))) return a;
    return 0;
}

// The fields checked one after the other, the block written: 0 or the
// error, the field under test left in the dialog.
TnumeroPhrase ecritBloc(const TfigureVolfig& f, TdialogueCommande& dialogue, std::string& bloc) {
    dialogue.champEnEssai = champTitre;
    std::string titre;
    for (const char c : dialogue.champsDialogue[champTitre].texteChamp.vue())
        if (c != '\t') titre += c;
    titre = sansBlancsAuxBouts(titre);
    if (titre.empty()) return erreurDonneeManquante;
    // lisPrototype takes the title between the first opening bracket and the next closing one, so
    // brackets inside it would cut it short.
    if (titre.find_first_of("[]%") != std::string::npos) return erreurCaracteresTitre;

    dialogue.champEnEssai = champDonnes;
    TnumeroPhrase erreur = 0;
    TlisteObjets donnes;
    const std::string listeDonnes = sansBlancsAuxBouts(dialogue.champsDialogue[champDonnes].texteChamp.vue());
    // An empty list is accepted and gives a prototype without given objects.
    if (!listeDonnes.empty()) lisListeObjetsSansDoublon(f, listeDonnes, modeDialogue, erreur, donnes);
    if (erreur > dernierAvertissementVX) return erreur;
    TensembleObjets ensembleDonnes;
    for (const std::uint8_t a : donnes) {
        // A genre without a given-object sentence must be refused here, since the block below
        // writes that sentence for each given object.
        if (a <= nombreObjetsDeBase || !constructionDonneePrototype(f.objets[a].construction) ||
            phraseDonneeDeGenre(f.objets[a].genre) == 0) {
            argumentMessage1 = nomDe(f, a);
            return erreurDonneeInterdite;
        }
        ensembleDonnes.set(a);
    }
    if (donnes.size() > static_cast<std::size_t>(maxObjetsDonnes)) return erreurStructureSaturee;

    dialogue.champEnEssai = champResultat;
    const std::string nomResultat = sansBlancsAuxBouts(dialogue.champsDialogue[champResultat].texteChamp.vue());
    erreur = 0;
    const int resultat = chercheObjetNomVerifie(f, nomResultat, modeDialogue, erreur);
    if (erreur > dernierAvertissementVX) return erreur;
    if (ensembleDonnes.test(static_cast<std::size_t>(resultat))) return erreurResultatDonne;
    const TobjetVolfig& r = f.objets[static_cast<std::size_t>(resultat)];
    if (resultat <= nombreObjetsDeBase || !constructionResultatPrototype(r.construction)) {
        argumentMessage1 = texteDe(phraseDeTypeObjet(r.genre));
        return erreurResultatInterdit;
    }
    TensembleObjets necessaires;
    if (const int inutile = objetsNecessaires(f, resultat, ensembleDonnes, necessaires)) {
        argumentMessage1 = nomDe(f, inutile);
        argumentMessage2 = nomDe(f, resultat);
        return erreurDonneeInutile;
    }

    dialogue.champEnEssai = champModele;
    const std::string crochets = "[" + titre + "]";
    ajouteLigne(bloc, phraseAvecArguments(phraseDebutPrototype, crochets));
    // Given objects go first because the reader counts them as the unbroken run at the head of the
    // inner figure.
    for (const std::uint8_t a : donnes) ajouteLigne(bloc, phraseAvecArguments(phraseDonneeDeGenre(f.objets[a].genre), nomDe(f, a)));
    necessaires.set(static_cast<std::size_t>(resultat));
    // Ascending numbers put an object's sentence after those of the objects it uses.
    for (int a = nombreObjetsDeBase + 1; a <= resultat; ++a) {
        if (!necessaires.test(static_cast<std::size_t>(a))) continue;
        Chaine255 phrase;
        texteDefinitionObjetSansSaut(f, a, phrase);
        ajouteLigne(bloc, phrase.vue());
        if (objetLibre(f.objets[static_cast<std::size_t>(a)])) {
            // The writer starts its line with CR LF, which is dropped because ajouteLigne adds its
            // own; a length of 2 or less means there are no values to write.
            TredactionTexte valeurs(Chaine255::capacite + 2);
            ecritLigneObjetLibre(f, static_cast<std::uint8_t>(a), valeurs);
            if (valeurs.texte().size() > 2) ajouteLigne(bloc, std::string_view(valeurs.texte()).substr(2));
        }
    }
    ajouteLigne(bloc, texteDe(phraseDescriptionInterface));
    ajouteLigne(bloc, dialogue.champsDialogue[champModele].texteChamp.vue());
    int numero = 0;
    // One prompt per given object, then the result's, then the help line: lisInterface reads them
    // back in this order.
    for (const std::uint8_t a : donnes) ajouteLigne(bloc, invite(phraseAntecedent, ++numero, f.objets[a].genre));
    ajouteLigne(bloc, invite(phraseResultat, 0, r.genre));
    ajouteLigne(bloc, texteDe(phraseAideNonEcrite));
    ajouteLigne(bloc, phraseAvecArguments(phraseFinPrototype, crochets));
    return 0;
}

}  // namespace

bool definitPrototypeDialogue(TfigureVolfig& f) {
    TdialogueCommande* dialogue = dialogueOuvert(f);
    if (dialogue == nullptr) return false;
    // A slot first: a full table is the error, whatever the fields hold.
    const bool tableCreee = f.tablePrototypes == nullptr;
    if (tableCreee) creeTablePrototypes(f);
    if (premierePlaceLibre(*f.tablePrototypes) == 0) {
        afficheErreurParNumero(erreurStructureSaturee);
        return false;
    }
    // The figure may be lost while the block is built, an error is shown or the prototype is read.
    // After that f must not be touched, hence the repeated tests of perdue.
    const FigureSuivie suivie(f);
    std::string bloc;
    const TnumeroPhrase erreur = ecritBloc(f, *dialogue, bloc);
    if (suivie.perdue()) return false;
    if (erreur != 0) {
        if (erreur != erreurRefusee) afficheErreurParNumero(erreur);
        if (suivie.perdue()) return false;
        if (tableCreee) liberePrototypes(f);
        return false;
    }
    std::size_t position = 0;
    int numeroLigne = 1;
    const int place = definitPrototype(*f.tablePrototypes, f, bloc, position, numeroLigne);
    if (suivie.perdue()) return false;
    if (place != 0) {
        // The pop-up menu already built lacks the new prototype: the next
        // showing builds it again.
        reglages::demandeFenetre(f, TactionFenetreVolfig::detruitMenu);
        reglages::metAJourMenus(f);
        return true;
    }
    // definitPrototype has done its own reporting and freed the slot, so what remains is to drop a
    // table made for this call.
    if (tableCreee) liberePrototypes(f);
    return false;
}

}  // namespace volfig
