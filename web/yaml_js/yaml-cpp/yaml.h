// The part of yaml-cpp's interface that the scenario reader and the
// controller's conditions use, for the browser build (Debian has no
// yaml-cpp for WebAssembly). The page's YAML reader (the npm package
// `yaml`) parses the text; this side holds the tree it hands over, with
// the same node kinds, marks, conversions and exceptions as yaml-cpp, so
// that a scenario reads, and fails, in the page as it does on the
// command line.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace YAML {

struct Mark {
  int pos = 0;
  int line = 0;  // 0-based, as yaml-cpp counts
  int column = 0;
};

class Exception : public std::exception {
 public:
  Exception(const Mark& at, std::string message)
      : mark(at), msg(std::move(message)), what_("line " + std::to_string(at.line + 1) + ": " + msg) {}
  const char* what() const noexcept override { return what_.c_str(); }

  Mark mark;
  std::string msg;

 private:
  std::string what_;
};

class ParserException : public Exception {
 public:
  using Exception::Exception;
};

enum class NodeKind { Undefined, Null, Scalar, Sequence, Map };

struct IteratorValue;
struct NodeData;

class Node {
 public:
  Node() = default;

  bool IsDefined() const { return kind() != NodeKind::Undefined; }
  bool IsNull() const { return kind() == NodeKind::Null; }
  bool IsScalar() const { return kind() == NodeKind::Scalar; }
  bool IsSequence() const { return kind() == NodeKind::Sequence; }
  bool IsMap() const { return kind() == NodeKind::Map; }
  explicit operator bool() const { return IsDefined(); }

  const std::string& Scalar() const;
  size_t size() const;
  YAML::Mark Mark() const;

  // A map's value under `key`, a sequence's item; an undefined node when missing.
  Node operator[](const std::string& key) const;
  Node operator[](const char* key) const { return (*this)[std::string(key)]; }
  Node operator[](size_t index) const;
  Node operator[](int index) const { return (*this)[static_cast<size_t>(index)]; }

  template <typename T>
  T as() const;
  template <typename T>
  T as(const T& fallback) const;

  // A sequence's items (as nodes), a map's pairs (as .first/.second).
  const IteratorValue* begin() const;
  const IteratorValue* end() const;

  // The tree side of the page's reader builds nodes.
  static Node make(NodeKind kind, YAML::Mark mark, std::string scalar = {});
  void append(const Node& item);
  void append(const Node& key, const Node& value);

 private:
  NodeKind kind() const;
  void pauseReading() const;
  std::shared_ptr<NodeData> data_;
};

struct IteratorValue : Node, std::pair<Node, Node> {
  IteratorValue(const Node& item) : Node(item) {}
  IteratorValue(const Node& key, const Node& value) : std::pair<Node, Node>(key, value) {}
};

struct NodeData {
  NodeKind kind = NodeKind::Undefined;
  YAML::Mark mark;
  std::string scalar;
  std::vector<IteratorValue> entries;
};

template <typename T>
struct convert;

template <>
struct convert<std::string> {
  static bool decode(const Node& node, std::string& out);
};
template <>
struct convert<bool> {
  static bool decode(const Node& node, bool& out);
};
template <>
struct convert<int> {
  static bool decode(const Node& node, int& out);
};

template <typename T>
T Node::as() const {
  if (!IsDefined()) throw Exception(YAML::Mark{}, "invalid node; first check IsDefined()");
  T value{};
  if (!convert<T>::decode(*this, value)) throw Exception(Mark(), "bad conversion");
  return value;
}

template <typename T>
T Node::as(const T& fallback) const {
  T value{};
  return IsDefined() && convert<T>::decode(*this, value) ? value : fallback;
}

// Parses the first document of `text`; throws ParserException with the
// position of the first error.
Node Load(const std::string& text);
Node LoadFile(const std::string& path);

// The browser's own addition: while a hook is set, building a tree and
// looking up map fields call it every few tens of milliseconds with how
// far the reading has come (0 to 1), so that a big file can hand the page's
// event loop back in between; none (nullptr) by default.
void SetPauseHook(void (*hook)(double progress));

// Writes a node back as YAML text; only flow style is offered.
enum EmitterManip { Flow };

class Emitter {
 public:
  Emitter& operator<<(EmitterManip) { return *this; }
  Emitter& operator<<(const Node& node);
  const char* c_str() const { return text_.c_str(); }

 private:
  std::string text_;
};

}  // namespace YAML
