#pragma once
// The start-up check: what the library cannot run without. The load fails
// while the user interface or the shared record is missing, and the
// debugger's output names what is missing.
#include <string>
#include <vector>

namespace flatfig {

// The names of the missing parts ("interfaceUtilisateur", "tablePartagee");
// empty when the library can run.
std::vector<std::string> manquesAuDemarrage();

}  // namespace flatfig
