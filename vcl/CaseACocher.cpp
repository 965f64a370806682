/*
 * Makes the check box from the platform's BUTTON class and reads or sets its mark by messages;
 * without a window it counts as unchecked.
 */
#include "vcl/CaseACocher.h"

namespace vcl {

bool CaseACocher::cree(HWND parent, int id, const char* texte, RECT r) {
    return creeControle("BUTTON", texte, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, parent, id, r);
}

bool CaseACocher::cochee() const {
    return hwnd_ != nullptr && SendMessageA(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CaseACocher::coche(bool oui) const {
    if (hwnd_ != nullptr) SendMessageA(hwnd_, BM_SETCHECK, oui ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace vcl
