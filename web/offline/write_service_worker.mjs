// Writes the service worker into a built site:
//   node web/offline/write_service_worker.mjs SITE
// Its version is a digest of every file of the site, so that each build
// with any change gets a service worker of its own (and a cache of its own).
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, relative, sep } from "node:path";
import { fileURLToPath } from "node:url";

const WORKER = "sw.js";

function filesOf(directory, root = directory) {
  return readdirSync(directory).sort().flatMap((name) => {
    const path = join(directory, name);
    if (statSync(path).isDirectory()) return filesOf(path, root);
    return [relative(root, path).split(sep).join("/")];
  });
}

const site = process.argv[2];
if (!site) {
  console.error("usage: write_service_worker.mjs SITE");
  process.exit(2);
}
const files = filesOf(site).filter((file) => file !== WORKER);
const digest = createHash("sha256");
for (const file of files) digest.update(file).update("\0").update(readFileSync(join(site, file))).update("\0");
const build = digest.digest("hex").slice(0, 16);
const template = readFileSync(join(dirname(fileURLToPath(import.meta.url)), "service_worker.js"), "utf8");
const list = JSON.stringify([...files.map((file) => `./${file}`)], null, 2);
writeFileSync(join(site, WORKER), template.replace("@BUILD@", build).replace("@FILES@", list));
console.log(`${WORKER}: build ${build}, ${files.length} files`);
