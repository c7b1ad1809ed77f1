/*
 * Looks up a text by id for the current language and copies it into a caller's buffer, cut to fit.
 * Circuit-name ids first try the user's name; next, a preview table set for the current language
 * wins; next, any language but German is read from the parameter store while it is valid; German,
 * and any language whose store is not valid, come from the built-in table. TXT_Text returns one
 * shared buffer, so each call overwrites what the previous call returned.
 */
#include "gui/core/text.h"

#include <cstring>

#include "data/param_store.h"
#include "gui/core/gui.h"
#include "gui/core/text_circuit_name.h"
#include "gui/core/text_german.h"
#include "kernel/active_object.h"
#include "kernel/signals.h"

namespace {

LanguageIndex currentLanguage;
char sharedBuffer[kTextBufferSize];
LanguageIndex previewLanguage;
const char* const* previewTexts;

// Decimal separator of each language, by index.
constexpr char kDecimalSeparators[] = ",,...,.............";
// The string holds one separator for each language index from 0 to 18, plus its terminator, so any
// language that TXT_SetLanguage lets through can index it.
static_assert(sizeof(kDecimalSeparators) == kLastLanguage + 2);

// Copies at most size - 1 bytes of length and terminates; size is not 0.
int16_t copyCut(const char* text, size_t length, char* buffer, uint16_t size) {
  // Example: a length of 10 into a size of 4 copies 3 bytes and puts the terminator at buffer[3].
  if (length >= size) length = size - 1u;
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return static_cast<int16_t>(length);
}

// The user's circuit name in UTF-8; 0 when there is none.
int16_t circuitName(TextId id, char* buffer, uint16_t size) {
  const uint16_t* units = DAT_CircuitNameForText(id);
  if (units == nullptr || units[0] == 0) return 0;
  // Three bytes per unit bound the UTF-8 form of the name, and strnlen below never looks past
  // kMaxBytes.
  constexpr int kMaxBytes = 3 * kCircuitNameUnits + 1;
  char utf8[kMaxBytes + 1] = {};
  GUI_EncodeUtf8Text(units, kCircuitNameUnits, utf8, kMaxBytes);
  return copyCut(utf8, strnlen(utf8, kMaxBytes), buffer, size);
}

}  // namespace

void TXT_Init() {
  std::memset(sharedBuffer, 0, sizeof sharedBuffer);
  TXT_SetLanguage(kStartLanguage);
}

void TXT_SetLanguage(LanguageIndex language) {
  // An out-of-range index is not stored, so currentLanguage always stays a valid index into
  // kDecimalSeparators.
  currentLanguage = language > kLastLanguage ? kLanguageGerman : language;
}

LanguageIndex TXT_GetLanguage() { return currentLanguage; }

int16_t TXT_GetText(TextId id, char* buffer, uint16_t size) {
  // This check comes before the size check, so even a zero-sized call reports a bad id. TEXT_NONE
  // (0xFFFF) is exempt here and still returns an empty text below.
  if (id != TEXT_NONE && id > kLastTextId) AO_Post(AO_BED, SIG_BED_ERROR_RESET, kResetTextIdOutOfRange);
  // A zero-sized buffer has no room even for the terminator.
  if (size == 0) return 0;
  buffer[0] = '\0';
  if (id > kLastTextId) return 0;
  if (id == kTextCircuitName1 || id == kTextCircuitName2) {
    const int16_t n = circuitName(id, buffer, size);
    // A missing or empty name falls through to the id's ordinary text.
    if (n > 0) return n;
  }
  if (previewTexts != nullptr && currentLanguage == previewLanguage) {
    const char* text = previewTexts[id];
    return copyCut(text, std::strlen(text), buffer, size);
  }
  if (currentLanguage != kLanguageGerman && PS_IsValid()) {
    return static_cast<int16_t>(PS_ReadText(currentLanguage, id, buffer, size));
  }
  const char* german = TXT_GermanTexts[id];
  return copyCut(german, std::strlen(german), buffer, size);
}

const char* TXT_Text(TextId id) {
  TXT_GetText(id, sharedBuffer, kTextBufferSize);
  return sharedBuffer;
}

char TXT_DecimalSeparator() { return kDecimalSeparators[currentLanguage]; }

void TXT_SetPreviewTexts(LanguageIndex language, const char* const* texts) {
  previewLanguage = language;
  previewTexts = texts;
}
