#pragma once
// The platform's open-file and save-file dialogs, reduced to what the engines ask of them.
#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

namespace vcl {

class DialogueFichier {
public:
    // Pairs "description|pattern" joined by "|", as in "Texts|*.txt|All|*.*";
    // a filter without "|" is its own description.
    void fixeFiltre(std::string_view filtre) { filtre_ = filtre; }
    // The folder the dialog starts in; one of MAX_PATH characters or more is
    // not given to the platform (the dialog starts in its default folder).
    void fixeDossierInitial(std::string_view dossier) { dossierInitial_ = dossier; }
    // "bmp", ".bmp" or "*.bmp": added to a typed name that has no extension.
    void fixeExtensionParDefaut(std::string_view extension) { extension_ = extension; }
    void fixeTitre(std::string_view titre) { titre_ = titre; }
    // The name the file-name field starts with.
    void fixeNomInitial(std::string_view nom) { nomInitial_ = nom; }
    // Only an existing file may be chosen.
    void fixeFichierDoitExister(bool doitExister) { doitExister_ = doitExister; }
    // The platform asks before an existing file is chosen for saving.
    void fixeConfirmeEcrasement(bool confirme) { confirmeEcrasement_ = confirme; }

protected:
    std::optional<std::string> execute(HWND proprietaire, bool enregistrer) const;

private:
    std::string filtre_;
    std::string dossierInitial_;
    std::string extension_;
    std::string titre_;
    std::string nomInitial_;
    bool doitExister_ = false;
    bool confirmeEcrasement_ = false;
};

class DialogueOuvrir : public DialogueFichier {
public:
    // Runs the dialog (modal to the owner, if any); the chosen full name, or
    // nothing when the user cancelled or the dialog failed.
    std::optional<std::string> execute(HWND proprietaire = nullptr) const {
        return DialogueFichier::execute(proprietaire, false);
    }
};

// Asks nothing when the chosen file exists, unless fixeConfirmeEcrasement
// asked the platform to; otherwise the caller confirms the overwrite itself.
class DialogueEnregistrer : public DialogueFichier {
public:
    std::optional<std::string> execute(HWND proprietaire = nullptr) const {
        return DialogueFichier::execute(proprietaire, true);
    }
};

// The save dialog of figure files: confirms overwriting, adds the extension
// to a name typed without one, filters "<type> (*.<extension>)", titled
// "<proposed name> : <enregistrer>". It comes back, starting from the name
// chosen, until `enregistre` saves under a chosen name (that name) or the
// user cancels (nothing).
template <class Enregistre>
std::optional<std::string> enregistreFigureSous(std::string_view propose, std::string_view extension,
                                                std::string_view type, std::string_view enregistrer,
                                                Enregistre enregistre) {
    DialogueEnregistrer dialogue;
    dialogue.fixeConfirmeEcrasement(true);
    dialogue.fixeExtensionParDefaut(extension);
    const std::string motif = "*." + std::string(extension);
    dialogue.fixeFiltre(std::string(type) + " (" + motif + ")|" + motif);
    dialogue.fixeTitre(std::string(propose) + " : " + std::string(enregistrer));
    dialogue.fixeNomInitial(propose);
    for (;;) {
        std::optional<std::string> nom = dialogue.execute();
        if (!nom || enregistre(*nom)) return nom;
        dialogue.fixeNomInitial(*nom);
    }
}

}  // namespace vcl
