#!/bin/sh
# kalvero-cli --texts: a translator's PO file shows in place of the built-in
# texts of its language, in a scenario and in the catalogue, without a
# rebuild; the check reports with the text id, a broken file names its line.
# Usage: preview_texts_test.sh KALVERO_CLI LANG_DIR WORK_DIR
set -eu
cli=$1
lang=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# French with the main menu's title (text 166, "Menu") changed.
sed 's/^msgstr "Menu"$/msgstr "Menu principal"/' "$lang/fr.po" >"$work/fr.po"
[ "$(grep -c '^msgstr "Menu principal"$' "$work/fr.po")" = 1 ] || fail "the French title was not found in fr.po"

# A scenario sees the file's text; --lang is the file's language.
cat >"$work/menu.yaml" <<'YAML'
name: The main menu's title from the translator's file
steps:
  - wait-trace: {text: " BGA_GrundanzeigeMenue Init", timeout: 12s}
  - press: menu
  - wait-text: {text: "Menu principal", timeout: 2s}
YAML
"$cli" --texts "$work/fr.po" --scenario "$work/menu.yaml" 2>"$work/scenario.err" || fail "scenario: $(cat "$work/scenario.err")"
grep -q "fr.po: the texts of FR (6), nothing to report from the check" "$work/scenario.err" ||
  fail "no summary: $(cat "$work/scenario.err")"

# The catalogue of the one language, from the file and from the build.
start=$(date +%s)
"$cli" --catalogue "$work/from-file" --lang 6 --texts "$work/fr.po" >"$work/catalogue.out" 2>&1 ||
  fail "catalogue: $(cat "$work/catalogue.out")"
echo "catalogue from a PO file: $(($(date +%s) - start)) s; $(tail -n 1 "$work/catalogue.out")"
"$cli" --catalogue "$work/built" --lang 6 >/dev/null
[ -z "$(find "$work/from-file" -name '*.png' ! -name '*_fr.png')" ] || fail "the catalogue drew other languages"
cmp -s "$work/from-file/main_menu_fr.png" "$work/built/main_menu_fr.png" && fail "the main menu shows the built-in title"
cmp -s "$work/from-file/basic_display_fr.png" "$work/built/basic_display_fr.png" ||
  fail "the basic display changed, though none of its texts did"
"$cli" --catalogue "$work/other" --lang 3 --texts "$work/fr.po" 2>"$work/other.err" && fail "--lang 3 with fr.po drew"
grep -q "not of --lang 3" "$work/other.err" || fail "no reason for refusing --lang 3: $(cat "$work/other.err")"

# The check: a character the font lacks and a title too wide, each with its id.
sed 's/^msgstr "Menu principal"$/msgstr "Menu ☃ avec un titre bien trop long pour la ligne"/' "$work/fr.po" >"$work/faults.po"
"$cli" --texts "$work/faults.po" --run-for 1s 2>"$work/faults.err" >/dev/null || fail "a finding stopped the run"
grep -q "faults.po: text 166: characters not in FontNormal: U+2603" "$work/faults.err" || fail "$(cat "$work/faults.err")"
grep -q "faults.po: text 166 \".*\" in the title: [0-9]* px, room 238 px" "$work/faults.err" || fail "$(cat "$work/faults.err")"

# A broken file: a clear error with its line, exit 2, no run.
sed 's/^msgstr "Menu principal"$/msgstr "Menu principal/' "$work/fr.po" >"$work/broken.po"
line=$(grep -n '^msgstr "Menu principal$' "$work/broken.po" | cut -d: -f1)
status=0
"$cli" --texts "$work/broken.po" --run-for 1s 2>"$work/broken.err" >/dev/null || status=$?
[ "$status" = 2 ] || fail "a broken file exits $status"
grep -q "broken.po:$line: missing closing quote" "$work/broken.err" || fail "$(cat "$work/broken.err")"
echo "preview texts: passed"
