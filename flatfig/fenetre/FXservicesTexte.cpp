/*
 * Writes texts to files, asks the user for file names, changes menu items by caption and puts a
 * drawn text on the clipboard. The save dialog ends in enregistreTexte, the one place where a
 * text's bytes reach the disk. The menu commands share changeArticle, which looks the caption up
 * by phrase number. Small owning classes release file, memory and metafile handles on every early
 * return. The exported functions at the end convert the host's strings and pass on to these
 * services.
 */
#include "flatfig/fenetre/FXservicesTexte.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/DesExp.h"
#include "flatfig/formule/desText.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/baseProcFenetre.h"
#include "vcl/DialogueOuvrir.h"
#include "vcl/Menu.h"

namespace flatfig {

using namespace commun;
namespace {

constexpr TnumeroPhrase phraseFichierLectureSeule = 11152;
constexpr TnumeroPhrase phraseTitreErreurFichier = 11114;
constexpr TnumeroPhrase phraseFiltreFichiers = 11151;
constexpr TnumeroPhrase phraseTexteTropHaut = 11445;
constexpr TnumeroPhrase phraseCopieNonEffectuee = 11444;
// The same words in every language.
constexpr const char* confirmationEcrasement = "Ce fichier existe déjà; Confirmez vous?";
constexpr std::string_view marqueDebutPage = "<HTML>";
constexpr std::size_t longueurMaxNomFichier = Chaine255::capacite;

// A null pointer becomes an empty view, since building a string_view from null is undefined.
std::string_view vueTexte(const char* texte) { return texte ? std::string_view(texte) : std::string_view(); }

// A directory counts as not existing, so it raises no overwrite question; opening it for writing
// then fails in enregistreTexte.
bool existe(const std::string& nom) {
    const DWORD attributs = GetFileAttributesA(nom.c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
}

// Owns a file handle, which may be invalid when opening failed, and closes it once. It can't be
// copied, since two owners would close the same handle twice.
class Fichier {
public:
    explicit Fichier(HANDLE h) : h_(h) {}
    ~Fichier() {
        if (ouvert()) CloseHandle(h_);
    }
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;
    bool ouvert() const { return h_ != INVALID_HANDLE_VALUE; }
    // Closing may be where a write fails.
    bool ferme() {
        const bool ok = CloseHandle(h_) != FALSE;
        // Marks the handle as gone, so the destructor doesn't close it a second time.
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }
    HANDLE handle() const { return h_; }

private:
    HANDLE h_;
};

// Reads the phrase as stored, its "&" included, because the menu search compares whole captions.
void litLegende(TnumeroPhrase n, std::string& legende) {
    Chaine255 texte;
    phraseDeNumero(n, texte);
    legende = texte.vue();
}

// Greys, enables, checks or unchecks the item of caption phrase n.
void changeArticle(HMENU menu, TnumeroPhrase n, vcl::ChangementArticle changement) {
    // The caption is looked up on each call rather than kept, so it follows a change of language.
    std::string legende;
    litLegende(n, legende);
    vcl::changeArticleParLegende(menu, legende.c_str(), changement);
}

void copieVersTampon(const std::string& nom, char* tampon, std::size_t taille) {
    // Cuts the name to leave room for the ending zero. The size must be at least 1: with 0, the
    // subtraction would wrap round to a huge count.
    const std::size_t n = std::min(nom.size(), taille - 1);
    std::memcpy(tampon, nom.data(), n);
    tampon[n] = '\0';
}

// A handle owned until it is given away (to the clipboard) or freed.
template <class H, auto libere>
class Possession {
public:
    explicit Possession(H h) : h_(h) {}
    ~Possession() {
        if (h_ != nullptr) libere(h_);
    }
    Possession(const Possession&) = delete;
    Possession& operator=(const Possession&) = delete;
    H get() const { return h_; }
    // Gives the handle up and leaves null behind, so the destructor frees nothing. get, by
    // contrast, leaves ownership here.
    H cede() { return std::exchange(h_, nullptr); }

private:
    H h_;
};
using BlocGlobal = Possession<HGLOBAL, GlobalFree>;
using MetafichierEnregistre = Possession<HMETAFILE, DeleteMetaFile>;

}  // namespace

bool enregistreTexte(const char* texte, std::string_view nomFichier) {
    if (texte == nullptr || nomFichier.empty() || nomFichier.size() > longueurMaxNomFichier) return false;
    const std::string nom(nomFichier);
    // Looked at before opening, because CREATE_ALWAYS fails on a read-only file and the user would
    // not learn why. A missing file gives INVALID_FILE_ATTRIBUTES, whose bits are all set, so it
    // has to be ruled out before the flags are tested.
    const DWORD attributs = GetFileAttributesA(nom.c_str());
    if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_READONLY) &&
        !(attributs & FILE_ATTRIBUTE_DIRECTORY)) {
        Chaine255 message(nomFichier), titre;
        Chaine255 phrase;
        phraseDeNumero(phraseFichierLectureSeule, phrase);
        message.ajoute('\r');
        message.ajoute(phrase.vue());
        phraseDeNumero(phraseTitreErreurFichier, titre);
        messageInformation(message, titre);
        return false;
    }
    // Share mode 0 keeps other programs from opening the file while it is being written.
    Fichier fichier(CreateFileA(nom.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!fichier.ouvert()) return false;
    const std::size_t longueur = std::strlen(texte);
    std::size_t ecrits = 0;
    while (ecrits < longueur) {
        // Pieces of at most 1,048,576 bytes: a text of 2,500,000 bytes goes out as two full pieces
        // and one of 402,848. After a partial write the loop resumes at the first byte not yet
        // written.
        const DWORD morceau = static_cast<DWORD>(std::min<std::size_t>(longueur - ecrits, 1u << 20));
        DWORD fait = 0;
        // A write that succeeds with 0 bytes is also a failure; otherwise the loop would never
        // end.
        if (!WriteFile(fichier.handle(), texte + ecrits, morceau, &fait, nullptr) || fait == 0) return false;
        ecrits += fait;
    }
    // Closed explicitly, so that a failure on closing reaches the caller; the destructor would
    // drop it.
    return fichier.ferme();
}

std::string enregistreTexteSous(const char* texte, std::string_view nomPropose, std::string_view extension) {
    if (texte == nullptr || nomPropose.size() > longueurMaxNomFichier) return {};
    Chaine255 filtre;
    phraseDeNumero(phraseFiltreFichiers, filtre);
    std::string f(filtre.vue());
    const std::string ext(extension);
    // With "txt" this appends " txt (*.txt)|*.txt" to the phrase: the part before the bar is
    // shown, the part after it is the pattern.
    f += " " + ext + " (*." + ext + ")|*." + ext;
    vcl::DialogueEnregistrer dialogue;
    dialogue.fixeFiltre(f);
    dialogue.fixeExtensionParDefaut(ext);
    dialogue.fixeNomInitial(nomPropose);
    const std::optional<std::string> nom = dialogue.execute();
    if (!nom || nom->empty() || nom->size() > longueurMaxNomFichier) return {};
    // Only Yes goes on to write; No, Cancel or a closed box all leave the existing file alone.
    if (existe(*nom) && questionOuiNonAnnuler(Chaine255(confirmationEcrasement), Chaine255(), 1) != IDYES) return {};
    if (!enregistreTexte(texte, *nom)) return {};
    return *nom;
}

std::string nomDuFichierACharger(std::string_view filtre, std::string_view titre) {
    std::array<char, MAX_PATH> dossier{};
    const DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(dossier.size()), dossier.data());
    vcl::DialogueOuvrir dialogue;
    dialogue.fixeFiltre(filtre);
    dialogue.fixeTitre(titre);
    // GetCurrentDirectoryA answers 0 on failure, and the size it needs when the buffer is too
    // small. In both cases the buffer holds no usable path and the dialog gets no starting folder.
    if (n > 0 && n < dossier.size()) dialogue.fixeDossierInitial(dossier.data());
    dialogue.fixeFichierDoitExister(true);
    const std::optional<std::string> nom = dialogue.execute();
    if (!nom || nom->size() > longueurMaxNomFichier) return {};
    return *nom;
}

