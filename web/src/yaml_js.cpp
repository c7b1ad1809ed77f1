// The browser build's YAML reader: the page's `yaml` package (npm) parses
// the text into a flat list of nodes in document order, with 1-based lines
// and columns; this side rebuilds yaml-cpp's tree from that list. Plain
// scalars keep their text as written (the reader runs with the failsafe
// schema), so conversions happen here, by yaml-cpp's rules.
#include <emscripten.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The bodies are JavaScript, which clang-format would take for C++.
// clang-format off

// Parses `size` bytes of UTF-8 at `bytes` with the page's reader
// (web/reader/yaml_reader.mjs); the number of nodes, or -1 for an error
// (kalvero_yaml_error_*). A scenario file the page has read in its worker
// arrives already parsed, as Module.parsedYaml for exactly these bytes.
EM_JS(int, kalvero_yaml_parse, (const char* bytes, int size), {
  const reader = globalThis.KalveroYAML;
  let result = null;
  const parsed = Module.parsedYaml;
  Module.parsedYaml = null;
  if (parsed && parsed.size === size) {
    result = parsed.result;
  } else if (!reader) {
    result = {error: {message: "the page's YAML reader did not load", line: 1, col: 1}};
  } else {
    result = reader.parseNodes(new TextDecoder().decode(HEAPU8.subarray(bytes, bytes + size)));
  }
  Module.yamlNodes = result;
  return result.error ? -1 : result.count;
});

// The node list into the unit's memory in one go: 4 fields per node (kind,
// line, column, count), the end of each node's text, and the texts as one
// run of UTF-8 bytes.
EM_JS(int, kalvero_yaml_text_bytes, (), { return Module.yamlNodes.texts.length; });
EM_JS(void, kalvero_yaml_copy, (int* fields, int* ends, char* texts), {
  const nodes = Module.yamlNodes;
  HEAP32.set(nodes.fields, fields >> 2);
  HEAP32.set(nodes.ends, ends >> 2);
  HEAPU8.set(nodes.texts, texts);
});
// The error: its message, line and column.
EM_JS(int, kalvero_yaml_error_size, (), { return lengthBytesUTF8(Module.yamlNodes.error.message) + 1; });
EM_JS(void, kalvero_yaml_error_message, (char* out, int size), {
  stringToUTF8(Module.yamlNodes.error.message, out, size);
});
EM_JS(int, kalvero_yaml_error_at, (int part), {
  const error = Module.yamlNodes.error;
  return part === 0 ? error.line : error.col;
});
EM_JS(void, kalvero_yaml_forget, (), { Module.yamlNodes = null; });

// clang-format on

// The reader's node list, as kalvero_yaml_copy hands it over.
struct NodeList {
  enum Field { kKind, kLine, kColumn, kCount };
  std::vector<int32_t> fields;
  std::vector<int32_t> ends;
  std::string texts;

  int field(int index, Field which) const { return fields[static_cast<size_t>(index) * 4 + which]; }
  std::string text(int index) const {
    const size_t begin = index == 0 ? 0 : static_cast<size_t>(ends[static_cast<size_t>(index) - 1]);
    return texts.substr(begin, static_cast<size_t>(ends[static_cast<size_t>(index)]) - begin);
  }
  YAML::Mark mark(int index) const {
    return {.line = field(index, kLine) - 1, .column = field(index, kColumn) - 1};
  }
};

// Pauses for the page (YAML::SetPauseHook): building the tree is the first
// part of the reading, looking up the fields of its steps the rest; a pause
// at most every kSliceMs, the clock read only every 256th call.
void (*pauseHook)(double progress) = nullptr;
double lastPauseMs = 0;
unsigned pauseCalls = 0;
int lastLine = 1;
constexpr double kSliceMs = 40;
constexpr double kBuildShare = 0.35;
// The unit's stack is saved at a pause; deep inside a nested node it does not pause.
constexpr int kDeepestPause = 6;

void maybePause(double progress) {
  if (pauseHook == nullptr || (++pauseCalls & 255) != 0) return;
  if (emscripten_get_now() - lastPauseMs < kSliceMs) return;
  pauseHook(progress);
  lastPauseMs = emscripten_get_now();
}

