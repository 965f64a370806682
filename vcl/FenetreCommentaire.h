#pragma once
// The comment window of both engines: a figure's comment drawn as math text
// in a small white window sized to it (commun/DispositionCommentaire.h), with
// scroll bars when it is larger than the window allows. The engine measures
// the comment and paints it; the window places and scrolls it. Closing by
// the window's button is handed to the mother window.
#include <windows.h>

#include <cstdint>
#include <functional>

#include "vcl/BoiteDefilante.h"
#include "vcl/FenetrePeinte.h"

namespace vcl {

class FenetreCommentaire final : public FenetrePeinte {
public:
    // Made hidden at (0, 0) with that caption, sized for a comment measured
    // `dessus` above its base line, `dessous` below it and `largeur` wide.
    // `peintTexte` draws the comment with its top left corner at the
    // device context's origin.
    bool initialise(const char* classe, const char* titre, std::int32_t dessus, std::int32_t dessous,
                    std::int32_t largeur, std::function<void(HDC)> peintTexte);

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;

    std::function<void(HDC)> peintTexte_;
    BoiteDefilante boite_;
};

}  // namespace vcl
