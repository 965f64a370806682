#include "test/support/LectureStable.h"

#include "test/support/HoteDll.h"

namespace tests {

bool litQuandStable(ImageLue& image, const std::function<void(HDC)>& lis,
                    const std::function<bool(const ImageLue&)>& arrivee, DWORD delaiMs) {
    ImageLue precedente(image.largeur(), image.hauteur());
    bool premiere = true;
    // The first read comes after one turn of the loop too: the window may
    // have posted itself what finishes its paint.
    return pompeMessagesJusqua(
        [&] {
            lis(image.dc());
            GdiFlush();
            const bool stable = !premiere && image.differences(precedente) == 0;
            premiere = false;
            if (stable && (!arrivee || arrivee(image))) return true;
            BitBlt(precedente.dc(), 0, 0, image.largeur(), image.hauteur(), image.dc(), 0, 0, SRCCOPY);
            return false;
        },
        delaiMs);
}

std::string nomFenetre(HWND fenetre) {
    char classe[128] = {};
    GetClassNameA(fenetre, classe, sizeof classe);
    return std::string("window of class ") + classe + " \"" + texteFenetre(fenetre) + "\"";
}

}  // namespace tests