void griseArticleMenu(HMENU menu, TnumeroPhrase n) { changeArticle(menu, n, vcl::ChangementArticle::grise); }
void activeArticleMenu(HMENU menu, TnumeroPhrase n) { changeArticle(menu, n, vcl::ChangementArticle::active); }
void cocheArticleMenu(HMENU menu, TnumeroPhrase n) { changeArticle(menu, n, vcl::ChangementArticle::coche); }
void decocheArticleMenu(HMENU menu, TnumeroPhrase n) { changeArticle(menu, n, vcl::ChangementArticle::decoche); }

bool detruitMenu(HMENU& menu) { return vcl::detruitMenuRecursif(menu); }

bool copieDessinTexteVersPressePapiers(const char* texte) {
    if (texte == nullptr || *texte == '\0') return false;
    // The drawing is measured first, because the height limit, the metafile's window and the
    // picture's extents all depend on its size.
    const Encombrement e = encombrementTexteZ(texte);
    const int hauteur = e.dessous - e.dessus;
    if (hauteur > hauteurMaxCopieTexte) {
        messagePhrases(phraseTexteTropHaut, phraseCopieNonEffectuee, MB_ICONEXCLAMATION);
        return false;
    }
    const HDC dc = CreateMetaFileA(nullptr);
    if (dc == nullptr) return false;
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    // The window takes the drawing's size in pixels, so the anisotropic picture stretches with
    // whatever frame it is pasted into.
    SetWindowExtEx(dc, e.largeur, hauteur, nullptr);
    // A metafile records SaveDC and RestoreDC as records of its own: the
    // drawing must not use them.
    fixeAutoriseSaveDC(false);
    // Moves the text down by the part that rises above its origin, given in cell heights: with
    // dessus at -8 and a cell of 16, the offset is 0.5. Without it that part would fall outside
    // the metafile's window.
    expformTexteAccolade(dc, texte, 0, -static_cast<double>(e.dessus) / hauteurCellule());
    fixeAutoriseSaveDC(true);
    // CloseMetaFile ends the recording and uses up dc, so only the metafile is left to free from
    // here on.
    MetafichierEnregistre metafichier(CloseMetaFile(dc));
    if (metafichier.get() == nullptr) return false;

    BlocGlobal bloc(GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, sizeof(METAFILEPICT)));
    if (bloc.get() == nullptr) return false;
    auto* image = static_cast<METAFILEPICT*>(GlobalLock(bloc.get()));
    if (image == nullptr) return false;
    image->mm = MM_ANISOTROPIC;
    // A drawing 100 pixels wide and 40 high gets extents of 2700 by 1080.
    image->xExt = e.largeur * centiemesMmParPixel;
    image->yExt = hauteur * centiemesMmParPixel;
    image->hMF = metafichier.get();
    // Unlocked before the block is handed over, as the clipboard requires.
    GlobalUnlock(bloc.get());

    // Fails while another window holds the clipboard open; the block and the metafile are then
    // freed on return.
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const bool donne = SetClipboardData(CF_METAFILEPICT, bloc.get()) != nullptr;
    CloseClipboard();
    if (!donne) return false;
    // Once the clipboard has accepted the data, the system owns both the block and the metafile it
    // names. Freeing either here would destroy the picture for whoever pastes it; after a refusal
    // both are still ours to free.
    bloc.cede();
    metafichier.cede();
    return true;
}

}  // namespace flatfig

