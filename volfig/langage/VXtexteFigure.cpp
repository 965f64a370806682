#include "volfig/langage/VXtexteFigure.h"

#include <memory>
#include <string>

#include "commun/LectureTexte.h"
#include "commun/ValeurProvisoire.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXargumentsDefinition.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXphrasesReglages.h"
#include "volfig/langage/VXprototypes.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

namespace {

using commun::Chaine255;

inline constexpr TnumeroPhrase phraseFinFigure = 2245;    // "Fin de la figure"
inline constexpr TnumeroPhrase phraseCommentaire = 2251;  // "Commentaire"
inline constexpr TnumeroPhrase erreurStructureSaturee = 519;
inline constexpr TnumeroPhrase phraseTexteTropGrand = 11111;  // "Fichier trop grand."
inline constexpr TnumeroPhrase phraseErreur = 11114;          // "Erreur"

// The text's own language for the time of the reading, for a figure that is
// its own owner (a prototype's inner figure reads in its owner's language).
class LangueDuTexte {
public:
    LangueDuTexte(const TfigureVolfig& f, const std::string& texte) {
        if (f.proprietaireExterne != nullptr) return;
        const commun::TcodeLangue langue = langueDeEnteteFigure(texte.c_str());
        if (langue == 0) return;
        installeLangueEspace(langue);
        active_ = true;
    }
    ~LangueDuTexte() {
        if (active_) desinstalleLangueEspace();
    }
    LangueDuTexte(const LangueDuTexte&) = delete;
    LangueDuTexte& operator=(const LangueDuTexte&) = delete;

private:
    bool active_ = false;
};

std::size_t positionCoupure(std::string_view texte) {
    Chaine255 fin, commentaire;
    phraseDeNumero(phraseFinFigure, fin);
    phraseDeNumero(phraseCommentaire, commentaire);
    return commun::positionCoupure(texte, fin.vue(), commentaire.vue());
}

bool finDeLigne(char c) { return c == '\0' || c == '\r' || c == '\n'; }
bool separateur(char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

// The lines of a text as the reader cuts them: from the first character that
// is no CR, LF, blank or tab to the end of the line, trailing blanks off.
class Lignes {
public:
    explicit Lignes(std::string_view texte) : texte_(texte) {}
    // Passes CR (counted), LF and blanks; false at the end of the text.
    bool chercheLigne() {
        while (p_ < texte_.size()) {
            const char c = texte_[p_];
            if (c == '\r') ++numero_;
            if (c != '\r' && c != '\n' && c != ' ') break;
            ++p_;
        }
        return p_ < texte_.size();
    }
    // The line starting here (separators before it passed without counting).
    std::string_view lis() {
        while (p_ < texte_.size() && separateur(texte_[p_])) ++p_;
        const std::size_t debut = p_;
        debutLigne_ = debut;
        while (p_ < texte_.size() && !finDeLigne(texte_[p_])) ++p_;
        std::size_t fin = p_;
        while (fin > debut && texte_[fin - 1] == ' ') --fin;
        return texte_.substr(debut, fin - debut);
    }
    int numero() const { return numero_; }
    void compte() { ++numero_; }
    // After the character that ends the line and one LF: the rest of the text.
    std::string_view reste() {
        if (p_ < texte_.size()) ++p_;
        if (p_ < texte_.size() && texte_[p_] == '\n') ++p_;
        return texte_.substr(p_);
    }
    void finit() { p_ = texte_.size(); }
    // The prototype reader reads a block from the start of its opening line
    // and leaves the reading after the block, its lines counted.
    std::string_view texte() const { return texte_; }
    std::size_t debutLigne() const { return debutLigne_; }
    void reprend(std::size_t position, int numero) {
        p_ = position;
        numero_ = numero;
    }

private:
    std::string_view texte_;
    std::size_t p_ = 0;
    std::size_t debutLigne_ = 0;
    int numero_ = 1;
};

// Appends CR LF and the line to the kept lines; false when they would pass
// their room (519 shown).
bool garde(std::string& gardees, std::string_view ligne) {
    if (gardees.size() + 2 + ligne.size() > capaciteLignesGardees) {
        afficheErreurParNumero(erreurStructureSaturee);
        return false;
    }
    gardees += "\r\n";
    gardees += ligne;
    return true;
}

// A prototype block from the line that opens it, read into the table of the
// figure's owner (made for the block when the figure has none, and freed
// again when the block fails). The reader has shown its error.
bool lisBlocPrototype(TfigureVolfig& f, Lignes& lignes) {
    TfigureVolfig& p = proprietaire(f);
    const bool tableCreee = p.tablePrototypes == nullptr;
    if (tableCreee) creeTablePrototypes(p);
    std::size_t position = lignes.debutLigne();
    int numero = lignes.numero();
    const FigureSuivie suivie(p);
    const bool lu = definitPrototype(*p.tablePrototypes, f, lignes.texte(), position, numero) != 0;
    if (suivie.perdue()) return false;
    if (lu) {
        lignes.reprend(position, numero);
    } else {
        lignes.reprend(lignes.debutLigne(), numero);
        if (tableCreee) liberePrototypes(p);
    }
    return lu;
}

// A figure that is its own owner takes a whole text; a prototype's inner
// figure reads the lines of its block.
bool figureEntiere(const TfigureVolfig& f) { return f.proprietaireExterne == nullptr; }

// A figure whose text the writer refuses (longer than the 65,535 characters
// of a figure text) could be neither read by a host, nor saved, nor undone:
// it is refused as soon as it is installed, while the caller can still keep
// what it had. Written in the current language, as every save is.
bool texteReecrit(const TfigureVolfig& f) {
    std::string ecrit;
    if (ecritTexteFigure(f, ecrit) == 0) return true;
    Chaine255 message, titre;
    phraseDeNumero(phraseTexteTropGrand, message);
    phraseDeNumero(phraseErreur, titre);
    commun::messageInformation(message, titre);
    return false;
}

}  // namespace

// What a reading holds while it lasts: its own copy of the text (cut at the
// end line or an empty comment part), the text's language, the kept lines
// and where the reading stands.
struct TlecteurTexteFigure::Lecture {
    Lecture(TfigureVolfig& f, std::string_view source)
        : suivie(f), copie(source), langue(f, copie), texte(std::string_view(copie).substr(0, positionCoupure(copie))),
          lignes(texte) {}
    // A line's box runs the host's code, which may take the figure away or
    // change it in place: the rest of the text is not for the host's figure.
    const FigureSuivie suivie;
    const std::string copie;
    const LangueDuTexte langue;
    const std::string_view texte;
    std::string gardees;
    Lignes lignes;
    bool echec = false;
};

TlecteurTexteFigure::TlecteurTexteFigure(TfigureVolfig& f, std::string_view source, std::uint8_t mode)
    : figure_(f), texte_(source.substr(0, source.find('\0'))), mode_(mode), entiere_(figureEntiere(f)) {
    // A text with no line at all holds no figure: it is refused like any
    // other text that is not one, rather than taken for the empty figure.
    if (entiere_ && commun::texteSansLigne(texte_)) {
        resultat_ = 1;
        termine_ = true;
        return;
    }
    lecture_ = std::make_unique<Lecture>(f, texte_);
    recommenceParametresCommande(f);
}

TlecteurTexteFigure::~TlecteurTexteFigure() = default;

bool TlecteurTexteFigure::avance() {
    if (termine_) return false;
    TfigureVolfig& f = figure_;
    Lecture& l = *lecture_;
    while (!l.echec && l.lignes.chercheLigne()) {
        std::string_view ligne = l.lignes.lis();
        // A comment line is kept and counted; the next line is read at once.
        while (!l.echec) {
            if (ligne.size() > longueurMaxLigneTexte) {
                montreLigneIncorrecte(ligne.substr(0, longueurMaxLigneTexte));
                l.echec = true;
            } else if (!ligne.empty() && ligne.front() == '%') {
                l.echec = !garde(l.gardees, ligne);
                if (l.echec) break;
                l.lignes.compte();
                ligne = l.lignes.lis();
            } else {
                break;
            }
        }
        if (l.echec || ligne.empty()) continue;
        std::uint16_t reponse = 0;
        {
            // Only around the line: a property test run between two steps
            // is a line on its own.
            const ValeurProvisoire entier(lectureTexteEntier, true);
            reponse = executePhraseFigure(f, Chaine255(ligne), mode_);
        }
        switch (reponse) {
            case 0: break;
            case signalLigneTest:
                // Handed back before the next line, so that the test sees the
                // objects defined so far.
                ligneTest_ = derniereLigneTest;
                return true;
            case signalDebutPrototype: l.echec = !lisBlocPrototype(f, l.lignes); break;
            case signalCommentaire:
            case signalDescriptionInterface:
                f.commentaire = std::string(l.lignes.reste());
                l.lignes.finit();
                break;
            case signalLigneDifferee: l.echec = !garde(l.gardees, derniereLigneRefusee.vue()); break;
            default:
                montreLigneIncorrecte(ligne);
                l.echec = true;
                break;
        }
        if (l.suivie.perdue()) l.echec = true;
    }
    resultat_ = l.echec ? l.lignes.numero() : 0;
    if (!l.echec && !l.gardees.empty()) f.lignesGardees = l.gardees;
    termine_ = true;
    // The text's language goes back now; the check below writes in the
    // current one, as every save does.
    lecture_.reset();
    if (resultat_ == 0 && entiere_) resultat_ = texteReecrit(f) ? 0 : commun::nombreLignes(texte_);
    return false;
}

int executeTexteFigure(TfigureVolfig& f, std::string_view source, std::uint8_t mode) {
    TlecteurTexteFigure lecteur(f, source, mode);
    // A test line is passed over: the readings that come here (a restored
    // snapshot, a prototype's block, the new-figure template, a check) only
    // rebuild a figure; a text whose tests must run is read by the property
    // tests themselves (executeTexteAvecTests).
    while (lecteur.avance()) {
    }
    return lecteur.resultat();
}

bool executeLignesDifferees(TfigureVolfig& f) {
    if (f.lignesGardees.empty()) return false;
    // A line may change the figure's kept lines: the reading goes on in a copy.
    const std::string copie = f.lignesGardees;
    Lignes lignes(copie);
    // A line's notice or box runs the host's code: once it took the figure
    // away or changed it in place, the lines left run in no other figure.
    const FigureSuivie suivie(f);
    while (lignes.chercheLigne() && !suivie.perdue()) {
        std::string_view ligne = lignes.lis();
        if (ligne.empty() || ligne.front() == '%') continue;
        ligne = ligne.substr(0, ligne.find('%'));
        while (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\t')) ligne.remove_suffix(1);
        if (ligne.empty()) continue;
        if (ligne.size() > Chaine255::capacite || executePhraseFigure(f, Chaine255(ligne), modeTexte) != 0) {
            montreLigneIncorrecte(ligne.substr(0, Chaine255::capacite));
            break;
        }
    }
    return true;
}

int verifieTexteFigure(std::string_view texte) {
    const ValeurProvisoire silence(commun::messagesSupprimes, true);
    auto essai = std::make_unique<TfigureVolfig>();
    initialiseFigureVide(*essai);
    essai->numeroFigure = 0;
    // Like every installation of a text, the check ends with the start-up
    // commands allowed, whatever the state before it: a host's first call
    // may be this check, before any figure was loaded.
    commandesDemarrageAutorisees = false;
    const int r = executeTexteFigure(*essai, texte, modeTexte);
    commandesDemarrageAutorisees = true;
    libereTablesFigure(*essai);
    return r;
}

}  // namespace volfig
