#pragma once
// A thin owner of the platform's tree view, read-only: nodes added in order
// under their parent, their texts read and changed, the selected node, the
// node under a point. Its left-button presses go to the parent first
// (messageSourisControle, vcl/Controles.h), before the tree moves its
// selection.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "vcl/Controles.h"

namespace vcl {

class ArbreVue : public Controle {
public:
    // False when the platform's tree view cannot be had.
    bool cree(HWND parent, int id, RECT r, int indentation, COLORREF couleurTexte);
    // A last child of `parent` (a root for null); null when refused.
    HTREEITEM ajoute(HTREEITEM parent, const std::string& texte) const;
    void fixeTexteNoeud(HTREEITEM noeud, const std::string& texte) const;
    std::string texteNoeud(HTREEITEM noeud, std::size_t longueurMax) const;
    HTREEITEM selectionne() const;
    void choisit(HTREEITEM noeud) const;
    bool aDesEnfants(HTREEITEM noeud) const;
    // The node whose line holds the point (client coordinates), null when none.
    HTREEITEM noeudEn(POINT p) const;
};

}  // namespace vcl
