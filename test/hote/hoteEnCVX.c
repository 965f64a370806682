/* A host of the space library written in C, built only from the folder a
 * host author takes (build/<target>/hote/volfig/: volfig.h, the import
 * library, volfig.dll and the flatfig.dll it loads) and run from a copy of
 * that folder, so that a DLL missing from it stops the program at its start.
 * It does what a host does: a window of its own, a figure made in it from a
 * text, painted by its paint handler, a value read, a free point and a free
 * real moved by host lines, the figure saved and read back both ways (the
 * library's save, and the text written by the host). Answers 0 when every
 * check holds. */
#include "volfig.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int fautes = 0;

static void exige(int condition, const char* quoi) {
    if (!condition) {
        fprintf(stderr, "failed: %s\n", quoi);
        ++fautes;
    }
}

static int proche(double a, double b) { return fabs(a - b) < 1e-9; }

/* What the host window's procedure saw. */
static int16_t figureHote = 0;
static int peintures = 0;
static int avisModifiee = 0, avisSecond = 0, avisAutres = 0;

static LRESULT CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            if (figureHote != 0) {
                VXRepeintFigure(figureHote, dc);
                ++peintures;
            }
            EndPaint(h, &ps);
            return 0;
        }
        case WM_SIZE:
            if (figureHote != 0) VXSize(figureHote, 0);
            return 0;
        case WM_KEYUP:
            /* The library's notices: all 1025 and above. */
            if (w == VOLFIG_AVIS_FIGURE_MODIFIEE)
                ++avisModifiee;
            else if (w == VOLFIG_AVIS_SECOND)
                ++avisSecond;
            else if (w >= VOLFIG_AVIS_FIGURE_MODIFIEE)
                ++avisAutres;
            return 0;
        default:
            return DefWindowProcA(h, m, w, l);
    }
}

/* The figure's whole text, in a buffer of the caller's to free. */
static char* texteFigure(int16_t n) {
    const int32_t longueur = VXTexteFigure(n, NULL);
    char* texte = (char*)malloc((size_t)longueur + 1);
    if (texte != NULL) exige(VXTexteFigure(n, texte) == longueur, "VXTexteFigure: the measured length");
    return texte;
}

/* The file's bytes, zero-ended, in a buffer of the caller's to free. */
static char* contenuFichier(const char* nom) {
    FILE* f = fopen(nom, "rb");
    char* texte = NULL;
    long taille;
    if (f == NULL) return NULL;
    if (fseek(f, 0, SEEK_END) == 0 && (taille = ftell(f)) >= 0 && fseek(f, 0, SEEK_SET) == 0) {
        texte = (char*)malloc((size_t)taille + 1);
        if (texte != NULL) texte[fread(texte, 1, (size_t)taille, f)] = '\0';
    }
    fclose(f);
    return texte;
}

/* A figure read back from the file: its text is the one saved, its value d
 * the one before. */
static void relit(HWND fenetre, const char* nom, const char* attendu, const char* quoi) {
    const int16_t relue = VXCreeFigEtRenvoieNumero(fenetre, nom, NULL, "");
    char* texte;
    exige(relue != 0, quoi);
    if (relue == 0) return;
    texte = texteFigure(relue);
    exige(texte != NULL && strcmp(texte, attendu) == 0, quoi);
    exige(proche(VXValeurScalaireDouble(relue, "d"), 5.0), quoi);
    free(texte);
    VXDetruitFigure(relue);
}

