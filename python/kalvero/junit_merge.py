"""Merges the JUnit reports of a suite's shards into one report.

    python3 -m kalvero.junit_merge -o report.xml shard-1.xml shard-2.xml ...

Test suites of the same name (kalvero-cli's "kalvero-cli", pytest's
"pytest") become one, their test cases in the order of the files and their
counts and times added up; other suites are kept as they are.
"""

import argparse
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path
from typing import Dict, List, Sequence, Union

_COUNTS = ("tests", "failures", "errors", "skipped")


def _suites(path: Union[str, Path]) -> List[ElementTree.Element]:
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ValueError(f"{path}: not XML ({error})") from error
    if root.tag == "testsuite":
        return [root]
    if root.tag != "testsuites":
        raise ValueError(f"{path}: not a JUnit report (its root is <{root.tag}>)")
    return list(root.iter("testsuite"))


def _number(suite: ElementTree.Element, name: str) -> float:
    try:
        return float(suite.get(name, "0"))
    except ValueError:
        return 0.0


def merge(paths: Sequence[Union[str, Path]]) -> ElementTree.ElementTree:
    """One report of every test case in `paths`."""
    merged: Dict[str, ElementTree.Element] = {}
    for path in paths:
        for suite in _suites(path):
            name = suite.get("name", "")
            if name not in merged:
                merged[name] = suite
                continue
            into = merged[name]
            for count in _COUNTS:
                into.set(count, str(int(_number(into, count) + _number(suite, count))))
            into.set("time", f"{_number(into, 'time') + _number(suite, 'time'):.3f}")
            for case in suite.findall("testcase"):
                into.append(case)
    root = ElementTree.Element("testsuites")
    for count in _COUNTS:
        root.set(count, str(sum(int(_number(s, count)) for s in merged.values())))
    root.set("time", f"{sum(_number(s, 'time') for s in merged.values()):.3f}")
    root.extend(merged.values())
    return ElementTree.ElementTree(root)


def main(argv: Sequence[str] = tuple(sys.argv[1:])) -> int:
    parser = argparse.ArgumentParser(prog="python3 -m kalvero.junit_merge", description=__doc__.split("\n\n")[0])
    parser.add_argument("-o", "--output", required=True, help="the merged report")
    parser.add_argument("reports", nargs="+", help="the shards' reports")
    options = parser.parse_args(list(argv))
    try:
        tree = merge(options.reports)
    except (OSError, ValueError, ElementTree.ParseError) as error:
        print(f"junit_merge: {error}", file=sys.stderr)
        return 2
    tree.write(options.output, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
