"""pytest plugin: a `unit` fixture, `@pytest.mark.kalvero(...)` for its
options, the screen of a failed test in its report, and `--shard K/N`.

Loaded by its entry point once the package is installed, or with
`-p kalvero.pytest_plugin`.
"""

import re
from pathlib import Path
from typing import Any, Callable, Dict, Iterator, List, Optional

import pytest

from kalvero.errors import KalveroError
from kalvero.sharding import parse_shard, shard_files
from kalvero.unit import Unit

_UNITS = pytest.StashKey[List[Unit]]()


def pytest_addoption(parser: pytest.Parser) -> None:
    group = parser.getgroup("kalvero", "the simulated Kalvero operating unit")
    group.addoption("--kalvero-cli", metavar="PATH", help="the kalvero-cli to run (default: $KALVERO_CLI, the build tree, $PATH)")
    group.addoption("--kalvero-lang", type=int, metavar="N", help="language 0..18 of the units (default 0; a marker wins)")
    group.addoption(
        "--kalvero-screenshots",
        metavar="DIR",
        help="where a failed test's screenshots go (default: beside the --junitxml report; none without one)",
    )
    group.addoption("--shard", metavar="K/N", type=_shard_option, help="run part K of N of the tests, split by file")


def _shard_option(text: str) -> "tuple[int, int]":
    try:
        return parse_shard(text)
    except ValueError as error:
        raise pytest.UsageError(str(error)) from error


def pytest_configure(config: pytest.Config) -> None:
    config.addinivalue_line(
        "markers",
        "kalvero(**options): options of the test's unit, as Unit() takes them (lang=3, controller=False, "
        "clock='2027-03-01T06:30', zoom=2)",
    )


def pytest_collection_modifyitems(config: pytest.Config, items: List[pytest.Item]) -> None:
    shard = config.getoption("shard")
    if not shard:
        return
    mine = set(shard_files([item.nodeid.split("::")[0] for item in items], *shard))
    kept = [item for item in items if item.nodeid.split("::")[0] in mine]
    dropped = [item for item in items if item.nodeid.split("::")[0] not in mine]
    if dropped:
        config.hook.pytest_deselected(items=dropped)
    items[:] = kept


def pytest_sessionfinish(session: pytest.Session, exitstatus: int) -> None:
    # Every runner gets the same command line: one whose part holds no file
    # has nothing to fail, as kalvero-cli's empty shard passes too.
    if session.config.getoption("shard") and exitstatus == pytest.ExitCode.NO_TESTS_COLLECTED:
        session.exitstatus = pytest.ExitCode.OK


@pytest.fixture
def unit_factory(request: pytest.FixtureRequest) -> Iterator[Callable[..., Unit]]:
    """Starts units of the test's own: unit_factory(lang=3). All end with the
    test, and all show their screens when it fails."""
    units = request.node.stash.setdefault(_UNITS, [])
    defaults: Dict[str, Any] = {"binary": request.config.getoption("kalvero_cli")}
    if request.config.getoption("kalvero_lang") is not None:
        defaults["lang"] = request.config.getoption("kalvero_lang")

    def start(**options: Any) -> Unit:
        started = Unit(**{**defaults, **options})
        units.append(started)
        return started

    yield start
    for started in units:
        started.close()


@pytest.fixture
def unit(request: pytest.FixtureRequest, unit_factory: Callable[..., Unit]) -> Unit:
    """A unit for the test, with the options of its `kalvero` markers."""
    options: Dict[str, Any] = {}
    for marker in reversed(list(request.node.iter_markers("kalvero"))):
        options.update(marker.kwargs)
    return unit_factory(**options)


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item: pytest.Item, call: pytest.CallInfo[None]) -> Iterator[None]:
    outcome = yield
    report: pytest.TestReport = outcome.get_result()
    units = item.stash.get(_UNITS, [])
    if report.when != "call" or not report.failed or not units:
        return
    folder = _screenshot_folder(item.config)
    for number, failed_unit in enumerate(units, start=1):
        label = "kalvero screen" + (f" of unit {number}" if len(units) > 1 else "")
        try:
            screen = failed_unit.screen()
            picture = failed_unit.screenshot()
        except KalveroError as error:
            screen, picture = f"(no screen: {error})", None
        if hasattr(report.longrepr, "addsection"):
            report.longrepr.addsection(label, screen)  # shown in the terminal and in the JUnit failure
        else:
            report.sections.append((label, screen))
        if picture is not None and folder is not None:
            name = re.sub(r"[^A-Za-z0-9_.-]+", "_", item.nodeid) + (f".unit{number}" if len(units) > 1 else "")
            path = picture.save(folder / f"{name}.png")
            # The JUnit report takes a test case's properties from the item.
            item.user_properties.append(("kalvero-screenshot", str(path)))


def _screenshot_folder(config: pytest.Config) -> Optional[Path]:
    chosen = config.getoption("kalvero_screenshots")
    if chosen:
        return Path(chosen)
    junit = getattr(config.option, "xmlpath", None)
    return Path(junit).resolve().parent if junit else None
