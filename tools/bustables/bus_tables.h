// The bus page's generated tables (status record, request mask, job
// answers) and the markers that hold them in a Markdown page.
#pragma once

#include <map>
#include <string>

namespace bustables {

// Table name -> Markdown text of the table.
std::map<std::string, std::string> BUS_Tables();

// The page with every generated section replaced by the current table.
// A section runs from a line "<!-- generated: NAME ... -->" to the line
// "<!-- end generated -->". `error` names an unknown or unclosed section.
std::string BUS_UpdatePage(const std::string& page, std::string* error);

}  // namespace bustables
