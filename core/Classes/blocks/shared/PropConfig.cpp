/*
 * Creates the single PropConfig on the first instance() call and returns that same object
 * afterwards.
 */
#include "shared/PropConfig.h"

PropConfig& PropConfig::instance() {
    static PropConfig config;
    return config;
}
