/* A host written in C, built only from the folder a host author takes
 * (build/<target>/hote/flatfig/: flatfig.h and the import library): the header
 * compiles as C, the import library links, and calls through the header's
 * declarations reach the exports of both conventions with their arguments in
 * place. Each register-convention call is checked against a stdcall export
 * that gives the same answer. Answers 0 when every check holds. */
#include "flatfig.h"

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

int main(void) {
    char tampon[300];
    FXChaine255 chaine;
    FXMessageFigure message;
    int32_t dessus = -1, dessous = -1, largeur = -1;
    uint8_t resultat = 0;
    HGLOBAL bloc;

    /* stdcall: a text into a buffer, a double result. */
    memset(tampon, 'x', sizeof tampon);
    exige(FXNumeroVersion(tampon) == 7, "FXNumeroVersion answers 7");
    exige(strcmp(tampon, FLATFIG_VERSION) == 0, "FXNumeroVersion copies the version");
    {
        const double valeur = FXValeurScalaireDouble(0, "x");
        exige(valeur == FLATFIG_REEL_ABSENT, "no figure 0: the absent value");
    }

    /* Register convention, one argument in EAX and a result in EAX. */
    setVersionComprise(123456);
    exige(getVersionComprise() == 123456, "the version flag kept through EAX");
    setVersionCompriseFX0VX0Defaut();
    exige(getVersionComprise() == 2, "the version flag back to 2");

    /* A short string filled through EDX: the phrase the stdcall export copies. */
    memset(&chaine, 0, sizeof chaine);
    FXphraseDeNumero(1, &chaine);
    memset(tampon, 0, sizeof tampon);
    exige(FXphraseDeNumeroEx(1, tampon) == chaine.longueur && chaine.longueur > 0, "phrase 1: the same length");
    exige(memcmp(tampon, chaine.car, chaine.longueur) == 0, "phrase 1: the same text");

    /* A record by address: no figure 0, so the dispatcher answers 1. */
    memset(&message, 0, sizeof message);
    message.message = WM_KEYDOWN;
    exige(traiteMessageFXParNumero(0, &message) == 1, "the dispatcher answers 1 for no figure");

    /* Two stack arguments, reversed: the measures agree with ParamEncombr's
     * "top;bottom;width;flag". */
    strcpy(chaine.car, "\\x^2+1\\");
    chaine.longueur = (uint8_t)strlen(chaine.car);
    EncombrementExpG(&chaine, &dessus, &dessous, FLATFIG_PILE(&largeur, &resultat));
    bloc = ParamEncombr("\\x^2+1\\");
    exige(bloc != NULL, "ParamEncombr answers a block");
    if (bloc != NULL) {
        long haut = 0, bas = 0, large = 0;
        const char* texte = (const char*)GlobalLock(bloc);
        exige(texte != NULL && sscanf(texte, "%ld;%ld;%ld", &haut, &bas, &large) == 3, "ParamEncombr's text");
        GlobalUnlock(bloc);
        exige(largeur > 0 && largeur == large, "the width through the stack");
        exige(dessus == haut && dessous == bas, "top and bottom through EDX and ECX");
        GlobalFree(bloc);
    }

    if (fautes == 0) printf("the C host reached flatfig.dll through flatfig.h\n");
    return fautes == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