// Builds the node at `*next` and everything under it; `built` holds every
// node by its index, for the aliases that refer back to one.
YAML::Node build(const NodeList& nodes, int* next, std::vector<YAML::Node>* built, int depth = 0) {
  const int index = (*next)++;
  if (depth <= kDeepestPause) maybePause(kBuildShare * index / static_cast<double>(built->size()));
  const int count = nodes.field(index, NodeList::kCount);
  YAML::Node node;
  switch (nodes.field(index, NodeList::kKind)) {
    case 2:
      node = YAML::Node::make(YAML::NodeKind::Scalar, nodes.mark(index), nodes.text(index));
      break;
    case 3: {
      YAML::Node sequence = YAML::Node::make(YAML::NodeKind::Sequence, nodes.mark(index));
      for (int i = 0; i < count; ++i) sequence.append(build(nodes, next, built, depth + 1));
      node = sequence;
      break;
    }
    case 4: {
      YAML::Node map = YAML::Node::make(YAML::NodeKind::Map, nodes.mark(index));
      for (int i = 0; i < count; ++i) {
        const YAML::Node key = build(nodes, next, built, depth + 1);
        map.append(key, build(nodes, next, built, depth + 1));
      }
      node = map;
      break;
    }
    case 5:  // the reader refers only to nodes it has completed
      if (count >= 0 && static_cast<size_t>(count) < built->size())
        node = (*built)[static_cast<size_t>(count)];
      break;
    default:
      node = YAML::Node::make(YAML::NodeKind::Null, nodes.mark(index));
  }
  (*built)[static_cast<size_t>(index)] = node;
  return node;
}

bool oneOf(const std::string& text, std::initializer_list<const char*> words) {
  for (const char* word : words)
    if (text == word) return true;
  return false;
}

// Emits a scalar plain when it reads back as the same text, else quoted.
std::string emitScalar(const std::string& text) {
  bool plain = !text.empty() && !std::isspace(static_cast<unsigned char>(text.front())) &&
               !std::isspace(static_cast<unsigned char>(text.back())) &&
               std::string("-?:,[]{}#&*!|>'\"%@`").find(text.front()) == std::string::npos &&
               text.find(": ") == std::string::npos && text.find(" #") == std::string::npos &&
               text.back() != ':' && !oneOf(text, {"~", "null", "Null", "NULL"});
  for (char c : text)
    if (c == ',' || c == '[' || c == ']' || c == '{' || c == '}' || static_cast<unsigned char>(c) < 0x20)
      plain = false;
  if (plain) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
      quoted += escape;
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

std::string emit(const YAML::Node& node) {
  if (node.IsScalar()) return emitScalar(node.Scalar());
  if (node.IsSequence()) {
    std::string text = "[";
    for (const auto& item : node) text += (text.size() > 1 ? ", " : "") + emit(item);
    return text + "]";
  }
  if (node.IsMap()) {
    std::string text = "{";
    for (const auto& field : node)
      text += (text.size() > 1 ? ", " : "") + emit(field.first) + ": " + emit(field.second);
    return text + "}";
  }
  return "~";
}

}  // namespace

