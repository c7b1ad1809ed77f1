// kalvero-bus-tables: the bus page's tables from the data image's fields.
//   kalvero-bus-tables                 prints every table
//   kalvero-bus-tables --write PAGE    replaces the generated sections of PAGE
//   kalvero-bus-tables --check PAGE    exit 1 when PAGE's sections differ
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/bustables/bus_tables.h"

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (argc == 1) {
    for (const auto& [name, text] : bustables::BUS_Tables())
      std::cout << "## " << name << "\n\n" << text << "\n";
    return 0;
  }
  if (argc != 3 || (mode != "--write" && mode != "--check")) {
    std::cerr << "usage: kalvero-bus-tables [--write PAGE | --check PAGE]\n";
    return 2;
  }
  std::ifstream in(argv[2]);
  if (!in) {
    std::cerr << "kalvero-bus-tables: cannot read " << argv[2] << "\n";
    return 2;
  }
  std::stringstream page;
  page << in.rdbuf();
  std::string error;
  const std::string updated = bustables::BUS_UpdatePage(page.str(), &error);
  if (!error.empty()) {
    std::cerr << "kalvero-bus-tables: " << argv[2] << ": " << error << "\n";
    return 2;
  }
  if (mode == "--check") {
    if (updated == page.str()) return 0;
    std::cerr << "kalvero-bus-tables: the tables of " << argv[2]
              << " differ from the code; run kalvero-bus-tables --write " << argv[2] << "\n";
    return 1;
  }
  std::ofstream(argv[2]) << updated;
  return 0;
}
