/*
 * Fills one table of callables per library. Exports with a common signature go straight into their
 * entries, while those that differ are gathered with their own pointer types in Typees and wrapped
 * by table() in lambdas that supply the missing arguments. The entries hold plain addresses, so
 * they can be called only while the library stays loaded.
 */
#include "test/support/ExportsHote.h"

#include <gtest/gtest.h>

#include <utility>

namespace tests {

namespace {

// The exports of a library, typed by its public header.
template <class Cree, class CreeSur, class CreeExterne, class Traite>
struct Typees {
    // Filled by position from the braces in exportsFlatfig and exportsVolfig, which also deduce
    // the four types: the order of the fields must match both lists.
    Cree cree;
    CreeSur creeSur;
    CreeExterne creeExterne;
    Traite traite;
};

// The entries whose signature differs between the libraries, each left
// empty when the library lacks its export; the others are taken as they are.
template <class Cree, class CreeSur, class CreeExterne, class Traite>
ExportsFigures table(const Typees<Cree, CreeSur, CreeExterne, Traite>& t, ExportsFigures x) {
    // The pointer is tested before wrapping because a lambda around a null pointer would make a
    // non-empty entry: complete() would accept it and the call would crash.
    if (t.cree)
        x.cree = [cree = t.cree](HWND h, const char* fichier, const char* texte) { return cree(h, fichier, texte, ""); };
    if (t.creeSur)
        x.creeSur = [creeSur = t.creeSur](std::int16_t n, const char* fichier, const char* texte) {
            creeSur(n, fichier, texte, "");
        };
    if (t.creeExterne)
        x.creeExterne = [creeExterne = t.creeExterne](HWND h, const char* fichier) {
            return creeExterne(h, fichier, RGB(255, 255, 255));
        };
    if (t.traite)
        x.commande = [traite = t.traite](std::int16_t n, std::uint32_t c) {
            // The message lives on the stack, so it is valid only during the call; the same
            // structure serves both libraries' dispatchers.
            FXMessageFigure m{WM_COMMAND, c, 0, 0, 0};
            return static_cast<int>(traite(n, &m));
        };
    return x;
}

}  // namespace

ExportsFigures exportsFlatfig(const BibliothequeChargee& dll) {
    ExportsFigures x;
    x.remplace = EXPORT_DE(dll, FXExecuterTexte);
    x.texte = EXPORT_DE(dll, FXTexteFigure);
    x.peint = EXPORT_DE(dll, FXRepeintFigure);
    x.detruit = EXPORT_DE(dll, FXDetruitFigure);
    x.detruitExterne = EXPORT_DE(dll, FXdetruitFigureMeme);
    x.lignes = EXPORT_DE(dll, FXExecuteLigneFig);
    x.lignesEtRedessine = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
    if (const auto affiche = EXPORT_DE(dll, FXAfficheEditeurFigure))
        x.afficheEditeur = [affiche](std::int16_t n) { affiche(n); };
    x.classeEditeur = "FXEditeurFigure";
    x.extension = ".k2f";
    return table(Typees{EXPORT_DE(dll, FXCreeFigEtRenvoieNumero), EXPORT_DE(dll, FXCreeFig),
                        EXPORT_DE(dll, creeFigureFXPourFenetreExterne), EXPORT_DE(dll, traiteMessageFXParNumero)},
                 std::move(x));
}

ExportsFigures exportsVolfig(const BibliothequeChargee& dll) {
    ExportsFigures x;
    x.remplace = EXPORT_DE(dll, VXExecuterTexte);
    x.texte = EXPORT_DE(dll, VXTexteFigure);
    x.peint = EXPORT_DE(dll, VXRepeintFigure);
    x.detruit = EXPORT_DE(dll, VXDetruitFigure);
    x.detruitExterne = EXPORT_DE(dll, VXdetruitFigureMeme);
    x.lignes = EXPORT_DE(dll, VXExecuteLigneFig);
    x.lignesEtRedessine = EXPORT_DE(dll, VXExecuteLigneFigEtRedessine);
    // The number is widened with its sign: 3 stays 3, but -1 reaches the export as 4294967295.
    if (const auto affiche = EXPORT_DE(dll, VXAfficheEditeurFigure))
        x.afficheEditeur = [affiche](std::int16_t n) { affiche(static_cast<std::uint32_t>(n)); };
    x.classeEditeur = "VXEditeurFigure";
    x.extension = ".k3f";
    return table(Typees{EXPORT_DE(dll, VXCreeFigEtRenvoieNumero), EXPORT_DE(dll, VXCreeFig),
                        EXPORT_DE(dll, creeFigureVXPourFenetreExterne), EXPORT_DE(dll, traiteMessageVXParNumero)},
                 std::move(x));
}

// The first call, with no buffer, gives the length, and zero or less gives an empty string. A
// length of 5 takes a buffer of 6, leaving room for the terminating null, which the resize drops.
// A second call answering another length is reported as a failure, yet the text is still returned
// at the first length.
std::string texteDe(const ExportsFigures& x, std::int16_t n) {
    const std::int32_t longueur = x.texte(n, nullptr);
    if (longueur <= 0) return {};
    std::string t(static_cast<std::size_t>(longueur) + 1, '\0');
    EXPECT_EQ(x.texte(n, t.data()), longueur);
    t.resize(static_cast<std::size_t>(longueur));
    return t;
}

}  // namespace tests
