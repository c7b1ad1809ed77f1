// The browser build's YAML reader: the page's `yaml` package (npm) parses
// the text into a flat list of nodes in document order, with 1-based lines
// and columns; this side rebuilds yaml-cpp's tree from that list. Plain
// scalars keep their text as written (the reader runs with the failsafe
// schema), so conversions happen here, by yaml-cpp's rules.
#include <emscripten.h>
#include <yaml-cpp/yaml.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The bodies are JavaScript, which clang-format would take for C++.
// clang-format off

// Parses `size` bytes of UTF-8 at `bytes`; the number of nodes, or -1 with
// an error in place of node 0. Kinds: 1 null, 2 scalar, 3 sequence (count
// items follow), 4 map (count key/value pairs follow), 5 alias (count is
// the index of the node it refers to, which is shared, as yaml-cpp shares it).
EM_JS(int, kalvero_yaml_parse, (const char* bytes, int size), {
  const reader = globalThis.KalveroYAML;
  const fail = (message, pos) => {
    Module.yamlNodes = [{k: 0, s: message, l: pos.line, c: pos.col, n: 0}];
    return -1;
  };
  const start = {line: 1, col: 1};
  if (!reader) return fail("the page's YAML reader did not load", start);
  // The reader recurses per level; a stack it exhausts means deep nesting.
  const worded = (message) => /call stack/i.test(message) ? "the document is nested too deeply" : message;
  const source = new TextDecoder().decode(HEAPU8.subarray(bytes, bytes + size));
  const lines = new reader.LineCounter();
  let documents;
  try {
    documents = reader.parseAllDocuments(source, {
      lineCounter: lines, schema: "failsafe", uniqueKeys: false, prettyErrors: false, keepSourceTokens: false});
  } catch (error) {
    return fail(worded(String(error)), start);
  }
  const document = Array.isArray(documents) ? documents[0] : undefined;
  const at = (offset) => lines.linePos(offset || 0);
  if (document && document.errors.length) {
    const error = document.errors[0];
    return fail(worded(error.message).split("\n")[0], at(error.pos ? error.pos[0] : 0));
  }
  const nodes = [];
  const indexOf = new Map();  // node -> its index, once complete
  const kNodeLimit = 200000;
  const kDepthLimit = 1000;
  const nullTexts = ["", "~", "null", "Null", "NULL"];
  const refuse = (message, pos) => { throw {message, pos}; };
  const add = (node, depth, near) => {
    const pos = node && node.range ? at(node.range[0]) : near;
    if (nodes.length >= kNodeLimit) refuse("the document is too large (more than " + kNodeLimit + " nodes)", pos);
    if (depth > kDepthLimit) refuse("the document is nested too deeply", pos);
    const record = {k: 1, s: "", l: pos.line, c: pos.col, n: 0};
    if (reader.isAlias(node)) {
      const target = node.resolve(document);
      if (!target) refuse("the referenced anchor is not defined", pos);
      if (!indexOf.has(target)) refuse("an alias refers to a node that contains it", pos);
      Object.assign(record, {k: 5, n: indexOf.get(target)});
      nodes.push(record);
      return;
    }
    nodes.push(record);
    const index = nodes.length - 1;
    if (reader.isScalar(node)) {
      record.s = node.value == null ? "" : String(node.value);
      const plain = node.type === "PLAIN" || node.type === undefined;
      record.k = plain && nullTexts.includes(record.s) ? 1 : 2;
    } else if (reader.isSeq(node)) {
      record.k = 3;
      record.n = node.items.length;
      for (const item of node.items) add(item, depth + 1, pos);
    } else if (reader.isMap(node)) {
      record.k = 4;
      record.n = node.items.length;
      for (const pair of node.items) {
        const keyPos = pair.key && pair.key.range ? at(pair.key.range[0]) : pos;
        add(pair.key, depth + 1, keyPos);
        add(pair.value, depth + 1, keyPos);
      }
    }
    if (node) indexOf.set(node, index);
  };
  try {
    // An empty document has no position: yaml-cpp reports it at line 0.
    add(document ? document.contents : null, 0, {line: 0, col: 0});
  } catch (error) {
    return error.pos ? fail(error.message, error.pos) : fail(worded(String(error.message || error)), start);
  }
  Module.yamlNodes = nodes;
  return nodes.length;
});

EM_JS(int, kalvero_yaml_field, (int index, int field), {
  const node = Module.yamlNodes[index];
  return [node.k, node.l, node.c, node.n][field];
});
EM_JS(int, kalvero_yaml_text_size, (int index), {
  return lengthBytesUTF8(Module.yamlNodes[index].s) + 1;
});
EM_JS(void, kalvero_yaml_text, (int index, char* out, int size), {
  stringToUTF8(Module.yamlNodes[index].s, out, size);
});
EM_JS(void, kalvero_yaml_forget, (), { Module.yamlNodes = []; });

// clang-format on

enum Field { kKind, kLine, kColumn, kCount };

std::string textOf(int index) {
  std::string text(static_cast<size_t>(kalvero_yaml_text_size(index)), '\0');
  kalvero_yaml_text(index, text.data(), static_cast<int>(text.size()));
  text.resize(text.size() - 1);
  return text;
}

YAML::Mark markOf(int index) {
  return {.line = kalvero_yaml_field(index, kLine) - 1, .column = kalvero_yaml_field(index, kColumn) - 1};
}

// Builds the node at `*next` and everything under it; `built` holds every
// node by its index, for the aliases that refer back to one.
YAML::Node build(int* next, std::vector<YAML::Node>* built) {
  const int index = (*next)++;
  const int count = kalvero_yaml_field(index, kCount);
  YAML::Node node;
  switch (kalvero_yaml_field(index, kKind)) {
    case 2:
      node = YAML::Node::make(YAML::NodeKind::Scalar, markOf(index), textOf(index));
      break;
    case 3: {
      YAML::Node sequence = YAML::Node::make(YAML::NodeKind::Sequence, markOf(index));
      for (int i = 0; i < count; ++i) sequence.append(build(next, built));
      node = sequence;
      break;
    }
    case 4: {
      YAML::Node map = YAML::Node::make(YAML::NodeKind::Map, markOf(index));
      for (int i = 0; i < count; ++i) {
        const YAML::Node key = build(next, built);
        map.append(key, build(next, built));
      }
      node = map;
      break;
    }
    case 5:  // the reader refers only to nodes it has completed
      if (count >= 0 && static_cast<size_t>(count) < built->size())
        node = (*built)[static_cast<size_t>(count)];
      break;
    default:
      node = YAML::Node::make(YAML::NodeKind::Null, markOf(index));
  }
  if (built->size() <= static_cast<size_t>(index)) built->resize(static_cast<size_t>(index) + 1);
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

Mark Node::Mark() const { return data_ ? data_->mark : YAML::Mark{}; }

Node Node::operator[](const std::string& key) const {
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
    const YAML::Mark at = markOf(0);
    const std::string message = textOf(0);
    kalvero_yaml_forget();
    throw ParserException(at, message);
  }
  int next = 0;
  std::vector<Node> built;
  Node root = build(&next, &built);
  kalvero_yaml_forget();
  return root;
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
