/*
 * Creates the platform's controls and drives them by window messages, converting between their
 * buffers and C++ strings and vectors. The cree methods go through creeControle, which sets the
 * hwnd_ that the other methods use, so cree comes first. Two window procedures are put in front of
 * a control's own: procedureTransmission offers keys and mouse presses to the parent, and
 * ListeChoix::procedure turns a press, move and release into a drag. Both find their object
 * through GWLP_USERDATA and pass what they do not keep to the procedure they replaced.
 */
#include "vcl/Controles.h"

#include <cstdlib>

#include "vcl/Fenetre.h"
#include "vcl/ProcedureFenetre.h"

namespace vcl {

Controle::~Controle() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

void Controle::fixeTexte(const std::string& texte) const {
    if (hwnd_ != nullptr) SetWindowTextA(hwnd_, texte.c_str());
}

std::string Controle::texte() const {
    if (hwnd_ == nullptr) return {};
    const int longueur = GetWindowTextLengthA(hwnd_);
    // One more character for the terminator. The announced length can exceed the real one, so the
    // string is then cut to the count actually copied.
    std::string t(static_cast<std::size_t>(longueur) + 1, '\0');
    const int lus = GetWindowTextA(hwnd_, t.data(), longueur + 1);
    t.resize(static_cast<std::size_t>(lus > 0 ? lus : 0));
    return t;
}

void Controle::fixePolice(HFONT police) const {
    if (hwnd_ != nullptr) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(police), TRUE);
}

