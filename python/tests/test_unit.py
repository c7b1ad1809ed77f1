"""The package against a real kalvero-cli --serve: every method, its errors, several units."""

import json
import os
import signal
import subprocess
from pathlib import Path

import pytest

from kalvero import RequestRefused, StepFailed, TextRun, Unit, UnitDied
from kalvero.binary import find_binary
from kalvero.durations import to_unit_duration

DATA = Path(__file__).parent / "data"


def open_heating_menu(unit: Unit) -> None:
    unit.press("menu")
    unit.wait_text("Heizung", inverted=True, timeout="1s")
    unit.advance("200ms")
    unit.press("ok")
    unit.wait_text("Raum-Solltemperatur", inverted=True, timeout="1s")


def test_steps_move_virtual_time_and_queries_do_not(booted: Unit) -> None:
    start = booted.time_ms
    assert booted.time_ms == start
    booted.advance("1.5s")
    assert booted.time_ms == start + 1500
    booted.press("menu")  # held for 100 ms
    assert booted.time_ms == start + 1600
    booted.hold("up", 0.25)
    assert booted.time_ms == start + 1850


def test_menus_texts_state_and_screen(booted: Unit) -> None:
    assert booted.state == "BGA_GrundanzeigeMenue"
    open_heating_menu(booted)
    runs = booted.texts()
    assert TextRun("Raum-Solltemperatur", 1, 31, 169, 50, True) in runs
    assert [r.text for r in runs if r.inverted and r.y >= 28] == ["Raum-Solltemperatur"]
    assert booted.has_text("Raum-Solltemperatur", inverted=True)
    assert not booted.has_text("Warmwasser", inverted=True)
    booted.expect_text("Raum-Solltemperatur", inverted=True)
    booted.expect_no_text("Warmwasser")
    assert 'inv "Raum-Solltemperatur"' in booted.screen()
    assert booted.state_path[0] == "BSM_Systemmonitor"
    assert booted.state != "BGA_GrundanzeigeMenue"


def test_hold_until_release_and_key_numbers(booted: Unit) -> None:
    booted.hold("menu")
    booted.advance("300ms")
    booted.release("menu")
    booted.wait_text("Heizung", inverted=True, timeout="1s")
    booted.press(14)  # the reset request's hardkey
    booted.wait_trace("*RESTARTING", timeout="2s")


def test_trace_is_what_came_since_the_last_call(booted: Unit) -> None:
    booted.trace()
    booted.press("menu")
    booted.advance("500ms")
    since = booted.trace()
    assert "Entry" in since
    assert booted.trace() == ""
    booted.fail_trace("FATAL ERROR")
    booted.expect_trace(" BGA_GrundanzeigeMenue Init")


def test_a_forbidden_trace_fails_the_request_that_brings_it_once(booted: Unit) -> None:
    booted.fail_trace(" BGM_Grundmenue Entry")
    booted.advance("1s")
    with pytest.raises(StepFailed, match=r"forbidden since stdin:\d+"):
        booted.hold("menu", "10s")
    # The session goes on, and the sighting already reported fails nothing more.
    booted.advance("10min")
    assert booted.state == "BRA_RuheAnimation"


def test_screenshot_is_the_panel_as_png(booted: Unit, tmp_path: Path) -> None:
    picture = booted.screenshot()
    assert picture.startswith(b"\x89PNG\r\n\x1a\n")
    assert picture.size == (240, 160)
    assert booted.screenshot(zoom=2).size == (480, 320)
    saved = picture.save(tmp_path / "sub" / "panel.png")
    assert saved.read_bytes() == picture
    booted.take_screenshot(save_to=tmp_path / "step.png")
    assert (tmp_path / "step.png").read_bytes() == picture
    booted.take_screenshot(compare_with=tmp_path / "step.png")
    booted.press("menu")
    booted.advance("1s")
    with pytest.raises(StepFailed, match="differ"):
        booted.take_screenshot(save_to=tmp_path / "now.png", compare_with=tmp_path / "step.png")
    assert (tmp_path / "now.diff.png").exists()


