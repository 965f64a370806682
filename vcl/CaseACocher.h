#pragma once
// A check box that turns itself on and off when clicked; its parent gets
// BN_CLICKED as for a push button.
#include <windows.h>

#include "vcl/Controles.h"

namespace vcl {

class CaseACocher : public Controle {
public:
    bool cree(HWND parent, int id, const char* texte, RECT r);
    bool cochee() const;
    void coche(bool oui) const;
};

}  // namespace vcl