void Controle::montre(bool visible) const {
    if (hwnd_ != nullptr) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

// Reads the control's own style bit, so a shown control in a hidden parent still counts as
// visible, which IsWindowVisible would deny.
bool Controle::visible() const { return hwnd_ != nullptr && (GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }

void Controle::place(RECT r) const {
    if (hwnd_ != nullptr)
        SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Controle::focalise() const {
    if (hwnd_ != nullptr) SetFocus(hwnd_);
}

void Controle::transmetTouches() {
    // Needs a created window, and a second call does nothing: subclassing twice would make the
    // procedure its own predecessor and the forwarding would never end.
    if (hwnd_ == nullptr || procedureControle_ != nullptr) return;
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    procedureControle_ = sousClasse<&Controle::procedureTransmission>(hwnd_);
}

LRESULT CALLBACK Controle::procedureTransmission(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto* controle = reinterpret_cast<Controle*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (controle == nullptr) return DefWindowProcA(hwnd, message, w, l);
    // Read once here, because the WM_NCDESTROY branch clears the field before the last call that
    // needs it.
    const WNDPROC origine = controle->procedureControle_;
    switch (message) {
        case WM_KEYDOWN:
            // Written anew at each key press. A taken arrow key makes no character and leaves this
            // true, but the next WM_KEYDOWN sets it again before its own WM_CHAR arrives.
            controle->touchePrise_ =
                SendMessageA(GetParent(hwnd), messageToucheControle, w, static_cast<LPARAM>(GetDlgCtrlID(hwnd))) != 0;
            if (controle->touchePrise_) return 0;
            break;
        case WM_CHAR:
            // The character of a key the parent took (Enter, Esc) would only beep.
            if (controle->touchePrise_) {
                controle->touchePrise_ = false;
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            // A press on control 7 gives wParam 0x00070001, its release 0x00070000.
            SendMessageA(GetParent(hwnd), messageSourisControle,
                         MAKEWPARAM(message == WM_LBUTTONDOWN ? 1 : 0, GetDlgCtrlID(hwnd)), l);
            // The parent may have freed the control meanwhile.
            if (!IsWindow(hwnd)) return 0;
            break;
        // The last message a window receives: the former procedure goes back and the pointer to
        // this object is cleared before that procedure finishes the work. With the field null
        // again, transmetTouches can serve a newly created window.
        case WM_NCDESTROY:
            remetProcedure(hwnd, origine);
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
            controle->procedureControle_ = nullptr;
            return CallWindowProcA(origine, hwnd, message, w, l);
        default:
            break;
    }
    return CallWindowProcA(origine, hwnd, message, w, l);
}

bool Controle::creeControle(const char* classe, const char* texte, DWORD style, HWND parent, int id, RECT r) {
    // For a child window the menu parameter carries the control's id. The rectangle's right and
    // bottom are edges, turned here into a width and a height.
    hwnd_ = CreateWindowExA(0, classe, texte, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            instanceModule(), nullptr);
    return hwnd_ != nullptr;
}

bool BoutonPoussoir::cree(HWND parent, int id, const char* texte, RECT r) {
    return creeControle("BUTTON", texte, WS_TABSTOP | BS_PUSHBUTTON, parent, id, r);
}

bool Etiquette::cree(HWND parent, const char* texte, RECT r) { return creeControle("STATIC", texte, SS_CENTER, parent, 0, r); }

bool ChampSaisie::cree(HWND parent, int id, RECT r) {
    if (!creeControle("EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, parent, id, r)) return false;
    SetWindowLongA(hwnd_, GWL_EXSTYLE, GetWindowLongA(hwnd_, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
    return true;
}

// The platform applies this limit to what the user types or pastes, not to text set through
// fixeTexte; 0 means its largest size.
void ChampSaisie::limite(int longueur) const { SendMessageA(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(longueur), 0); }

// Positions count from 0 and fin is the one after the last selected character; with only a caret
// both are equal.
void ChampSaisie::selection(int& debut, int& fin) const {
    DWORD d = 0, f = 0;
    SendMessageA(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&d), reinterpret_cast<LPARAM>(&f));
    debut = static_cast<int>(d);
    fin = static_cast<int>(f);
}

// The platform takes 0 and -1 as the whole text, and a start of -1 as no selection.
void ChampSaisie::selectionne(int debut, int fin) const {
    SendMessageA(hwnd_, EM_SETSEL, static_cast<WPARAM>(debut), static_cast<LPARAM>(fin));
}

// TRUE lets the user undo the change. With nothing selected the text goes in at the caret.
void ChampSaisie::remplaceSelection(const std::string& texte) const {
    SendMessageA(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(texte.c_str()));
}

bool ListeDeroulante::cree(HWND parent, int id, RECT r, int hauteurListe) {
    // The platform takes a combo's creation height as that of the field with its list open, so the
    // caller's bottom is ignored: top 10 and hauteurListe 120 give bottom 130.
    r.bottom = r.top + hauteurListe;
    return creeControle("COMBOBOX", "", WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, parent, id, r);
}

void ListeDeroulante::remplit(const std::vector<std::string>& textes) const {
    // Emptying the list also drops the choice: choix answers -1 until choisit or the user picks a
    // line.
    SendMessageA(hwnd_, CB_RESETCONTENT, 0, 0);
    for (const std::string& t : textes) SendMessageA(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
}

void ListeDeroulante::choisit(int index) const { SendMessageA(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

int ListeDeroulante::choix() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCURSEL, 0, 0)); }

// Each pass cuts the text before the next separator and skips it when empty: ";a;;b" gives "a" and
// "b", and "a;" gives "a" alone.
std::vector<std::string> itemsListe(std::string_view liste) {
    std::vector<std::string> r;
    while (!liste.empty()) {
        const std::size_t fin = liste.find(';');
        if (fin != 0) r.emplace_back(liste.substr(0, fin));
        // The last item has no separator after it. Without this exit npos + 1 would wrap to 0,
        // nothing would be removed and the loop would not end.
        if (fin == std::string_view::npos) break;
        liste.remove_prefix(fin + 1);
    }
    return r;
}

std::string ListeDeroulante::texteChoisi() const {
    const int i = choix();
    if (i < 0) return {};
    const LRESULT longueur = SendMessageA(hwnd_, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    if (longueur == CB_ERR) return {};
    std::string t(static_cast<std::size_t>(longueur) + 1, '\0');
    SendMessageA(hwnd_, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
    t.resize(static_cast<std::size_t>(longueur));
    return t;
}

bool ListeChoix::cree(HWND parent, int id, RECT r) {
    // choixUnique_ keeps its false here, which matches LBS_EXTENDEDSEL: selection and selectionne
    // then use the multiple-selection messages.
    if (!creeControle("LISTBOX", "", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT,
                      parent, id, r))
        return false;
    // The list's own procedure keeps its work; this one only watches for a drag.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    procedureListe_ = sousClasse<&ListeChoix::procedure>(hwnd_);
    return true;
}

LRESULT CALLBACK ListeChoix::procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto* liste = reinterpret_cast<ListeChoix*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (liste == nullptr) return DefWindowProcA(hwnd, message, w, l);
    // The cast to short keeps the sign: with the mouse captured, a point left of the list arrives
    // as 0xFFFB and must read as -5, not 65531.
    const POINT p{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
    switch (message) {
        case WM_LBUTTONDOWN:
            liste->enfonce_ = true;
            liste->glisse_ = false;
            liste->depart_ = p;
            break;
        case WM_MOUSEMOVE:
            // The move must exceed the system distance: if that is 4, a shift of 4 pixels is still
            // a click and 5 starts the drag. MK_LBUTTON rules out a move after a release this
            // window did not receive.
            if (liste->enfonce_ && !liste->glisse_ && (w & MK_LBUTTON) != 0 &&
                (std::abs(p.x - liste->depart_.x) > GetSystemMetrics(SM_CXDRAG) ||
                 std::abs(p.y - liste->depart_.y) > GetSystemMetrics(SM_CYDRAG))) {
                liste->glisse_ = true;
                // The capture brings the later moves and the release here even outside the list.
                // Moves of a drag are kept from the list's own procedure, which would otherwise
                // extend the selection.
                SetCapture(hwnd);
                return 0;
            }
            if (liste->glisse_) return 0;
            break;
        case WM_LBUTTONUP:
            liste->enfonce_ = false;
            if (liste->glisse_) {
                liste->glisse_ = false;
                ReleaseCapture();
                POINT ecran = p;
                ClientToScreen(hwnd, &ecran);
                // Sent wherever the release falls, so the parent must expect the list itself or
                // null as the target. The drag state is already reset, and the object is not used
                // after the call.
                SendMessageA(GetParent(hwnd), messageDepotListe, reinterpret_cast<WPARAM>(hwnd),
                             reinterpret_cast<LPARAM>(WindowFromPoint(ecran)));
                return 0;
            }
            break;
        case WM_NCDESTROY: {
            const WNDPROC ancienne = liste->procedureListe_;
            remetProcedure(hwnd, ancienne);
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
            return CallWindowProcA(ancienne, hwnd, message, w, l);
        }
        default:
            break;
    }
    return CallWindowProcA(liste->procedureListe_, hwnd, message, w, l);
}

void ListeBase::vide() const { SendMessageA(hwnd_, LB_RESETCONTENT, 0, 0); }

void ListeBase::ajoute(const std::string& texte) const {
    SendMessageA(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texte.c_str()));
}

void ListeBase::remplit(const std::vector<std::string>& textes) const {
    // Drawing stays off until the lines are in; the InvalidateRect at the end then paints them all
    // once.
    SendMessageA(hwnd_, WM_SETREDRAW, FALSE, 0);
    vide();
    std::size_t octets = 0;
    // The terminators count too: "ab" and "c" reserve 2 lines and 5 bytes, which spares the list
    // from growing its storage line by line.
    for (const std::string& t : textes) octets += t.size() + 1;
    SendMessageA(hwnd_, LB_INITSTORAGE, static_cast<WPARAM>(textes.size()), static_cast<LPARAM>(octets));
    for (const std::string& t : textes) ajoute(t);
    SendMessageA(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

int ListeBase::nombre() const { return static_cast<int>(SendMessageA(hwnd_, LB_GETCOUNT, 0, 0)); }

std::string ListeBase::texte(int index) const {
    const LRESULT longueur = SendMessageA(hwnd_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // An index outside the list ends here with an empty text.
    if (longueur == LB_ERR) return {};
    std::string t(static_cast<std::size_t>(longueur) + 1, '\0');
    SendMessageA(hwnd_, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(t.data()));
    t.resize(static_cast<std::size_t>(longueur));
    return t;
}

std::vector<int> ListeBase::selection() const {
    // The platform refuses LB_GETSELCOUNT and LB_GETSELITEMS on a single-selection list, hence the
    // two ways.
    if (choixUnique_) {
        const LRESULT i = SendMessageA(hwnd_, LB_GETCURSEL, 0, 0);
        return i == LB_ERR ? std::vector<int>{} : std::vector<int>{static_cast<int>(i)};
    }
    const LRESULT n = SendMessageA(hwnd_, LB_GETSELCOUNT, 0, 0);
    if (n == LB_ERR || n <= 0) return {};
    std::vector<int> indexes(static_cast<std::size_t>(n));
    const LRESULT lus = SendMessageA(hwnd_, LB_GETSELITEMS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(indexes.data()));
    indexes.resize(lus == LB_ERR ? 0 : static_cast<std::size_t>(lus));
    return indexes;
}

// With single selection, choisi false clears the choice whatever the index. With multiple
// selection only that line changes, and index -1 stands for all of them.
void ListeBase::selectionne(int index, bool choisi) const {
    if (choixUnique_)
        SendMessageA(hwnd_, LB_SETCURSEL, choisi ? static_cast<WPARAM>(index) : static_cast<WPARAM>(-1), 0);
    else
        SendMessageA(hwnd_, LB_SETSEL, choisi ? TRUE : FALSE, static_cast<LPARAM>(index));
}

void ListeBase::fixePremiereVisible(int index) const {
    SendMessageA(hwnd_, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

bool ListeDessinee::cree(HWND parent, int id, RECT r, bool choixMultiple) {
    // Set from the same argument as the LBS_EXTENDEDSEL style below; the two must agree, as
    // selection and selectionne choose their messages by this flag.
    choixUnique_ = !choixMultiple;
    return creeControle("LISTBOX", "",
                        WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                            LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_WANTKEYBOARDINPUT | (choixMultiple ? LBS_EXTENDEDSEL : 0),
                        parent, id, r);
}

}  // namespace vcl