def test_controller_conditions_and_values(booted: Unit) -> None:
    values = booted.controller.values()
    assert values["room-setpoint-hc1"] == 20
    assert booted.controller.values("room-setpoint-hc1") == {"room-setpoint-hc1": 20}
    booted.controller.set(room_setpoint_hc1=23)
    booted.controller.expect(room_setpoint_hc1=23)
    assert booted.controller.value("room-setpoint-hc1") == 23
    booted.controller.set(fault=True)
    booted.wait_trace(" BMA_Stoerung Entry", timeout="10s")
    assert booted.state == "BMA_Stoerung"
    with pytest.raises(StepFailed, match="expected the controller's room-setpoint-hc1 to be 19"):
        booted.controller.expect(room_setpoint_hc1=19)


def test_serial_port_as_a_test_station_sees_it(unit: Unit) -> None:
    # Early after power-on the unit takes a test station's 0x05 as the start
    # of the hardware quality check and acknowledges with 0x00; 0x04 ends it.
    unit.wait_trace(" BLA_PruefprogrammStart Entry", timeout="1s")
    unit.advance("200ms")
    assert unit.serial.read() == b""
    unit.serial.write(b"\x05")
    unit.serial.wait(b"\x00", timeout="500ms")
    assert unit.serial.read() == b"\x00"  # read() sees every byte, waited for or not
    unit.serial.write([0x04])
    start = unit.time_ms
    assert unit.serial.read(1, timeout="500ms") == b"\x00"
    assert unit.time_ms - start <= 500
    unit.wait_trace("*RESTARTING", timeout="1s")
    assert unit.serial.read(5, timeout="100ms") == b""


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda u: u.press("mneu"), r"stdin:\d+: unknown key 'mneu'"),
        (lambda u: u.controller.set(faut="on"), r"unknown controller condition 'faut' \(did you mean 'fault'\?\)"),
        (lambda u: u.controller.values("room-setpoint-hc9"), r"unknown controller value 'room-setpoint-hc9'"),
        (lambda u: u.advance("soon"), r"bad duration 'soon'"),
        (lambda u: u.run({"wait-txt": "x"}), r"unknown step 'wait-txt' \(did you mean 'wait-text'\?\)"),
        (lambda u: u.run_scenario("/nonexistent.yaml"), r"cannot read the scenario file"),
    ],
    ids=["bad key", "unknown condition", "unknown value", "bad duration", "unknown step", "no scenario"],
)
def test_refused_requests_name_the_fault_and_the_unit_goes_on(unit: Unit, call, message) -> None:
    with pytest.raises(RequestRefused, match=message):
        call(unit)
    unit.advance("1s")
    assert unit.time_ms == 1000


def test_a_failed_step_drops_the_rest_of_its_batch(booted: Unit) -> None:
    start = booted.time_ms
    with pytest.raises(StepFailed, match=r"step 2 \(wait-text: \"Nirgends\"\) failed .*timed out after 500 ms"):
        booted.run({"delay": "1s"}, {"wait-text": {"text": "Nirgends", "timeout": "500ms"}}, {"delay": "1h"})
    assert booted.time_ms == start + 1500


@pytest.mark.parametrize(
    "line, said",
    [
        (b"garbage", b"not a JSON object"),
        (b"[1, 2]", b"a request is a JSON object"),
        (b'{"query": "txets"}', b"unknown query 'txets' (did you mean 'texts'?)"),
        (b'{"steps": [], "query": "time"}', b"a request does one thing"),
        (b'{"step": {"press": "ok"}, "zoom": 2}', b"belong to a query"),
        (b'{"quiet": true}', b"unknown field 'quiet' in the request (did you mean 'quit'?)"),
        (b"[" * 100 + b"]" * 100, b"nested deeper"),
        (b'{"quit": false}', b"quit takes true"),
        (b'{"step": {"delay": "1000000h"}}', b"duration '1000000h' for delay is longer than 400 days"),
        (b'{"step": {"press": 34}}', b"unknown key '34' (use back,"),
        (b'{"step": {"hold": {"key": "ok", "for": "-1s"}}}', b"bad duration '-1s' for hold"),
        (b'{"scenario": "/nonexistent.yaml"}', b"/nonexistent.yaml: cannot read the scenario file"),
    ],
)
def test_malformed_lines_are_refused_with_their_line(unit: Unit, line: bytes, said: bytes) -> None:
    connection = unit._connection
    os.write(connection._process.stdin.fileno(), b'{"query": "time"}\n' + line + b"\n")
    connection._read_line()
    answer = connection._read_line()
    assert b'"refused":true' in answer and b'"error":"stdin:2: ' in answer and said in answer, answer
    assert unit.time_ms == 0


