// The screen catalogue: every screen the menus have, in every language, as
// PNG files with an index page that shows them side by side.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

struct CatalogueScreen;
struct CatalogueExpectation;

// Walks the screens in virtual time and writes DIR/<screen>_<lang>.png and
// DIR/index.html. With `language` only that language. Returns the exit code:
// 1 when a screen is not the one its entry names.
int CLI_WriteCatalogue(const std::string& directory, std::optional<int> language);
// The same for `screens`, each checked against its row of `expectations`
// before its picture is saved; a screen that shows another state or title
// (or has no row) is reported by name and counts as a failure.
int CLI_WriteCatalogue(const std::string& directory, std::optional<int> language,
                       const std::vector<CatalogueScreen>& screens,
                       std::span<const CatalogueExpectation> expectations);
