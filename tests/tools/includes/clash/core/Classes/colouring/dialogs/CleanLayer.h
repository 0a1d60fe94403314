#pragma once
// Beside the file that includes it, so it is always the one taken.
#include "DialogKit.h"
