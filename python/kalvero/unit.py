"""The unit: one kalvero-cli --serve process, driven in virtual time."""

import base64
import os
from dataclasses import dataclass
from datetime import datetime
from pathlib import Path
from typing import Any, Dict, Iterable, List, Mapping, Optional, Sequence, Union

from kalvero.binary import find_binary
from kalvero.connection import Connection
from kalvero.durations import Duration, to_unit_duration

Key = Union[str, int]
Step = Mapping[str, Any]


@dataclass(frozen=True)
class TextRun:
    """A text on the panel with its box (inclusive pixels) and whether it is highlighted."""

    text: str
    x: int
    y: int
    x1: int
    y1: int
    inverted: bool


class Screenshot(bytes):
    """The panel as PNG bytes."""

    def save(self, path: Union[str, os.PathLike]) -> Path:
        """Writes the picture to `path` (folders are made); returns the path."""
        target = Path(path)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(self)
        return target

    @property
    def size(self) -> "tuple[int, int]":
        """Width and height in pixels, from the PNG header."""
        return int.from_bytes(self[16:20], "big"), int.from_bytes(self[20:24], "big")


def _key(key: Key) -> str:
    return str(key)


def _fields(values: Mapping[str, Any]) -> Dict[str, Any]:
    """Python names to the unit's: room_setpoint_hc1=21 -> "room-setpoint-hc1": 21, True -> "on"."""
    fields: Dict[str, Any] = {}
    for name, value in values.items():
        if isinstance(value, bool):
            value = "on" if value else "off"
        fields[name.replace("_", "-")] = value
    return fields


def _text_step(keyword: str, text: str, timeout: Optional[Duration] = None, inverted: bool = False) -> Step:
    value: Dict[str, Any] = {"text": text}
    if timeout is not None:
        value["timeout"] = to_unit_duration(timeout)
    if inverted:
        value["inverted"] = True
    return {keyword: value}


class Controller:
    """The simulated boiler controller behind the unit (Unit(controller=True))."""

    def __init__(self, unit: "Unit"):
        self._unit = unit

    def set(self, **conditions: Any) -> None:
        """Sets conditions as a `controller:` step does: set(fault="on", circuits=2);
        Python names take "_" for "-" (remote_control_hc1=True); True/False are on/off."""
        self._unit.run({"controller": _fields(conditions)})

    def expect(self, **values: Any) -> None:
        """Compares values as an `expect-controller:` step does; StepFailed when one differs."""
        self._unit.run({"expect-controller": _fields(values)})

    def values(self, *names: str) -> Dict[str, Any]:
        """The controller's values by name (all plain ones, or those named): numbers as floats, words as texts."""
        answer = self._unit._request({"query": "controller", "names": list(names)} if names else {"query": "controller"})
        return dict(answer["values"])

    def value(self, name: str) -> Any:
        return self.values(name)[name]


class Serial:
    """The unit's service port, as a test station sees it."""

    def __init__(self, unit: "Unit"):
        self._unit = unit
        self._received = bytearray()

    def write(self, data: Union[bytes, Iterable[int]]) -> None:
        """Sends bytes to the unit at the line's pace (virtual time passes while they go)."""
        self._unit.run({"write-serial": list(bytes(data))})

    def wait(self, data: Union[bytes, Iterable[int]], timeout: Optional[Duration] = None) -> None:
        """Waits until the unit has sent these bytes, as a `wait-serial:` step does."""
        value: Dict[str, Any] = {"bytes": list(bytes(data))}
        if timeout is not None:
            value["timeout"] = to_unit_duration(timeout)
        self._unit.run({"wait-serial": value})

    def read(self, size: Optional[int] = None, timeout: Duration = 0) -> bytes:
        """The bytes the unit sent since the last read: all of them, or at most
        `size`, letting up to `timeout` of virtual time pass until `size` have come."""
        self._fetch()
        written = to_unit_duration(timeout)
        if not written.endswith("ms") or not written[:-2].isdigit():
            raise ValueError(f"bad duration '{timeout}' (use e.g. 500ms, 2s, 0.5)")
        remaining_ms = int(written[:-2])
        while size is not None and len(self._received) < size and remaining_ms > 0:
            step_ms = min(10, remaining_ms)
            self._unit.advance(f"{step_ms}ms")
            remaining_ms -= step_ms
            self._fetch()
        count = len(self._received) if size is None else min(size, len(self._received))
        data = bytes(self._received[:count])
        del self._received[:count]
        return data

    def _fetch(self) -> None:
        self._received += bytes(self._unit._request({"query": "serial"})["bytes"])


