#pragma once
// The SDK may not include a layer above it.
#include "dialogs/DialogKit.h"
