#pragma once
// What the host tests of space figures share: a hosted figure made from a
// text (its message boxes answered, each one a failure of the test), a menu
// command given to it, the figure text read back, and the parameters it writes for a free object.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commun/BaseType.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace tests {

// Figure "Figure Volfig" + texte in the host window, its number kept in
// `figures` for the fixture to destroy; 0 when it was refused.
inline std::int16_t figureHoteVX(const BibliothequeChargee& dll, HWND hote, const std::string& texte,
                                 std::vector<std::int16_t>& figures) {
    RepondeurBoites boite(IDOK, 5);
    const std::int16_t n =
        EXPORT_DE(dll, VXCreeFigEtRenvoieNumero)(hote, nullptr, ("Figure Volfig\r\n" + texte).c_str(), "");
    if (n != 0) figures.push_back(n);
    for (const std::string& t : boite.textes()) ADD_FAILURE() << t;
    return n;
}

// Menu command c given to figure n as its window would: the dispatcher's answer.
inline int commandeMenuVX(const BibliothequeChargee& dll, std::int16_t n, std::uint32_t c) {
    FXMessageFigure m{WM_COMMAND, c, 0, 0, 0};
    return EXPORT_DE(dll, traiteMessageVXParNumero)(n, &m);
}

// The shared record of both libraries, as the loaded plane library has it;
// null when it is not loaded.
inline commun::TtableDesVariablesPartagees* partageVX() {
    const auto table = reinterpret_cast<decltype(&FXTableDesVariablesPartagees)>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("flatfig.dll"), "FXTableDesVariablesPartagees")));
    return table != nullptr ? commun::depuisHote(table()) : nullptr;
}

inline std::string texteFigureVX(const BibliothequeChargee& dll, std::int16_t n) {
    std::string t(70000, '\0');
    t.resize(static_cast<std::size_t>(EXPORT_DE(dll, VXTexteFigure)(n, t.data())));
    return t;
}

// The parameters written in the figure text for the free object; none when
// the text writes none.
inline std::vector<double> parametresLibresVX(const BibliothequeChargee& dll, std::int16_t n, const std::string& nom) {
    const std::string texte = texteFigureVX(dll, n);
    const std::size_t p = texte.find("Objet libre " + nom + ", param");
    if (p == std::string::npos) return {};
    const std::size_t deuxPoints = texte.find(": ", p), fin = texte.find('\r', p);
    std::stringstream valeurs(texte.substr(deuxPoints + 2, fin - deuxPoints - 2));
    std::vector<double> v;
    for (std::string morceau; std::getline(valeurs, morceau, ',');) v.push_back(std::stod(morceau));
    return v;
}

// A test on one hosted space figure made from a text (number n); every
// figure listed in `figures` is destroyed after the test, an annex window
// left open going with it without its questions.
class FigureUniqueVX : public testing::Test {
protected:
    explicit FigureUniqueVX(std::string texte) : texte_(std::move(texte)) {}
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        n = figureHoteVX(dll, hote.hwnd(), texte_, figures);
        ASSERT_NE(n, 0);
        pompeMessages();
    }
    void TearDown() override {
        const RepondeurBoites r(IDYES, 4);
        for (std::int16_t f : figures) EXPORT_DE(dll, VXDetruitFigure)(f);
        pompeMessages();
    }
    std::string texte(std::int16_t figure) const { return texteFigureVX(dll, figure); }

    BibliothequeChargee dll{"volfig.dll"};
    FenetreHote hote;
    std::vector<std::int16_t> figures;
    std::int16_t n = 0;

private:
    std::string texte_;
};

}  // namespace tests
