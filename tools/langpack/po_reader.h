// A small, strict reader of gettext PO/POT files: msgctxt, msgid, msgstr,
// multi-line strings, comments and the header entry. Plural forms are not
// used by the unit's texts and are rejected.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace langpack {

// A malformed file; what() reads "file:line: message".
class PoError : public std::runtime_error {
 public:
  PoError(const std::string& file, int line, const std::string& message);
};

// The flag ("#, kalvero-empty") of an entry whose empty msgstr is meant:
// the language shows nothing there instead of the German text.
inline constexpr std::string_view kEmptyFlag = "kalvero-empty";

struct PoEntry {
  bool hasContext = false;
  std::string context;
  std::string id;
  std::string str;
  bool fuzzy = false;
  bool emptyOnPurpose = false;  // flagged kEmptyFlag: an empty msgstr is the translation
  int line = 0;                 // line of the entry's first keyword
};

struct PoFile {
  std::string path;
  std::map<std::string, std::string> header;  // "Key: value" lines of the header entry
  int headerLine = 0;                         // 0 when the file has no header entry
  std::vector<PoEntry> entries;               // every entry but the header
};

// `path` is only used in messages.
PoFile parsePo(std::string_view text, const std::string& path);
PoFile readPoFile(const std::string& path);

}  // namespace langpack
