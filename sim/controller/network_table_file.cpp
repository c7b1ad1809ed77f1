// The network's data file (sim/controller/data/network.yaml, compiled in
// as text) and its reader.
#include <yaml-cpp/yaml.h>

#include "network_data.h"
#include "sim/controller/network_model.h"

namespace simctl {

// Missing keys fall back to defaults: check-offered to false and answers to true. A missing or
// out-of-range number fails the whole file, and `out` is written only on success.
bool NET_Parse(const std::string& yamlText, NetworkDefaults* out, std::string* error) {
  try {
    const YAML::Node network = YAML::Load(yamlText)["network"];
    if (!network.IsMap()) return *error = "the file needs a map 'network'", false;
    NetworkDefaults parsed;
    parsed.checkOffered = network["check-offered"].as<bool>(false);
    for (const YAML::Node& p : network["participants"]) {
      const int number = p["number"].as<int>(-1);
      if (number < 0 || number > 254) return *error = "a participant number is 0..254", false;
      parsed.participants.push_back({static_cast<uint8_t>(number), p["answers"].as<bool>(true)});
    }
    *out = parsed;
    return true;
  } catch (const YAML::Exception& e) {
    *error = e.what();
    return false;
  }
}

const NetworkDefaults& NET_Defaults() {
  // The data is parsed once, on first use. If the compiled-in text fails, the defaults stay empty
  // with the check not offered, and the error is discarded.
  static const NetworkDefaults defaults = [] {
    NetworkDefaults d;
    std::string ignored;
    NET_Parse(kNetworkYaml, &d, &ignored);
    return d;
  }();
  return defaults;
}

}  // namespace simctl
