#include "flatfig/langage/FXexeTex.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flatfig/langage/FXcreationObjet.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexePhrases.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/langage/FXmodele.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXcreObj.h"
#include "commun/LectureTexte.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/langage/FXlectureTexte.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

bool executionImmediate = true;
Chaine255 derniereLigneCodee;
Chaine255 derniereLigneTest;
bool styleDernierObjetLu = false;
std::vector<TligneDessinLue> dessinsDernierObjetLus;

void oublieDessinsDernierObjet() {
    styleDernierObjetLu = false;
    dessinsDernierObjetLus.clear();
}

namespace {

// How the dispatcher treats a recognised phrase.
enum class Traitement : std::uint8_t {
    gestionnaire,  // its registered handler, if any
    creation,
    question,  // outside query mode: result 1
    test,
    commentaire,
    descriptionInterface,
    debutPrototype,
    demarrage,  // put aside while a text is installed
    demarrageVerifie,  // the handler checks, then puts aside itself
    direct,  // does nothing while a text is installed
    sansEffet,
};

consteval std::array<Traitement, nombreModeles> construitTraitements() {
    std::array<Traitement, nombreModeles> t{};
    const auto fixe = [&t](int premier, int dernier, Traitement x) {
        for (int n = premier; n <= dernier; ++n) t[static_cast<std::size_t>(n - premierModele)] = x;
    };
    fixe(2000, 2000, Traitement::creation);
    fixe(2008, 2194, Traitement::creation);
    fixe(2356, 2376, Traitement::creation);
    fixe(premiereQuestion, derniereQuestion, Traitement::question);
    fixe(premierModeleTest, dernierModeleTest, Traitement::test);
    fixe(phraseCommentaire, phraseCommentaire, Traitement::commentaire);
    fixe(phraseDescriptionInterface, phraseDescriptionInterface, Traitement::descriptionInterface);
    fixe(phraseDebutBloc, phraseDebutBloc, Traitement::debutPrototype);
    for (int n : {2244, 2245, 2248, 2249}) fixe(n, n, Traitement::demarrage);
    for (int n : {2246, 2247}) fixe(n, n, Traitement::demarrageVerifie);
    for (int n : {2254, 2255, 2256, 2257, 2258, 2259, 2260, 2262, 2263, 2264, 2265, 2266, 2267, 2268, 2269, 2270,
                  2272, 2275, 2276, 2277, 2278, 2279})
        fixe(n, n, Traitement::direct);
    for (int n : {2006, 2007, 2199, 2212, 2217, 2221, 2226, 2228, 2230, 2232, 2233, 2234, 2235, 2236, 2252, 2273, 2274})
        fixe(n, n, Traitement::sansEffet);
    return t;
}

constexpr std::array<Traitement, nombreModeles> traitements = construitTraitements();

Traitement traitementDe(TnumeroPhrase n) {
    if (n < premierModele || n > dernierModele) return Traitement::sansEffet;
    return traitements[static_cast<std::size_t>(n - premierModele)];
}

void appelleGestionnaire(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const TgestionnairePhrase g = gestionnaireDePhrase(ligne.numeroPhrase);
    if (g != nullptr) g(f, ligne);
}

// A creation sentence: two graph sentences are read as their fuller forms
// with 300 points, and a text display takes the whole rest of the line.
void creeObjetDeLaLigne(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase n = ligne.numeroPhrase;
    if (n == 2096 || n == 2097) {
        n = static_cast<TnumeroPhrase>(n - 2);
        ligne.arguments[6] = ligne.arguments[5];
        ligne.arguments[5] = ligne.arguments[4];
        ligne.arguments[4] = "300";
        ligne.nombreArguments = static_cast<std::uint8_t>(std::max<int>(ligne.nombreArguments + 1, 6));
        ligne.numeroPhrase = n;
        joindreArgumentsLigne(ligne);
    }
    const TnumeroConstruction c = constructionDePhrase(n);
    if (c == 126) {
        const std::size_t p = ligne.ligne.vue().find(": ");
        if (p != std::string_view::npos) {
            ligne.arguments[1] = ligne.ligne.vue().substr(p + 2);
            joindreArgumentsLigne(ligne);
        }
    }
    ligne.numeroConstructionLigne = c;
    const bool cree = creeObjetDepuisTexte(f, ligne.argumentsJoints.vue(), modeTexte, c, ligne.resultatsCreation[0],
                                           ligne.resultatsCreation[1], ligne.nomObjetCree);
    ligne.erreur = cree ? 0 : erreurSyntaxe;
    oublieDessinsDernierObjet();
}

void executeAction(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    switch (traitementDe(ligne.numeroPhrase)) {
        case Traitement::gestionnaire: appelleGestionnaire(f, ligne); break;
        case Traitement::creation: creeObjetDeLaLigne(f, ligne); break;
        case Traitement::question: ligne.erreur = resultatHorsQuestion; break;
        case Traitement::test:
            // The property tests stand above: the caller that owns them runs the line.
            ligne.erreur = signalLigneTest;
            break;
        case Traitement::commentaire: ligne.erreur = signalCommentaire; break;
        case Traitement::descriptionInterface: ligne.erreur = signalDescriptionInterface; break;
        case Traitement::debutPrototype: ligne.erreur = signalDebutPrototype; break;
        case Traitement::demarrage:
            if (executionImmediate)
                appelleGestionnaire(f, ligne);
            else
                ligne.erreur = signalLigneDifferee;
            break;
        case Traitement::demarrageVerifie:
            // Its handler checks the line before it answers 98 itself; without
            // one, the line is only put aside.
            if (gestionnaireDePhrase(ligne.numeroPhrase) != nullptr)
                appelleGestionnaire(f, ligne);
            else if (!executionImmediate)
                ligne.erreur = signalLigneDifferee;
            break;
        case Traitement::direct:
            if (executionImmediate) appelleGestionnaire(f, ligne);
            break;
        case Traitement::sansEffet: break;
    }
}

void montreLigneIncorrecte(std::string_view ligne) {
    Chaine255 titre;
    phraseDeNumero(phraseIncorrecte, titre);
    messageInformation(Chaine255(ligne), titre);
}

// Where the text stops being executed, with this language's end and
// comment lines.
std::size_t positionCoupure(std::string_view texte) {
    Chaine255 fin, commentaire;
    phraseDeNumero(phraseFinFigure, fin);
    phraseDeNumero(phraseCommentaire, commentaire);
    return commun::positionCoupure(texte, fin.vue(), commentaire.vue());
}

// The character replaced by the zero of the cut, put back on every exit.
class Coupure {
public:
    Coupure(char* texte, std::size_t position) : endroit_(texte + position), remplace_(*endroit_) {
        *endroit_ = '\0';
    }
    ~Coupure() { *endroit_ = remplace_; }
    Coupure(const Coupure&) = delete;
    Coupure& operator=(const Coupure&) = delete;

private:
    char* endroit_;
    char remplace_;
};

// The text's own language for the time of the reading.
class LangueDuTexte {
public:
    explicit LangueDuTexte(bool active, const char* texte) : active_(active) {
        if (active_) installeLangueProvisoire(langueDuTexte(texte));
    }
    ~LangueDuTexte() {
        if (active_) desinstalleLangueProvisoire();
    }
    LangueDuTexte(const LangueDuTexte&) = delete;
    LangueDuTexte& operator=(const LangueDuTexte&) = delete;

private:
    bool active_;
};

// Reads the prototype block whose first line starts at the cursor; the table
// is created for it when the figure has none, and freed again on failure.
bool lisBlocPrototype(TfigureFlatfig& f, const char*& curseur, int& numeroLigne) {
    const bool tableCreee = f.prototypes == nullptr;
    if (tableCreee) creeTablePrototypes(f);
    const FigureSuivie suivie(f.figureDesPrototypes != nullptr ? *f.figureDesPrototypes : f);
    const int place = ajoutePrototype(*f.prototypes, f, curseur, numeroLigne);
    if (suivie.perdue()) return false;
    if (place != 0) return true;
    if (tableCreee) liberePrototypes(f);
    return false;
}

}  // namespace

