#pragma once
// The form both math editors share: a window over its host's top-level
// window with the editor's menu, the line or memo the user types in, the
// two labels, the separator and the palette of templates (a click inserts
// one at the caret), the keys Enter (validate), Esc and F4 (cancel) and F1
// (help). Validating or cancelling hides the form, activates the host's
// top-level window and posts itself the notice 1025, which it sends on to
// the host once the loop runs (vcl/AvisPostes.h); the host collects the text
// from it, which frees the editor once the library's calls return: never
// inside one of the form's own handlers. An editor the host collected or
// lost with its window before then tells it nothing. Each editor gives its
// reading, drawing and copy.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "commun/AppelsBibliotheque.h"
#include "commun/BaseType.h"
#include "flatfig/formule/FXediteursMaths.h"
#include "vcl/FenetrePeinte.h"
#include "vcl/Gdi.h"
#include "vcl/ZoneTexte.h"

namespace flatfig {

using namespace commun;

// The commands of the editors' menu and the typing control's id, for a host
// or a test that drives an editor.
inline constexpr int idZoneEditeur = 10;
inline constexpr int idEditeurCopier = 101, idEditeurColler = 102, idEditeurCopierDessin = 103,
                     idEditeurDefaire = 104, idEditeurSelectionnerTout = 105, idEditeurAppliquer = 106,
                     idEditeurAide = 107;

struct TdescriptionEditeurMaths {
    const char* classe;
    TnumeroPhrase titre;
    std::int32_t largeur, hauteur;  // the form's outer size
    TrectangleControle zone;
    bool multiligne;
    std::size_t longueurMax;
    const char* policeZone;
    std::int32_t hauteurPoliceZone;
    COLORREF couleurZone;
    TrectangleControle etiquetteEnLigne, etiquetteDessinee;
    TnumeroPhrase phraseEnLigne, phraseDessinee;
    std::int32_t hautPalette;
    std::uint16_t contexteAide;
};

// A math text (formulas between backslashes) with its top-left corner at
// (x, y) pixels, in a size, a style for both text and formulas, and a colour.
void dessineTexteMathsEnPixels(HDC dc, const std::string& texte, int x, int y, std::uint8_t taille,
                               std::uint8_t style, COLORREF couleur);

// The palette of templates whose row's top is `hautPalette`: each cell
// framed in blue on white, its template drawn in navy in size 1.
void dessinePaletteModeles(HDC dc, std::int32_t hautPalette);
// Only the templates' texts in their cells.
void dessineTextesModeles(HDC dc, std::int32_t hautPalette);

class TformeEditeurMaths : public vcl::FenetrePeinte {
public:
    explicit TformeEditeurMaths(const TdescriptionEditeurMaths& description) : description_(description) {}
    // Made, filled with the text and shown with the focus in the line.
    bool ouvre(HWND hote, const std::string& texte);
    // The text the host collects: the initial one until the user validated.
    const std::string& resultat() const { return resultat_; }

protected:
    // The text typed, read for validation; false keeps the editor open.
    virtual bool valide(std::string& texte) = 0;
    // Drawing under the palette, on the form.
    virtual void peintContenu(HDC) {}
    // After every change of the typed text.
    virtual void texteChange() = 0;
    virtual void copieDessin() = 0;
    // Called once the controls exist, before the form is shown.
    virtual void prepare() {}

    const TdescriptionEditeurMaths& description() const { return description_; }
    vcl::ZoneTexte zone_;

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    bool touche(UINT touche);
    void termine(bool annulation);
    void insereModele(std::size_t i);
    void peint(HDC dc);

    const TdescriptionEditeurMaths& description_;
    HWND hote_ = nullptr;
    std::uint32_t ouverture_ = 0;  // which opening of an editor this is: its notice's identity
    std::string resultat_;
    vcl::Etiquette enLigne_, dessinee_;
    vcl::Police policeForme_, policeZone_;
    vcl::Brosse fondControles_;
};

// The one editor of a kind opened on the text's first `maximum` characters:
// 0, or 1 when it exists already (nothing else happens) or was not made.
template <typename Editeur>
std::int32_t ouvreEditeurUnique(std::unique_ptr<Editeur>& editeur, HWND hote, std::string_view texte,
                                std::size_t maximum) {
    if (editeur != nullptr) return 1;
    auto nouveau = std::make_unique<Editeur>();
    if (!nouveau->ouvre(hote, std::string(texte.substr(0, maximum)))) return 1;
    editeur = std::move(nouveau);
    return 0;
}

// The editor's text (at most `maximum` characters) copied with a closing NUL
// into the host's buffer, its length answered, the editor hidden and freed
// once the library's calls return (the host collects from the notice the
// editor's window sends it); 0 and the buffer untouched when there is no
// editor.
template <typename Editeur>
std::int32_t termineEditeurUnique(std::unique_ptr<Editeur>& editeur, std::size_t maximum, char* tampon) {
    if (editeur == nullptr) return 0;
    const std::string texte = editeur->resultat().substr(0, maximum);
    if (tampon != nullptr) std::memcpy(tampon, texte.c_str(), texte.size() + 1);
    editeur->cache();
    commun::libereApresAppels(std::move(editeur));
    return static_cast<std::int32_t>(texte.size());
}

}  // namespace flatfig
