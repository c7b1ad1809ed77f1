"""The room set-point from a table: keys pressed in the editor, the value
shown, and what reaches the controller."""

import pytest

from kalvero import Unit


def open_room_setpoint(unit: Unit) -> None:
    unit.wait_trace(" BGA_GrundanzeigeMenue Init", timeout="12s")
    unit.advance("2s")
    for key, shown in (("menu", "Heizung"), ("ok", "Raum-Solltemperatur"), ("ok", "20°C")):
        unit.press(key)
        unit.wait_text(shown, inverted=True, timeout="1s")
        unit.advance("200ms")


@pytest.mark.parametrize(
    "keys, expected",
    [
        ([], 20),
        (["up"], 21),
        (["up", "up", "up"], 23),
        (["down", "down"], 18),
        ([("up", "8s")], 37),  # held: it runs up to the top and stops there
        ([("up", "8s"), "up"], 37),
    ],
    ids=["unchanged", "one up", "three up", "two down", "held up", "past the top"],
)
def test_room_setpoint(unit: Unit, keys, expected: int) -> None:
    open_room_setpoint(unit)
    for key in keys:
        if isinstance(key, tuple):
            unit.hold(*key)
        else:
            unit.press(key)
        unit.advance("300ms")
    unit.expect_text(f"{expected}°C", inverted=True)
    unit.press("ok")
    unit.wait_text("Übernommen", timeout="1s")
    unit.advance("2s")
    assert unit.controller.value("room-setpoint-hc1") == expected
