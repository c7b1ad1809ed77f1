"""docs/python.md against the package and the protocol: every method and
query the code has is in its tables and nothing else, and its Python
examples run."""

import inspect
import re
import subprocess
from pathlib import Path

import pytest

import kalvero
from kalvero import RequestRefused, Unit, find_binary
from kalvero.unit import Controller, Serial

PAGE = (Path(__file__).resolve().parents[2] / "docs" / "python.md").read_text()


def table_cells(header: str):
    """The first cells of the table whose header row starts with `header`."""
    cells, inside = [], False
    for line in PAGE.splitlines():
        if line.startswith(f"| {header} |"):
            inside = True
        elif inside and line.startswith("|"):
            if not line.startswith("|---"):
                cells.append(line.split("|")[1])
        elif inside:
            break
    return cells


def public_names(cls, prefix: str):
    return {f"{prefix}.{name}" for name, _ in inspect.getmembers(cls) if not name.startswith("_")} - {f"{prefix}.options"}


def test_the_method_table_is_the_api() -> None:
    documented = set()
    for cell in table_cells("method"):
        for span in re.findall(r"`([^`]+)`", cell):
            documented.add(re.sub(r"\(.*", "", span))
    code = public_names(Unit, "unit") - {"unit.controller", "unit.serial"}
    code |= public_names(Controller, "unit.controller") | public_names(Serial, "unit.serial")
    assert documented == code, f"only in the code: {code - documented}; only on the page: {documented - code}"


def test_the_error_table_is_the_packages_errors() -> None:
    documented = {re.findall(r"`(\w+)`", cell)[0] for cell in table_cells("error")}
    assert documented == {"RequestRefused", "StepFailed", "UnitDied"}
    assert all(issubclass(getattr(kalvero, name), kalvero.KalveroError) for name in documented)


def test_the_request_table_has_every_query_of_the_server(unit: Unit) -> None:
    with pytest.raises(RequestRefused) as refused:
        unit._request({"query": "zzzzzzzzzzzzzzzz"})
    served = set(re.search(r"\(use (.*)\)", str(refused.value)).group(1).split(", "))
    documented = {m for cell in table_cells("request") for m in re.findall(r'"query": "(\w+)"', cell)}
    assert documented == served


def test_the_python_examples_run(tmp_path: Path, monkeypatch: pytest.MonkeyPatch) -> None:
    monkeypatch.chdir(tmp_path)
    blocks = re.findall(r"```python\n(.*?)```", PAGE, re.S)
    assert len(blocks) >= 2
    for block in blocks:
        exec(compile(block, "docs/python.md", "exec"), {})
    assert (tmp_path / "menu.png").read_bytes().startswith(b"\x89PNG")


def test_the_sample_refusal_is_what_the_unit_answers() -> None:
    request, answer = re.search(r'```\n(\{"id".*)\n(\{"error".*)\n```', PAGE).groups()
    served = subprocess.run([find_binary(), "--serve"], input=request + "\n", capture_output=True, text=True, timeout=60)
    assert served.stdout.strip() == answer
