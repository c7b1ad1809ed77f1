import pytest

from kalvero import Unit

pytest_plugins = ["pytester"]

BOOTED = " BGA_GrundanzeigeMenue Init"


@pytest.fixture
def booted(unit: Unit) -> Unit:
    """The test's unit (German, with the controller) at its basic display."""
    unit.wait_trace(BOOTED, timeout="12s")
    unit.advance("2s")
    return unit
