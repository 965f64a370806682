/*
 * Carries out one line of figure text and turns the outcome into a numeric answer.
 * executePhraseFigure strips the quotes, offers the line to the figure's prototypes, then has it
 * recognised as a numbered phrase; that number picks a treatment from a table built at compile
 * time. In query mode the table is bypassed and repondRequete writes into the host's buffer
 * instead. The parsed line is a single record handed from step to step, its erreur field carrying
 * the result back. Answers mix errors with signals that the calling reader has to act on itself.
 */
#include "volfig/langage/VXexecutionLigne.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "commun/LectureTexte.h"
#include "commun/InterfaceUtilisateur.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/catalogues/VXreconnaissance.h"
#include "volfig/langage/VXargumentsDefinition.h"
#include "volfig/langage/VXcreationObjet.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/langage/VXphrasesReglages.h"
#include "volfig/langage/VXprototypes.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

commun::Chaine255 derniereLigneTest;
TexecuteurLigneTest executeurLignesTest = nullptr;

namespace {

using commun::Chaine255;

inline constexpr TnumeroPhrase phraseIncorrecte = 600;  // "Phrase incorrecte."
inline constexpr TnumeroPhrase phraseTexteFigure = 2317;
inline constexpr TnumeroPhrase phraseCreationDe = 2318;
inline constexpr TnumeroPhrase phraseCreationsApres = 2319;
inline constexpr TnumeroPhrase phraseDernierLibreBouge = 2320;
inline constexpr TnumeroPhrase phraseObjetPilotable = 2321;
inline constexpr TnumeroPhrase phraseSphereAutreForme = 2422;  // the sphere of 2118 in other words
inline constexpr TnumeroPhrase phraseSphere = 2118;
inline constexpr TnumeroConstruction constructionAffichage = 126;
inline constexpr TnumeroPhrase erreurStructureSaturee = 519;

enum class Traitement : std::uint8_t { rien, creation, reglage, descriptionInterface, commentaire, prototype, test };

// What the executor does with each recognised phrase 2000..2446.
consteval std::array<Traitement, nombreModeles> construitTraitements() {
    // Value initialisation sets each entry to rien, the enumerator of value 0, so a number that no
    // range below covers is accepted and does nothing. Where two ranges overlap, the later call
    // wins.
    std::array<Traitement, nombreModeles> t{};
    const auto fixe = [&t](int premier, int dernier, Traitement x) {
        for (int n = premier; n <= dernier; ++n) t[static_cast<std::size_t>(n - premierModele)] = x;
    };
    fixe(2000, 2000, Traitement::creation);
    fixe(2003, 2201, Traitement::creation);
    fixe(2424, 2446, Traitement::creation);
    fixe(2422, 2422, Traitement::creation);
    for (const TplageReglages& p : phrasesReglages) fixe(p.premiere, p.derniere, Traitement::reglage);
    fixe(2250, 2250, Traitement::descriptionInterface);
    fixe(2251, 2251, Traitement::commentaire);
    fixe(2252, 2252, Traitement::prototype);
    fixe(premierModeleTest, dernierModeleTest, Traitement::test);
    return t;
}
constexpr std::array<Traitement, nombreModeles> traitements = construitTraitements();
// Probes gaps between the ranges, so that a range widened over one of them stops the build. 2321
// is a query: repondRequete answers it, and outside query mode it falls on rien. 2423 lies between
// the single entry 2422 and the run that starts at 2424.
static_assert(traitements[2207 - premierModele] == Traitement::rien && traitements[2245 - premierModele] == Traitement::rien);
static_assert(traitements[2321 - premierModele] == Traitement::rien && traitements[2423 - premierModele] == Traitement::rien);

Traitement traitementDe(TnumeroPhrase n) {
    // The bounds test has to come before the index, because the table covers just premierModele to
    // dernierModele; a number outside is treated like a gap.
    if (n < premierModele || n > dernierModele) return Traitement::rien;
    return traitements[static_cast<std::size_t>(n - premierModele)];
}

// A creation sentence: the construction of its phrase, a text display
// taking the rest of the line as it was handed over, the slots joined into
// the definition the creation request reads.
void creeObjetDeLaLigne(TfigureVolfig& f, TphraseAnalysee& ligne) {
    // 2422 is replaced before the construction is looked up, so both wordings reach
    // constructionDePhrase as 2118 and give the same construction.
    if (ligne.numeroPhrase == phraseSphereAutreForme) ligne.numeroPhrase = phraseSphere;
    const TnumeroConstruction c = constructionDePhrase(ligne.numeroPhrase);
    ligne.construction = c;
    if (c == constructionAffichage) {
        const std::size_t p = ligne.ligne.vue().find(':');
        // The text starts two characters after the first colon, past the colon and the character
        // that follows it: in "T: ab" the colon is at 1 and the text at 3. With the colon in last
        // place p + 2 exceeds the size and substr would throw, hence the min, which then gives an
        // empty text. This must precede the join, since the creation reads the joined arguments.
        if (p != std::string_view::npos) ligne.arguments[1] = ligne.ligne.vue().substr(std::min(p + 2, ligne.ligne.size()));
    }
    commun::joindreArgumentsLigne(ligne);
    ligne.reponsesCreation = {};
    styleDernierObjetDonne = false;
    const bool cree = creeObjetDepuisTexte(f, ligne.argumentsJoints.vue(), ligne.modeControle,
                                           ligne.reponsesCreation[0], ligne.nomCourt, c);
    ligne.erreur = cree ? 0 : erreurSyntaxe;
}

// The answer of a query replaces the buffer's content. An answer that would
// not fit the host's buffer is refused (519) and the buffer stays empty,
// rather than cut in the middle of a sentence.
std::uint16_t ecritReponse(TfigureVolfig& f, std::string_view reponse) {
    // A host that gave no buffer gets neither answer nor error. Otherwise the buffer is emptied
    // first, so a refusal leaves an empty string. The test is >= because the closing zero needs a
    // place too: 65535 characters is the longest answer that fits.
    if (f.fenetre.etat.tamponRequete == nullptr) return 0;
    f.fenetre.etat.tamponRequete[0] = '\0';
    if (reponse.size() >= tailleTamponRequete) {
        afficheErreurParNumero(erreurStructureSaturee);
        return erreurStructureSaturee;
    }
    reponse.copy(f.fenetre.etat.tamponRequete, reponse.size());
    f.fenetre.etat.tamponRequete[reponse.size()] = '\0';
    return 0;
}

// The object named by the query's argument; 0 after 521 has been reported.
std::uint8_t objetDeRequete(const TfigureVolfig& f, const TphraseAnalysee& ligne) {
    const std::uint8_t a = chercheObjetParNomEcrit(f, ligne.arguments[1].vue());
    if (a == 0) {
        argumentMessage1 = ligne.arguments[1].vue();
        afficheErreurParNumero(erreurNomInconnu);
    }
    return a;
}

// Each query leaves the host's buffer holding either the whole answer or an empty string. The
// cases that can fail before reaching ecritReponse therefore clear the buffer themselves.
std::uint16_t repondRequete(TfigureVolfig& f, const TphraseAnalysee& ligne) {
    switch (ligne.numeroPhrase) {
        case phraseTexteFigure: {
            std::string texte;
            if (ecritTexteFigure(f, texte) != 0) {
                if (f.fenetre.etat.tamponRequete != nullptr) f.fenetre.etat.tamponRequete[0] = '\0';
                afficheErreurParNumero(erreurTexteTropLong);
                return erreurTexteTropLong;
            }
            return ecritReponse(f, texte);
        }
        case phraseCreationDe: {
            if (f.fenetre.etat.tamponRequete != nullptr) f.fenetre.etat.tamponRequete[0] = '\0';
            const std::uint8_t a = objetDeRequete(f, ligne);
            if (a == 0) return erreurNomInconnu;
            Chaine255 phrase;
            texteDefinitionObjet(f, a, phrase);
            return ecritReponse(f, phrase.vue());
        }
        case phraseCreationsApres: {
            if (f.fenetre.etat.tamponRequete != nullptr) f.fenetre.etat.tamponRequete[0] = '\0';
            const std::uint8_t a = objetDeRequete(f, ligne);
            if (a == 0) return erreurNomInconnu;
            std::string texte;
            // When the named object is one of the base objects, the list starts with the first
            // object after them; when it is the last object, the loop does not run and the answer
            // is empty. The form without a break is used as long as no text has been gathered, so
            // the answer does not open with one.
            for (int n = std::max<int>(a + 1, nombreObjetsDeBase + 1); n <= f.nombreObjets; ++n) {
                Chaine255 phrase;
                if (texte.empty()) texteDefinitionObjetSansSaut(f, n, phrase);
                else texteDefinitionObjet(f, n, phrase);
                texte += phrase.vue();
            }
            return ecritReponse(f, texte);
        }
        case phraseDernierLibreBouge: return ecritReponse(f, nomEcritObjet(f, f.dernierObjetDeplace).vue());
        case phraseObjetPilotable: return ecritReponse(f, nomEcritObjet(f, f.objetClavier).vue());
        // A creation or setting sentence received in query mode ends here: it is not executed and
        // the caller is told so by 1.
        default: return reponseHorsQuestion;
    }
}

}  // namespace

