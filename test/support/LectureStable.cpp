#include "test/support/LectureStable.h"

#include "test/support/HoteDll.h"

namespace tests {

namespace {

// The loop run until `condition` holds, or until the deadline: every
// message, or only the paints (and the messages sent to the thread, which
// any look at the queue delivers).
bool tourneJusqua(const std::function<bool()>& condition, Boucle boucle, DWORD delaiMs) {
    if (boucle == Boucle::toute) return pompeMessagesJusqua(condition, delaiMs);
    const ULONGLONG fin = GetTickCount64() + delaiMs;
    for (;;) {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT)) DispatchMessageA(&m);
        if (condition()) return true;
        if (GetTickCount64() >= fin) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_PAINT | QS_SENDMESSAGE);
    }
}

}  // namespace

bool litQuandStable(ImageLue& image, const std::function<void(HDC)>& lis,
                    const std::function<bool(const ImageLue&)>& arrivee, Boucle boucle, DWORD delaiMs) {
    ImageLue precedente(image.largeur(), image.hauteur());
    bool premiere = true;
    // The first read comes after one turn of the loop too: the window may
    // have posted itself what finishes its paint.
    return tourneJusqua(
        [&] {
            lis(image.dc());
            GdiFlush();
            const bool stable = !premiere && image.differences(precedente) == 0;
            premiere = false;
            if (stable && (!arrivee || arrivee(image))) return true;
            BitBlt(precedente.dc(), 0, 0, image.largeur(), image.hauteur(), image.dc(), 0, 0, SRCCOPY);
            return false;
        },
        boucle, delaiMs);
}

std::string nomFenetre(HWND fenetre) {
    char classe[128] = {};
    GetClassNameA(fenetre, classe, sizeof classe);
    return std::string("window of class ") + classe + " \"" + texteFenetre(fenetre) + "\"";
}

}  // namespace tests
