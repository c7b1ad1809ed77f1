"""The benchmark test: boot with the controller, open the heating menu,
check its text. Run by run.sh, KALVERO_BENCH_TESTS times (default 400)."""

import os

import pytest

from kalvero import Unit


@pytest.mark.parametrize("run", range(int(os.environ.get("KALVERO_BENCH_TESTS", "400"))))
def test_heating_menu(unit: Unit, run: int) -> None:
    unit.wait_trace(" BGA_GrundanzeigeMenue Init", timeout="12s")
    unit.advance("2s")
    unit.press("menu")
    unit.wait_text("Heizung", inverted=True, timeout="1s")
    unit.advance("200ms")
    unit.press("ok")
    unit.wait_text("Raum-Solltemperatur", inverted=True, timeout="1s")
    assert unit.has_text("Red. Raum-Solltemp.")
