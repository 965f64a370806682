#pragma once
// The view of a plane figure as its text gives it back ("Position de Vovi"):
// the pixel of a world point in the drawing a host window holds (its client
// area less one pixel each way), the unit fitted to the smaller side.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace tests {

struct VuePlane {
    double echelle = 0, origineX = 0, origineY = 0, gauche = 0;
    POINT pixel(double x, double y) const {
        return {std::lrint(origineX + x * echelle), std::lrint(origineY - y * echelle)};
    }
};

// The view the figure text `texte` gives, in the drawing of `fenetre`.
inline VuePlane vuePlane(const std::string& texte, HWND fenetre) {
    double gauche = 0, droite = 0, haut = 0;
    const char* const debut = "Position de Vovi: Xmin: ";
    const std::size_t p = texte.find(debut);
    const std::string ligne = p == std::string::npos ? "" : texte.substr(p + std::strlen(debut));
    EXPECT_EQ(std::sscanf(ligne.c_str(), "%lf, Xmax: %lf, Ymax: %lf", &gauche, &droite, &haut), 3) << texte;
    RECT client{};
    GetClientRect(fenetre, &client);
    const double w = client.right - 1, h = client.bottom - 1;
    VuePlane v;
    v.gauche = gauche;
    if (w > h) {
        v.echelle = h / (droite - gauche);
        v.origineY = haut * v.echelle;
        v.origineX = w / 2 - (gauche + droite) / 2 * v.echelle;
    } else {
        v.echelle = w / (droite - gauche);
        v.origineX = -gauche * v.echelle;
        v.origineY = (haut - (droite - gauche) / 2) * v.echelle + h / 2;
    }
    return v;
}

}  // namespace tests
