#include "vcl/TextePressePapiers.h"

#include <cstring>

namespace vcl {

namespace {

// The clipboard open for the scope (it is the process's, one opener at a time).
class OuverturePressePapiers {
public:
    explicit OuverturePressePapiers(HWND proprietaire) : ouvert_(OpenClipboard(proprietaire) != 0) {}
    ~OuverturePressePapiers() {
        if (ouvert_) CloseClipboard();
    }
    OuverturePressePapiers(const OuverturePressePapiers&) = delete;
    OuverturePressePapiers& operator=(const OuverturePressePapiers&) = delete;
    bool ouvert() const { return ouvert_; }

private:
    bool ouvert_;
};

}  // namespace

bool texteAuPressePapiers(HWND proprietaire, const std::string& texte) {
    HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, texte.size() + 1);
    if (bloc == nullptr) return false;
    if (void* p = GlobalLock(bloc)) {
        std::memcpy(p, texte.c_str(), texte.size() + 1);
        GlobalUnlock(bloc);
    }
    const OuverturePressePapiers ouverture(proprietaire);
    // Once given, the block is the clipboard's; kept (and freed here) when refused.
    if (!ouverture.ouvert() || !EmptyClipboard() || SetClipboardData(CF_TEXT, bloc) == nullptr) {
        GlobalFree(bloc);
        return false;
    }
    return true;
}

std::string texteDuPressePapiers(HWND proprietaire) {
    const OuverturePressePapiers ouverture(proprietaire);
    if (!ouverture.ouvert()) return {};
    HANDLE bloc = GetClipboardData(CF_TEXT);
    if (bloc == nullptr) return {};
    const auto* p = static_cast<const char*>(GlobalLock(bloc));
    if (p == nullptr) return {};
    // Bounded by the block: a text without its end byte is cut there.
    const std::size_t taille = GlobalSize(bloc);
    std::string texte(p, strnlen(p, taille));
    GlobalUnlock(bloc);
    return texte;
}

}  // namespace vcl
