#include "volfig/langage/VXlignesHote.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

namespace {

using commun::Tdirective;

// The lookup mode of host lines: objects whose access is forbidden may be named.
constexpr std::uint8_t modeLignesHote = 1;

// The header phrases of the four languages: "Figure Volfig" and the others.
constexpr TnumeroPhrase premiereEntete = 2257;
constexpr TnumeroPhrase derniereEntete = 2260;
constexpr commun::TcodeLangue derniereLangue = 4;

// The characters the header phrases of the catalogues begin with. The
// catalogues are constant: read once.
const std::bitset<256>& debutsEntetes() {
    static const std::bitset<256> debuts = [] {
        std::bitset<256> d;
        for (commun::TcodeLangue langue = 1; langue <= derniereLangue; ++langue)
            for (TnumeroPhrase phrase = premiereEntete; phrase <= derniereEntete; ++phrase) {
                commun::Chaine255 entete;
                phraseDeLangue(langue, phrase, entete);
                if (!entete.empty()) d.set(static_cast<unsigned char>(entete.vue().front()));
            }
        return d;
    }();
    return debuts;
}

// The text's first line, its leading blanks left out, begins with the
// header phrase of a figure text in one of the catalogues: a sentence that
// merely quotes a header further on is no figure text. A line whose first
// character begins no header (every sentence a host sends while dragging)
// is answered without reading the catalogues.
bool commenceParEntete(const char* texte) {
    std::string_view premiere(texte);
    premiere = commun::sansBlancs(premiere.substr(0, std::min(premiere.find('\r'), premiere.find('\n'))));
    if (premiere.empty() || !debutsEntetes().test(static_cast<unsigned char>(premiere.front()))) return false;
    for (commun::TcodeLangue langue = 1; langue <= derniereLangue; ++langue)
        for (TnumeroPhrase phrase = premiereEntete; phrase <= derniereEntete; ++phrase) {
            commun::Chaine255 entete;
            phraseDeLangue(langue, phrase, entete);
            if (!entete.empty() && premiere.starts_with(entete.vue())) return true;
        }
    return false;
}

}  // namespace

Tdirective directiveHote(const char* texte) {
    if (texte == nullptr) return Tdirective::aucune;
    // A header line, alone or followed by sentences, is a whole figure text:
    // the header alone is the empty figure's.
    if (commenceParEntete(texte) && langueDeEnteteFigure(texte) != 0) return Tdirective::texteFigure;
    return commun::directiveDeTexte(texte);
}

commun::Chaine255 argumentDirective(const char* texte) {
    if (texte == nullptr) return {};
    const std::string_view t = commun::sansBlancs(texte);
    const std::size_t p = t.find_first_of("=:");
    if (p == std::string_view::npos) return {};
    return commun::Chaine255(t.substr(p + 1).substr(0, commun::Chaine255::capacite));
}

// The host's text (a copy: a line may make the host change its text), the
// next line's place and the host-lines flag held while the lines run.
struct TlecteurLignesHote::Lecture {
    Lecture(TfigureVolfig& f, const char* texte)
        : copie(texte), position(copie.c_str()), drapeau(&f.executionDirecte), avant(std::exchange(f.executionDirecte, 1)) {}
    ~Lecture() {
        if (drapeau != nullptr) *drapeau = avant;
    }
    Lecture(const Lecture&) = delete;
    Lecture& operator=(const Lecture&) = delete;
    const std::string copie;
    const char* position;
    // The figure's flag, raised for the run and lowered at its end; null
    // once the figure went away under the run.
    std::uint8_t* drapeau;
    const std::uint8_t avant;
};

TlecteurLignesHote::TlecteurLignesHote(TfigureVolfig& f, const char* texte)
    : figure_(f), suivie_(f) {
    if (texte != nullptr) lecture_ = std::make_unique<Lecture>(f, texte);
}

TlecteurLignesHote::~TlecteurLignesHote() = default;

void TlecteurLignesHote::abandonne() {
    if (lecture_ != nullptr) lecture_->drapeau = nullptr;
    lecture_.reset();
}

bool TlecteurLignesHote::avance() {
    if (lecture_ == nullptr) return false;
    TfigureVolfig& f = figure_;
    TresultatLignesHote& r = resultat_;
    for (commun::lisLigneSuivante(lecture_->position, r.ligne); !r.ligne.empty();
         commun::lisLigneSuivante(lecture_->position, r.ligne)) {
        r.reponse = executePhraseFigure(f, r.ligne, modeLignesHote);
        // A line's box (a rename's error) runs the host's code, which may
        // take the figure away: the run ends there, the figure left alone.
        if (suivie_.perdue()) {
            abandonne();
            r.arret = true;
            return false;
        }
        if (r.reponse == signalLigneTest) {
            // Handed back before the next line, so that the test sees what
            // the lines before it made.
            ligneTest_ = derniereLigneTest;
            r.reponse = 0;
            return true;
        }
        if (r.reponse > derniereReponseAcceptee) {
            r.arret = true;
            break;
        }
    }
    lecture_.reset();
    if (!r.arret) {
        r.ligne.clear();
        if (f.objetsExecutionDirecte.any()) {
            TensembleObjets recalcules;
            recalculeDependants(f, f.objetsExecutionDirecte, recalcules);
        }
    }
    f.objetsExecutionDirecte.reset();
    return false;
}

TresultatLignesHote executeLignesHote(TfigureVolfig& f, const char* texte) {
    TlecteurLignesHote lecteur(f, texte);
    // A test line is passed over; the property tests run a host's lines
    // themselves to test at its place.
    while (lecteur.avance()) {
    }
    return lecteur.resultat();
}

}  // namespace volfig