// ------------------------------------------------------------ exports

extern "C" std::uint8_t FX_REGISTRE FXEnregistreTexte(const char* texte, const FXChaine255* nomFichier) {
    return commun::appelGarde(std::uint8_t{0}, [&]() -> std::uint8_t {
        return flatfig::enregistreTexte(texte, commun::vue(nomFichier)) ? 1 : 0;
    });
}

extern "C" void FX_REGISTRE FXEnregistreTexteSous(const char* texte, const FXChaine255* nomPropose,
                                                  const FXChaine255* extension,
                                                  FX_PILE(FXChaine255* resultatHote)) {
    commun::appelGarde([&] {
        commun::Chaine255* resultat = commun::depuisHote(resultatHote);
        if (resultat == nullptr) return;
        resultat->clear();
        // Copied first: the result may be the very string that proposes the name.
        const std::string nom(commun::vue(nomPropose)), ext(commun::vue(extension));
        *resultat = flatfig::enregistreTexteSous(texte, nom, ext);
    });
}

extern "C" int __stdcall EnregistreTexteSous(const char* texte, const char* extension, char* tampon) {
    return commun::appelGarde(0, [&] {
        if (tampon == nullptr) return 0;
        // Emptied first, so the host reads a valid empty text when nothing gets saved.
        tampon[0] = '\0';
        if (texte == nullptr) return 0;
        std::string_view page(texte);
        std::string_view propose;
        const std::size_t marque = page.find(flatfig::marqueDebutPage);
        // For "page1<HTML>..." the marker is at 5: "page1" is proposed and the written text starts
        // at "<HTML>". A marker at 0, or none, proposes no name and the whole text is written.
        if (marque != std::string_view::npos && marque > 0) {
            propose = page.substr(0, marque);
            page.remove_prefix(marque);
        }
        // page.data() is still zero-ended, as only the start of the view was moved.
        const std::string nom = flatfig::enregistreTexteSous(page.data(), propose, flatfig::vueTexte(extension));
        // The size passed is the longest accepted name plus its ending zero, so the name is not
        // cut and the length returned matches the buffer.
        flatfig::copieVersTampon(nom, tampon, flatfig::longueurMaxNomFichier + 1);
        return static_cast<int>(nom.size());
    });
}

extern "C" void FX_REGISTRE NomDuFichierAcharger(const FXChaine255* filtre, const FXChaine255* titre,
                                                 FXChaine255* resultatHote) {
    commun::appelGarde([&] {
        commun::Chaine255* resultat = commun::depuisHote(resultatHote);
        if (resultat == nullptr) return;
        // Both texts are copied before the result is cleared, so a host may pass the same string
        // as input and result.
        const std::string f(commun::vue(filtre)), t(commun::vue(titre));
        resultat->clear();
        *resultat = flatfig::nomDuFichierACharger(f, t);
    });
}

extern "C" std::uint8_t FX_REGISTRE copieDessinTexte(const char* texte) {
    return commun::appelGarde(std::uint8_t{0}, [&]() -> std::uint8_t {
        return flatfig::copieDessinTexteVersPressePapiers(texte) ? 1 : 0;
    });
}
