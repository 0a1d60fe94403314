#pragma once

// The SDK's utilities in one include.
#include "CPUB_Lock.h"
#include "PubRandom.h"
#include "PubText.h"
#include "PubThread.h"
#include "PubTime.h"
