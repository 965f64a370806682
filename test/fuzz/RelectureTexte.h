#pragma once
// The round trip shared by the figure-text readers' fuzz targets: the text a
// figure writes must read into a fresh figure of the same library, and that
// figure must write back the very same text. Any other outcome stops the run
// (with the two writings' first differing lines on the error stream, so the
// saved input can be read at a glance).
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

namespace fuzz {

// A part of a writing on the error stream, control bytes other than the
// line ends shown as \xNN.
inline void montrePartie(const std::string& texte, std::size_t debut, std::size_t longueur) {
    for (std::size_t k = debut; k < texte.size() && k < debut + longueur; ++k) {
        const unsigned char c = static_cast<unsigned char>(texte[k]);
        if (c < ' ' && c != '\r' && c != '\n') std::fprintf(stderr, "\\x%02X", c);
        else std::fputc(c, stderr);
    }
    std::fputc('\n', stderr);
}

// Both writings from the line where they first differ.
inline void montreDifference(const std::string& premier, const std::string& second) {
    const auto ecart = std::mismatch(premier.begin(), premier.end(), second.begin(), second.end());
    const std::size_t position = static_cast<std::size_t>(ecart.first - premier.begin());
    const std::size_t avant = position == 0 ? std::string::npos : premier.rfind('\n', position - 1);
    const std::size_t debut = avant == std::string::npos ? 0 : avant + 1;
    std::fprintf(stderr, "the writings differ at byte %zu (lengths %zu and %zu); the first from its line:\n", position,
                 premier.size(), second.size());
    montrePartie(premier, debut, 300);
    std::fprintf(stderr, "the second from there:\n");
    montrePartie(second, debut, 300);
}

// `lis(figure, texte)` reads a whole figure text into a fresh figure and
// answers whether it was read without error; `ecris(figure, texte)` writes a
// figure's text and answers whether it was written. `ecrit` is what the
// first figure wrote.
template <class Figure, class Lis, class Ecris>
void verifieRelecture(const std::string& ecrit, Lis lis, Ecris ecris) {
    Figure seconde;
    if (!lis(seconde, ecrit)) {
        std::fprintf(stderr, "the text written does not read back:\n%s\n", ecrit.c_str());
        __builtin_trap();
    }
    std::string reecrit;
    if (!ecris(seconde, reecrit)) {
        std::fprintf(stderr, "the figure read back is not written\n");
        __builtin_trap();
    }
    if (reecrit != ecrit) {
        montreDifference(ecrit, reecrit);
        __builtin_trap();
    }
}

}  // namespace fuzz
