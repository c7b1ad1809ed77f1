/*
 * Returns the version string the build defines as KALVERO_VERSION.
 */
#include "sim/version.h"

const char* SIM_Version() { return KALVERO_VERSION; }
