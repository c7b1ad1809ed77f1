// The program image in the browser: WebAssembly code does not lie in the
// memory the program can read, so the page hands over the bytes of
// kalvero.wasm once it has them; until then the host cannot tell.
#include <emscripten.h>

#include <vector>

#include "sim/program_image.h"

namespace {

std::vector<uint8_t> image;

}  // namespace

ProgramImage SIM_ProgramImage() { return {image.data(), image.size()}; }

extern "C" EMSCRIPTEN_KEEPALIVE void web_set_program_image(const uint8_t* bytes, int size) {
  image.assign(bytes, bytes + (size > 0 ? size : 0));
}
