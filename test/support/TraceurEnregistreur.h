#pragma once
// A traceur that draws nothing and keeps what it was asked: each character
// with its place, the font and the colour in force, and each line drawn.
#include <cstddef>
#include <string>
#include <vector>

#include "flatfig/formule/desText.h"

namespace tests {

struct CaractereTrace {
    int x, y;
    char c;
    std::string face;
    int hauteurPolice;
    int graisse;
    COLORREF couleur;
};

class TraceurEnregistreur final : public flatfig::Traceur {
public:
    std::vector<CaractereTrace> caracteres;
    std::vector<std::vector<POINT>> traits;  // polylines, and each arc as its box corners
    int policesCreees = 0;

    void selectionnePolice(const flatfig::TpoliceFormule& p) override {
        police_ = p;
        ++policesCreees;
    }
    void couleurTexte(COLORREF c) override { couleur_ = c; }
    void caractere(int x, int y, char c) override {
        caracteres.push_back({x, y, c, police_.nom.texte(), police_.hauteur, police_.graisse, couleur_});
    }
    void polyligne(const POINT* points, std::size_t nombre) override { traits.emplace_back(points, points + nombre); }
    void arc(const RECT& b, POINT, POINT) override { traits.push_back({{b.left, b.top}, {b.right, b.bottom}}); }
    void commenceFormule(COLORREF, bool) override { ++formules; }
    void termineFormule() override {}
    void fondTransparent(bool) override {}
    int formules = 0;

    // The characters drawn, in order.
    std::string texte() const {
        std::string s;
        for (const CaractereTrace& c : caracteres) s += c.c;
        return s;
    }

private:
    flatfig::TpoliceFormule police_;
    COLORREF couleur_ = 0;
};

}  // namespace tests
