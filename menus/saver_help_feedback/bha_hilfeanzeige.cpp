// The help display: a topic's title and body, scrolled line by line, with
// a header of date and time for the help on a fault.
#include <cstdio>
#include <cstring>

#include "data/data_image.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/calendar.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/saver_help_feedback/bha_help_topics.h"

namespace {

// Topics 119 to 128 are slots 0 to 9 of FaultHistoryA, and topics 130 to 139 are slots 0 to 9 of
// FaultHistoryB.
constexpr uint32_t kFirstCurrentFault = 119;
constexpr uint32_t kFirstHistoryFault = 130;
constexpr uint8_t kFaultSlots = 10;
constexpr TextId kTextCode = 58;    // "Code"
constexpr TextId kTextNoTime = 2;   // "--:--"
constexpr TextId kTextClock = 271;  // "Uhr"

constexpr int kLineX0 = kHelpLineRect.x0;
constexpr int kLineX1 = kHelpLineRect.x1;
constexpr int kFirstLineY = kHelpLineRect.y0;
constexpr int kLinePitch = kHelpLineRect.y1 - kHelpLineRect.y0;
// Without a header five body lines fit; the fault header takes the first line's place.
constexpr uint8_t kLinesWithoutHeader = 5;
// splitBody keeps at most this many lines, and any text past the 24th line break is not shown.
constexpr uint8_t kMaxBodyLines = 24;

struct HelpDisplay {
  StateHandler returnState;
  uint32_t topic;  // the Init parameter
  uint8_t lineCount;
  uint8_t firstShown;
  bool header;
};

HelpDisplay Help;
char Body[kTextBufferSize];
// The pointers point into Body, so they stay valid only until the next loadBody rewrites it.
const char* BodyLines[kMaxBodyLines];
uint8_t BodyLineLengths[kMaxBodyLines];

// Splits the body at its line breaks, in place of nothing: pointers and lengths.
void splitBody() {
  // Each line records its start and its length up to the next '\n'. For example, "A\nB" gives two
  // lines of length 1, and an empty body gives one empty line.
  Help.lineCount = 0;
  const char* p = Body;
  while (Help.lineCount < kMaxBodyLines) {
    const char* end = std::strchr(p, '\n');
    const size_t length = end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p);
    BodyLines[Help.lineCount] = p;
    // Lengths are capped at 255 so that drawBody's 256-byte buffer always has room for the
    // terminator.
    BodyLineLengths[Help.lineCount] = static_cast<uint8_t>(length < 255 ? length : 255);
    ++Help.lineCount;
    if (end == nullptr) break;
    p = end + 1;
  }
}

uint8_t linesThatFit() { return Help.header ? kLinesWithoutHeader - 1 : kLinesWithoutHeader; }
bool scrollable() { return Help.lineCount > linesThatFit(); }
int bodyTop() { return Help.header ? kFirstLineY + kLinePitch : kFirstLineY; }

GUI_Rect lineRect(int slot) {
  const int y = bodyTop() + slot * kLinePitch;
  return GUI_Rect{kLineX0, static_cast<int16_t>(y), kLineX1, static_cast<int16_t>(y + kLinePitch)};
}

void drawBody() {
  const GUI_Rect area{kLineX0, static_cast<int16_t>(Help.header ? 48 : 28), kLineX1, 131};
  GUI_ClearAreaRect(&area);
  for (uint8_t slot = 0; slot < linesThatFit(); ++slot) {
    const uint8_t line = static_cast<uint8_t>(Help.firstShown + slot);
    if (line >= Help.lineCount) break;
    char text[256];
    std::memcpy(text, BodyLines[line], BodyLineLengths[line]);
    text[BodyLineLengths[line]] = '\0';
    Menu_DrawString(text, lineRect(slot), kAlignLeft);
  }
}

struct FaultEntry {
  uint8_t code;
  uint16_t category;
  uint32_t time;
};

bool faultOfTopic(uint32_t par, FaultEntry* fault) {
  DatBlock block;
  uint32_t slot;
  if (par >= kFirstCurrentFault && par < kFirstCurrentFault + kFaultSlots) {
    block = DatBlock::FaultHistoryA;
    slot = par - kFirstCurrentFault;
  } else if (par >= kFirstHistoryFault && par < kFirstHistoryFault + kFaultSlots) {
    block = DatBlock::FaultHistoryB;
    slot = par - kFirstHistoryFault;
  } else {
    return false;
  }
  // Each history entry holds the code at byte 0, the category word at offset 5 and the time long
  // at offset 7.
  const uint8_t at = static_cast<uint8_t>(slot * kHistoryEntrySize);
  fault->code = static_cast<uint8_t>(DAT_Get(DAT_Byte(block, at)));
  fault->category = static_cast<uint16_t>(DAT_Get(DAT_Word(block, static_cast<uint8_t>(at + 5))));
  fault->time = DAT_Get(DAT_Long(block, static_cast<uint8_t>(at + 7)));
  return true;
}