std::uint16_t executePhraseFigure(TfigureFlatfig& f, const Chaine255& texte) {
    if (!texte.empty() && texte.vue().front() == '%') return 0;
    auto ligne = std::make_unique<TphraseAnalysee>();
    ligne->ligne = texte;
    oteGuillemets(ligne->ligne);
    ligne->valeurAppelant = 1;
    ligne->repeindreApres = 0;
    initialiseLigneAnalyse(*ligne);
    if (ligne->ligneNormalisee.empty()) return 0;
    const TfigureFlatfig& serveuse = f.figureDesPrototypes != nullptr ? *f.figureDesPrototypes : f;
    if (serveuse.prototypes != nullptr && appelPrototype(f, *ligne)) return ligne->erreur;
    reconnaitPhrase(*ligne);
    if (ligne->erreur != 0) return ligne->erreur;
    if (f.modeQuestion) {
        if (ligne->numeroPhrase >= premiereQuestion && ligne->numeroPhrase <= derniereQuestion)
            appelleGestionnaire(f, *ligne);
        else
            ligne->erreur = resultatHorsQuestion;
        return ligne->erreur;
    }
    executeAction(f, *ligne);
    if (ligne->erreur == signalLigneDifferee) ecritLigneCodee(*ligne, derniereLigneCodee);
    if (ligne->erreur == signalLigneTest) derniereLigneTest = ligne->ligne;
    return ligne->erreur;
}

