#pragma once
// The tree of sentences of either engine's figure-text editor as a person
// uses it: shown from the menu, a press on a sentence leaf puts the sentence
// as a new line above the caret's line, a press on a word leaf puts the word
// in place of the selection, and the user's clipboard is left as it was.
#include <gtest/gtest.h>

#include <windows.h>
#include <richedit.h>

#include <string>

#include "test/support/ControlesHote.h"
#include "test/support/HoteDll.h"

namespace tests {

// `editeur` the open editor; `ligne` a sentence leaf's text and the line it
// puts in; `mot` a word leaf's text and the word it puts in.
inline void verifieInsertionsArbre(HWND editeur, const std::string& noeudLigne, const std::string& ligne,
                                   const std::string& noeudMot, const std::string& mot) {
    constexpr int idTexte = 1, idArbre = 3, idListeDesPhrases = 119;
    const HWND memo = GetDlgItem(editeur, idTexte), arbre = GetDlgItem(editeur, idArbre);
    SendMessageA(editeur, WM_COMMAND, idListeDesPhrases, 0);
    pompeMessages();
    EXPECT_TRUE(IsWindowVisible(arbre));
    ASSERT_TRUE(ecritPressePapiers("le presse-papiers de l'utilisateur"));

    SetWindowTextA(memo, "ligne un\r\nligne deux\r\nligne trois");
    CHARRANGE caret{13, 15};  // inside "ligne deux", a selection
    SendMessageA(memo, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    ASSERT_TRUE(presseNoeudArbre(arbre, noeudLigne)) << noeudLigne;
    EXPECT_EQ(texteFenetre(memo), "ligne un\r\n" + ligne + "\r\nligne deux\r\nligne trois");

    SetWindowTextA(memo, "A de couleur rouge");
    CHARRANGE rouge{13, 18};
    SendMessageA(memo, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&rouge));
    ASSERT_TRUE(presseNoeudArbre(arbre, noeudMot)) << noeudMot;
    EXPECT_EQ(texteFenetre(memo), "A de couleur " + mot);
    EXPECT_EQ(textePressePapiers(), "le presse-papiers de l'utilisateur");
}

}  // namespace tests
