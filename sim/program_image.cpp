/*
 * Finds the first executable loadable segment of the first object the dynamic loader lists, once
 * per process, and returns its address and size; when none is found the cached image stays null
 * with size zero.
 */
#include "sim/program_image.h"

#include <link.h>

namespace {

// The first object the loader reports is the main program.
int findCode(dl_phdr_info* info, size_t, void* data) {
  auto* image = static_cast<ProgramImage*>(data);
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0) {
      image->data = reinterpret_cast<const uint8_t*>(info->dlpi_addr + segment.p_vaddr);
      image->size = segment.p_memsz;
      break;
    }
  }
  // A nonzero return ends the iteration after this first object.
  return 1;
}

}  // namespace

ProgramImage SIM_ProgramImage() {
  static const ProgramImage image = [] {
    ProgramImage found{nullptr, 0};
    dl_iterate_phdr(&findCode, &found);
    return found;
  }();
  return image;
}
