// Time to measure, lay out and draw typical math texts (one formula of 3 to
// 40 characters, some with plain text around it) into a memory context, in
// size 0. Not a test: prints microseconds per formula.
#include <windows.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "vcl/Gdi.h"

using namespace flatfig;
using namespace commun;

int main() {
    const std::array<const char*, 10> textes = {
        "\\x^2+1\\",
        "f(x)=\\sin(x)^2+cos(x)^2\\",
        "\\a/b+c/d\\",
        "\\sqrt(x^2+1)-ln(abs(x)+1)\\",
        "\\sigma(k=1,n,k^2)=n(n+1)(2n+1)/6\\",
        "\\integrale(0,1,exp(-x^2/2),x)\\",
        "\\lim(x,0,sin(x)/x)=1\\",
        "AB = \\root(3,a+b)\\ cm",
        "\\cnp(k,n)*x^k*(1-x)^(n-k)\\",
        "\\(a+b)^2=a^2+2*a*b+b^2\\",
    };
    constexpr int nombre = 1000;
    appliqueTailleEtType(0, 0);
    vcl::ContexteMemoire m(800, 200);
    if (!m.valide()) return 1;

    std::int64_t somme = 0;  // keeps the measures from being optimised away
    const auto debutMesure = std::chrono::steady_clock::now();
    for (int i = 0; i < nombre; ++i) {
        bool resultat = true;
        somme += encombrementTexteMaths(textes[static_cast<std::size_t>(i) % textes.size()], resultat).largeur;
    }
    const auto debutDessin = std::chrono::steady_clock::now();
    for (int i = 0; i < nombre; ++i) {
        const std::string texte = textes[static_cast<std::size_t>(i) % textes.size()];
        COLORREF couleurFormule = 1, couleurTexte = 1;
        std::uint8_t styleFormule = 0, styleTexte = 0;
        expFormTexte(m.dc(), texte, couleurFormule, 1, 4, couleurTexte, styleFormule, styleTexte, 0);
    }
    GdiFlush();
    const auto fin = std::chrono::steady_clock::now();
    // For comparison: plain text of 20 characters, one text output per character.
    for (int i = 0; i < nombre; ++i) {
        COLORREF couleurFormule = 1, couleurTexte = 1;
        std::uint8_t styleFormule = 0, styleTexte = 0;
        expFormTexte(m.dc(), "abcdefghijklmnopqrst", couleurFormule, 1, 4, couleurTexte, styleFormule, styleTexte, 0);
    }
    GdiFlush();
    const auto finTexte = std::chrono::steady_clock::now();
    const auto us = [](auto a, auto b) { return std::chrono::duration<double, std::micro>(b - a).count(); };
    std::printf("measure (parse, lay out, size) : %.2f us per formula\n", us(debutMesure, debutDessin) / nombre);
    std::printf("draw (parse, lay out, draw)    : %.2f us per formula\n", us(debutDessin, fin) / nombre);
    std::printf("plain text of 20 characters    : %.2f us per line\n", us(fin, finTexte) / nombre);
    std::printf("(width sum %lld)\n", static_cast<long long>(somme));
    return 0;
}
