/*
 * The single definition of the globals the header declares extern.
 */
#include "app/GlobalVar.h"

namespace GlobalVar {

int IDX_FINGER[5] = {0, 0, 0, 0, 0};
int MAIN_SONG = 0;

}  // namespace GlobalVar
