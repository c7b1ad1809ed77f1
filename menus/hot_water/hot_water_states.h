// The hot-water menu and the hot-water set-point dialog.
#pragma once

#include "kernel/hsm.h"

StateResult BWWM_WWMenue(Hsm* me, const Event* e);

StateResult BWW_Warmwasser(Hsm* me, const Event* e);
StateResult BWW_TemperaturDialog(Hsm* me, const Event* e);
StateResult BWW_Fernbedienung(Hsm* me, const Event* e);
StateResult BWW_Feedback(Hsm* me, const Event* e);
