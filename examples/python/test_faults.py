"""Fault injection in a loop: the controller restarts the unit at every
moment, 50 ms apart, of the window in which a new set-point is chosen and
confirmed. Whenever it happens, the unit comes back showing what the
controller holds: the old value or the new one, never a third."""

import pytest

from kalvero import Unit

BOOTED = " BGA_GrundanzeigeMenue Init"
CONFIRM_AT_MS = 300  # after the press of "up" began


def open_room_setpoint(unit: Unit) -> None:
    unit.advance("2s")
    for key, shown in (("menu", "Heizung"), ("ok", "Raum-Solltemperatur"), ("ok", "°C")):
        unit.press(key)
        unit.wait_text(shown, inverted=True, timeout="1s")
        unit.advance("200ms")


def run_timeline(unit: Unit, events) -> None:
    """Runs (time in ms, action) pairs in time order from now."""
    now = 0
    for at, action in sorted(events, key=lambda event: event[0]):
        if at > now:
            unit.advance(f"{at - now}ms")
        action()
        now = max(now, at) + (100 if action.__name__ == "press" else 0)


@pytest.mark.parametrize("restart_at_ms", range(0, 1500, 50))
def test_a_restart_while_setting_keeps_old_or_new(unit: Unit, restart_at_ms: int) -> None:
    unit.fail_trace("FATAL ERROR")
    unit.wait_trace(BOOTED, timeout="12s")
    open_room_setpoint(unit)

    def press(key: str):
        def press() -> None:
            unit.press(key)

        return press

    def restart() -> None:
        unit.controller.set(reset_request=True)

    run_timeline(unit, [(0, press("up")), (CONFIRM_AT_MS, press("ok")), (restart_at_ms, restart)])
    unit.wait_trace("*RESTARTING", timeout="5s")
    unit.wait_trace(BOOTED, timeout="20s")

    held = unit.controller.value("room-setpoint-hc1")
    assert held in (20, 21)
    if restart_at_ms > CONFIRM_AT_MS + 100:
        assert held == 21, "a confirmed value was lost"
    open_room_setpoint(unit)
    unit.expect_text(f"{held:.0f}°C", inverted=True)
