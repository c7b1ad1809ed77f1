#include "tools/controller/start_data.h"

#include <ctime>

#include "data/data_image.h"
#include "platform/interrupt.h"
#include "sim/virtual_time_host.h"

void CTLP_LoadStartData() {
  const time_t now = std::time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  // Only the clock of this host is read: the data image of this process
  // stands in for the unit's at its start.
  static VirtualTimeHost host(static_cast<int64_t>(now) + local.tm_gmtoff);
  HOST_Install(&host);
  IRQ_InitLocks();
  DAT_Init(kStartCold);
}