class Unit:
    """One simulated operating unit in its own kalvero-cli process, in virtual time.

    Virtual time passes only inside steps (press, advance, the waits ...);
    between them the unit stands still, so queries see exactly what the
    last step left. Use it as a context manager, or call close().
    """

    def __init__(
        self,
        lang: Optional[int] = 0,
        controller: bool = True,
        clock: Union[str, datetime, None] = None,
        *,
        zoom: int = 1,
        trace_file: Union[str, os.PathLike, None] = None,
        binary: Union[str, os.PathLike, None] = None,
        answer_timeout: float = 600.0,
    ):
        """lang: language 0..18 at every start (None: the unit's own, 14);
        controller: connect the simulated controller; clock: local time at
        start ("2027-03-01T06:30" or a datetime); zoom: scale of screenshots;
        trace_file: every trace line with its time stamp; binary: the
        kalvero-cli to run (else $KALVERO_CLI, the build tree, $PATH);
        answer_timeout: real seconds to wait for one answer."""
        arguments = [find_binary(binary), "--serve", "--zoom", str(zoom)]
        if controller:
            arguments.append("--controller")
        if lang is not None:
            arguments += ["--lang", str(lang)]
        if clock is not None:
            arguments += ["--clock", clock.strftime("%Y-%m-%dT%H:%M:%S") if isinstance(clock, datetime) else clock]
        if trace_file is not None:
            arguments += ["--trace", os.fspath(trace_file)]
        self.options = {"lang": lang, "controller": controller, "clock": clock, "zoom": zoom}
        self._connection = Connection(arguments, answer_timeout)
        self.controller = Controller(self)
        self.serial = Serial(self)

    # -- the process
    def __enter__(self) -> "Unit":
        return self

    def __exit__(self, *exception: object) -> None:
        self.close()

    def close(self) -> Optional[int]:
        """Ends the unit's process; its exit code."""
        return self._connection.close()

    @property
    def alive(self) -> bool:
        return self._connection.alive

    @property
    def pid(self) -> int:
        return self._connection.pid

    def _request(self, message: Mapping[str, Any]) -> Dict[str, Any]:
        return self._connection.request(dict(message))

    # -- steps: each is a scenario step, run in virtual time
    def run(self, *steps: Step) -> None:
        """Runs scenario steps as written in YAML, e.g. run({"press": "ok"}, {"delay": "1s"}).
        StepFailed when one does not hold (the rest are dropped); RequestRefused when one is malformed."""
        self._request({"steps": list(steps)})

    def run_scenario(self, path: Union[str, os.PathLike]) -> None:
        """Runs a scenario file's steps on this unit from where it is (its
        `options:` must match the unit's; screenshot paths stay relative to the file)."""
        self._request({"scenario": os.fspath(path)})

    def press(self, key: Key) -> None:
        """Presses a key ("ok", "menu+ok", a hardkey number) and releases it after 100 ms."""
        self.run({"press": _key(key)})

    def hold(self, key: Key, duration: Optional[Duration] = None) -> None:
        """Holds a key for `duration`, or until release() when none is given."""
        if duration is None:
            self.run({"hold": _key(key)})
        else:
            self.run({"hold": {"key": _key(key), "for": to_unit_duration(duration)}})

    def release(self, key: Key) -> None:
        self.run({"release": _key(key)})

    def advance(self, duration: Duration) -> None:
        """Lets virtual time pass ("2s", 0.25, timedelta(minutes=5))."""
        self.run({"delay": to_unit_duration(duration)})

    def wait_trace(self, text: str, timeout: Optional[Duration] = None) -> None:
        """Waits until the trace shows `text` since the last match (default timeout 10 s)."""
        self.run(_text_step("wait-trace", text, timeout))

    def expect_trace(self, text: str) -> None:
        self.run({"expect-trace": text})

    def fail_trace(self, text: str) -> None:
        """From now on, any step fails once `text` appears in the trace."""
        self.run({"fail-trace": text})

    def wait_text(self, text: str, timeout: Optional[Duration] = None, inverted: bool = False) -> None:
        """Waits until a text run on the panel contains `text` (highlighted, if asked)."""
        self.run(_text_step("wait-text", text, timeout, inverted))

    def expect_text(self, text: str, inverted: bool = False) -> None:
        self.run(_text_step("expect-text", text, None, inverted))

    def expect_no_text(self, text: str, inverted: bool = False) -> None:
        self.run(_text_step("expect-no-text", text, None, inverted))

    def take_screenshot(
        self, save_to: Union[str, os.PathLike, None] = None, compare_with: Union[str, os.PathLike, None] = None
    ) -> None:
        """The take-screenshot step: save and/or compare pixel-exact with a golden PNG."""
        value = {"save-to": save_to, "compare-with": compare_with}
        self.run({"take-screenshot": {k: os.fspath(v) for k, v in value.items() if v is not None}})

    # -- queries: no virtual time passes
    def texts(self) -> List[TextRun]:
        """The text runs on the panel, top to bottom."""
        return [TextRun(**run) for run in self._request({"query": "texts"})["texts"]]

    def has_text(self, text: str, inverted: bool = False) -> bool:
        return any(text in run.text and (run.inverted or not inverted) for run in self.texts())

    def screen(self) -> str:
        """The text runs, one readable line each (as failures show them)."""
        return str(self._request({"query": "screen"})["screen"])

    def screenshot(self, zoom: Optional[int] = None) -> Screenshot:
        """The visible panel as PNG bytes (scaled by `zoom`, default the unit's)."""
        message: Dict[str, Any] = {"query": "screenshot"}
        if zoom is not None:
            message["zoom"] = zoom
        return Screenshot(base64.b64decode(self._request(message)["png"]))

    def trace(self) -> str:
        """The trace the firmware wrote since the last call."""
        return str(self._request({"query": "trace"})["trace"])

    @property
    def time_ms(self) -> int:
        """Virtual milliseconds since power-on."""
        return int(self._request({"query": "time"})["time"])

    @property
    def state(self) -> str:
        """The menu state the unit is in (e.g. "BGA_GrundanzeigeMenue")."""
        return str(self._request({"query": "state"})["state"])

    @property
    def state_path(self) -> Sequence[str]:
        """Every menu state entered and not left, outermost first."""
        return list(self._request({"query": "state"})["path"])
