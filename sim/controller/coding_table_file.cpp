// The coding table's data file (sim/controller/data/coding.yaml, compiled
// in as text) and its reader.
#include <yaml-cpp/yaml.h>

#include <cstdio>

#include "coding_table_data.h"
#include "sim/controller/coding_table.h"

namespace simctl {

namespace {

// A missing required key throws with the node's position. A value that is not an integer makes
// as<int>() throw a YAML::Exception subtype, which CODING_Parse also catches.
int number(const YAML::Node& node, const char* name, int fallback, bool required) {
  if (!node[name]) {
    if (required) throw YAML::Exception(node.Mark(), std::string("missing ") + name);
    return fallback;
  }
  return node[name].as<int>();
}

CodingEntry entryOf(const YAML::Node& node, uint8_t level, uint8_t group) {
  CodingEntry e;
  e.level = level;
  e.group = group;
  // address, basic, minimum and maximum are required. value defaults to basic, and step defaults
  // to 1.
  e.address = static_cast<uint8_t>(number(node, "address", 0, true));
  e.basic = static_cast<int16_t>(number(node, "basic", 0, true));
  e.value = static_cast<int16_t>(number(node, "value", e.basic, false));
  e.minimum = static_cast<int16_t>(number(node, "minimum", 0, true));
  e.maximum = static_cast<int16_t>(number(node, "maximum", 0, true));
  e.step = static_cast<int16_t>(number(node, "step", 1, false));
  if (node["description"]) e.description = node["description"].as<std::string>();
  // basic and value are both checked against the same limits and step, so an entry can never start
  // out holding a value that write() would refuse.
  if (!CODING_Fits(e, e.basic) || !CODING_Fits(e, e.value))
    throw YAML::Exception(node.Mark(), "value or basic setting outside the limits or off the step");
  return e;
}

}  // namespace

// Each block under "coding" gives one level and group to all of its addresses.
bool CODING_Parse(const std::string& yamlText, std::vector<CodingEntry>* out, std::string* error) {
  out->clear();
  try {
    const YAML::Node root = YAML::Load(yamlText);
    for (const YAML::Node& block : root["coding"]) {
      const auto level = static_cast<uint8_t>(number(block, "level", 0, true));
      const auto group = static_cast<uint8_t>(number(block, "group", 0, true));
      for (const YAML::Node& node : block["addresses"]) {
        const CodingEntry e = entryOf(node, level, group);
        // Duplicates are searched across every entry added so far, which is quadratic but keeps
        // find() unambiguous.
        for (const CodingEntry& other : *out)
          if (other.level == level && other.group == group && other.address == e.address)
            throw YAML::Exception(node.Mark(), "address listed twice");
        out->push_back(e);
      }
    }
  } catch (const YAML::Exception& x) {
    *error = x.what();
    // Clearing here means a failed parse never hands back a partial table.
    out->clear();
    return false;
  }
  return true;
}

// The function-local static is parsed once, on the first call, and its initialisation is
// thread-safe in C++11.
const std::vector<CodingEntry>& CODING_DataFileTable() {
  static const std::vector<CodingEntry> table = [] {
    std::vector<CodingEntry> entries;
    std::string error;
    // A malformed data file is reported on stderr and yields an empty table instead of stopping
    // the program, so every coding lookup then finds nothing.
    if (!CODING_Parse(kCodingTableYaml, &entries, &error))
      std::fprintf(stderr, "coding table: %s\n", error.c_str());
    return entries;
  }();
  return table;
}

}  // namespace simctl
