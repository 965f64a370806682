/*
 * Drives a rich edit control through window messages, keeping no copy of its text or selection:
 * each read asks the control. cree comes first, since most methods send to the window without
 * checking it. Positions for selection and selectionne follow the control's own count, which
 * textePositions matches and texteCRLF does not. Printing lays the text out page by page on the
 * default printer's device context.
 */
#include "vcl/TexteRiche.h"

#include <richedit.h>

#include <vector>

namespace vcl {

namespace {

// The rich edit's classes come with its module, loaded once and kept for the
// process: windows of the class may outlive any one owner.
bool chargeTexteRiche() {
    // The static keeps the first outcome, so a failed load is not tried again.
    static const HMODULE module = LoadLibraryA("riched20.dll");
    return module != nullptr;
}

}  // namespace

bool TexteRiche::cree(HWND parent, int id, RECT r, std::size_t longueurMax) {
    if (!chargeTexteRiche()) return false;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE |
                        ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL;
    if (!creeControle("RichEdit20A", "", style, parent, id, r)) return false;
    // The text mode can change only while the control is empty, so this precedes any text.
    SendMessageA(hwnd_, EM_SETTEXTMODE, TM_PLAINTEXT | TM_MULTILEVELUNDO, 0);
    fixeLongueurMax(longueurMax);
    SendMessageA(hwnd_, EM_SETEVENTMASK, 0, ENM_CHANGE);
    return true;
}

// The mask is replaced whole: ENM_CHANGE is repeated or EN_CHANGE would stop.
void TexteRiche::signaleSelection() const { SendMessageA(hwnd_, EM_SETEVENTMASK, 0, ENM_CHANGE | ENM_SELCHANGE); }

void TexteRiche::fixeLongueurMax(std::size_t longueurMax) const {
    SendMessageA(hwnd_, EM_EXLIMITTEXT, 0, static_cast<LPARAM>(longueurMax));
}

std::string TexteRiche::texteAvec(DWORD drapeaux) const {
    if (hwnd_ == nullptr) return {};
    // A CR LF for each break at most doubles the control's count.
    const std::size_t taille = 2 * static_cast<std::size_t>(GetWindowTextLengthA(hwnd_)) + 2;
    // Ten characters give 22 bytes: twenty if each were a break, and two to spare for the end
    // byte.
    std::vector<char> t(taille, '\0');
    GETTEXTEX demande{};
    demande.cb = static_cast<DWORD>(taille);
    demande.flags = drapeaux;
    demande.codepage = CP_ACP;
    const LRESULT lus =
        SendMessageA(hwnd_, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&demande), reinterpret_cast<LPARAM>(t.data()));
    return std::string(t.data(), static_cast<std::size_t>(lus > 0 ? lus : 0));
}

std::string TexteRiche::texteCRLF() const { return texteAvec(GT_USECRLF); }
// A letter, a break and a letter make 3 characters here but 4 in texteCRLF, so an offset found in
// that one would drift by one per line.
std::string TexteRiche::textePositions() const { return texteAvec(GT_DEFAULT); }

void TexteRiche::fixeFormat(const char* police, int points, COLORREF couleur) const {
    CHARFORMATA format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_CHARSET;
    // 10 points give 200.
    format.yHeight = points * 20;  // twips
    format.crTextColor = couleur;
    format.bCharSet = ANSI_CHARSET;
    // Cuts a long name to 31 characters and its end byte, the field's size.
    lstrcpynA(format.szFaceName, police, LF_FACESIZE);
    SendMessageA(hwnd_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

void TexteRiche::selection(std::size_t& debut, std::size_t& fin) const {
    CHARRANGE s{};
    SendMessageA(hwnd_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&s));
    // A negative position would become a huge unsigned one, hence the floor at 0.
    debut = static_cast<std::size_t>(s.cpMin > 0 ? s.cpMin : 0);
    fin = static_cast<std::size_t>(s.cpMax > 0 ? s.cpMax : 0);
}

void TexteRiche::selectionne(std::size_t debut, std::size_t fin) const {
    CHARRANGE s{static_cast<LONG>(debut), static_cast<LONG>(fin)};
    SendMessageA(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&s));
    SendMessageA(hwnd_, EM_SCROLLCARET, 0, 0);
}

void TexteRiche::remplaceSelection(const std::string& texte) const {
    SendMessageA(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(texte.c_str()));
}

void TexteRiche::annule() const { SendMessageA(hwnd_, EM_UNDO, 0, 0); }
void TexteRiche::coupe() const { SendMessageA(hwnd_, WM_CUT, 0, 0); }
void TexteRiche::copie() const { SendMessageA(hwnd_, WM_COPY, 0, 0); }
void TexteRiche::colle() const { SendMessageA(hwnd_, WM_PASTE, 0, 0); }
void TexteRiche::efface() const { SendMessageA(hwnd_, WM_CLEAR, 0, 0); }
// With a 32-bit size_t the shift gives the largest LONG, past any text; with 64 bits the cast in
// selectionne leaves -1, which from 0 also means everything.
void TexteRiche::selectionneTout() const { selectionne(0, static_cast<std::size_t>(-1) >> 1); }

bool TexteRiche::imprime(const std::string& nomTravail) const {
    PRINTDLGA choix{};
    choix.lStructSize = sizeof choix;
    // Takes the default printer without showing a dialog, and asks for its device context.
    choix.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (!PrintDlgA(&choix) || choix.hDC == nullptr) return false;
    const HDC dc = choix.hDC;
    if (choix.hDevMode != nullptr) GlobalFree(choix.hDevMode);
    if (choix.hDevNames != nullptr) GlobalFree(choix.hDevNames);
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = nomTravail.c_str();
    bool reussi = StartDocA(dc, &document) > 0;
    // The page in twips, as the control lays out.
    const int largeur = MulDiv(GetDeviceCaps(dc, HORZRES), 1440, GetDeviceCaps(dc, LOGPIXELSX));
    const int hauteur = MulDiv(GetDeviceCaps(dc, VERTRES), 1440, GetDeviceCaps(dc, LOGPIXELSY));
    const LONG longueur = GetWindowTextLengthA(hwnd_);
    LONG suivant = 0;
    // Each pass prints one page and resumes at the position the control answers. An empty text
    // prints no page and still succeeds if the job started.
    while (reussi && suivant < longueur) {
        FORMATRANGE page{};
        page.hdc = page.hdcTarget = dc;
        page.rc = page.rcPage = RECT{0, 0, largeur, hauteur};
        page.chrg = CHARRANGE{suivant, -1};
        reussi = StartPage(dc) > 0;
        const LONG fin = static_cast<LONG>(SendMessageA(hwnd_, EM_FORMATRANGE, TRUE, reinterpret_cast<LPARAM>(&page)));
        // EndPage runs first so that a started page is closed even on failure; a page that takes
        // no character ends the loop, which would otherwise repeat it forever.
        reussi = EndPage(dc) > 0 && reussi && fin > suivant;
        suivant = fin;
    }
    // Frees what the control cached for this device, so it must precede DeleteDC.
    SendMessageA(hwnd_, EM_FORMATRANGE, FALSE, 0);
    if (reussi) EndDoc(dc);
    else AbortDoc(dc);
    DeleteDC(dc);
    return reussi;
}

}  // namespace vcl
