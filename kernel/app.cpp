/*
 * Runs the unit on the host. After the single-instance check, APP_MainTask repeats APP_Cycle. Each
 * cycle initialises system and data (APP_Init), starts the active objects with the menu monitor
 * last (APP_Start), and drives them every 100 ms (APP_Run) until a restart is requested or the
 * host asks to stop. The reset words in the anonymous namespace decide on each init whether the
 * start is cold, warm, controller reset or error restart. The device's watchdog and analogue-input
 * hooks are empty here, but the alive-mask bookkeeping still runs. APP_ProcessReset returns every
 * module to its power-up state.
 */
#include "kernel/app.h"

#include "data/data_image.h"
#include "data/dis_delivery.h"
#include "data/display_link.h"
#include "gui/core/gui.h"
#include "gui/core/text.h"
#include "kernel/active_object.h"
#include "kernel/key_task.h"
#include "kernel/timer_task.h"
#include "menus/monitor/bsm_systemmonitor.h"
#include "platform/backlight.h"
#include "platform/cpu_timer.h"
#include "platform/host_services.h"
#include "platform/interrupt.h"
#include "platform/key_port.h"
#include "platform/trace.h"
#include "platform/uart.h"

namespace {

// RestartFlag is cleared at the start of each cycle. The other words keep their values across
// cycles, so a reason set before APP_RequestRestart decides the kind of the next start.
uint8_t RestartFlag;
uint32_t ResetMagic;
uint8_t ResetReason;
uint16_t StartMarker;
uint32_t GuardWord;
uint32_t ScreenSaverRequest;
uint8_t AliveMask = kInitialAliveMask;

StartHook startHook = nullptr;

constexpr uint32_t kRunLoopDelayMs = 100;
constexpr uint32_t kStartDelayMs = 250;

// Hardware operations of the device that have nothing to do on the host.
void watchdogInit() {}
void watchdogStart() {}
void watchdogService() {}
void watchdogComplete() {}
void platformHook() {}
void analogueInputInit() {}
void analogueInputStart() {}

uint16_t analogueAliveCounter;

void serialByteSent() { AO_Post(AO_BED, SIG_SER_TX_DONE, 0); }
// A station that sends faster than the menus take its bytes is held back
// while the queue still has room for what must not be lost meanwhile: the
// port's confirmation of a sent byte, time-outs and keys.
constexpr uint8_t kQueueKeptFree = 4;
// Refuses a byte while fewer than four queue places are free. With a queue of 16 holding 12, 12+4
// >= 16, so false is returned.
bool serialByteReceived(uint8_t byte) {
  if (AO_GetFill(AO_BED) + kQueueKeptFree >= AO_GetQueueSize(AO_BED)) return false;
  return AO_Post(AO_BED, SIG_SER_RX, byte);
}

// An invalid magic means the reset words hold nothing usable: the magic is made valid, the reason
// cleared, and the start is cold. Reasons 32..38 start cold, 128..136 restart after an error, and
// any reason not listed is overwritten with kResetUnknownReason.
StartKind startKindFromReason() {
  if (ResetMagic != kResetMagicValid) {
    ResetMagic = kResetMagicValid;
    ResetReason = kResetNone;
    return kStartCold;
  }
  if (ResetReason == kResetDaily) return kStartWarm;
  if (ResetReason == kResetController) return kStartControllerReset;
  if (ResetReason >= 32 && ResetReason <= 38) return kStartCold;
  if (ResetReason >= 128 && ResetReason <= 136) return kStartErrorRestart;
  ResetReason = kResetUnknownReason;
  return kStartCold;
}

// Graphics library with the UTF-8 texts of the unit and its default font.
void startGraphics() {
  GUI_Startup();
  GUI_SelectUtf8();
  GUI_SelectFont(&FontNormal);
}

}  // namespace

// Each pass of the loop is one complete start of the unit. A stop request ends the loop both after
// a cycle and before the restart trace.
void APP_MainTask() {
  if (HOST().acquireSingleInstance("Simulation_am_laufen") == InstanceLock::AlreadyRunning) {
    HOST().messageBox("Es ist bereits eine Simulation aktiv.", "Hinweis");
    return;
  }
  HOST().delayMs(kStartDelayMs);
  while (!HOST().stopRequested()) {
    RestartFlag = 0;
    APP_Cycle();
    if (HOST().stopRequested()) break;
    TRC_Printf("\n*RESTARTING");
  }
}

void APP_Cycle() {
  const StartKind kind = APP_Init();
  APP_Start(kind);
  APP_Run();
}