void montreLigneIncorrecte(std::string_view ligne) {
    Chaine255 titre;
    phraseDeNumero(phraseIncorrecte, titre);
    commun::messageInformation(Chaine255(ligne), titre);
}

std::uint16_t executePhraseFigure(TfigureVolfig& f, const Chaine255& texte, std::uint8_t mode) {
    // Held by pointer so that the test case below can free the whole analysis before it runs
    // further code.
    auto ligne = std::make_unique<TphraseAnalysee>();
    ligne->modeControle = mode;
    ligne->ligne = texte;
    commun::oteGuillemets(ligne->ligne);
    commun::initialiseLigneAnalyse(*ligne);
    // Prototype calls are tried ahead of the catalogue phrases. A line that a prototype accepts is
    // not looked up there, and its erreur, 0 included, is the final answer.
    if (proprietaire(f).tablePrototypes != nullptr && appelPrototype(f, *ligne)) return ligne->erreur;
    reconnaitPhrase(*ligne);
    if (ligne->erreur != 0) return ligne->erreur;
    if (f.modeRequete != 0) return repondRequete(f, *ligne);
    switch (traitementDe(ligne->numeroPhrase)) {
        case Traitement::rien: return 0;
        case Traitement::creation: creeObjetDeLaLigne(f, *ligne); break;
        case Traitement::reglage:
            executePhraseReglage(f, *ligne);
            // A setting put off for later leaves its coded form in derniereLigneRefusee; the
            // caller then receives 98 through the common return.
            if (ligne->erreur == signalLigneDifferee) formeCodeeLigne(*ligne, derniereLigneRefusee);
            break;
        case Traitement::descriptionInterface: return signalDescriptionInterface;
        case Traitement::commentaire: return signalCommentaire;
        case Traitement::prototype: return signalDebutPrototype;
        case Traitement::test: {
            derniereLigneTest = ligne->ligne;
            if (executeurLignesTest == nullptr) return signalLigneTest;
            // The runner gets a view of this local copy. The analysis is freed just before the
            // call, and derniereLigneTest would be overwritten if the runner carried out another
            // test line, whereas the viewed text has to last for the whole call.
            const Chaine255 test = ligne->ligne;
            ligne.reset();
            executeurLignesTest(f, test.vue());
            return 0;
        }
    }
    return ligne->erreur;
}

std::uint16_t executeLigneEtSignale(TfigureVolfig& f, const Chaine255& ligne, std::uint8_t mode) {
    // The answer goes back unchanged whether or not the box was opened, so the caller can still
    // act on it.
    const std::uint16_t r = executePhraseFigure(f, ligne, mode);
    if (r != 0 && r != signalLigneTest && r != signalCommentaire && r != signalDescriptionInterface)
        montreLigneIncorrecte(ligne.vue());
    return r;
}

}  // namespace volfig
