// What the coding screens share: the address and value shown, the header
// of the level, the description and the address/value band, the blinking
// service symbol of level 2, and the link settings while browsing.
#pragma once

#include <cstdint>

#include "kernel/hsm.h"

// Init parameter of a move between the coding screens: the header stays.
constexpr uint32_t PAR_INIT_CODIERUNG = 12;

constexpr uint8_t kCodingAccel = 15;

// The frame of the band: around the address while browsing, around the
// widened value box while editing, none in a feedback.
enum class CodingBand : uint8_t { Browse, Edit, Plain };

struct CodingView {
  uint8_t address;
  uint8_t direction;  // 1 upward, 0xFF downward
  int16_t value;
  bool hasValue;  // the controller has answered for this address
  // Stepped since the last read went out: a record that comes now answers
  // an address the user has already left.
  bool stepped;
  // A read waits for the answer to the one under way.
  bool readWanted;
};

CodingView& CP_View();
uint8_t CP_Level();  // 1 or 2, as the group menu stored it
// Address and value of the record the controller sent last.
void CP_TakeRecord();
// Whether the record can be edited: answered, with sound limits.
bool CP_RecordEditable();

// Full redraw, or with PAR_INIT_CODIERUNG everything below the header;
// sends what was drawn.
void CP_DrawScreen(uint32_t par, CodingBand band, uint8_t hint);
// Description, band and (level 1) header after a new record or a move.
void CP_RedrawBody(CodingBand band, bool withHeader);
void CP_DrawBand(CodingBand band);
void CP_FlushBand();
// The value box while editing (the value editor's rectangle).
void CP_EditValueRect(int16_t* x0, int16_t* y0, int16_t* x1, int16_t* y1);

// Level 2 header blink (timer A): fresh start with the visible phase, or
// resumed in the phase it had.
void CP_StartBlink(bool fresh);
void CP_StopBlink();
void CP_Blink();

// Browse screens: the cyclic requests stop while a group is browsed.
void CP_BrowseLinkOn();
void CP_BrowseLinkOff();

StateHandler CP_BrowseState();
StateHandler CP_GroupMenu(uint8_t level);
// Where the group menus return to.
StateHandler CP_ServiceMenu();
