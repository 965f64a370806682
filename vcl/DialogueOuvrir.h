#pragma once
// The platform's open-file dialog, reduced to what the engines ask of it.
#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

namespace vcl {

class DialogueOuvrir {
public:
    // Pairs "description|pattern" joined by "|", as in "Texts|*.txt|All|*.*";
    // a filter without "|" is its own description.
    void fixeFiltre(std::string_view filtre) { filtre_ = filtre; }
    void fixeDossierInitial(std::string_view dossier) { dossierInitial_ = dossier; }
    // "bmp", ".bmp" or "*.bmp": added to a typed name that has no extension.
    void fixeExtensionParDefaut(std::string_view extension) { extension_ = extension; }

    // Runs the dialog (modal to the owner, if any); the chosen full name, or
    // nothing when the user cancelled or the dialog failed.
    std::optional<std::string> execute(HWND proprietaire = nullptr) const;

private:
    std::string filtre_;
    std::string dossierInitial_;
    std::string extension_;
};

}  // namespace vcl
