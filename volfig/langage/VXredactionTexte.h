#pragma once
// A space figure text being written: its lines one after the other (every
// line after the first preceded by CR LF), within a bound on the whole
// text, and the lists of names, values or paths that are spread over
// several lines of one sentence. What would pass the bound is not written:
// the text is then marked as overflowing and every later write is dropped,
// so that the caller refuses it whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/BaseType.h"

namespace volfig {

using commun::TnumeroPhrase;

// A number as figure texts write it (reelEnTexte).
std::string texteReel(double x);
// Phrase n of the current language.
std::string textePhrase(TnumeroPhrase numero);

class TredactionTexte {
public:
    // `longueurMax`: the most characters the text may hold (its zero apart).
    explicit TredactionTexte(std::size_t longueurMax) : longueurMax_(longueurMax) {}

    // The header: the first line, with no CR LF before it.
    void premiereLigne(std::string_view contenu) { ajoute(contenu); }
    // A line already made, its CR LF and indentation included.
    void ligneFaite(std::string_view ligne) { ajoute(ligne); }
    // CR LF, `retrait` blanks and phrase n filled with the ";"-separated
    // arguments, cut at 255 characters.
    void phrase(TnumeroPhrase numero, std::string_view arguments = {}, std::uint8_t retrait = 0);
    // An empty line.
    void blanche() { ajoute("\r\n"); }
    // CR LF and the text as it is (a kept line, the comment).
    void ligneBrute(std::string_view contenu);

    bool deborde() const { return deborde_; }
    const std::string& texte() const { return texte_; }

private:
    void ajoute(std::string_view morceau);

    std::string texte_;
    std::size_t longueurMax_;
    bool deborde_ = false;
};

// Items gathered into lines of one sentence: the items are joined by the
// separator, and a line is written as soon as the joined text passes the
// width, the rest at the end. The sentence's arguments are `prefixe` (the
// items before the list, each followed by ";") and the list. The lines
// after the first take `phraseSuite` (the trace selection's second sentence;
// the same phrase for the other lists).
class TlisteEnLignes {
public:
    TlisteEnLignes(TredactionTexte& redaction, TnumeroPhrase phrase, TnumeroPhrase phraseSuite,
                   std::string_view prefixe, std::string_view separateur, std::size_t largeur,
                   std::uint8_t retrait = 0)
        : redaction_(redaction), phrase_(phrase), phraseSuite_(phraseSuite), prefixe_(prefixe),
          separateur_(separateur), largeur_(largeur), retrait_(retrait) {}

    void ajoute(std::string_view element);
    // Writes what is left.
    void termine();
    // Nothing was added.
    bool vide() const { return vide_; }

private:
    void ecrit();

    TredactionTexte& redaction_;
    TnumeroPhrase phrase_, phraseSuite_;
    std::string prefixe_;
    std::string separateur_;
    std::size_t largeur_;
    std::uint8_t retrait_;
    std::string liste_;
    bool vide_ = true;
    bool premiere_ = true;
};

}  // namespace volfig
