// The version of the programs, as the build names it ("0.1.0").
#pragma once

const char* SIM_Version();