std::uint16_t executeLigneEtSignale(TfigureFlatfig& f, const Chaine255& ligne) {
    const std::uint16_t r = executePhraseFigure(f, ligne);
    if (r != 0 && r != signalCommentaire && r != signalDescriptionInterface && r != signalLigneTest)
        montreLigneIncorrecte(ligne.vue());
    return r;
}

namespace {

constexpr TnumeroPhrase phraseTexteTropGrand = 11111;  // "Fichier trop grand."
constexpr TnumeroPhrase phraseErreur = 11114;          // "Erreur"

bool figureEntiere(const TfigureFlatfig& f) { return f.figureDesPrototypes == &f; }

// A figure whose text the writer refuses (longer than 65,536 characters, a
// line the reader would not take) could be neither saved, nor read by a host,
// nor undone: it is refused as soon as it is installed, while the caller can
// still keep what it had. Written in the current language, as every save is.
bool texteReecrit(const TfigureFlatfig& f) {
    std::string ecrit;
    if (ecritTexteFigure(f, ecrit)) return true;
    Chaine255 message, titre;
    phraseDeNumero(phraseTexteTropGrand, message);
    phraseDeNumero(phraseErreur, titre);
    messageInformation(message, titre);
    return false;
}

}  // namespace

// The reading's state between two steps. The text's language and the cut
// stay in place from the first step to the end of the reading, test lines
// included, as for a reading in one go.
struct TlecteurTexteFigure::Lecture {
    Lecture(TfigureFlatfig& figure, char* texte)
        : f(figure), suivie(figure), langue(f.figureDesPrototypes == &f, texte), coupure(texte, positionCoupure(texte)),
          c(texte) {}

    TfigureFlatfig& f;
    // A line's box runs the host's code, which may take the figure away or
    // change it in place: the rest of the text is not for the host's figure.
    const FigureSuivie suivie;
    const LangueDuTexte langue;
    const Coupure coupure;
    // Kept lines grow with the text: comment lines and coded start-up lines
    // of a 65,536-character text fit whatever their number.
    std::string conservees;
    int numeroLigne = 1;
    int ligneEnEchec = 0;
    const char* c;
};

TlecteurTexteFigure::TlecteurTexteFigure(TfigureFlatfig& f, char* texte) : figure_(f), texte_(texte) {
    f.lignesDiffereesEnAttente = false;
    if (texte == nullptr) return;
    // A text with no line at all holds no figure: it is refused like any
    // other text that is not one, rather than taken for the empty figure.
    if (figureEntiere(f) && texteSansLigne(texte)) {
        resultat_ = 1;
        termine_ = true;
        return;
    }
    lecture_ = std::make_unique<Lecture>(f, texte);
}

TlecteurTexteFigure::~TlecteurTexteFigure() = default;

bool TlecteurTexteFigure::avance() {
    if (lecture_ == nullptr || termine_) return false;
    TfigureFlatfig& f = lecture_->f;
    std::string& conservees = lecture_->conservees;
    int& numeroLigne = lecture_->numeroLigne;
    int& ligneEnEchec = lecture_->ligneEnEchec;
    const char*& c = lecture_->c;
    while (*c != '\0' && ligneEnEchec == 0) {
        if (*c == '\r') ++numeroLigne;
        if (*c == '\r' || *c == '\n' || *c == ' ' || *c == '\t') {
            ++c;
            continue;
        }
        const char* debut = c;
        while (*c != '\0' && *c != '\r' && *c != '\n') ++c;
        const char* fin = c;
        while (fin > debut && fin[-1] == ' ') --fin;
        const std::string_view ligne(debut, static_cast<std::size_t>(fin - debut));
        if (ligne.size() > longueurMaxLigneTexte) {
            montreLigneIncorrecte(ligne);
            ligneEnEchec = numeroLigne;
            break;
        }
        if (ligne.front() == '%') {
            conservees += "\r\n";
            conservees += ligne;
            continue;
        }
        std::uint16_t r = 0;
        {
            // Only around the line: a property test run between two steps
            // is a line on its own.
            const ValeurProvisoire entier(lectureTexteEntier, true);
            r = executePhraseFigure(f, Chaine255(ligne));
        }
        switch (r) {
            case 0: break;
            case signalDebutPrototype:
                c = debut;
                if (!lisBlocPrototype(f, c, numeroLigne)) ligneEnEchec = numeroLigne;
                break;
            case signalCommentaire:
            case signalDescriptionInterface: {
                const char* reste = fin;
                if (*reste != '\0') ++reste;
                if (*reste == '\n') ++reste;
                f.texteCommentaire = reste;
                c = reste + std::strlen(reste);
                break;
            }
            case signalLigneDifferee:
                conservees += "\r\n";
                conservees += derniereLigneCodee.vue();
                break;
            case signalLigneTest:
                // Handed back before the next line, so that the test sees the
                // objects defined so far.
                ligneTest_ = derniereLigneTest;
                return true;
            default:
                montreLigneIncorrecte(ligne);
                ligneEnEchec = numeroLigne;
                break;
        }
        if (lecture_->suivie.perdue()) {
            ligneEnEchec = numeroLigne;
            break;
        }
    }
    if (ligneEnEchec == 0 && !conservees.empty()) {
        f.lignesConservees = conservees;
        f.lignesDiffereesEnAttente = true;
    }
    resultat_ = ligneEnEchec;
    termine_ = true;
    // The text's language and the cut go back now, as after a reading in one go.
    lecture_.reset();
    if (resultat_ == 0 && figureEntiere(figure_) && !texteReecrit(figure_)) resultat_ = nombreLignes(texte_);
    return false;
}

