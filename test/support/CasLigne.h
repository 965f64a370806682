#pragma once
// A row of a recognizer's table of cases, for either engine: a line, the
// phrase it must give (0: refused with 600) and the texts of the slots named.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "commun/Reconnaissance.h"

namespace tests {

struct CasLigne {
    const char* ligne;
    commun::TnumeroPhrase phrase;  // 0: refused with 600
    std::map<int, std::string> arguments;
};

inline void verifieLigne(const commun::TreconnaissanceLigne& r, const CasLigne& c) {
    SCOPED_TRACE(c.ligne);
    if (c.phrase == 0) {
        EXPECT_EQ(r.erreur, commun::phraseIncorrecte) << "found " << r.numeroPhrase;
        return;
    }
    ASSERT_EQ(r.erreur, 0);
    EXPECT_EQ(r.numeroPhrase, c.phrase);
    for (const auto& [slot, texte] : c.arguments)
        EXPECT_EQ(r.arguments[static_cast<std::size_t>(slot)].texte(), texte) << "slot " << slot;
}

}  // namespace tests