namespace YAML {

NodeKind Node::kind() const { return data_ ? data_->kind : NodeKind::Undefined; }

const std::string& Node::Scalar() const {
  static const std::string none;
  return IsScalar() ? data_->scalar : none;
}

size_t Node::size() const { return IsSequence() || IsMap() ? data_->entries.size() : 0; }

Mark Node::Mark() const {
  pauseReading();
  return data_ ? data_->mark : YAML::Mark{};
}

// Reading the steps after the tree is built: a pause wherever a field is
// looked up or a node's line is read. Every step has its line read, also one
// with a plain value ("- press: ok") that has no field looked up; neither
// happens deep inside a nested node, where the saved stack would be large.
void Node::pauseReading() const {
  if (pauseHook != nullptr && data_)
    maybePause(kBuildShare + (1 - kBuildShare) * data_->mark.line / lastLine);
}

Node Node::operator[](const std::string& key) const {
  pauseReading();
  if (IsMap())
    for (const IteratorValue& field : data_->entries)
      if (field.first.IsScalar() && field.first.Scalar() == key) return field.second;
  return {};
}

Node Node::operator[](size_t index) const {
  return IsSequence() && index < data_->entries.size() ? Node(data_->entries[index]) : Node();
}

const IteratorValue* Node::begin() const { return IsSequence() || IsMap() ? data_->entries.data() : nullptr; }
const IteratorValue* Node::end() const {
  return IsSequence() || IsMap() ? data_->entries.data() + data_->entries.size() : nullptr;
}

Node Node::make(NodeKind kind, YAML::Mark mark, std::string scalar) {
  Node node;
  node.data_ = std::make_shared<NodeData>();
  node.data_->kind = kind;
  node.data_->mark = mark;
  node.data_->scalar = std::move(scalar);
  return node;
}

void Node::append(const Node& item) { data_->entries.emplace_back(item); }
void Node::append(const Node& key, const Node& value) { data_->entries.emplace_back(key, value); }

// yaml-cpp reads a null node as the text "null".
bool convert<std::string>::decode(const Node& node, std::string& out) {
  if (node.IsNull()) {
    out = "null";
    return true;
  }
  if (!node.IsScalar()) return false;
  out = node.Scalar();
  return true;
}

bool convert<bool>::decode(const Node& node, bool& out) {
  if (!node.IsScalar()) return false;
  const std::string& text = node.Scalar();
  for (const auto& [yes, no] : {std::pair{"y", "n"}, {"yes", "no"}, {"true", "false"}, {"on", "off"}}) {
    for (const std::string& form : {std::string(yes), std::string(no)}) {
      std::string upper = form, capital = form;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      capital[0] = upper[0];
      if (text == form || text == upper || text == capital) {
        out = form == yes;
        return true;
      }
    }
  }
  return false;
}

// Decimal, 0x hexadecimal or 0o octal, as yaml-cpp reads integers.
bool convert<int>::decode(const Node& node, int& out) {
  if (!node.IsScalar() || node.Scalar().empty()) return false;
  std::string text = node.Scalar();
  int base = 10;
  const size_t sign = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (text.compare(sign, 2, "0x") == 0 || text.compare(sign, 2, "0o") == 0) {
    base = text[sign + 1] == 'x' ? 16 : 8;
    text.erase(sign, 2);
  }
  if (text.size() == sign || std::isspace(static_cast<unsigned char>(text[sign])) || text[sign] == '-' ||
      text[sign] == '+')
    return false;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, base);
  if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

Node Load(const std::string& text) {
  const int count = kalvero_yaml_parse(text.data(), static_cast<int>(text.size()));
  if (count < 0) {
    const YAML::Mark at{.line = kalvero_yaml_error_at(0) - 1, .column = kalvero_yaml_error_at(1) - 1};
    std::string message(static_cast<size_t>(kalvero_yaml_error_size()), '\0');
    kalvero_yaml_error_message(message.data(), static_cast<int>(message.size()));
    message.resize(message.size() - 1);
    kalvero_yaml_forget();
    throw ParserException(at, message);
  }
  NodeList nodes{.fields = std::vector<int32_t>(static_cast<size_t>(count) * 4),
                 .ends = std::vector<int32_t>(static_cast<size_t>(count)),
                 .texts = std::string(static_cast<size_t>(kalvero_yaml_text_bytes()), '\0')};
  kalvero_yaml_copy(nodes.fields.data(), nodes.ends.data(), nodes.texts.data());
  kalvero_yaml_forget();
  lastLine = count > 0 ? std::max(1, nodes.field(count - 1, NodeList::kLine)) : 1;
  int next = 0;
  std::vector<Node> built(static_cast<size_t>(count));
  return build(nodes, &next, &built);
}

void SetPauseHook(void (*hook)(double progress)) {
  pauseHook = hook;
  lastPauseMs = emscripten_get_now();
}

Node LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception(YAML::Mark{}, "bad file: " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return Load(text.str());
}

Emitter& Emitter::operator<<(const Node& node) {
  text_ += emit(node);
  return *this;
}

}  // namespace YAML