int executeTexteFigure(TfigureFlatfig& f, char* texte) {
    TlecteurTexteFigure lecteur(f, texte);
    while (lecteur.avance()) {
    }
    return lecteur.resultat();
}

void executeLignesDifferees(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    TfigureFlatfig* f = tableDesFigures[static_cast<std::size_t>(numeroFigure)].get();
    if (f == nullptr || f->lignesConservees.empty()) return;
    // A line may change the figure's kept lines; the reading goes on in a copy.
    const std::string lignes = f->lignesConservees;
    // A line's notice or box runs the host's code, which may destroy the
    // figure or put another in its slot: the lines left are the former
    // figure's, and run in no other.
    const FigureSuivie suivie(*f);
    std::string_view reste = lignes;
    while (!reste.empty()) {
        const std::size_t debut = reste.find_first_not_of(" \t\r\n");
        if (debut == std::string_view::npos) break;
        reste.remove_prefix(debut);
        const std::size_t finLigne = std::min(reste.find_first_of("\r\n"), reste.size());
        std::string_view ligne = reste.substr(0, finLigne);
        reste.remove_prefix(finLigne);
        if (ligne.front() == '%') continue;
        ligne = ligne.substr(0, ligne.find('%'));
        while (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\t')) ligne.remove_suffix(1);
        if (ligne.empty()) continue;
        // Kept lines are coded start-up lines: a test line is never one of them.
        const std::uint16_t reponse = executePhraseFigure(*f, Chaine255(ligne));
        if (suivie.perdue()) return;
        if (reponse != 0) {
            montreLigneIncorrecte(ligne);
            if (suivie.perdue()) return;
            break;
        }
    }
    f->lignesDiffereesEnAttente = false;
}

int verifieTexteFigure(const char* texte) {
    if (texte == nullptr) return 0;
    const ValeurProvisoire silence(messagesSupprimes, true);
    auto essai = std::make_unique<TfigureFlatfig>();
    essai->largeurDessin = largeurFigureDefaut;
    essai->hauteurDessin = hauteurFigureDefaut;
    initialiseFigureVide(*essai);
    essai->numeroFigure = 0;
    std::vector<char> copie(tailleTamponTexte, '\0');
    std::memcpy(copie.data(), texte, strnlen(texte, tailleTamponTexte - 1));
    int r = 0;
    {
        const ValeurProvisoire differee(executionImmediate, false);
        r = executeTexteFigure(*essai, copie.data());
    }
    libereFigureSansFenetre(essai);
    return r;
}

void demarreFXexeTex() {
    executionImmediate = true;
    lectureTexteEntier = false;
    derniereLigneCodee.clear();
    derniereLigneTest.clear();
    oublieDessinsDernierObjet();
}

}  // namespace flatfig

// ------------------------------------------------------------------- exports

using namespace flatfig;

extern "C" bool FX_REGISTRE FXInstalleTexteFigureNouvelle(const FXChaine255* nomFichier) {
    return appelGarde(false, [&] {
        TtableDesVariablesPartagees* partage = tablePartagee();
        if (nomFichier == nullptr || partage == nullptr) return false;
        std::vector<char> texte(tailleTamponTexte, '\0');
        if (litFichierTexte(*depuisHote(nomFichier), texte.data(), static_cast<int>(texte.size()))) return false;
        if (verifieTexteFigure(texte.data()) != 0) return false;
        remplaceTextePartage(partage->texteFigureNouvellePlan, texte.data());
        return true;
    });
}

extern "C" void FX_REGISTRE FXInstalleTexteFigureNouvelleEspace(const char* texte) {
    appelGarde([&] {
        TtableDesVariablesPartagees* partage = tablePartagee();
        if (texte == nullptr || partage == nullptr) return;
        remplaceTextePartage(partage->texteFigureNouvelleEspace, texte);
    });
}
