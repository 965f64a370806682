#pragma once
// The descriptions of the property tests (phrases 2322..2345): every space
// catalogue holds them in French, whatever its language, so that the test
// sentences that name them read alike in all four.
#include "volfig/catalogues/VXtablePhrases.h"

namespace volfig {

inline constexpr EntreePhrase descriptionsTests[] = {
    {2322, "Existence d'un objet #1 de genre #2"},
    {2323, "Existence d'un objet #1 ayant #2 parmi ses antécédents"},
    {2324, "Existence d'un objet #1, #2"},
    {2325, "Existence d'un objet #1"},
    {2326, "Egalité des valeurs de #1 et #2 (tolérance: #3)"},
    {2327, "Egalité des valeurs de #1 et #2"},
    {2328, "Egalité de #1 et #2 (tolérance: #3)"},
    {2329, "Egalité de #1 et #2"},
    {2330, "Valeur du point #1 sur valeur de #2 (tolérance: #3)"},
    {2331, "Valeur du point #1 sur valeur de #2"},
    {2332, "Point #1 sur #2 (tolérance: #3)"},
    {2333, "Point #1 sur #2"},
    {2334, "Parallélisme des valeurs des droites #1 et #2 (tolérance: #3)"},
    {2335, "Parallélisme des valeurs des droites #1 et #2"},
    {2336, "Parallélisme des droites #1 et #2 (tolérance: #3)"},
    {2337, "Parallélisme des droites #1 et #2"},
    {2338, "Orthogonalité des valeurs des droites #1 et #2 (tolérance: #3)"},
    {2339, "Orthogonalité des valeurs des droites #1 et #2"},
    {2340, "Orthogonalité des droites #1 et #2 (tolérance: #3)"},
    {2341, "Orthogonalité des droites #1 et #2"},
    {2342, "Coplanarité des valeurs des droites #1 et #2 (tolérance: #3)"},
    {2343, "Coplanarité des valeurs des droites #1 et #2"},
    {2344, "Coplanarité des droites #1 et #2 (tolérance: #3)"},
    {2345, "Coplanarité des droites #1 et #2"},
};

}  // namespace volfig
