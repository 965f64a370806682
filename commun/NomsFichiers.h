#pragma once
// What both engines read off a figure file's name when they load or save it:
// its folder, and the bare name a figure takes from it.
#include <string>
#include <string_view>

namespace commun {

// The folder of a file name: up to and including its last "\"; empty when
// the name holds none.
std::string_view dossierDuFichier(std::string_view nomFichier);

// The file's own name: without drive (up to the first ":"), folders (up to
// the last "\") and extension (from the last "." of what is left, so that
// dots in folder names do not count).
std::string nomFigureDuFichier(std::string_view nomFichier);

}  // namespace commun
