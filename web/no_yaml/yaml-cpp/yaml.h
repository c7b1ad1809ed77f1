// The browser build has no YAML reader (there is no yaml-cpp for
// WebAssembly). The simulated controller reads YAML only for its data
// files, which the browser build gets as generated tables, and for the
// structured values of a few conditions (a list of faults, a map of
// maintenance fields, ...). This stand-in lets those conditions compile:
// every text reads as an empty document, so a structured value is refused
// with the condition's usual "takes ..." message, while the plain forms
// ("fault: on", "maintenance: off") never reach it.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace YAML {

struct Mark {};

class Exception : public std::exception {
 public:
  Exception(const Mark&, std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class Node;
struct IteratorValue;

class Node {
 public:
  bool IsMap() const { return false; }
  bool IsSequence() const { return false; }
  bool IsScalar() const { return false; }
  const std::string& Scalar() const { return scalar_; }
  size_t size() const { return 0; }
  explicit operator bool() const { return false; }
  Node operator[](size_t) const { return {}; }
  Node operator[](const char*) const { return {}; }
  Mark Mark() const { return {}; }
  template <typename T>
  T as() const {
    return T{};
  }
  template <typename T>
  T as(const T& fallback) const {
    return fallback;
  }
  const IteratorValue* begin() const;
  const IteratorValue* end() const;

 private:
  std::string scalar_;
};

struct IteratorValue : Node, std::pair<Node, Node> {};

inline const IteratorValue* Node::begin() const { return nullptr; }
inline const IteratorValue* Node::end() const { return nullptr; }

inline Node Load(const std::string&) { return {}; }

}  // namespace YAML