void drawFaultHeader(const FaultEntry& fault) {
  char code[32];
  // The code is shown as two hex digits, so 0x1A gives "Code 1A".
  std::snprintf(code, sizeof code, "%s %02X", TXT_Text(kTextCode), fault.code);
  Menu_DrawTitleString(code, kAlignRight);
  const GUI_Rect header{kLineX0, kFirstLineY, kLineX1, kFirstLineY + kLinePitch};
  // Languages that write nothing after a time of day leave the word empty,
  // and then the time needs no blank after it either.
  char clock[16] = " ";
  TXT_GetText(kTextClock, clock + 1, sizeof clock - 1);
  if (clock[1] == '\0') clock[0] = '\0';
  char text[48];
  // A time of 0 means no time is recorded. Only the placeholder is drawn, right-aligned, with no
  // date.
  if (fault.time == 0) {
    std::snprintf(text, sizeof text, "%s%s", TXT_Text(kTextNoTime), clock);
    Menu_DrawString(text, header, kAlignRight);
    return;
  }
  DateTime t{};
  CAL_SecondsToRecord(fault.time, &t);
  std::snprintf(text, sizeof text, "%02u.%02u.%04u", t.day, t.month, t.year);
  Menu_DrawString(text, header, kAlignLeft);
  std::snprintf(text, sizeof text, "%02u:%02u:%02u%s", t.hour, t.minute, t.second, clock);
  Menu_DrawString(text, header, kAlignRight);
}

// Reads the topic's body in the current language; a body that lost lines
// while shown keeps its last page full.
FaultEntry loadBody() {
  FaultEntry fault{};
  // Only the fault topics get a header, and their body is chosen by category, with the topic's own
  // body as the fallback.
  Help.header = faultOfTopic(Help.topic, &fault);
  const TextId body =
      Help.header ? HLP_FaultBody(fault.category, HLP_Topic(Help.topic).body) : HLP_Topic(Help.topic).body;
  TXT_GetText(body, Body, sizeof Body);
  splitBody();
  // Example: with 10 lines and 4 that fit, the last first line is 6, so a firstShown of 8 is
  // pulled back to 6.
  const uint8_t lastFirst = scrollable() ? static_cast<uint8_t>(Help.lineCount - linesThatFit()) : 0;
  if (Help.firstShown > lastFirst) Help.firstShown = lastFirst;
  return fault;
}

void showScrollHint() { Menu_ShowHint(scrollable() ? kHintContinueDown : kHintFinishOk); }

void drawScreen(const FaultEntry& fault) {
  GUI_ClearScreen();
  Menu_DrawTitle(HLP_Topic(Help.topic).title);
  if (Help.header) drawFaultHeader(fault);
  Menu_DrawTitleLine();
  drawBody();
}

void open(uint32_t par) {
  Help.topic = par;
  Help.firstShown = 0;
  drawScreen(loadBody());
  showScrollHint();
  // Timer C runs only for a scrollable body; on timeout the handler shows the scroll hint again.
  if (scrollable()) Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  LCD_Refresh();
}

// The same first line and hint; a body that no longer scrolls, or now
// does, says so in the hint.
void redraw() {
  const bool wasScrollable = scrollable();
  drawScreen(loadBody());
  // If the body's scrollability is unchanged, the hint already on screen is redrawn as it was.
  if (wasScrollable == scrollable()) {
    Menu_ShowHint(Menu_ShownHint());
  } else {
    showScrollHint();
  }
  LCD_Refresh();
}

void scroll(bool down) {
  if (!scrollable()) return;
  if (down) {
    // Scrolling down stops once the last line is visible. With 7 lines, 5 that fit and firstShown
    // 2, the sum 2+5 reaches 7, so nothing happens.
    if (Help.firstShown + linesThatFit() >= Help.lineCount) return;
    ++Help.firstShown;
  } else {
    if (Help.firstShown == 0) return;
    --Help.firstShown;
  }
  drawBody();
  // After a scroll the hint reads "finish with OK", and the timer brings the scroll hint back
  // later.
  Menu_ShowHint(kHintFinishOk);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  LCD_Refresh();
}

void leave(Hsm* me) {
  StateHandler target = Help.returnState != nullptr ? Help.returnState : &BGA_Grundanzeige;
  HSM_Tran(me, &BKE_Kontrasteinstellung, target, kInitReturn);
}

}  // namespace

StateResult BHA_Hilfeanzeige(Hsm* me, const Event* e) {
  HSM_TraceState("BHA_Hilfeanzeige", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      // The screen left on entry becomes the return target; SIG_MENU_INTERNAL_6 can replace it
      // afterwards.
      Help.returnState = MEN_LastLeaf();
      return nullptr;
    case SIG_INIT:
      open(e->par);
      return nullptr;
    case SIG_MENU_REDRAW:
      redraw();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_MENU_INTERNAL_6:
      Help.returnState = MEN_StateFromToken(e->par);
      return nullptr;
    case SIG_KEY0_PRESS:
      scroll(false);
      return nullptr;
    case SIG_KEY2_PRESS:
      scroll(true);
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      showScrollHint();
      Menu_FlushHint();
      return nullptr;
    case SIG_KEY3_PRESS:
    case SIG_KEY1_PRESS:
    // A help-key request from the monitor closes help whatever its parameter, so the Help key
    // toggles the display.
    case SIG_MENU_MONITOR_REQUEST:
      leave(me);
      return nullptr;
    case SIG_KEY4_PRESS:
    // These keys and SIG_DATA_198 are swallowed here, so the monitor cannot open other screens
    // over the help display.
    case SIG_KEY10_PRESS:
    case SIG_KEY12_PRESS:
    case SIG_DATA_198:
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}