// The start kind is read before StartMarker is overwritten. Interrupts stay disabled from here
// until APP_Start enables them.
StartKind SYS_Init() {
  GuardWord = kGuardWordValue;
  const StartKind kind = startKindFromReason();
  StartMarker = 0xFFFF;
  IRQ_InitLocks();
  __disable_interrupt();
  AliveMask = kInitialAliveMask;
  watchdogInit();
  platformHook();
  platformHook();
  analogueAliveCounter = 8815;
  analogueInputInit();
  platformHook();
  platformHook();
  for (AoNumber n = AO_BEL; n <= AO_DIS; ++n) AO_Init(n);
  UART_Open(kServicePort, &serialByteSent, &serialByteReceived);
  return kind;
}

// TXT_Init must run before the language is handed to the data layer. The start hook sees the kind
// after the data is initialised and before graphics start.
StartKind APP_Init() {
  const StartKind kind = SYS_Init();
  TXT_Init();
  DAT_SetLanguage(TXT_GetLanguage());
  DAT_Init(kind);
  if (startHook != nullptr) startHook(kind);
  startGraphics();
  AO_ClearReady();
  AO_Init(AO_BED);
  return kind;
}

void SYS_StartTasks(StartKind kind) {
  watchdogStart();
  analogueInputStart();
  platformHook();
  AO_Start(AO_BEL, &BEL_Task, kind);
  AO_Start(AO_TAS, &TAS_Task, kind);
  AO_Start(AO_DTM, &DTM_TimerTask, kind);
  AO_Start(AO_DIS, &DIS_I2C_Task, kind);
}

// Warm starts reach the menu monitor as warm. Every other kind, including controller reset and
// error restart, reaches it as cold.
void APP_Start(StartKind kind) {
  SYS_StartTasks(kind);
  __enable_interrupt();
  AO_Start(AO_BED, &BSM_Systemmonitor, kind == kStartWarm ? kStartWarm : kStartCold);
}

// The stop check comes before the guard-word check, so a stop request returns without posting an
// error reset.
void APP_Run() {
  do {
    AO_Run();
    HOST().delayMs(kRunLoopDelayMs);
    if (HOST().stopRequested()) return;
    if (SYS_IsGuardWordDamaged()) HSM_Send(AO_GetHsm(AO_BED), SIG_BED_ERROR_RESET, kResetGuardWord);
  } while (RestartFlag == 0);
}

void APP_RequestRestart() { RestartFlag = 1; }

// Bits accumulate until the mask equals one of three patterns. Each pattern holds bits 2 to 5. The
// mask then restarts with whichever of bit 0 or bit 1 the pattern held: 0x3E keeps 2, 0x3D keeps
// 1, and 0x3C keeps nothing.
void SYS_Alive(uint8_t bit) {
  AliveMask = static_cast<uint8_t>(AliveMask | (1u << bit));
  switch (AliveMask) {
    case 0x3C:
      watchdogService();
      watchdogService();
      AliveMask = 0;
      watchdogComplete();
      break;
    case 0x3E:
      watchdogService();
      AliveMask = 2;
      watchdogComplete();
      break;
    case 0x3D:
      watchdogService();
      AliveMask = 1;
      watchdogComplete();
      break;
    default:
      break;
  }
}

uint8_t SYS_GetResetReason() { return ResetReason; }
void SYS_SetResetReason(uint8_t reason) { ResetReason = reason; }
uint16_t SYS_GetStartMarker() { return StartMarker; }
void SYS_SetStartMarker(uint16_t marker) { StartMarker = marker; }
bool SYS_IsGuardWordDamaged() { return GuardWord != kGuardWordValue; }
uint32_t SYS_GetScreenSaverRequest() { return ScreenSaverRequest; }
void SYS_SetScreenSaverRequest(uint32_t request) { ScreenSaverRequest = request; }
uint8_t SYS_GetAliveMask() { return AliveMask; }
void SYS_ClearResetMagic() { ResetMagic = 0; }
void SYS_DamageGuardWord() { GuardWord = 0; }

void APP_SetStartHook(StartHook hook) { startHook = hook; }

// Clearing ResetMagic makes the next startKindFromReason report a cold start.
void APP_ProcessReset() {
  RestartFlag = 0;
  ResetMagic = 0;
  ResetReason = 0;
  StartMarker = 0;
  GuardWord = 0;
  ScreenSaverRequest = 0;
  AliveMask = kInitialAliveMask;
  IRQ_ProcessReset();
  tim_ProcessReset();
  UART_ProcessReset();
  KEY_ProcessReset();
  DTM_ProcessReset();
  TAS_ProcessReset();
  DAT_ProcessReset();
  DIS_DeliveryProcessReset();
  BEL_ProcessReset();
  for (AoNumber n = 0; n < kActiveObjectCount; ++n) AO_Init(n);
  AO_ClearReady();
}
