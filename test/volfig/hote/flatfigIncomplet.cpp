// A plane library that gives its shared record but lacks the registration
// exports of shared variables: beside it the space library must refuse to
// start (see chargement_test.cpp).
#include "commun/BaseType.h"

namespace {

commun::TtableDesVariablesPartagees partage{};

}  // namespace

extern "C" FXTablePartagee* FX_REGISTRE FXTableDesVariablesPartagees() { return commun::versHote(&partage); }
