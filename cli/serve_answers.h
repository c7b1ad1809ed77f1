// What the drive protocol's queries answer, as JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim/controller/sim_controller.h"

struct PanelMemory;

// The text runs on the panel: [{"text", "x", "y", "x1", "y1", "inverted"}, ...].
nlohmann::json CLI_TextRunsJson(const PanelMemory& panel);
// The visible panel as a PNG file, base64-encoded.
std::string CLI_PanelPngBase64(const PanelMemory& panel, int zoom);
// The controller's values by name: those asked for, or every value that
// needs no selector. False with `error` for a name the controller has no
// value of.
bool CLI_ControllerValuesJson(const simctl::SimController& controller, const std::vector<std::string>& names,
                              nlohmann::json* values, std::string* error);
std::string CLI_Base64(const std::vector<uint8_t>& bytes);
