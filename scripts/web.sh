#!/usr/bin/env bash
# Builds the unit for the browser into build/web/site/ and serves it on
# 127.0.0.1 (the printed URL); with --build it stops after the build.
# The folder works from any static web server.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
[ "${1:-}" = "--build" ] && build_only=1

bash scripts/setup.sh

# The text packer and the controller's table writer run at build time: they
# come from the native build.
native=${KALVERO_NATIVE_PRESET:-default}
cmake --preset "$native" >/dev/null
cmake --build --preset "$native" --target kalvero-langpack kalvero-web-tables

# The page's YAML reader and the bundler that makes one file of it come from
# the npm registry, pinned in web/package-lock.json.
if [ ! -f web/node_modules/yaml/package.json ] || [ ! -d web/node_modules/playwright-core ] ||
   [ ! -f web/node_modules/esbuild/package.json ]; then
  (cd web && npm ci --no-audit --no-fund --ignore-scripts)
fi

# Debian's emscripten runs on the machine's node with Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
native_dir=$PWD/build/$native
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKALVERO_BUILD_TESTS=OFF -DKALVERO_BUILD_BENCH=OFF -DKALVERO_BUILD_GUI=OFF \
  -DKALVERO_LANGPACK="$native_dir/tools/langpack/kalvero-langpack" \
  -DKALVERO_WEB_TABLES_TOOL="$native_dir/tools/webtables/kalvero-web-tables" >/dev/null
cmake --build build/web -j "$(nproc)" --target kalvero-web-site

echo "Built build/web/site/ ($(du -sk build/web/site | cut -f1) KB)"
[ "$build_only" = 1 ] && exit 0
exec node web/serve.mjs build/web/site "${KALVERO_WEB_PORT:-0}"
