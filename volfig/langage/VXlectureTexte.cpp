#include "volfig/langage/VXlectureTexte.h"

namespace volfig {

bool commandesDemarrageAutorisees = false;
commun::Chaine255 derniereLigneRefusee;

}  // namespace volfig