def test_end_of_input_ends_the_unit_with_one_answer_per_request() -> None:
    lines = b'{"id": 1, "query": "time"}\n{"id": 2, "query": "time"}\n'
    done = subprocess.run([find_binary(), "--serve"], input=lines, capture_output=True, timeout=60, check=True)
    assert [json.loads(line)["id"] for line in done.stdout.splitlines()] == [1, 2]


def test_a_unit_that_died_is_reported(unit: Unit) -> None:
    os.kill(unit.pid, signal.SIGKILL)
    with pytest.raises(UnitDied, match="ended with exit code -9"):
        unit.advance("1s")
    assert not unit.alive


def test_no_binary_is_reported(tmp_path: Path) -> None:
    with pytest.raises(FileNotFoundError):
        Unit(binary=tmp_path / "none")


def test_two_units_at_once_are_independent(unit_factory) -> None:
    german, english = unit_factory(lang=0), unit_factory(lang=3, controller=False)
    assert german.pid != english.pid
    for each in (german, english):
        each.wait_trace(" BGA_GrundanzeigeMenue Init", timeout="12s")
    german.advance("2s")
    english.advance("2s")
    german.press("menu")
    english.press("menu")
    german.wait_text("Heizung", inverted=True, timeout="1s")
    english.wait_text("Heating", inverted=True, timeout="1s")
    german.controller.set(room_setpoint_hc1=25)
    with pytest.raises(StepFailed, match="no simulated controller"):
        english.controller.set(room_setpoint_hc1=25)
    assert german.controller.value("room-setpoint-hc1") == 25


def test_run_scenario_runs_a_file_on_this_unit(unit: Unit, tmp_path: Path) -> None:
    scenario = tmp_path / "heating.yaml"
    scenario.write_text((DATA / "heating_menu.yaml").read_text())
    unit.run_scenario(scenario)
    assert (tmp_path / "heating_menu.png").exists()
    assert unit.has_text("Raum-Solltemperatur", inverted=True)
    other = tmp_path / "english.yaml"
    other.write_text("name: x\noptions: {lang: 3}\nsteps:\n  - delay: 1s\n")
    with pytest.raises(RequestRefused, match="asks for lang 3"):
        unit.run_scenario(other)
    failing = tmp_path / "failing.yaml"
    failing.write_text("name: y\nsteps:\n  - delay: 1s\n  - expect-text: Nirgends\n")
    with pytest.raises(StepFailed, match=r"failing.yaml:4: step 2 \(expect-text"):
        unit.run_scenario(failing)


@pytest.mark.kalvero(lang=3, controller=False, clock="2027-03-01T06:30")
def test_markers_set_the_units_options(unit: Unit) -> None:
    assert unit.options["clock"] == "2027-03-01T06:30"
    unit.wait_trace(" BGA_GrundanzeigeMenue Init", timeout="12s")
    unit.advance("2s")
    assert unit.has_text("Boiler temperature")
    with pytest.raises(StepFailed, match="no simulated controller"):
        unit.controller.values()


@pytest.mark.parametrize(
    "written, sent",
    [("4.5s", "4500ms"), (2, "2000ms"), (0.1, "100ms"), ("2min", "120000ms"), ("250ms", "250ms"), ("soon", "soon")],
)
def test_durations(written, sent) -> None:
    assert to_unit_duration(written) == sent
