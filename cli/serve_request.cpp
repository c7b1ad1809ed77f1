/*
 * Parses one line of the drive protocol into a ServeRequest. The line's size is checked, it is
 * parsed as JSON under a nesting limit, and it must be an object. Its keys are checked against a
 * fixed list, exactly one action must be present, and the action's value is validated and copied
 * in. Steps are written back out and given to the scenario step reader, so they follow scenario
 * syntax. Refusals are thrown inside this file and turned into a false return prefixed with
 * "stdin:LINE: ".
 */
#include "cli/serve_request.h"

#include <algorithm>

#include "sim/nearest_name.h"

namespace {

using json = nlohmann::json;

// Deeper nesting is no step's, and would only cost stack further on.
constexpr int kDeepestNesting = 32;

// These are the query names a request may use. CLI_ServeQueryNames returns the same list.
constexpr const char* kQueries[] = {"texts", "screen", "screenshot", "controller",
                                    "trace", "serial", "time",       "state"};
constexpr const char* kActions[] = {"step", "steps", "scenario", "query", "quit"};
// Every top-level key a request may carry: the action names, plus id and the query modifiers zoom
// and names.
constexpr const char* kFields[] = {"id", "step", "steps", "scenario", "query", "quit", "zoom", "names"};

// The readers below throw this with a message for the client, and only CLI_ParseServeRequest
// catches it.
class Refusal {
 public:
  explicit Refusal(std::string message) : text(std::move(message)) {}
  std::string text;
};

template <size_t N>
std::vector<std::string> namesOf(const char* const (&list)[N]) {
  return {std::begin(list), std::end(list)};
}

std::string listed(const std::vector<std::string>& names) {
  std::string text;
  // Joins names with ", ", so {"a","b"} gives "a, b".
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

void checkFields(const json& object) {
  const std::vector<std::string> fields = namesOf(kFields);
  // Unknown keys are refused first, so a misspelt action such as "stpe" gets a hint instead of the
  // bare "needs one of" message.
  for (const auto& [key, value] : object.items())
    if (std::find(fields.begin(), fields.end(), key) == fields.end())
      throw Refusal("unknown field '" + key + "' in the request" + SIM_DidYouMean(key, fields));
}

std::string actionOf(const json& object) {
  std::string action;
  // Actions are scanned in kActions order. With both step and quit present, the refusal names
  // 'step' or 'quit'.
  for (const char* name : kActions) {
    if (!object.contains(name)) continue;
    if (!action.empty()) throw Refusal("a request does one thing: '" + action + "' or '" + name + "'");
    action = name;
  }
  if (action.empty()) throw Refusal("a request needs one of " + listed(namesOf(kActions)));
  return action;
}

void readQuery(const json& object, ServeRequest* request) {
  const json& query = object["query"];
  if (!query.is_string()) throw Refusal("query takes a name (" + listed(namesOf(kQueries)) + ")");
  request->query = query.get<std::string>();
  const std::vector<std::string> queries = namesOf(kQueries);
  if (std::find(queries.begin(), queries.end(), request->query) == queries.end()) {
    const std::string hint = SIM_DidYouMean(request->query, queries);
    throw Refusal("unknown query '" + request->query + "'" +
                  (hint.empty() ? " (use " + listed(queries) + ")" : hint));
  }
  if (object.contains("zoom")) {
    const json& zoom = object["zoom"];
    if (request->query != "screenshot") throw Refusal("zoom belongs to the screenshot query");
    // The value is checked as int64 before it is converted to int, so a huge value is refused
    // instead of being cut down.
    if (!zoom.is_number_integer() || zoom.get<int64_t>() < 1 || zoom.get<int64_t>() > 8)
      throw Refusal("bad zoom " + zoom.dump() + " (1..8)");
    request->zoom = zoom.get<int>();
  }
  if (object.contains("names")) {
    const json& names = object["names"];
    if (request->query != "controller") throw Refusal("names belong to the controller query");
    if (!names.is_array()) throw Refusal("names takes a list of the controller's value names");
    // A single non-string entry refuses the whole list.
    for (const json& name : names) {
      if (!name.is_string()) throw Refusal("names takes a list of the controller's value names");
      request->names.push_back(name.get<std::string>());
    }
  }
}

void read(const json& object, int lineNumber, ServeRequest* request) {
  checkFields(object);
  const std::string action = actionOf(object);
  // zoom and names are valid only with a query. When both are present, zoom is the one named.
  if (action != "query" && (object.contains("zoom") || object.contains("names")))
    throw Refusal(std::string(object.contains("zoom") ? "zoom" : "names") + " belong to a query");
  if (action == "quit") {
    // Only true is accepted; any other value, such as false, is refused.
    if (object["quit"] != true) throw Refusal("quit takes true, as in {\"quit\": true}");
    request->kind = ServeRequest::Kind::Quit;
  } else if (action == "query") {
    request->kind = ServeRequest::Kind::Query;
    readQuery(object, request);
  } else if (action == "scenario") {
    if (!object["scenario"].is_string()) throw Refusal("scenario takes the path of a scenario file");
    request->kind = ServeRequest::Kind::Scenario;
    request->scenarioPath = object["scenario"].get<std::string>();
  } else {
    const json& steps = object[action];
    // step must be an object and steps must be an array. Only the value is dumped, so the reader
    // never sees the action key.
    if (action == "step" ? !steps.is_object() : !steps.is_array())
      throw Refusal(action == "step" ? "step takes one step such as {\"delay\": \"5s\"}"
                                     : "steps takes a list of steps");
    request->kind = ServeRequest::Kind::Steps;
    // JSON is YAML: the steps go through the scenario's reader as they are.
    std::string error;
    // The value is dumped compactly with bad UTF-8 replaced, so the dump does not throw on such
    // bytes. The reader gets the request's line number for its messages.
    if (!SIM_ParseSteps(steps.dump(-1, ' ', false, json::error_handler_t::replace), "stdin", lineNumber,
                        &request->steps, &error))
      throw Refusal(error.substr(error.find(": ") + 2));
  }
}

}  // namespace

std::vector<std::string> CLI_ServeQueryNames() { return namesOf(kQueries); }

bool CLI_ParseServeRequest(std::string_view line, int lineNumber, ServeRequest* request, std::string* error) {
  *request = ServeRequest{};
  const std::string where = "stdin:" + std::to_string(lineNumber) + ": ";
  // The size is checked before parsing. The session's reader keeps an overlong line just past this
  // limit, so the line still fails here.
  if (line.size() > kServeRequestLineLimit) {
    *error = where + "the request is longer than " + std::to_string(kServeRequestLineLimit) + " bytes";
    return false;
  }
  bool tooDeep = false;
  // Once any value lies deeper than 32 levels, tooDeep stays set and the callback discards every
  // later value. The flag is checked after parse returns.
  const json::parser_callback_t depthCheck = [&tooDeep](int depth, json::parse_event_t, json&) {
    tooDeep = tooDeep || depth > kDeepestNesting;
    return !tooDeep;
  };
  json object;
  try {
    object = json::parse(line, depthCheck);
  } catch (const json::exception& e) {
    *error = where + "not a JSON object: " + e.what();
    return false;
  }
  if (tooDeep) {
    *error = where + "the request is nested deeper than " + std::to_string(kDeepestNesting) + " levels";
    return false;
  }
  // A line that parses to a scalar or an array, such as [1], is refused here.
  if (!object.is_object()) {
    *error = where + "a request is a JSON object such as {\"step\": {\"press\": \"ok\"}}";
    return false;
  }
  // The id is copied before the rest is checked, so the answer to a refused request can still echo
  // it.
  if (object.contains("id")) request->id = object["id"];
  try {
    read(object, lineNumber, request);
  } catch (const Refusal& refusal) {
    *error = where + refusal.text;
    return false;
  } catch (const json::exception& e) {
    *error = where + e.what();
    return false;
  }
  return true;
}