int main(void) {
    static const char texteInitial[] =
        "Figure Volfig\r\n"
        "A point libre dans l'espace\r\nObjet libre A, param\xE8tres: 1, 2, 2\r\n"
        "B point libre dans l'espace\r\nObjet libre B, param\xE8tres: 0, 0, 0\r\n"
        "d = dist(A,B)\r\n"
        "r r\xE9" "el libre\r\nObjet libre r, param\xE8tre: 2\r\n"
        "e = 3*r\r\n";
    const COLORREF fond = RGB(255, 255, 200);
    char tampon[300];
    char dossier[MAX_PATH], fichierBibliotheque[MAX_PATH], fichierHote[MAX_PATH];
    WNDCLASSA classe;
    HWND fenetre;
    MSG message;
    int16_t n;
    int differents = 0, x, y;

    memset(&classe, 0, sizeof classe);
    classe.lpfnWndProc = procedure;
    classe.hInstance = GetModuleHandleA(NULL);
    classe.lpszClassName = "HoteEnCVolfig";
    classe.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    classe.hCursor = LoadCursorA(NULL, IDC_ARROW);
    if (RegisterClassA(&classe) == 0) return EXIT_FAILURE;
    fenetre = CreateWindowA("HoteEnCVolfig", "A host in C", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                            NULL, NULL, classe.hInstance, NULL);
    if (fenetre == NULL) return EXIT_FAILURE;

    exige(VXNumeroVersion(tampon) == 7 && strcmp(tampon, VOLFIG_VERSION) == 0, "the version");

    /* A figure from a text: no notice while it is made. */
    n = VXCreeFigEtRenvoieNumero(fenetre, NULL, texteInitial, "Nom=Essai");
    exige(n >= 1 && n <= 64, "a figure number");
    if (n == 0) return EXIT_FAILURE;
    figureHote = n;
    exige(avisModifiee + avisSecond + avisAutres == 0, "no notice while the figure is made");
    exige(proche(VXValeurScalaireDouble(n, "d"), 3.0), "d = |AB| = 3");
    exige(VXValeurScalaireDouble(n, "nom absent") == VOLFIG_REEL_ABSENT, "no real of that name");
    exige(VXObjetValide(n, "A") == 1, "A is defined");

    /* Painted by the host's paint handler, on the figure's background. */
    VXChangeCouleurFondFigure(n, fond);
    InvalidateRect(fenetre, NULL, FALSE);
    UpdateWindow(fenetre);
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    exige(peintures >= 1, "the paint handler painted the figure");
    {
        /* The same picture into a bitmap of the host's: the background in a
         * corner, and something drawn over it. */
        HDC ecran = GetDC(fenetre);
        HDC memoire = CreateCompatibleDC(ecran);
        HBITMAP image = CreateCompatibleBitmap(ecran, 640, 480);
        HGDIOBJ ancienne = SelectObject(memoire, image);
        PatBlt(memoire, 0, 0, 640, 480, BLACKNESS);
        VXRepeintFigure(n, memoire);
        exige(GetPixel(memoire, 2, 2) == GetNearestColor(memoire, fond), "the background painted");
        for (y = 0; y < 400; y += 2)
            for (x = 0; x < 600; x += 2)
                if (GetPixel(memoire, x, y) != GetPixel(memoire, 2, 2)) ++differents;
        exige(differents > 20, "the figure drawn over its background");
        SelectObject(memoire, ancienne);
        DeleteObject(image);
        DeleteDC(memoire);
        ReleaseDC(fenetre, ecran);
    }

    /* Moving free objects: a sentence through the line exports, told to the
     * host by 1025 then 1088; a move by a host line is no move of the
     * mouse, keyboard or clock, so the last free object moved stays none. */
    VXExecuteLigneFigEtRedessine(n, "Objet libre A, param\xE8tres: 3, 4, 0");
    exige(proche(VXValeurScalaireDouble(n, "d"), 5.0), "A moved: d = 5");
    exige(avisModifiee == 1 && avisSecond == 1 && avisAutres == 0, "a host line: 1025 then 1088");
    exige(VXDernierLibreBouge(n, tampon) == 0 && tampon[0] == '\0', "no free object moved by the mouse");
    VXExecuteLigneFig(n, "Objet libre r, param\xE8tre: 5");
    exige(proche(VXValeurScalaireDouble(n, "e"), 15.0), "r set by a line: e = 15");
    VXAffecteScalaire(n, "r", 7.0);
    exige(proche(VXValeurScalaireDouble(n, "e"), 21.0), "r set by VXAffecteScalaire: e = 21");
    exige(avisModifiee == 2 && avisSecond == 2 && avisAutres == 0, "VXAffecteScalaire sends no notice");

    GetTempPathA(sizeof dossier, dossier);
    snprintf(fichierBibliotheque, sizeof fichierBibliotheque, "%shoteEnCVX-%lu-bibliotheque.k3f", dossier,
             (unsigned long)GetCurrentProcessId());
    snprintf(fichierHote, sizeof fichierHote, "%shoteEnCVX-%lu-hote.k3f", dossier,
             (unsigned long)GetCurrentProcessId());
    {
        char* attendu = texteFigure(n);
        char* ecrit;
        FILE* f;
        exige(attendu != NULL, "the figure text");
        if (attendu != NULL) {
#if VOLFIG_AVEC_REGISTRE
            /* Saved by the library: the file holds the figure text, and the
             * figure is no longer modified. */
            exige(VXfigureModifiee(n) == 1, "modified before the save");
            exige(VXsauveFigure(n, fichierBibliotheque) == 0, "VXsauveFigure saved");
            exige(VXfigureModifiee(n) == 0, "unmodified after the save");
            ecrit = contenuFichier(fichierBibliotheque);
            exige(ecrit != NULL && strcmp(ecrit, attendu) == 0, "the saved file holds the figure text");
            free(ecrit);
            relit(fenetre, fichierBibliotheque, attendu, "the file the library saved read back");
            DeleteFileA(fichierBibliotheque);
#endif
            /* Saved by the host, as one without the register convention does:
             * the text written to the file as it stands. */
            f = fopen(fichierHote, "wb");
            exige(f != NULL, "the host's file opened");
            if (f != NULL) {
                exige(fwrite(attendu, 1, strlen(attendu), f) == strlen(attendu), "the host's file written");
                fclose(f);
                relit(fenetre, fichierHote, attendu, "the file the host wrote read back");
            }
            DeleteFileA(fichierHote);
            free(attendu);
        }
    }

    figureHote = 0;
    VXDetruitFigure(n);
    DestroyWindow(fenetre);
    if (fautes == 0) printf("the C host made, painted, moved, saved and read back a space figure\n");
    return fautes == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
