// The display link alone, for the fuzz targets of the bus: the link task
// started and waiting for frames, the menu and timer objects replaced by a
// sink that takes every event.
#pragma once

#include "data/data_image.h"
#include "data/display_link.h"
#include "kernel/active_object.h"
#include "platform/interrupt.h"
#include "sim/virtual_time_host.h"

inline StateResult FUZZ_SinkState(Hsm*, const Event* e) {
  return e->sig == SIG_EMPTY ? StateResult(&HSM_Top) : nullptr;
}

inline void FUZZ_StartLink() {
  static VirtualTimeHost host(1796889600);
  HOST_Install(&host);
  IRQ_InitLocks();
  for (AoNumber n = AO_BED; n <= AO_DIS; ++n) AO_Init(n);
  AO_ClearReady();
  DAT_Init(kStartCold);
  AO_Start(AO_BED, &FUZZ_SinkState, 0);
  AO_Start(AO_DTM, &FUZZ_SinkState, 0);
  AO_Start(AO_DIS, &DIS_I2C_Task, kStartCold);
  AO_Post(AO_DIS, SIG_DIS_START, 0);
  AO_Run();
}
