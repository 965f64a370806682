/*
 * Splits a figure file's name by searching its characters alone; the disk is not consulted.
 */
#include "commun/NomsFichiers.h"

namespace commun {

std::string_view dossierDuFichier(std::string_view nomFichier) {
    const std::size_t barre = nomFichier.rfind('\\');
    // The result views the caller's characters, so it must not outlive them.
    return barre == std::string_view::npos ? std::string_view() : nomFichier.substr(0, barre + 1);
}

std::string nomFigureDuFichier(std::string_view nomFichier) {
    std::string_view nom = nomFichier;
    if (const std::size_t deuxPoints = nom.find(':'); deuxPoints != std::string_view::npos)
        nom.remove_prefix(deuxPoints + 1);
    if (const std::size_t barre = nom.rfind('\\'); barre != std::string_view::npos) nom.remove_prefix(barre + 1);
    // Only the last dot cuts: "a.b.fig" gives "a.b", while ".fig" gives an empty name.
    if (const std::size_t point = nom.rfind('.'); point != std::string_view::npos) nom = nom.substr(0, point);
    return std::string(nom);
}

}  // namespace commun
