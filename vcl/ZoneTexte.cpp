/*
 * Wraps an edit control and puts its own window procedure in front of the control's. cree stores
 * the key callback and the object's address in the window, and procedure finds the object there
 * for each message. A key the callback keeps is dropped along with its character; the rest goes to
 * the former procedure, until the window's end undoes the link. The other methods read or change
 * the control directly.
 */
#include "vcl/ZoneTexte.h"

#include <utility>

#include "vcl/ProcedureFenetre.h"

namespace vcl {

bool ZoneTexte::cree(HWND parent, int id, RECT r, bool multiligne, std::size_t longueurMax,
                     std::function<bool(UINT)> touche, Tlignes lignes) {
    DWORD style = WS_BORDER | WS_TABSTOP |
                  (multiligne ? ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL : ES_AUTOHSCROLL);
    // A multi-line edit wraps unless it may scroll sideways.
    if (multiligne && lignes == Tlignes::entieres) style |= ES_AUTOHSCROLL;
    if (!creeControle("EDIT", "", style, parent, id, r)) return false;
    SendMessageA(hwnd_, EM_LIMITTEXT, static_cast<WPARAM>(longueurMax), 0);
    touche_ = std::move(touche);
    // Set before the procedure is replaced, which looks here for its object. The object must keep
    // this address while the window lives.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    procedureZone_ = sousClasse<&ZoneTexte::procedure>(hwnd_);
    return true;
}

LRESULT CALLBACK ZoneTexte::procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto* zone = reinterpret_cast<ZoneTexte*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (zone == nullptr) return DefWindowProcA(hwnd, message, w, l);
    switch (message) {
        case WM_KEYDOWN:
            // A kept key may type no character, as with an arrow; without this reset the next
            // letter typed would be lost.
            zone->caractereRetenu_ = false;
            if (zone->touche_ && zone->touche_(static_cast<UINT>(w))) {
                // The edit would beep at the Enter or Esc character that follows.
                zone->caractereRetenu_ = true;
                return 0;
            }
            break;
        case WM_CHAR:
            if (zone->caractereRetenu_) {
                zone->caractereRetenu_ = false;
                return 0;
            }
            break;
        case WM_NCDESTROY: {
            const WNDPROC ancienne = zone->procedureZone_;
            // Unhooked before the last message is passed on; clearing the user data sends any
            // later call to the default handling.
            remetProcedure(hwnd, ancienne);
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
            return CallWindowProcA(ancienne, hwnd, message, w, l);
        }
        default:
            break;
    }
    return CallWindowProcA(zone->procedureZone_, hwnd, message, w, l);
}

std::string ZoneTexte::texte() const {
    if (hwnd_ == nullptr) return {};
    std::string t(static_cast<std::size_t>(GetWindowTextLengthA(hwnd_)) + 1, '\0');
    const int lus = GetWindowTextA(hwnd_, t.data(), static_cast<int>(t.size()));
    // Drops the end byte's place, and empties the string when nothing was read.
    t.resize(lus > 0 ? static_cast<std::size_t>(lus) : 0);
    return t;
}

void ZoneTexte::fixeTexteLignes(const std::string& texte) const {
    std::string t;
    t.reserve(texte.size() + texte.size() / 8);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        // A CR LF pair is one break, so both are consumed together. The 8 characters of a LF b CR
        // LF c CR d become 10, with three breaks; LF followed by CR counts as two.
        if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') {
            t += "\r\n";
            ++i;
        } else if (c == '\r' || c == '\n') {
            t += "\r\n";
        } else {
            t += c;
        }
    }
    fixeTexte(t);
}

std::size_t ZoneTexte::longueur() const {
    return hwnd_ != nullptr ? static_cast<std::size_t>(GetWindowTextLengthA(hwnd_)) : 0;
}

void ZoneTexte::selection(std::size_t& debut, std::size_t& fin) const {
    // Read through pointers because the message's packed result has only 16 bits for each
    // position; without a window both stay 0.
    DWORD d = 0, f = 0;
    if (hwnd_ != nullptr) SendMessageA(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&d), reinterpret_cast<LPARAM>(&f));
    debut = d;
    fin = f;
}

void ZoneTexte::selectionne(std::size_t debut, std::size_t fin) const {
    SendMessageA(hwnd_, EM_SETSEL, static_cast<WPARAM>(debut), static_cast<LPARAM>(fin));
}

void ZoneTexte::remplaceSelection(const std::string& texte) const {
    SendMessageA(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(texte.c_str()));
}

void ZoneTexte::copie() const { SendMessageA(hwnd_, WM_COPY, 0, 0); }
void ZoneTexte::colle() const { SendMessageA(hwnd_, WM_PASTE, 0, 0); }
void ZoneTexte::annule() const { SendMessageA(hwnd_, EM_UNDO, 0, 0); }
// As an LPARAM this end is -1, which from 0 selects the whole text.
void ZoneTexte::selectionneTout() const { selectionne(0, static_cast<std::size_t>(-1)); }
void ZoneTexte::focus() const {
    if (hwnd_ != nullptr) SetFocus(hwnd_);
}

}  // namespace vcl
