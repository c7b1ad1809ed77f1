"""Shards of a suite, run apart, merge into the report of the whole suite."""

import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pytest

from kalvero import find_binary
from kalvero.junit_merge import main

SUITE = Path(__file__).resolve().parents[2] / "tests" / "cli" / "suite"


def cases(report: Path):
    return sorted((case.get("classname"), case.get("name")) for case in ElementTree.parse(report).iter("testcase"))


def test_kalvero_cli_shards_merge_into_the_whole_suite(tmp_path: Path) -> None:
    def run(report: Path, *shard: str) -> None:
        subprocess.run([find_binary(), "--scenario", str(SUITE), "--junit", str(report), *shard], capture_output=True)

    run(tmp_path / "whole.xml")
    shards = [tmp_path / f"shard-{k}.xml" for k in (1, 2, 3)]
    for k, report in enumerate(shards, start=1):
        run(report, "--shard", f"{k}/3")
    assert main(["-o", str(tmp_path / "merged.xml"), *map(str, shards)]) == 0
    merged = ElementTree.parse(tmp_path / "merged.xml").getroot()
    whole = ElementTree.parse(tmp_path / "whole.xml").getroot()
    assert cases(tmp_path / "merged.xml") == cases(tmp_path / "whole.xml")
    assert [s.get("name") for s in merged] == ["kalvero-cli"]
    for count in ("tests", "failures", "errors", "skipped"):
        assert merged.get(count) == merged[0].get(count) == whole[0].get(count), count


def test_pytest_shards_merge_with_kalvero_cli_reports(pytester, tmp_path: Path) -> None:
    pytester.makepyfile(test_a="def test_one(): pass", test_b="def test_two(): assert False")
    for k in (1, 2):
        pytester.runpytest_subprocess("-p", "kalvero.pytest_plugin", "--shard", f"{k}/2", f"--junitxml={tmp_path}/py-{k}.xml")
    merged = tmp_path / "merged.xml"
    assert main(["-o", str(merged), str(tmp_path / "py-1.xml"), str(tmp_path / "py-2.xml")]) == 0
    root = ElementTree.parse(merged).getroot()
    assert (root.get("tests"), root.get("failures")) == ("2", "1")
    assert [name for _, name in cases(merged)] == ["test_one", "test_two"]


@pytest.mark.parametrize(
    "content, said", [("<html/>", "not a JUnit report"), ("<testsuite", "not XML")], ids=["html", "broken"]
)
def test_a_file_that_is_no_report_is_refused(tmp_path: Path, content: str, said: str) -> None:
    (tmp_path / "no.xml").write_text(content)
    result = subprocess.run(
        [sys.executable, "-m", "kalvero.junit_merge", "-o", str(tmp_path / "m.xml"), str(tmp_path / "no.xml")],
        capture_output=True,
        text=True,
    )
    assert result.returncode == 2 and f"{tmp_path / 'no.xml'}: {said}" in result.stderr, result.stderr
