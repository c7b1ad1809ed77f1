#include "sim/nearest_name.h"

#include <algorithm>
#include <vector>

namespace {

// Levenshtein distance, with a swap of two neighbours counting as one slip.
size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t substitution = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, substitution});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string SIM_NearestName(const std::string& given, std::span<const std::string> candidates) {
  // A third of the name may be wrong, at least two letters: "wiat-txt" is
  // still wait-text, "sleep" is no step at all.
  const size_t tolerance = std::max<size_t>(2, given.size() / 3);
  // A name cut short ("--scen") means the one longer name it begins, if
  // only one begins so.
  const auto begun = [&](const std::string& candidate) {
    return given.size() >= 3 && candidate.starts_with(given);
  };
  const bool oneBegun = std::count_if(candidates.begin(), candidates.end(), begun) == 1;
  std::string nearest;
  size_t best = tolerance + 1;
  for (const std::string& candidate : candidates) {
    const size_t distance = oneBegun && begun(candidate) ? 0 : editDistance(given, candidate);
    // Every letter changed ("34" for "up") is another word, not a slip.
    if (distance >= given.size() || distance >= candidate.size()) continue;
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

std::string SIM_DidYouMean(const std::string& given, std::span<const std::string> candidates) {
  const std::string nearest = SIM_NearestName(given, candidates);
  return nearest.empty() ? std::string() : " (did you mean '" + nearest + "'?)";
}
