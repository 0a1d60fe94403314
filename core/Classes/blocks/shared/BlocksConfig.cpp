/*
 * Creates the one settings object on first use and hands out that same object afterwards.
 */
#include "shared/BlocksConfig.h"

BlocksConfig& BlocksConfig::instance() {
    static BlocksConfig config;
    return config;
}
