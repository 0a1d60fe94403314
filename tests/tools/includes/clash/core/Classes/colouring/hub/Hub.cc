#include "dialogs/CleanLayer.h"
#include "dialogs/DialogKit.h"
