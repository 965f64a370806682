/*
 * Defines two shared globals; the permission for start-up commands begins false.
 */
#include "volfig/language/VXlectureTexte.h"

namespace volfig {

bool commandesDemarrageAutorisees = false;
flatfig::Chaine255 derniereLigneRefusee;

}  // namespace volfig
