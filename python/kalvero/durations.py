"""Durations as the unit takes them: whole milliseconds ("4500ms")."""

import re
from datetime import timedelta
from typing import Union

Duration = Union[str, int, float, timedelta]

_UNITS_MS = {"ms": 1, "s": 1000, "min": 60_000, "h": 3_600_000, "d": 86_400_000}
_WRITTEN = re.compile(r"^\s*(\d+(?:\.\d*)?|\.\d+)\s*(ms|s|min|h|d)\s*$")


def to_unit_duration(value: Duration) -> str:
    """"4.5s", 4.5 (seconds), timedelta(seconds=4.5) -> "4500ms". A text that
    is no duration goes on as it is, for the unit to refuse in its own words."""
    if isinstance(value, bool):
        raise TypeError("a duration is a number of seconds, a timedelta or a text such as '4.5s'")
    if isinstance(value, timedelta):
        value = value.total_seconds()
    if isinstance(value, (int, float)):
        if value < 0:
            raise ValueError(f"a duration cannot be negative: {value}")
        return f"{round(value * 1000)}ms"
    match = _WRITTEN.match(value)
    if not match:
        return value
    return f"{round(float(match.group(1)) * _UNITS_MS[match.group(2)])}ms"
