#include "vcl/DialogueOuvrir.h"

#include <commdlg.h>

#include <array>

namespace vcl {

namespace {

// The platform wants "description\0pattern\0...\0\0".
std::string filtrePlateforme(const std::string& filtre) {
    if (filtre.empty()) return {};
    std::string resultat = filtre;
    if (resultat.find('|') == std::string::npos) {
        resultat += '|';
        resultat += filtre;
    }
    for (char& c : resultat)
        if (c == '|') c = '\0';
    resultat += '\0';
    resultat += '\0';
    return resultat;
}

// The platform wants the extension without dot or wildcard.
std::string extensionPlateforme(const std::string& extension) {
    std::size_t debut = 0;
    while (debut < extension.size() && (extension[debut] == '*' || extension[debut] == '.'))
        ++debut;
    return extension.substr(debut);
}

}  // namespace

std::optional<std::string> DialogueFichier::execute(HWND proprietaire, bool enregistrer) const {
    std::array<char, MAX_PATH> nom{};
    nomInitial_.copy(nom.data(), nom.size() - 1);
    const std::string filtre = filtrePlateforme(filtre_);
    const std::string extension = extensionPlateforme(extension_);

    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = proprietaire;
    ofn.lpstrFilter = filtre.empty() ? nullptr : filtre.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = nom.data();
    ofn.nMaxFile = static_cast<DWORD>(nom.size());
    // A start folder longer than a path names none, and the platform's
    // dialog hangs on one of some thousands of characters: it starts in its
    // default folder instead.
    const bool dossierValable = !dossierInitial_.empty() && dossierInitial_.size() < MAX_PATH;
    ofn.lpstrInitialDir = dossierValable ? dossierInitial_.c_str() : nullptr;
    ofn.lpstrTitle = titre_.empty() ? nullptr : titre_.c_str();
    ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // A library must not move the host's current folder.
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (doitExister_) ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    if (confirmeEcrasement_) ofn.Flags |= OFN_OVERWRITEPROMPT;

    if (!(enregistrer ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn))) return std::nullopt;
    return std::string(nom.data());
}

}  // namespace vcl
