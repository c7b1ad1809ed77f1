// The page's YAML reader, bundled at build time (esbuild) into one classic
// script, site/yaml.js, that sets globalThis.KalveroYAML: the page loads it,
// and so does the worker that reads big scenario files off the page's thread.
//
// parseNodes(source) parses the text with the npm package `yaml` (failsafe
// schema: plain scalars keep their text as written) and flattens the first
// document into a list of nodes in document order, which the unit's side
// (web/src/yaml_js.cpp) turns back into yaml-cpp's tree. The list travels
// as typed arrays and one string, cheap to hand from a worker to the page.
import { LineCounter, isAlias, isMap, isScalar, isSeq, parseAllDocuments } from "yaml";

// Node kinds: 1 null, 2 scalar, 3 sequence (count items follow), 4 map
// (count key/value pairs follow), 5 alias (count: the index of the node it
// refers to, shared as yaml-cpp shares it).
const NULL = 1;
const SCALAR = 2;
const SEQUENCE = 3;
const MAP = 4;
const ALIAS = 5;

// yaml-cpp's own limit of nesting (its parser's depth guard of 500 nodes,
// the document's root being the first): a node nested deeper than this is
// refused with yaml-cpp's words, so that the page refuses what kalvero-cli
// refuses.
export const DEPTH_LIMIT = 498;
const DEPTH_REFUSAL = "bad file";

const NULL_TEXTS = new Set(["", "~", "null", "Null", "NULL"]);

// The reader recurses per level; a stack it exhausts means deep nesting.
export const STACK_EXHAUSTED = "the document is nested too deeply";
const worded = (message) => (/call stack/i.test(message) ? STACK_EXHAUSTED : message);

class Refusal {
  constructor(message, pos) {
    this.message = message;
    this.pos = pos;
  }
}

function utf8Length(text) {
  let bytes = 0;
  for (let i = 0; i < text.length; ++i) {
    const code = text.charCodeAt(i);
    if (code < 0x80) bytes += 1;
    else if (code < 0x800) bytes += 2;
    else if (code >= 0xd800 && code < 0xdc00 && (text.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
      bytes += 4;
      ++i;
    } else bytes += 3;
  }
  return bytes;
}

class NodeList {
  constructor() {
    this.fields = new Int32Array(4 * 1024);  // kind, line, column, count per node
    this.texts = [];
    this.ends = new Int32Array(1024);        // end of each node's text in the joined texts
    this.length = 0;
    this.textLength = 0;
  }

  push(kind, pos, count, text) {
    if (this.length === this.ends.length) {
      const grown = new Int32Array(this.fields.length * 2);
      grown.set(this.fields);
      this.fields = grown;
      const ends = new Int32Array(this.ends.length * 2);
      ends.set(this.ends);
      this.ends = ends;
    }
    const index = this.length++;
    const at = 4 * index;
    this.fields[at] = kind;
    this.fields[at + 1] = pos.line;
    this.fields[at + 2] = pos.col;
    this.fields[at + 3] = count;
    if (text) {
      this.texts.push(text);
      this.textLength += text.length;
    }
    this.ends[index] = this.textLength;
    return index;
  }

  // The texts as one run of UTF-8 bytes; ends become byte offsets.
  result() {
    const texts = new TextEncoder().encode(this.texts.join(""));
    const ends = this.ends.slice(0, this.length);
    if (texts.length !== this.textLength) {
      let bytes = 0;
      let chars = 0;
      let text = 0;
      for (let i = 0; i < ends.length; ++i) {
        while (chars < ends[i]) {
          const piece = this.texts[text++];
          chars += piece.length;
          bytes += utf8Length(piece);
        }
        ends[i] = bytes;
      }
    }
    return { count: this.length, fields: this.fields.slice(0, 4 * this.length), ends, texts };
  }
}

// { count, fields, ends, texts } or { error: { message, line, col } }.
export function parseNodes(source) {
  const fail = (message, pos) => ({ error: { message, line: pos.line, col: pos.col } });
  const start = { line: 1, col: 1 };
  const lines = new LineCounter();
  let documents;
  try {
    documents = parseAllDocuments(source, {
      lineCounter: lines, schema: "failsafe", uniqueKeys: false, prettyErrors: false, keepSourceTokens: false,
    });
  } catch (error) {
    return fail(worded(String(error)), start);
  }
  const document = Array.isArray(documents) ? documents[0] : undefined;
  const at = (offset) => lines.linePos(offset || 0);
  if (document && document.errors.length) {
    const error = document.errors[0];
    return fail(worded(error.message).split("\n")[0], at(error.pos ? error.pos[0] : 0));
  }
  const nodes = new NodeList();
  const indexOf = new Map();  // node -> its index, once complete
  const add = (node, depth, near) => {
    const pos = node && node.range ? at(node.range[0]) : near;
    if (depth > DEPTH_LIMIT) throw new Refusal(DEPTH_REFUSAL, pos);
    if (isAlias(node)) {
      const target = node.resolve(document);
      if (!target) throw new Refusal("the referenced anchor is not defined", pos);
      if (!indexOf.has(target)) throw new Refusal("an alias refers to a node that contains it", pos);
      nodes.push(ALIAS, pos, indexOf.get(target), "");
      return;
    }
    let index;
    if (isScalar(node)) {
      const text = node.value == null ? "" : String(node.value);
      const plain = node.type === "PLAIN" || node.type === undefined;
      index = nodes.push(plain && NULL_TEXTS.has(text) ? NULL : SCALAR, pos, 0, text);
    } else if (isSeq(node)) {
      index = nodes.push(SEQUENCE, pos, node.items.length, "");
      for (const item of node.items) add(item, depth + 1, pos);
    } else if (isMap(node)) {
      index = nodes.push(MAP, pos, node.items.length, "");
      for (const pair of node.items) {
        const keyPos = pair.key && pair.key.range ? at(pair.key.range[0]) : pos;
        add(pair.key, depth + 1, keyPos);
        add(pair.value, depth + 1, keyPos);
      }
    } else {
      index = nodes.push(NULL, pos, 0, "");
    }
    if (node) indexOf.set(node, index);
  };
  try {
    // An empty document has no position: yaml-cpp reports it at line 0.
    add(document ? document.contents : null, 0, { line: 0, col: 0 });
  } catch (error) {
    return error instanceof Refusal ? fail(error.message, error.pos) : fail(worded(String(error.message || error)), start);
  }
  return nodes.result();
}
