// Reads a scenario file off the page's thread: the file's bytes in, the
// reader's node list (web/reader/yaml_reader.mjs) out, its arrays handed over
// without a copy.
"use strict";
importScripts("yaml.js");

onmessage = (event) => {
  const source = new TextDecoder().decode(event.data);
  const result = KalveroYAML.parseNodes(source);
  postMessage(result, result.error ? [] : [result.fields.buffer, result.ends.buffer, result.texts.buffer]);
};
