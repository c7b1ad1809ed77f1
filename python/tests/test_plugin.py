"""The pytest plugin, run on tests of its own in a pytest of their own."""

import pytest

FAILING = """
def test_heating(unit):
    unit.wait_trace(" BGA_GrundanzeigeMenue Init", timeout="12s")
    unit.advance("2s")
    unit.press("menu")
    assert unit.has_text("Warmwasser", inverted=True)

def test_dead(unit):
    unit.close()
    assert False
"""


@pytest.mark.parametrize("workers", [[], ["-n", "2"]], ids=["alone", "xdist"])
def test_a_failed_test_carries_the_screen_and_leaves_its_screenshot_by_the_junit_report(
    pytester: pytest.Pytester, workers
) -> None:
    pytester.makepyfile(test_inner=FAILING)
    result = pytester.runpytest_subprocess("-p", "kalvero.pytest_plugin", "--junitxml=out/report.xml", *workers)
    result.assert_outcomes(failed=2)
    result.stdout.fnmatch_lines(["*kalvero screen*", '*inv "Heizung"*'])
    report = (pytester.path / "out" / "report.xml").read_text()
    assert 'inv "Heizung"' in report
    assert "(no screen: " in report  # the closed unit has none to show
    picture = pytester.path / "out" / "test_inner.py_test_heating.png"
    assert picture.read_bytes().startswith(b"\x89PNG")
    assert f'name="kalvero-screenshot" value="{picture}"' in report
    assert not (pytester.path / "out" / "test_inner.py_test_dead.png").exists()


def test_options_and_markers_reach_the_unit(pytester: pytest.Pytester) -> None:
    pytester.makepyfile(
        test_inner="""
import pytest

def test_from_the_command_line(unit):
    assert unit.options["lang"] == 3

@pytest.mark.kalvero(lang=5, controller=False)
def test_marker_wins(unit):
    assert unit.options == {"lang": 5, "controller": False, "clock": None, "zoom": 1}

def test_several(unit_factory):
    assert unit_factory(lang=1).time_ms == unit_factory().time_ms == 0
"""
    )
    result = pytester.runpytest_subprocess("-p", "kalvero.pytest_plugin", "--kalvero-lang", "3")
    result.assert_outcomes(passed=3)


@pytest.mark.parametrize(
    "shard, ran", [("1/2", ["test_a.py", "test_c.py"]), ("2/2", ["test_b.py"]), ("3/3", ["test_c.py"])]
)
def test_shards_split_by_file(pytester: pytest.Pytester, shard: str, ran) -> None:
    for name in ("test_c", "test_a", "test_b"):
        pytester.makepyfile(**{name: "def test_one(): pass\ndef test_two(): pass\n"})
    result = pytester.runpytest_subprocess("-p", "kalvero.pytest_plugin", "--shard", shard, "-v")
    result.assert_outcomes(passed=2 * len(ran))
    for name in ran:
        result.stdout.fnmatch_lines([f"{name}::test_one PASSED*"])


@pytest.mark.parametrize("parallel", [[], ["-n", "2"]], ids=["serial", "xdist"])
def test_an_empty_shard_passes(pytester: pytest.Pytester, parallel) -> None:
    pytester.makepyfile(test_a="def test_one(): pass\n")
    result = pytester.runpytest_subprocess("-p", "kalvero.pytest_plugin", "--shard", "2/2", *parallel)
    assert result.ret == pytest.ExitCode.OK, result.stdout.str()


def test_a_bad_shard_is_a_usage_error(pytester: pytest.Pytester) -> None:
    result = pytester.runpytest_subprocess("-p", "kalvero.pytest_plugin", "--shard", "3/2")
    assert result.ret == pytest.ExitCode.USAGE_ERROR
    result.stderr.fnmatch_lines(["*bad shard '3/2'*"])
